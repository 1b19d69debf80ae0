// Between the program's UTF-8, the system's wide text and paths. Whatever is not valid becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "util/types.h"

namespace zrvstock {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr bool isUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
constexpr bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr char32_t joinSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

void appendUtf8(std::string& text, char32_t character);

// Takes the first character off a text that is not empty.
char32_t takeUtf8(std::string_view& text);

// The longest beginning of at most `maxBytes` bytes that ends between two characters.
std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes);

// The text with each piece that is not UTF-8 (a stray byte, a cut or overlong sequence, a surrogate) replaced by
// U+FFFD, for the texts that quote what a file holds.
std::string validUtf8(std::string_view text);

// What Backspace does. An empty text stays empty.
void eraseLastUtf8Char(std::string& text);

std::string wideToUtf8(std::wstring_view text);
std::wstring utf8ToWide(std::string_view text);

std::string pathToUtf8(const Path& path);
Path utf8ToPath(std::string_view text);

// The part of the path below `base`, or the whole path when it lies elsewhere.
std::string relativePathUtf8(const Path& path, const Path& base);

}  // namespace zrvstock
