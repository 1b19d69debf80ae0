// Reads the JSON-shaped files that the game writes by looking for each quoted key at its first occurrence.
#pragma once

#include <optional>
#include <string_view>

namespace zrvstock {

// What follows the first `mark` in the text. Nothing in gives nothing out, so that searches can be chained.
std::optional<std::string_view> textAfter(std::optional<std::string_view> text, std::string_view mark);
std::optional<std::string_view> textBefore(std::optional<std::string_view> text, std::string_view mark);
std::optional<std::string_view> textAfterKey(std::optional<std::string_view> text, std::string_view key);

// Takes white space and a decimal number off the text. One that no double can hold is infinite.
std::optional<double> takeNumber(std::string_view& text);

std::optional<double> scanJsonNumber(std::string_view text, std::string_view key);
std::optional<std::string_view> scanJsonText(std::string_view text, std::string_view key);

// False for infinities and not-a-number too.
bool fitsInt(double number);

}  // namespace zrvstock
