// Reading and writing little-endian binary formats without ever leaving their bytes.
#pragma once

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "util/types.h"

namespace zrvstock {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// Reads in sequence (`u32()`) or at an offset (`u32(offset)`). A read beyond the end gives zero or nothing and clears
// ok() for good, so a parser may read a whole record and check once.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : bytes_{bytes} {}
    explicit ByteReader(Bytes&&) = delete;

    bool ok() const { return ok_; }
    std::size_t size() const { return bytes_.size(); }
    std::uint64_t position() const { return position_; }
    std::uint64_t remaining() const { return position_ < size() ? size() - position_ : 0; }
    bool has(std::uint64_t offset, std::uint64_t count) const { return offset <= size() && count <= size() - offset; }

    void seek(std::uint64_t offset) { position_ = offset; }
    void skip(std::uint64_t count) { bytes(count); }

    ByteSpan bytes(std::uint64_t offset, std::uint64_t count) const {
        if (has(offset, count)) return bytes_.subspan(offset, count);
        ok_ = false;
        return {};
    }
    ByteSpan bytes(std::uint64_t count) {
        const ByteSpan taken = bytes(position_, count);
        position_ += taken.size();
        return taken;
    }

    // The text of a fixed-size field, up to its first NUL.
    std::string_view text(std::uint64_t offset, std::uint64_t count) const { return untilNul(bytes(offset, count)); }
    std::string_view text(std::uint64_t count) { return untilNul(bytes(count)); }

    // The text from an offset to the next NUL, or to the end.
    std::string_view terminatedText(std::uint64_t offset) const {
        return text(offset, size() - std::min<std::uint64_t>(offset, size()));
    }

    std::uint8_t u8() { return load<std::uint8_t>(bytes(1)); }
    std::uint16_t u16() { return load<std::uint16_t>(bytes(2)); }
    std::uint32_t u32() { return load<std::uint32_t>(bytes(4)); }
    std::uint64_t u64() { return load<std::uint64_t>(bytes(8)); }
    std::int8_t i8() { return load<std::int8_t>(bytes(1)); }
    std::int16_t i16() { return load<std::int16_t>(bytes(2)); }
    std::int32_t i32() { return load<std::int32_t>(bytes(4)); }
    std::int64_t i64() { return load<std::int64_t>(bytes(8)); }
    float f32() { return load<float>(bytes(4)); }

    std::uint8_t u8(std::uint64_t offset) const { return load<std::uint8_t>(bytes(offset, 1)); }
    std::uint16_t u16(std::uint64_t offset) const { return load<std::uint16_t>(bytes(offset, 2)); }
    std::uint32_t u32(std::uint64_t offset) const { return load<std::uint32_t>(bytes(offset, 4)); }
    std::uint64_t u64(std::uint64_t offset) const { return load<std::uint64_t>(bytes(offset, 8)); }
    std::int8_t i8(std::uint64_t offset) const { return load<std::int8_t>(bytes(offset, 1)); }
    std::int16_t i16(std::uint64_t offset) const { return load<std::int16_t>(bytes(offset, 2)); }
    std::int32_t i32(std::uint64_t offset) const { return load<std::int32_t>(bytes(offset, 4)); }
    std::int64_t i64(std::uint64_t offset) const { return load<std::int64_t>(bytes(offset, 8)); }
    float f32(std::uint64_t offset) const { return load<float>(bytes(offset, 4)); }

private:
    template <class Number>
    static Number load(ByteSpan field) {
        Number number{};
        if (!field.empty()) std::memcpy(&number, field.data(), sizeof number);
        return number;
    }
    static std::string_view untilNul(ByteSpan field) { return asText(field).substr(0, asText(field).find('\0')); }

    ByteSpan bytes_;
    std::uint64_t position_ = 0;
    mutable bool ok_ = true;
};

// Writes at its position, which starts at the end of the buffer. The buffer grows, with zeros, as far as is needed.
//
//     ByteWriter{header}.text("PK").u16(version).at(30).u32(crc);
class ByteWriter {
public:
    explicit ByteWriter(Bytes& bytes) : bytes_{bytes}, position_{bytes.size()} {}

    std::size_t position() const { return position_; }
    ByteWriter& at(std::size_t offset) {
        position_ = offset;
        return *this;
    }

    ByteWriter& bytes(ByteSpan data) {
        std::ranges::copy(data, advance(data.size()));
        return *this;
    }
    ByteWriter& fill(std::size_t count, std::uint8_t value = 0) {
        std::fill_n(advance(count), count, value);
        return *this;
    }
    ByteWriter& alignTo(std::size_t multiple) { return fill((multiple - position_ % multiple) % multiple); }

    ByteWriter& text(std::string_view text) { return bytes(asBytes(text)); }
    // A fixed-size field: the text is cut or padded with NULs.
    ByteWriter& text(std::string_view value, std::size_t count) {
        return text(value.substr(0, count)).fill(count - std::min(count, value.size()));
    }

    // These keep the low bits of any integer, signed or not.
    ByteWriter& u8(std::uint64_t value) { return low(1, value); }
    ByteWriter& u16(std::uint64_t value) { return low(2, value); }
    ByteWriter& u32(std::uint64_t value) { return low(4, value); }
    ByteWriter& u64(std::uint64_t value) { return low(8, value); }
    ByteWriter& f32(float value) { return u32(std::bit_cast<std::uint32_t>(value)); }

private:
    std::uint8_t* advance(std::size_t count) {
        position_ += count;
        if (bytes_.size() < position_) bytes_.resize(position_);
        return bytes_.data() + (position_ - count);
    }
    ByteWriter& low(std::size_t count, std::uint64_t value) {
        std::memcpy(advance(count), &value, count);
        return *this;
    }

    Bytes& bytes_;
    std::size_t position_;
};

}  // namespace zrvstock

namespace zrvsave {
using zrvstock::ByteReader;
using zrvstock::ByteWriter;
}  // namespace zrvsave
