// printf-style formatting that knows its arguments' types.
//
//     format("%s holds %zu cars (%.1f %%)", name, cars.size(), share)
//
// "%s" takes any text; "%d", "%u", "%x", "%X" and "%c" any integer or enum; "%f", "%g" and "%e" any number. Flags,
// width and precision (also as "*") work as in printf, and length letters are accepted but not needed. A pattern that
// does not fit its arguments does not compile.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace zrvstock {

namespace detail {

enum class FormatKind : std::uint8_t { Integer, Real, Text };

template <class T>
constexpr FormatKind kFormatKindOf = std::is_integral_v<T> || std::is_enum_v<T> ? FormatKind::Integer
                                     : std::is_floating_point_v<T>              ? FormatKind::Real
                                                                                : FormatKind::Text;

struct FormatArgument {
    template <class T>
    explicit FormatArgument(const T& value) : kind{kFormatKindOf<T>} {
        if constexpr (kFormatKindOf<T> == FormatKind::Text) {
            text = value;
        } else if constexpr (kFormatKindOf<T> == FormatKind::Real) {
            real = static_cast<double>(value);
        } else {
            integer = static_cast<long long>(value);
            bits = static_cast<unsigned long long>(value) & (sizeof(T) < 8 ? 0xFFFFFFFFULL : ~0ULL);
            isSigned = !std::is_unsigned_v<T>;
            real = isSigned ? static_cast<double>(integer) : static_cast<double>(bits);
        }
    }

    FormatKind kind;
    bool isSigned = false;
    long long integer = 0;
    unsigned long long bits = 0;
    double real = 0;
    std::string_view text;
};

constexpr bool isOneOf(char letter, std::string_view letters) { return letters.find(letter) != std::string_view::npos; }
constexpr bool isFieldOption(char letter) { return isOneOf(letter, "-+ #0123456789.*hlzjt"); }

constexpr bool converts(char conversion, FormatKind kind) {
    if (isOneOf(conversion, "diuxXoc*")) return kind == FormatKind::Integer;
    if (isOneOf(conversion, "fgeGE")) return kind != FormatKind::Text;
    return conversion == 's' && kind == FormatKind::Text;
}

constexpr bool patternFits(std::string_view pattern, std::span<const FormatKind> kinds) {
    std::size_t used = 0;
    const auto take = [&](char conversion) { return used < kinds.size() && converts(conversion, kinds[used++]); };
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] != '%') continue;
        while (++at < pattern.size() && isFieldOption(pattern[at])) {
            if (pattern[at] == '*' && !take('*')) return false;
        }
        if (at == pattern.size() || (pattern[at] != '%' && !take(pattern[at]))) return false;
    }
    return used == kinds.size();
}

void thePatternDoesNotFitItsArguments();

std::string formatFields(std::string_view pattern, std::span<const FormatArgument> arguments);

}  // namespace detail

// A pattern chosen while the program runs. A field that does not fit its argument is left as it is written.
struct RuntimePattern {
    std::string_view text;
};

template <class... Arguments>
struct FormatPattern {
    template <std::convertible_to<std::string_view> Text>
    consteval FormatPattern(const Text& pattern) : text{pattern} {
        constexpr std::array<detail::FormatKind, sizeof...(Arguments)> kinds{detail::kFormatKindOf<Arguments>...};
        if (!detail::patternFits(text, kinds)) detail::thePatternDoesNotFitItsArguments();
    }
    FormatPattern(RuntimePattern pattern) : text{pattern.text} {}

    std::string_view text;
};

struct Formatter {
    template <class... Arguments>
    std::string operator()(FormatPattern<std::type_identity_t<Arguments>...> pattern,
                           const Arguments&... arguments) const {
        const std::array<detail::FormatArgument, sizeof...(Arguments)> list{detail::FormatArgument{arguments}...};
        return detail::formatFields(pattern.text, list);
    }
};

// An object, not a function, so that a std::string argument never drags in std::format.
inline constexpr Formatter format;

}  // namespace zrvstock

namespace zrvsave {
using zrvstock::format;
}
