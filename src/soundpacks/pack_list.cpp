#include "soundpacks/pack_list.h"

#include <algorithm>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/files.h"
#include "soundpacks/key_scanner.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr const char* kPackFile = "pack.json";
constexpr std::uint64_t kMaxPackFileSize = 1 << 20;  // a real one has a few kilobytes
constexpr double kRefreshSeconds = 3;

// How far behind its key a value is looked for. Without a bound, a file made of keys alone would take quadratic time.
constexpr std::size_t kValueReach = 256;

std::string lastElement(const std::string& folder) { return pathToUtf8(utf8ToPath(folder).filename()); }

// The value of every `key` inside the array named `array`.
std::vector<std::string> valuesInArray(std::string_view text, std::string_view array, std::string_view key) {
    std::vector<std::string> values;
    std::size_t open = 0;
    std::size_t close = 0;
    if (!findJsonArray(text, array, open, close)) return values;

    const std::string quoted = format("\"%s\"", key);
    for (std::size_t at = text.find(quoted, open); at < close; at = text.find(quoted, at + quoted.size())) {
        values.push_back(jsonTextValue(text.substr(at, kValueReach), key));
    }
    return values;
}

// Fills in what the text says and returns the reason why the pack cannot be used, if there is one.
std::string scanPackFile(std::string_view text, SoundPackInfo& pack) {
    if (trim(jsonTextValue(text, "format")) != "1") return "pack.json is not format 1";
    if (std::string name = jsonTextValue(text, "name"); !name.empty()) pack.name = std::move(name);
    for (const std::string& load : valuesInArray(text, "layers", "load")) {
        ++(load == "off" ? pack.offThrottleLoops : pack.onThrottleLoops);
    }
    pack.pops = static_cast<int>(valuesInArray(text, "pops", "file").size());
    pack.bassDb = std::strtod(jsonTextValue(text, "bass_db").c_str(), nullptr);
    return pack.onThrottleLoops > 0 ? "" : "no on-throttle loop";
}

std::vector<SoundPackInfo> demoPacks(const Path& folder) {
    std::vector<SoundPackInfo> packs{
        {.name = "starter-v6", .onThrottleLoops = 5, .offThrottleLoops = 5, .bassDb = 4, .usable = true},
        {.name = "My Supra recording", .onThrottleLoops = 6, .offThrottleLoops = 4, .pops = 3, .usable = true},
    };
    for (SoundPackInfo& pack : packs) pack.folder = pathToUtf8(folder / utf8ToPath(pack.name));
    return packs;
}

// The script builds a job's loops in ".<pack>.building" beside the pack and moves them in only when the job has
// succeeded; a job that was stopped leaves that folder until the next job for the same pack.
bool isPackBeingBuilt(const Path& folder) {
    const std::string name = pathToUtf8(folder.filename());
    return name.starts_with('.') && name.ends_with(".building");
}

}  // namespace

SoundPackInfo readSoundPack(const std::string& folder) {
    SoundPackInfo pack{.folder = folder, .name = lastElement(folder)};
    std::string text;
    const ReadResult read = readWholeFile(utf8ToPath(folder) / kPackFile, text, kMaxPackFileSize);
    if (read == ReadResult::Ok) {
        pack.error = scanPackFile(text, pack);
    } else {
        pack.error = read == ReadResult::TooLarge ? "pack.json is larger than 1 MB" : "no pack.json";
    }
    pack.usable = pack.error.empty();
    return pack;
}

std::vector<SoundPackInfo> listSoundPacks(const std::string& folder) {
    std::vector<SoundPackInfo> packs;
    for (const FolderEntry& entry : listFolder(utf8ToPath(folder))) {
        if (entry.kind == PathKind::Folder && !isPackBeingBuilt(entry.path) && isFile(entry.path / kPackFile)) {
            packs.push_back(readSoundPack(pathToUtf8(entry.path)));
        }
    }
    std::ranges::stable_sort(packs, soundPackNameLess);
    return packs;
}

bool soundPackNameLess(const SoundPackInfo& first, const SoundPackInfo& second) {
    return toLower(first.name) < toLower(second.name);
}

std::string describeSoundPack(const SoundPackInfo& pack) {
    if (!pack.usable) return "cannot be used: " + pack.error;
    std::string text = format("%d on-throttle, %d off-throttle loops", pack.onThrottleLoops, pack.offThrottleLoops);
    text += pack.pops != 0 ? format(", %d pops", pack.pops) : ", built-in pops";
    if (pack.bassDb != 0) text += format(", bass %+.0f dB", pack.bassDb);
    return text;
}

void SoundPackLibrary::refreshSoundPacks(bool force) {
    const double now = clockSeconds();
    if (!force && now - soundPacksListedAt < kRefreshSeconds) return;
    soundPacksListedAt = now;

    if (demo && !soundPacks.empty()) return;  // a test shot may have staged a list of its own
    soundPacks = demo ? demoPacks(folder) : listSoundPacks(pathToUtf8(folder));
    if (selectedSoundPack.empty() && !soundPacks.empty()) selectedSoundPack = soundPacks.front().folder;
}

const SoundPackInfo* SoundPackLibrary::chosenPack() const {
    const auto pack = std::ranges::find(soundPacks, selectedSoundPack, &SoundPackInfo::folder);
    return pack != soundPacks.end() ? &*pack : nullptr;
}

std::string SoundPackLibrary::soundPackName(const std::string& packFolder) const {
    const auto pack = std::ranges::find(soundPacks, packFolder, &SoundPackInfo::folder);
    return pack != soundPacks.end() ? pack->name : lastElement(packFolder);
}

}  // namespace zrvstock
