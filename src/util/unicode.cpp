#include "util/unicode.h"

#include "util/text.h"

namespace zrvstock {
namespace {

constexpr bool kWideIsUtf16 = sizeof(wchar_t) == 2;

// A path is held as wide text on Windows and as bytes elsewhere; each system uses one of every pair.
[[maybe_unused]] std::string fromNative(const std::wstring& native) { return wideToUtf8(native); }
[[maybe_unused]] std::string fromNative(const std::string& native) { return native; }
[[maybe_unused]] void toNative(std::string_view text, std::wstring& native) { native = utf8ToWide(text); }
[[maybe_unused]] void toNative(std::string_view text, std::string& native) { native = text; }

}  // namespace

void appendUtf8(std::string& text, char32_t character) {
    if (character > 0x10FFFF || isHighSurrogate(character) || isLowSurrogate(character)) {
        character = kReplacementCharacter;
    }
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    text += static_cast<char>((0xFF80U >> following) | (character >> (6 * following)));
    while (following-- > 0) text += static_cast<char>(0x80 | ((character >> (6 * following)) & 0x3F));
}

char32_t takeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3FU >> following);
    // The second byte's range rules out overlong forms, surrogates and whatever lies beyond U+10FFFF.
    unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (int index = 0; index < following; ++index, lowest = 0x80, highest = 0xBF) {
        const unsigned byte = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        if (byte < lowest || byte > highest) return kReplacementCharacter;
        character = (character << 6) | (byte & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes) {
    while (maxBytes > 0 && maxBytes < text.size() && isUtf8Continuation(text[maxBytes])) --maxBytes;
    return text.substr(0, maxBytes);
}

std::string validUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) appendUtf8(valid, takeUtf8(text));
    return valid;
}

void eraseLastUtf8Char(std::string& text) {
    if (!text.empty()) text.resize(utf8Prefix(text, text.size() - 1).size());
}

std::string wideToUtf8(std::wstring_view text) {
    std::string utf8;
    for (std::size_t at = 0; at < text.size(); ++at) {
        auto character = static_cast<char32_t>(text[at]);
        if (isHighSurrogate(character) && at + 1 < text.size() && isLowSurrogate(static_cast<char32_t>(text[at + 1]))) {
            character = joinSurrogates(character, static_cast<char32_t>(text[++at]));
        }
        appendUtf8(utf8, character);
    }
    return utf8;
}

std::wstring utf8ToWide(std::string_view text) {
    std::wstring wide;
    while (!text.empty()) {
        const char32_t character = takeUtf8(text);
        if (kWideIsUtf16 && character >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((character - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + (character & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(character);
        }
    }
    return wide;
}

std::string pathToUtf8(const Path& path) { return fromNative(path.native()); }

Path utf8ToPath(std::string_view text) {
    Path::string_type native;
    toNative(text, native);
    return native;
}

std::string relativePathUtf8(const Path& path, const Path& base) {
    if (path.empty()) return {};
    const auto complete = [](const Path& part) {
        std::error_code ignored;
        return std::filesystem::absolute(part, ignored).lexically_normal();
    };
    std::string relative = pathToUtf8(complete(path).lexically_relative(complete(base)));
    if (relative.empty() || startsWith(relative, "..") || contains(relative, ":")) return pathToUtf8(path);
    return relative;
}

}  // namespace zrvstock
