#include "soundpacks/pack_list.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

#include "platform/clock.h"
#include "platform/files.h"
#include "settings/sound_pack_values.h"
#include "soundpacks/key_scanner.h"
#include "soundpacks/loop_files.h"
#include "util/json.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr const char* kPackFile = "pack.json";
constexpr const char* kLineBreakMark = "\u00B6";
constexpr std::uint64_t kMaxPackFileSize = 1 << 20;  // a real one has a few kilobytes
constexpr double kRefreshSeconds = 3;

// How far behind its key a value is looked for. Without a bound, a file made of keys alone would take quadratic time.
constexpr std::size_t kValueReach = 256;
// A file's name may be longer: 255 characters, each of them written as a \u escape.
constexpr std::size_t kFileNameReach = kValueReach + 255 * 6;

// A name is only shown, on one line: a line break in it shows as a mark.
std::string shownName(std::string_view name) {
    std::string shown = validUtf8(replaceAll(name, "\r\n", "\n"));
    return replaceAll(replaceAll(shown, "\r", kLineBreakMark), "\n", kLineBreakMark);
}

// On Linux a folder's name is bytes that need not be UTF-8; the folder keeps them, so that its files are found, and
// its name has each piece that is not UTF-8 replaced.
std::string lastElement(const std::string& folder) { return shownName(pathToUtf8(utf8ToPath(folder).filename())); }

// The value of every `key` inside the array named `array`.
std::vector<std::string> valuesInArray(std::string_view text, std::string_view array, std::string_view key,
                                       std::size_t reach = kValueReach) {
    std::vector<std::string> values;
    std::size_t open = 0;
    std::size_t close = 0;
    if (!findJsonArray(text, array, open, close)) return values;

    const std::string quoted = format("\"%s\"", key);
    for (std::size_t at = text.find(quoted, open); at < close; at = text.find(quoted, at + quoted.size())) {
        values.push_back(jsonTextValue(text.substr(at, reach), key));
    }
    return values;
}

// The "file" of the object that `key` holds, as in "idle": {"file": "idle.wav"}; nothing when it holds none.
std::optional<std::string> fileOfObject(std::string_view text, std::string_view key) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::string quoted = format("\"%s\"", key);
    for (std::size_t at = text.find(quoted); at != std::string_view::npos; at = text.find(quoted, at + 1)) {
        const std::size_t colon = text.find_first_not_of(kSpace, at + quoted.size());
        if (colon == std::string_view::npos || text[colon] != ':') continue;  // a value, not a key
        const std::size_t open = text.find_first_not_of(kSpace, colon + 1);
        if (open == std::string_view::npos || text[open] != '{') return std::nullopt;
        const std::string_view object = text.substr(open, text.find('}', open) - open);
        if (object.find("\"file\"") == std::string_view::npos) return std::nullopt;
        return jsonTextValue(object, "file");
    }
    return std::nullopt;
}

// The loops in the order that pack.json names them: the layers, then the idle and the limiter.
std::vector<std::string> loopFiles(std::string_view text) {
    std::vector<std::string> files = valuesInArray(text, "layers", "file", kFileNameReach);
    for (const std::string_view key : {"idle", "limiter"}) {
        if (std::optional<std::string> file = fileOfObject(text, key)) files.push_back(std::move(*file));
    }
    return files;
}

// The script writes JSON, so a file that is not was cut short or spoilt, and its keys cannot be taken at their word.
std::string jsonProblem(std::string_view text) {
    if (trim(text).empty()) return "pack.json is empty";
    JsonCursor cursor{text};
    parseJsonValue(cursor);
    if (cursor.ok) return "";
    // The reader stops where the text went wrong: at its end, or in a word that the end cut off.
    const std::string rest = trim(cursor.rest);
    const auto cutOff = [&](std::string_view word) { return word.starts_with(rest); };
    const bool cut = rest.empty() || cutOff("true") || cutOff("false") || cutOff("null");
    return cut ? "pack.json is cut short" : "pack.json is not JSON";
}

// Fills in what the text says and returns the reason why the pack cannot be used, if there is one.
std::string scanPackFile(std::string_view text, SoundPackInfo& pack) {
    if (std::string problem = jsonProblem(text); !problem.empty()) return problem;
    if (trim(jsonTextValue(text, "format")) != "1") return "pack.json is not format 1";
    if (std::string name = jsonTextValue(text, "name"); !name.empty()) pack.name = shownName(name);
    for (const std::string& load : valuesInArray(text, "layers", "load")) {
        ++(load == "off" ? pack.offThrottleLoops : pack.onThrottleLoops);
    }
    pack.pops = static_cast<int>(valuesInArray(text, "pops", "file").size());
    pack.bassDb = std::strtod(jsonTextValue(text, "bass_db").c_str(), nullptr);
    if (pack.onThrottleLoops == 0) return "no on-throttle loop";

    // The game would be handed a pack that it cannot play. A loop that several layers share is looked at once.
    std::set<std::string> seen;
    for (const std::string& file : loopFiles(text)) {
        if (!seen.insert(file).second) continue;
        if (std::string problem = loopFileProblem(utf8ToPath(pack.folder), file); !problem.empty()) return problem;
    }
    return "";
}

