// Numbers that tell one load of disc data from every other.
#pragma once

#include <atomic>
#include <cstdint>

namespace zrvstock {

// Never 0 and never repeated, so unlike an address it can key a cache that outlives what was loaded.
inline std::uint64_t nextLoadSerial() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace zrvstock
