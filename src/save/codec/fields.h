// A reader and a writer of little-endian fields with one set of operations, so that a layout is described only once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "util/bytes.h"

namespace zrvsave::codec {

template <class T>
concept Number = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

// A 32-bit count at `at`, followed by room for `capacity` items of `stride` bytes.
struct ListPlace {
    std::size_t at = 0;
    std::size_t capacity = 0;
    std::size_t stride = 0;

    constexpr std::size_t item(std::size_t index) const { return at + 4 + index * stride; }
    constexpr std::size_t end() const { return item(capacity); }
};

// Text of at most `width` bytes, ended by NUL when shorter.
struct TextPlace {
    std::size_t at = 0;
    std::size_t width = 0;
};

// The words that a one-byte code stands for. An unknown code reads as the first.
using Words = std::span<const std::string_view>;

// Offsets come from the layout and never from a file, so the caller checks the size of `bytes` once.
class FieldReader {
public:
    explicit FieldReader(ByteSpan bytes) : bytes_(bytes) {}

    FieldReader from(std::size_t at) const { return FieldReader{bytes_.subspan(at)}; }

    template <Number T>
    T get(std::size_t at) const {
        T value;
        std::memcpy(&value, bytes_.subspan(at, sizeof value).data(), sizeof value);
        return value;
    }
    std::string_view text(TextPlace place) const { return ByteReader{bytes_}.text(place.at, place.width); }
    std::string_view word(std::size_t at, Words words) const {
        return words[bytes_[at] < words.size() ? bytes_[at] : 0];
    }
    std::size_t count(ListPlace place) const {
        return std::min<std::size_t>(get<std::uint32_t>(place.at), place.capacity);
    }

    template <Number T>
    void field(std::size_t at, T& value) const {
        value = get<T>(at);
    }
    void field(std::size_t at, bool& value) const { value = bytes_[at] != 0; }
    // A byte that says whether it is set, then the number.
    template <Number T>
    void field(std::size_t at, std::optional<T>& value) const {
        value = bytes_[at] != 0 ? std::optional{get<T>(at + 1)} : std::nullopt;
    }
    void field(TextPlace place, std::string& value) const { value = text(place); }
    void field(std::size_t at, Words words, std::string& value) const { value = word(at, words); }

    template <class T, class Layout>
    void list(ListPlace place, std::vector<T>& items, Layout layout) const {
        items.assign(count(place), T{});
        for (std::size_t i = 0; i < items.size(); ++i) layout(from(place.item(i)), items[i]);
    }

private:
    ByteSpan bytes_;
};

// Leaves a field's bytes alone when they already read as the value, and never touches the unused room of a list.
// Clears `fits` when a value has no room in its field.
class FieldWriter {
public:
    FieldWriter(std::span<std::uint8_t> bytes, bool& fits) : bytes_(bytes), stored_(bytes), fits_(fits) {}

    FieldWriter from(std::size_t at) const { return {bytes_.subspan(at), fits_}; }

    template <Number T>
    void field(std::size_t at, const T& value) const {
        std::memcpy(bytes_.subspan(at, sizeof value).data(), &value, sizeof value);
    }
    void field(std::size_t at, bool value) const {
        if ((bytes_[at] != 0) != value) bytes_[at] = value ? 1 : 0;
    }
    template <Number T>
    void field(std::size_t at, const std::optional<T>& value) const {
        field(at, value.has_value());
        if (value) field(at + 1, *value);
    }
    void field(TextPlace place, std::string_view value) const {
        if (!require(value.size() <= place.width && value.find('\0') == value.npos)) return;
        if (stored_.text(place) == value) return;
        const auto room = bytes_.subspan(place.at, place.width);
        std::fill(std::ranges::copy(value, room.begin()).out, room.end(), std::uint8_t{0});
    }
    void field(std::size_t at, Words words, std::string_view value) const {
        const auto found = std::ranges::find(words, value);
        if (!require(found != words.end())) return;
        if (stored_.word(at, words) != value) bytes_[at] = static_cast<std::uint8_t>(found - words.begin());
    }

    template <class T, class Layout>
    void list(ListPlace place, const std::vector<T>& items, Layout layout) const {
        if (!require(items.size() <= place.capacity)) return;
        if (stored_.count(place) != items.size()) field(place.at, static_cast<std::uint32_t>(items.size()));
        for (std::size_t i = 0; i < items.size(); ++i) layout(from(place.item(i)), items[i]);
    }

    bool require(bool condition) const {
        if (!condition) fits_ = false;
        return condition;
    }

private:
    std::span<std::uint8_t> bytes_;
    FieldReader stored_;
    bool& fits_;
};

}  // namespace zrvsave::codec