std::string packFileProblem(ReadResult read, const Path& packFile) {
    switch (read) {
        case ReadResult::Missing: return "no pack.json";
        case ReadResult::TooLarge: return "pack.json is larger than 1 MB";
        default:
            return isFolder(packFile) ? "pack.json is a folder"
                                      : format("pack.json cannot be read (%s)", whyUnreadable(packFile, read));
    }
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
    if (!fitsOnOneLine(folder)) {
        pack.error = "its folder's path has a line break, which the game's list of packs cannot hold";
        return pack;
    }
    std::string text;
    const Path packFile = utf8ToPath(folder) / kPackFile;
    const ReadResult read = readWholeFile(packFile, text, kMaxPackFileSize);
    pack.error = read == ReadResult::Ok ? scanPackFile(text, pack) : packFileProblem(read, packFile);
    pack.usable = pack.error.empty();
    return pack;
}

SoundPackInfo readSoundPackAgain(const std::string& folder, const PackReads& last, PackReads& kept) {
    const FileTime now = FileTime::clock::now();
    const std::optional<std::vector<FolderEntry>> entries = tryListFolder(utf8ToPath(folder));
    PackRead read;
    for (const FolderEntry& entry : entries.value_or(std::vector<FolderEntry>{})) {
        read.looks.emplace_back(entry.name, lookAtFile(entry, now));
    }
    const auto before = last.find(folder);
    const auto sameEntry = [](const auto& now, const auto& then) {
        return now.first == then.first && then.second.sameFile(now.second);
    };
    const bool same =
        entries && before != last.end() && std::ranges::equal(read.looks, before->second.looks, sameEntry);
    read.pack = same ? before->second.pack : readSoundPack(folder);
    // A pack whose folder or files could not be read, as while another program holds one, is read at the next look.
    if (entries && !read.pack.error.ends_with("cannot be read")) kept.insert_or_assign(folder, read);
    return read.pack;
}

namespace {

template <typename Read>
std::vector<SoundPackInfo> packsIn(const std::string& folder, Read read) {
    std::vector<SoundPackInfo> packs;
    for (const FolderEntry& entry : listFolder(utf8ToPath(folder))) {
        // A pack.json that is there but cannot be read still makes a pack, which says why it cannot be used.
        if (entry.kind == PathKind::Folder && !isPackBeingBuilt(entry.path) && !isMissing(entry.path / kPackFile)) {
            packs.push_back(read(pathToUtf8(entry.path)));
        }
    }
    std::ranges::stable_sort(packs, soundPackNameLess);
    return packs;
}

}  // namespace

std::vector<SoundPackInfo> listSoundPacks(const std::string& folder) { return packsIn(folder, readSoundPack); }

std::vector<SoundPackInfo> listSoundPacksAgain(const std::string& folder, const PackReads& last, PackReads& kept) {
    return packsIn(folder, [&](const std::string& pack) { return readSoundPackAgain(pack, last, kept); });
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

namespace {

void startListing(SoundPackLibrary& library, bool force) {
    if (force) library.listings.ask();
    library.listings.startWhenDue(clockSeconds(), kRefreshSeconds,
                                  [folder = pathToUtf8(library.folder)](const PackReads& last, const std::stop_token&) {
                                      Refreshed<std::vector<SoundPackInfo>, PackReads> found;
                                      found.shown = listSoundPacksAgain(folder, last, found.kept);
                                      return found;
                                  });
}

bool takeListing(SoundPackLibrary& library, std::chrono::milliseconds wait) {
    std::optional<std::vector<SoundPackInfo>> packs = library.listings.takeWithin(wait);
    if (packs) library.soundPacks = std::move(*packs);
    return packs.has_value();
}

}  // namespace

void SoundPackLibrary::refreshSoundPacks(bool force, std::chrono::milliseconds wait) {
    if (demo) {
        const double now = clockSeconds();
        if (!force && now - demoListedAt < kRefreshSeconds) return;
        demoListedAt = now;
        if (soundPacks.empty()) soundPacks = demoPacks(folder);  // a test shot may have staged a list of its own
    } else {
        startListing(*this, force);
        // What a forced listing finds may be from before the change that forced it: the next one starts at once.
        if (takeListing(*this, wait) && listings.asked()) {
            startListing(*this, false);
            takeListing(*this, wait);
        }
    }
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
