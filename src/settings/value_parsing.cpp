/*
 * Reads single values, words and rows from the text of a setting. The number readers check the
 * range before they store anything, and the word readers first pass the text through asWord, so
 * case and outer spaces do not matter.
 */
#include "settings/value_parsing.h"

#include <cmath>
#include <cstdint>

#include "settings/value_words.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {

bool parseIntInRange(std::string_view text, int min, int max, int& target) {
    std::int64_t number = 0;
    // Both limits are allowed. The comparison is made in 64 bits, so a number too large for int is
    // refused before the cast, and the target keeps its old value.
    if (!parseInt(text, number) || number < min || number > max) return false;
    target = static_cast<int>(number);
    return true;
}

bool parseNumberInRange(std::string_view text, double min, double max, float& target) {
    double number = 0;
    if (!parseDouble(text, number) || number < min || number > max) return false;
    target = static_cast<float>(number);
    return true;
}

bool parseNumberUpTo(std::string_view text, double max, float& target) {
    return parseNumberInRange(text, 0, max, target);
}

bool parseOnOff(std::string_view text, bool& target) { return parseWord(kOnOffWords, asWord(text), target); }

bool parseBool(std::string_view text, bool& target) {
    static constexpr Word<bool> kTruthWords[] = {{"false", false}, {"true", true}};
    return parseOnOff(text, target) || parseWord(kTruthWords, asWord(text), target);
}

std::string asWord(std::string_view text) { return toLower(trim(text)); }

bool isControllerGuid(std::string_view text) {
    // Upper-case digits are refused, as GUIDs are held in lower case.
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Halves go away from zero: 0.25 becomes 0.3 and -0.25 becomes -0.3.
float roundToTenth(float value) { return std::round(value * 10) / 10; }

std::vector<std::string> splitWords(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    std::vector<std::string> words;
    std::size_t start = text.find_first_not_of(kWhiteSpace);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(kWhiteSpace, start);
        // For the last word end may be npos; substr then stops at the end of the text, and the
        // next search finds nothing, which ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kWhiteSpace, end);
    }
    return words;
}

std::vector<std::string> splitRows(std::string_view text) {
    std::vector<std::string> rows;
    for (const std::string& piece : split(text, ';')) {
        // A '#' hides the rest of its own row only, up to the next ';': "a # b; c" gives "a" and
        // "c".
        std::string row = trim(piece.substr(0, piece.find('#')));
        if (!row.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace zrvstock
