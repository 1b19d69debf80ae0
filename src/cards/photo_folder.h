// The photos that the game has saved to its USB stick.
#pragma once

#include <cstdint>
#include <string>

#include "platform/kept_listing.h"
#include "util/types.h"

namespace zrvstock {

struct PhotoFolderInfo {
    Path path;  // the stick's folder "ZRV"
    bool exists = false;
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
    std::string newestName;
    FileTime newestTime{};
};

// `folder` is the root of the stick. With `kept`, a folder that still holds its last listing there is not listed again.
PhotoFolderInfo scanPhotoFolder(const Path& folder, KeptListing* kept = nullptr);

}  // namespace zrvstock
