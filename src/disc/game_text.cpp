/*
 * Reads the string table, the sectioned text file and the strings embedded in scripts. Both table
 * parsers check their counts against fixed limits and the file's size before they loop, and charge
 * what they copy to a byte budget, because many offsets may point at the same bytes. A bad entry
 * is left out or left empty, while a bad header or a spent budget fails the whole parse.
 * adcStrings has no header to go by and searches instead.
 */
#include "disc/game_text.h"

#include <algorithm>
#include <optional>

#include "disc/byte_budget.h"
#include "disc/fail.h"
#include "util/bytes.h"

namespace zrvstock {
namespace {

constexpr std::uint64_t kHeaderSize = 16;
constexpr std::uint32_t kMaxStrings = 1'000'000;
constexpr std::uint32_t kMaxSections = 4096;
constexpr std::uint32_t kMaxSectionEntries = 100'000;
constexpr std::uint64_t kSectionSize = 16;
constexpr std::uint64_t kEntrySize = 8;

// The sections of the text file point at their names, keys and values, which are zero-terminated.
class TextFileReader {
public:
    explicit TextFileReader(ByteSpan file)
        : file_(file), terminated_(asText(file).substr(0, asText(file).rfind('\0') + 1)) {}

    void readSection(std::uint64_t at, TextSections& sections) {
        const auto name = textAt(file_.u32(at));
        const std::uint32_t count = file_.u32(at + 4);
        const std::uint64_t entriesAt = file_.u32(at + 8);
        if (!name || count > kMaxSectionEntries || !file_.has(entriesAt, kEntrySize * count)) return;
        // Charged by entry, apart from the texts, since even entries with empty texts take up room
        // in the map.
        if (!budget_.spend(sizeof(TextSection::value_type) * std::uint64_t{count})) return;
        // Sections of the same name merge, and a later value replaces an earlier one under the
        // same key.
        TextSection& section = sections[std::string(*name)];
        for (std::uint64_t entry = entriesAt; entry < entriesAt + kEntrySize * count; entry += kEntrySize) {
            const auto key = textAt(file_.u32(entry));
            const auto value = textAt(file_.u32(entry + 4));
            if (key && value) section[std::string(*key)] = *value;
        }
    }

    bool expandsTooFar() const { return budget_.exhausted(); }

private:
    std::optional<std::string_view> textAt(std::uint32_t offset) {
        if (offset >= terminated_.size() || budget_.exhausted()) return std::nullopt;
        // The search always finds a zero, because the view ends with one and the offset lies
        // inside it.
        const std::string_view text = terminated_.substr(offset, terminated_.find('\0', offset) - offset);
        budget_.spend(text.size());
        return text;
    }

    ByteReader file_;
    std::string_view terminated_;  // the file up to its last zero byte
    ByteBudget budget_{kMaxTableBytes};
};

bool isPrintable(std::uint8_t c) { return c >= 0x20 && c <= 0x7E; }

}  // namespace

bool parseStringTable(ByteSpan bytes, std::vector<std::string>& strings, std::string& error) {
    constexpr const char* kDamaged = "the string table's header is damaged";
    strings.clear();
    const ByteReader file(bytes);
    if (file.size() < kHeaderSize || file.text(0, 4) != "ZRST") return fail(error, "not a ZRV string table");
    const std::uint32_t count = file.u32(4);
    // The strings begin behind the table of offsets: with 10 strings, at 16 + 40 = 56.
    const std::uint64_t stringsAt = kHeaderSize + 4 * std::uint64_t{count};
    if (count > kMaxStrings || file.size() < stringsAt) return fail(error, kDamaged);
    strings.resize(count);
    ByteBudget budget(kMaxTableBytes);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t at = stringsAt + file.u32(kHeaderSize + 4 * i);
        // An entry that points outside the file stays empty but keeps its place, because other
        // tables refer to strings by index.
        if (!file.has(at, 2)) continue;
        // Each string follows its 16-bit length; one that claims more than the file holds is cut
        // at the end.
        strings[i] = file.text(at + 2, std::min<std::uint64_t>(file.u16(at), file.size() - at - 2));
        if (!budget.spend(strings[i].size())) return fail(error, kDamaged);
    }
    return true;
}

bool parseRtext(ByteSpan bytes, TextSections& sections, std::string& error) {
    constexpr const char* kDamaged = "ZRV's text file is damaged";
    sections.clear();
    const ByteReader file(bytes);
    if (file.size() < kHeaderSize || file.text(0, 4) != "RT03") return fail(error, "not ZRV's text file");
    const std::uint32_t count = file.u32(12);
    if (count > kMaxSections || !file.has(kHeaderSize, kSectionSize * count)) return fail(error, kDamaged);
    TextFileReader reader(bytes);
    for (std::size_t i = 0; i < count; ++i) reader.readSection(kHeaderSize + kSectionSize * i, sections);
    // When the budget is spent, `sections` still holds what was read until then, and the caller
    // has to discard it.
    return !reader.expandsTooFar() || fail(error, kDamaged);
}

// Tries every byte offset as the start of a 16-bit length followed by that many printable
// characters. A match of length 3 moves on by 5 bytes, past the whole string; otherwise the search
// moves by one, as strings may begin anywhere. Chance matches are possible, so the result can hold
// more than the script's real strings.
std::vector<std::string> adcStrings(ByteSpan bytes) {
    constexpr std::size_t kMaxLength = 200;
    const ByteReader script(bytes);
    std::vector<std::string> strings;
    for (std::size_t at = 0; at + 2 < script.size();) {
        const std::size_t length = script.u16(at);
        if (length >= 1 && length <= kMaxLength && script.has(at + 2, length) &&
            std::ranges::all_of(script.bytes(at + 2, length), isPrintable)) {
            strings.emplace_back(script.text(at + 2, length));
            at += 2 + length;
        } else {
            ++at;
        }
    }
    return strings;
}

}  // namespace zrvstock
