// A fixed array with one element for each value of an enumeration, indexed by that value or by its number.
#pragma once

#include <array>
#include <cstddef>

namespace zrvstock {

template <typename Enum, typename Element, std::size_t Count>
struct EnumArray : std::array<Element, Count> {
    using std::array<Element, Count>::operator[];

    constexpr Element& operator[](Enum key) { return (*this)[static_cast<std::size_t>(key)]; }
    constexpr const Element& operator[](Enum key) const { return (*this)[static_cast<std::size_t>(key)]; }

    bool operator==(const EnumArray&) const = default;
};

// The values of an enumeration that is numbered from 0 without gaps, for range loops.
template <typename Enum, std::size_t Count>
constexpr std::array<Enum, Count> enumValues() {
    std::array<Enum, Count> values{};
    for (std::size_t i = 0; i < Count; ++i) values[i] = static_cast<Enum>(i);
    return values;
}

}  // namespace zrvstock
