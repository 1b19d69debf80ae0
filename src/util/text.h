// Byte-wise text helpers. Only ASCII letters have a case, so UTF-8 passes through unharmed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/format.h"

namespace zrvstock {

constexpr bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char toUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool isLetter(char c) { return toLower(c) != toUpper(c); }

constexpr bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
constexpr bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string trim(std::string_view text);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
// A clause as a sentence of its own: its first letter in upper case.
std::string asSentence(std::string clause);
bool equalsNoCase(std::string_view a, std::string_view b);
bool containsNoCase(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Empty parts are kept: n separators always give n + 1 parts.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);

// The ending of a counted noun: format("%d car%s", count, plural(count)).
template <std::integral Count>
constexpr std::string_view plural(Count count) {
    return count == 1 ? "" : "s";
}

}  // namespace zrvstock
