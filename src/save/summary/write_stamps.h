// What the keys that tell whether a save has changed are made of. Private to this folder.
#pragma once

#include <cstdint>

#include "cards/card_listing.h"
#include "platform/files.h"

namespace zrvstock {

// The game-data file has the name of the save folder that it lies in.
inline Path gameDataFileOf(const Path& cardFolder) { return cardFolder / kZrvSaveFolder / kZrvSaveFolder; }

// The last write in ticks of the file clock; 0 for what is not there.
inline std::int64_t writeStamp(const PathInfo& info) { return info.writeTime.time_since_epoch().count(); }

}  // namespace zrvstock
