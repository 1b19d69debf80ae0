#include "cards/photo_folder.h"

#include "platform/files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {

PhotoFolderInfo scanPhotoFolder(const Path& folder) {
    PhotoFolderInfo photos{.path = folder / "ZRV"};
    photos.exists = isFolder(photos.path);
    for (const FolderEntry& entry : listFolder(photos.path)) {
        if (entry.kind != PathKind::File || !equalsNoCase(pathToUtf8(entry.path.extension()), ".jpg")) continue;
        ++photos.count;
        photos.bytes += entry.size;
        if (photos.newestName.empty() || entry.writeTime > photos.newestTime) {
            photos.newestName = entry.name;
            photos.newestTime = entry.writeTime;
        }
    }
    return photos;
}

}  // namespace zrvstock
