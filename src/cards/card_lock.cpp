#include "cards/card_lock.h"

#include "platform/file_changes.h"
#include "platform/files.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {

Path cardLockPath(const Path& card) { return resolvedPath(card) += ".lock"; }

FileLock lockCard(const Path& card, std::chrono::milliseconds wait) {
    const Path lock = cardLockPath(card);
    createFolders(lock.parent_path());
    return FileLock::take(lock, wait);
}

bool isNotAllowed(std::error_code error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
           error == std::errc::read_only_file_system;
}

std::string cardLockRefusal(const FileLock& lock, std::string_view card) {
    if (lock.held()) return {};
    if (lock.outcome() == FileLock::Outcome::Busy && lock.holder().kind == LockHolder::Kind::Program) {
        return format("Another program has %s open, the file with which launchers keep off %s while one works on it, "
                      "so nothing was changed. Try again once that program has closed it.",
                      pathToUtf8(lock.path().filename()), card);
    }
    if (lock.outcome() == FileLock::Outcome::Busy) {
        return format("Another launcher is changing, backing up or restoring %s right now, so nothing was changed. "
                      "Try again in a moment.",
                      card);
    }
    if (isNotAllowed(lock.error()) && !isFolder(lock.path())) return format("Nothing was changed: %s.", kReadOnlyCard);
    return format("Nothing was changed: the launcher could not keep other launchers off %s (%s: %s).", card,
                  pathToUtf8(lock.path()), lock.error().message());
}

}  // namespace zrvstock
