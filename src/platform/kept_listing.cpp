/*
 * Answers with the kept entries while a fresh look shows a big folder unchanged, and lists the
 * folder again otherwise.
 */
#include "platform/kept_listing.h"

namespace zrvstock {

const std::vector<FolderEntry>& listFolderAgain(const Path& folder, KeptListing& last) {
    const FileLook look = lookAtFile(folder);
    if (last.folder == folder && listingStillHolds(last.look, last.entries.size(), look)) {
        last.kept = true;
        return last.entries;
    }
    // The look was taken before the listing, so a change made meanwhile is measured against the
    // older look next time.
    last = {.folder = folder,
            .look = look,
            .entries = look.kind == PathKind::Folder ? listFolder(folder) : std::vector<FolderEntry>{}};
    return last.entries;
}

}  // namespace zrvstock
