/*
 * Turns a card's path into its lock file, takes that lock, and words the refusal when it could not
 * be taken. A caller passes the result of lockCard to cardLockRefusal: empty text means that the
 * lock is held and the work may start. Both refusal functions end in lockRefusal, which tells a
 * busy lock from one that failed with a system error.
 */
#include "cards/card_lock.h"

#include "platform/file_changes.h"
#include "platform/files.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {

// += lengthens the last part of the path instead of adding one: cards/mc0 gives cards/mc0.lock,
// which lies next to the card folder and so stays put when a restore moves that folder.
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

std::string lockHolderText(const FileLock& lock, const LockedThing& thing) {
    if (lock.holder().kind == LockHolder::Kind::Program) {
        return format("another program has %s open", pathToUtf8(lock.path().filename()));
    }
    return format("another launcher is %s right now", thing.work);
}

std::string lockRefusal(const FileLock& lock, const LockedThing& thing) {
    if (lock.held()) return {};
    if (lock.outcome() == FileLock::Outcome::Busy && lock.holder().kind == LockHolder::Kind::Program) {
        return format("%s, the file with which launchers keep off %s while one works on it, so nothing was changed. "
                      "Try again once that program has closed it.",
                      asSentence(lockHolderText(lock, thing)), thing.name);
    }
    if (lock.outcome() == FileLock::Outcome::Busy) {
        return format("%s, so nothing was changed. Try again in a moment.", asSentence(lockHolderText(lock, thing)));
    }
    // A folder that stands at the lock's own path goes on to the general text below, which names
    // that path, rather than being told as a read-only card folder.
    if (isNotAllowed(lock.error()) && !isFolder(lock.path())) {
        return format("Nothing was changed: %s may not be changed (read-only).", thing.folder);
    }
    return format("Nothing was changed: the launcher could not keep other launchers off %s (%s: %s).", thing.name,
                  pathToUtf8(lock.path()), lock.error().message());
}

std::string cardLockRefusal(const FileLock& lock, std::string_view card) {
    // LockedThing holds only views, so this text needs a variable that lives until lockRefusal
    // returns.
    const std::string work = format("changing, backing up or restoring %s", card);
    return lockRefusal(lock, {.name = card, .work = work});
}

}  // namespace zrvstock
