// zrv-drivers.txt, through which the drivers picked in the Race Lab reach the game: the one reader of its lines, for
// the Race Lab page and for the timing tower's samples.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "util/types.h"

namespace zrvstock {

// The names of the file's "car" lines by the game's car number. Car 0 is the player's and has none; the Race Lab sends
// names for its AI cars 1 to 5, and the timing tower shows those of cars 1 to 7.
using SentDriverNames = std::array<std::string, 8>;

// Nothing when the text lacks its header line, before which only blank lines and comments may stand.
std::optional<SentDriverNames> parseSentDrivers(std::string_view text);

// The file as it was last read.
struct SentDriversFile {
    std::optional<SentDriverNames> names;  // nothing when it is missing, cannot be read or lacks its header
    std::string problem;                   // why a file that is there cannot be read
    FileLook look;                         // as it looked before that reading
    bool everRead = false;
};

// Reads the file only when its look has changed since it was last read, or when it could not be read then. Returns
// whether it read it.
bool readSentDrivers(SentDriversFile& file, const Path& root);

}  // namespace zrvstock
