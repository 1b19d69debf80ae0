#include "soundpacks/loop_files.h"

#include <array>
#include <optional>

#include "platform/files.h"
#include "util/bytes.h"
#include "util/format.h"
#include "util/json.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::uint64_t kRiffHeaderSize = 12;  // "RIFF", the size of the rest, "WAVE"
constexpr std::uint64_t kChunkHeaderSize = 8;  // the id and the size of the body
constexpr std::uint32_t kFormatSize = 16;      // what every "fmt " body holds
// Real files hold a few chunks before their sound. After this many the header is taken on trust, so that a file made
// of tiny chunks cannot make the listing read it whole.
constexpr int kChunksLookedAt = 64;

// The name with its JSON escapes undone, when it names a file in the pack's own folder: packs get passed around.
std::optional<std::string> plainFileName(std::string_view file) {
    const std::string quoted = "\"" + std::string{file} + "\"";
    JsonCursor cursor{quoted};
    std::string name = parseJsonString(cursor);
    const bool plain = cursor.ok && name.find_first_not_of(". ") != std::string::npos &&
                       name.find_first_of(std::string_view{"/\\:\0", 4}) == std::string::npos;
    return plain ? std::optional{std::move(name)} : std::nullopt;
}

// What is wrong with the RIFF chunks of a WAV file: they must end where the file says, and hold its format and sound.
std::string_view riffProblem(const InputFile& wav) {
    std::array<std::uint8_t, kRiffHeaderSize> header{};
    const std::uint64_t size = wav.size();
    const std::span<std::uint8_t> start = std::span{header}.first(std::min(size, kRiffHeaderSize));
    if (!wav.read(0, start)) return "cannot be read";
    const std::string_view magic = asText(start);  // a file shorter than the header only has to begin like one
    if (magic.substr(0, 4) != std::string_view{"RIFF"}.substr(0, magic.size()) ||
        (magic.size() == kRiffHeaderSize && magic.substr(8) != "WAVE")) {
        return "is not a WAV file";
    }

    bool hasFormat = false;
    std::optional<std::uint32_t> dataSize;
    std::uint64_t at = kRiffHeaderSize;
    for (int chunks = 0; chunks < kChunksLookedAt && !(hasFormat && dataSize); ++chunks) {
        if (at == size) return "has no fmt or data chunk";
        std::array<std::uint8_t, kChunkHeaderSize> chunk{};
        if (size - std::min(at, size) < kChunkHeaderSize) return "is cut short";
        if (!wav.read(at, chunk)) return "cannot be read";
        const ByteReader reader{chunk};
        const std::uint32_t bodySize = reader.u32(4);
        if (size - at - kChunkHeaderSize < bodySize) return "is cut short";
        if (reader.text(0, 4) == "fmt ") hasFormat = bodySize >= kFormatSize;
        if (reader.text(0, 4) == "data") dataSize = bodySize;
        at += kChunkHeaderSize + bodySize + bodySize % 2;
    }
    return dataSize == 0 ? "holds no sound" : "";
}

// What is wrong with the loop at `path`, from what lies there to its RIFF chunks.
std::string placeProblem(const Path& path) {
    const PathInfo info = inspectPath(path);
    if (info.kind == PathKind::Missing) return "is missing";
    if (info.kind == PathKind::Folder) return "is a folder";
    if (info.kind == PathKind::File) {
        if (info.size == 0) return "is empty";
        if (const InputFile wav{path}; wav.isOpen()) return std::string(riffProblem(wav));
    }
    // A device, a link loop, or a file that the system keeps from the launcher.
    return format("cannot be read (%s)", whyUnreadable(path, ReadResult::Unreadable));
}

}  // namespace

std::string loopFileProblem(const Path& packFolder, std::string_view file) {
    const std::optional<std::string> name = plainFileName(file);
    if (!name) return format("\"%s\" is not a plain file name", file);

    const std::string problem = placeProblem(packFolder / utf8ToPath(*name));
    return problem.empty() ? "" : format("%s %s", *name, problem);
}

}  // namespace zrvstock
