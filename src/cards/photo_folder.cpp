/*
 * Counts the .jpg files in a stick's ZRV folder, adds up their sizes and finds the newest by write
 * time.
 */
#include "cards/photo_folder.h"

#include "platform/files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {

PhotoFolderInfo scanPhotoFolder(const Path& folder, KeptListing* kept) {
    PhotoFolderInfo photos{.path = folder / "ZRV"};
    KeptListing none;
    // Without a caller's listing an empty local one stands in, so nothing is kept between calls.
    KeptListing& listing = kept ? *kept : none;
    const std::vector<FolderEntry>& entries = listFolderAgain(photos.path, listing);
    photos.exists = listing.look.kind == PathKind::Folder;
    for (const FolderEntry& entry : entries) {
        if (entry.kind != PathKind::File || !equalsNoCase(pathToUtf8(entry.path.extension()), ".jpg")) continue;
        ++photos.count;
        photos.bytes += entry.size;
        // An empty name means none yet; on equal times the first listed stays.
        if (photos.newestName.empty() || entry.writeTime > photos.newestTime) {
            photos.newestName = entry.name;
            photos.newestTime = entry.writeTime;
        }
    }
    return photos;
}

}  // namespace zrvstock
