/*
 * Turns the title bytes of a save into plain ASCII. iconSysTitle checks the header and cuts the
 * title out; saveTitleToAscii walks its one-byte and two-byte letters and sends the latter through
 * fullWidthToAscii.
 */
#include "cards/save_title.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "util/bytes.h"
#include "util/text.h"

namespace zrvstock {
namespace {

struct Mark {
    std::uint16_t code;
    char ascii;
};

constexpr std::array<Mark, 19> kMarks{{
    {0x8140, ' '}, {0x8143, ','}, {0x8144, '.'},  {0x8146, ':'}, {0x8147, ';'}, {0x8148, '?'}, {0x8149, '!'},
    {0x815B, '-'}, {0x815E, '/'}, {0x8166, '\''}, {0x8168, '"'}, {0x8169, '('}, {0x816A, ')'}, {0x817B, '+'},
    {0x817C, '-'}, {0x8181, '='}, {0x8193, '%'},  {0x8194, '#'}, {0x8195, '&'},
}};

// Digits, capitals and small letters are runs in ASCII order, so 0x8262 is 'A' + 2 = 'C'. Other
// codes are looked up in kMarks, and one that is not there becomes '?'.
char fullWidthToAscii(int code) {
    if (code >= 0x824F && code <= 0x8258) return static_cast<char>('0' + code - 0x824F);
    if (code >= 0x8260 && code <= 0x8279) return static_cast<char>('A' + code - 0x8260);
    if (code >= 0x8281 && code <= 0x829A) return static_cast<char>('a' + code - 0x8281);
    const auto mark = std::ranges::find(kMarks, code, &Mark::code);
    return mark == kMarks.end() ? '?' : mark->ascii;
}

}  // namespace

std::string saveTitleToAscii(ByteSpan text, std::size_t lineBreak) {
    std::string title;
    const auto append = [&title](char letter) {
        if (letter != ' ' || !title.ends_with(' ')) title += letter;
    };
    for (std::size_t at = 0; at < text.size() && text[at] != 0; ++at) {
        // A break at 0 puts a blank in front, which trim removes.
        if (at == lineBreak) append(' ');
        const std::uint8_t first = text[at];
        if (first < 0x80) {
            append(static_cast<char>(first));
        } else if (++at < text.size()) {
            append(fullWidthToAscii(first << 8 | text[at]));
        }
    }
    return trim(title);
}

std::string iconSysTitle(ByteSpan iconSys) {
    constexpr std::size_t kLineBreakAt = 6;
    constexpr std::size_t kTitleAt = 192;
    // The size check covers both reads below, as the title is bytes 192 to 259.
    if (iconSys.size() < kIconSysTitleEnd || !asText(iconSys).starts_with("PS2D")) return {};
    const ByteReader reader{iconSys};
    return saveTitleToAscii(reader.bytes(kTitleAt, kIconSysTitleEnd - kTitleAt), reader.u16(kLineBreakAt));
}

}  // namespace zrvstock
