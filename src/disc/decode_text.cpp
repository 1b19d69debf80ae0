/*
 * Turns the game's text into one tidy line of characters that the fonts can show.
 * withPlainCharacters first decodes and replaces character by character; decodeText then fixes the
 * spacing, which has to come second because replaced characters may become spaces.
 */
#include <algorithm>
#include <bit>

#include "disc/game_text.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// More lenient than takeUtf8: overlong forms pass. A broken sequence costs only the bytes that belonged to it.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // The count of leading one bits is 0 for ASCII, which is returned as it is, and 1 for a stray
    // continuation byte. The text must not be empty.
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return length == 0 ? lead : kReplacementCharacter;
    }
    char32_t point = lead & (0x7Fu >> length);
    std::size_t taken = 1;
    // Stops at the first byte that does not continue the sequence and leaves it for the next call:
    // after E2 80 41 the "A" is still read.
    for (; taken < length && isUtf8Continuation(text[taken]); ++taken) point = point << 6 | (text[taken] & 0x3Fu);
    text.remove_prefix(taken);
    return taken == length ? point : kReplacementCharacter;
}

char32_t plainForm(char32_t point) {
    if (point == U'`') return U'\'';
    if (point >= 0xFF01 && point <= 0xFF5E) return point - 0xFF01 + U'!';  // full-width forms
    if (point == 0xFF65) return 0xB7;                                      // the half-width middle dot
    return point;
}

bool isInFonts(char32_t point) {
    constexpr std::u32string_view kPunctuation = U"\u2013\u2014\u2018\u2019\u201C\u201D\u2022\u2026";
    return (point >= 0x20 && point <= 0x7E) || (point >= 0xA0 && point <= 0xFF) ||
           kPunctuation.find(point) != kPunctuation.npos;
}

std::string withPlainCharacters(std::string_view text) {
    constexpr char32_t kRomanOne = 0x2160;
    constexpr char32_t kRomanThree = 0x2162;
    std::string plain;
    while (!text.empty()) {
        const char32_t point = plainForm(takeCodePoint(text));
        if (point >= kRomanOne && point <= kRomanThree) {
            // The numerals one to three are spelt out in letters, so U+2162 becomes "III".
            plain.append(point - kRomanOne + 1, 'I');
        } else {
            appendUtf8(plain, isInFonts(point) ? point : U' ');
        }
    }
    return plain;
}

// An apostrophe and two digits that end a word, as in "Coupe'98".
bool startsWithModelYear(std::string_view text) {
    return text.size() >= 3 && text[0] == '\'' && isDigit(text[1]) && isDigit(text[2]) &&
           (text.size() == 3 || text[3] == ' ');
}

}  // namespace

std::string decodeText(std::string_view gameText) {
    const std::string plain = withPlainCharacters(gameText);
    std::string line;
    for (std::string_view rest = plain; !rest.empty(); rest.remove_prefix(1)) {
        // Taken before a space is inserted, so the apostrophe of "Coupe'98" still follows and
        // gives "Coupe '98". Outside a word spaces are dropped, which removes leading ones and
        // reduces a run to one.
        const bool inWord = !line.empty() && line.back() != ' ';
        if (inWord && startsWithModelYear(rest)) line += ' ';
        if (inWord || rest[0] != ' ') line += rest[0];
    }
    // One removal is enough, since the loop leaves no two spaces together.
    if (line.ends_with(' ')) line.pop_back();
    return line;
}

}  // namespace zrvstock
