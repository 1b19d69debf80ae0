// The staging folders and the change log, which garage changes keep in the backups folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "save/change/save_folder.h"
#include "util/types.h"

namespace zrvstock {

inline constexpr const char* kGarageChangeLogName = "garage-changes.txt";

// Creates one commit's staging folder, under a name of its own (see ownName). Empty, with `error` set, when it cannot
// be made.
Path newGarageStaging(const CardSaveLocation& location, std::string& error);
// Also removes the folder of all stagings once that is empty. Errors are ignored; an empty `stagingFolder` is none.
void removeGarageStaging(const Path& stagingFolder, const CardSaveLocation& location);
// Removes every staging folder in the backups folder: with the note's lock held no change runs, so they are what
// changes that were cut off left, which nothing names. Gives the folders removed.
std::vector<Path> sweepGarageStagingLeftovers(const Path& backupsFolder);

// A failure leaves the log as it was.
bool appendGarageChangeLog(const Path& backupsFolder, std::string_view line);
std::vector<std::string> readGarageChangeLog(const Path& backupsFolder);

}  // namespace zrvstock
