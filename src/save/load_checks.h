// The test that a written save must pass before, and after, it goes onto a card.
#pragma once

#include <string>
#include <vector>

#include "save/save_data.h"
#include "util/types.h"

namespace zrvsave {

struct LoadCheckResult {
    bool ok = false;
    std::vector<std::string> lines;  // one for each check and each changed field
};

// Loads the save in `folder`, which must pass the game's checks, encode to its own bytes again, and differ from
// `reference` in no field but those named in `expectedChanges`.
LoadCheckResult runLoadChecks(const SaveData& reference, const Path& folder,
                              const std::vector<std::string>& expectedChanges);

}  // namespace zrvsave
