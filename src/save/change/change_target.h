// Which save a change goes to, and what stands in its way.
#pragma once

#include <string>
#include <vector>

#include "cards/card_places.h"
#include "save/change/pending_change.h"
#include "save/change/save_folder.h"

namespace zrvstock {

// The save at `source`, a card folder or a save folder. One on a card file is never found: those are not changed.
CardSaveLocation findChangeTarget(const CardPlaces& places, const Path& source);

// Empty unless the note of an earlier change, kept in `backupsFolder`, forbids another. `backups` are those that the
// Saves page offers to restore.
std::string pendingChangeObstacle(const PendingGarageChange& note, const Path& backupsFolder,
                                  const std::vector<BackupEntry>& backups);

}  // namespace zrvstock
