// A folder's entries as the last listing found them, so that a folder of many entries that nobody has added to, removed
// from or renamed in costs one look instead of a listing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/files.h"

namespace zrvstock {

// A folder of more entries than this whose write time is the one that the last listing saw, and settled, still holds
// the entries of that listing. A file changed in place does not change its folder's write time, so a smaller folder is
// listed at every look; in a bigger one the entries' sizes and times are those of the last listing.
inline constexpr std::uint64_t kListedAtEveryScan = 64;
inline bool listingStillHolds(const FileLook& last, std::uint64_t entries, const FileLook& now) {
    return entries > kListedAtEveryScan && last.kind == PathKind::Folder && last.sameFile(now);
}

struct KeptListing {
    Path folder;
    FileLook look;  // of the folder, before it was listed
    std::vector<FolderEntry> entries;
    bool kept = false;  // the last look took these over from the listing before
};

// Lists `folder` unless the listing in `last` still holds, and keeps this look's there. A folder that is missing or
// cannot be read to its end has no entries.
const std::vector<FolderEntry>& listFolderAgain(const Path& folder, KeptListing& last);

}  // namespace zrvstock
