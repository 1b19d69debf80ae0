// Small readers for the values of the settings file. Each trims its text, and leaves its target alone when it refuses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zrvstock {

bool parseIntInRange(std::string_view text, int min, int max, int& target);
bool parseNumberInRange(std::string_view text, double min, double max, float& target);
bool parseNumberUpTo(std::string_view text, double max, float& target);  // from 0
bool parseOnOff(std::string_view text, bool& target);                    // on, yes, 1; off, no, 0
bool parseBool(std::string_view text, bool& target);                     // those, true and false

// Trimmed and in lower case: the form in which words are compared.
std::string asWord(std::string_view text);
bool isControllerGuid(std::string_view text);  // 32 lower-case hexadecimal digits
float roundToTenth(float value);

// The words between runs of white space.
std::vector<std::string> splitWords(std::string_view text);
// The rows of a value in the syntax of the game's runtime: separated by ";", trimmed, without "#" comments.
std::vector<std::string> splitRows(std::string_view text);

}  // namespace zrvstock
