/*
 * Reads files of a folder card from disk and words the reason when that fails. The card's methods
 * share one path builder, and all reads here share one size limit, so that an oversized file is
 * refused.
 */
#include "cards/card_files.h"

#include "platform/files.h"
#include "util/unicode.h"

namespace zrvsave {
namespace {

constexpr std::uint64_t kLargestCard = 128 << 20;

}  // namespace

// An empty folder means the root itself, which is also how a lone save folder is read.
Path FolderCard::filePath(const std::string& folder, const std::string& name) const {
    return (folder.empty() ? root_ : root_ / zrvstock::utf8ToPath(folder)) / zrvstock::utf8ToPath(name);
}

bool FolderCard::hasFile(const std::string& folder, const std::string& name) const {
    return zrvstock::isFile(filePath(folder, name));
}

bool FolderCard::readFile(const std::string& folder, const std::string& name, Bytes& bytes, std::string& error) const {
    const Path path = filePath(folder, name);
    const zrvstock::ReadResult read = zrvstock::readWholeFile(path, bytes, kLargestCard);
    if (read == zrvstock::ReadResult::Ok) return true;
    // Looked up only after a failed read, to choose the message: a file that is there or cannot be
    // judged gets the reason, anything else, a folder of that name included, counts as not found.
    const zrvstock::PathKind kind = zrvstock::inspectPath(path).kind;
    if (kind == zrvstock::PathKind::File || kind == zrvstock::PathKind::Unknown) {
        error = "cannot read " + name + ": " + zrvstock::whyUnreadable(path, read, kLargestCard);
    } else {
        error = name + " not found in " + describe() + (folder.empty() ? "" : " / " + folder);
    }
    return false;
}

std::string FolderCard::describe() const { return "folder " + zrvstock::pathToUtf8(root_); }

bool readWholeFile(const Path& path, Bytes& bytes) {
    return zrvstock::readWholeFile(path, bytes, kLargestCard) == zrvstock::ReadResult::Ok;
}

}  // namespace zrvsave
