// Keeping other launchers off a memory card while one changes, backs it up or restores it, and what the user is told
// when that cannot be done.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/file_lock.h"
#include "util/types.h"

namespace zrvstock {

// How long a launcher waits for another to finish with a card: longer than a change or a backup of a card takes, and
// short enough for the window that waits.
inline constexpr std::chrono::milliseconds kCardLockWait{3000};

// The lock of a folder card or a card file: beside the card as the system resolves it, so that every path to one card
// (a link, a junction, a mapped drive, another spelling) and every launcher and install that uses it meet one lock.
Path cardLockPath(const Path& card);
// Creates the folder that holds the card where it is missing, so that a card that is not there yet is locked too.
FileLock lockCard(const Path& card, std::chrono::milliseconds wait = kCardLockWait);

// What a lock keeps other launchers off, for the words of a refusal.
struct LockedThing {
    std::string_view name;  // "this memory card", "the note of Garage changes"
    std::string_view work;  // what another launcher that holds it does: "making a Garage change"
    std::string_view folder = "the memory card's folder";  // where its lock lies
};
// Who holds `lock`, which this launcher could not take: "another program has mc0.lock open", "another launcher is
// making a Garage change right now".
std::string lockHolderText(const FileLock& lock, const LockedThing& thing);
// Why `lock` was not taken, as one sentence that says that nothing was changed and what to do. Empty while it is held.
std::string lockRefusal(const FileLock& lock, const LockedThing& thing);
// The same for the lock of a card, which `card` names ("this memory card", "memory card slot 1").
std::string cardLockRefusal(const FileLock& lock, std::string_view card);

// What the user is told when the card's folder, or the folder that holds it, may not be changed.
inline constexpr std::string_view kReadOnlyCard = "the memory card's folder may not be changed (read-only)";
bool isNotAllowed(std::error_code error);

}  // namespace zrvstock
