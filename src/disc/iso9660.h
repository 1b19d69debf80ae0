// As much of ISO 9660 as it takes to find the game's volume file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "disc/image_reader.h"
#include "platform/files.h"

namespace zrvsave {

// The first sector of ZRV.VOL, which lies in the disc's root folder.
std::optional<std::uint32_t> findVolumeFile(const zrvstock::InputFile& image, std::string& error);

}  // namespace zrvsave
