// What the zip writer and reader share. An archive is its entries, each a local header and data, then the central
// directory with one record for each, then the end record.
#pragma once

#include <cstdint>

namespace zrvstock::zip {

inline constexpr std::uint32_t kLocalSignature = 0x04034B50;
inline constexpr std::uint32_t kDirectorySignature = 0x02014B50;
inline constexpr std::uint32_t kEndSignature = 0x06054B50;

inline constexpr std::uint16_t kStored = 0;
inline constexpr std::uint16_t kDeflated = 8;

inline constexpr std::uint16_t kEncryptedFlag = 0x0001;
inline constexpr std::uint16_t kUtf8NameFlag = 0x0800;

}  // namespace zrvstock::zip
