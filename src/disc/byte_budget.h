// A limit on how far a file may expand in memory.
#pragma once

#include <cstdint>

namespace zrvstock {

// The game's formats point at their data by offset, and nothing stops a million offsets from naming the same bytes.
// Checking each against the file is therefore not enough: the readers also charge what they produce to a budget.
class ByteBudget {
public:
    explicit constexpr ByteBudget(std::uint64_t bytes) : left_(bytes) {}

    // False, now and from then on, when the budget does not cover the bytes.
    constexpr bool spend(std::uint64_t bytes) {
        exhausted_ = exhausted_ || bytes > left_;
        if (!exhausted_) left_ -= bytes;
        return !exhausted_;
    }
    constexpr bool exhausted() const { return exhausted_; }
    constexpr std::uint64_t left() const { return exhausted_ ? 0 : left_; }
    constexpr void exhaust() { exhausted_ = true; }

private:
    std::uint64_t left_;
    bool exhausted_ = false;
};

inline constexpr std::uint64_t kMaxTableBytes = 64 << 20;
// Of the names that a table's rows copy out of the string table; the rows beyond it stay nameless.
inline constexpr std::uint64_t kMaxNameBytes = 8 << 20;

}  // namespace zrvstock
