// The product's names, and the few facts about the game that are given to the build (see the README).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zrvstock::product {

inline constexpr std::string_view kShortName = "ZRV";
inline constexpr std::string_view kSubtitle = "Vedezorivavar";
inline constexpr std::string_view kName = "ZRV Vedezorivavar";
inline constexpr std::string_view kVersion = "1.5.0";
inline constexpr std::string_view kEdition = "Full";
inline constexpr std::string_view kDesigner = "the ZRV Vedezorivavar project";

// The short source revision of this build, and when it was made.
extern const std::string_view kBuildMark;
extern const std::string_view kBuildTime;

// Pass these to the code that checks them. While one is unset its check is skipped, and no text may claim otherwise.
extern const std::optional<std::uint64_t> kRetailDiscSize;
extern const std::optional<std::uint32_t> kCoreElfCrc;
extern const std::optional<std::uint32_t> kShirtDesignCrc;

}  // namespace zrvstock::product
