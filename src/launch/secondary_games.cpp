/*
 * Runs further copies of the game for other screens, each with its own copy of the memory card.
 * start makes a card folder per screen, points that screen's LaunchSpec at it and keeps the
 * started processes in copies_. stop asks them to close or kills them, and drops only those whose
 * handle is gone, so it may have to be called again; anyOverdue tells when asking has not been
 * enough.
 */
#include "launch/secondary_games.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

#include "cards/card_places.h"
#include "platform/clock.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::uint64_t kCloseGraceMilliseconds = 8000;
constexpr int kDeepestCardFolder = 16;  // links can make a folder hold itself

bool hasAncestor(Path path, const Path& folder) {
    std::error_code ignored;
    // Begins with the path itself, so the folder counts as lying in itself, and ends at the root.
    // An error from `equivalent`, as for a path not made yet, counts as no match and the climb
    // goes on.
    for (; path.has_relative_path(); path = path.parent_path()) {
        if (std::filesystem::equivalent(path, folder, ignored)) return true;
    }
    return false;
}

// As the path is written, or as its links lead.
bool liesIn(const Path& path, const Path& folder) {
    std::error_code ignored;
    return hasAncestor(absolutePath(path), folder) ||
           hasAncestor(std::filesystem::weakly_canonical(path, ignored), folder);
}

const Path& cardOf(const CardSlot& slot) { return slot.usesCardFile ? slot.cardFile : slot.folder; }

bool copyFile(const Path& from, const Path& to) {
    Bytes bytes;
    return readFile(from, bytes) && !writeNewFile(to, bytes);
}

bool copyFolder(const Path& from, const Path& to, int depth = 0) {
    const std::optional<std::vector<FolderEntry>> entries = tryListFolder(from);
    // Going too deep fails the whole copy instead of leaving a part out. createFolders comes last,
    // so nothing is made for a folder that cannot be listed.
    if (!entries || depth > kDeepestCardFolder || createFolders(to)) return false;
    return std::ranges::all_of(*entries, [&](const FolderEntry& entry) {
        const Path target = to / entry.path.filename();
        return entry.kind == PathKind::Folder ? copyFolder(entry.path, target, depth + 1)
                                              : copyFile(entry.path, target);
    });
}

// A card that the game has not made yet has nothing to copy.
bool duplicateCard(const CardSlot& slot, const Path& folder, LaunchSpec& spec) {
    const PathKind kind = inspectPath(cardOf(slot)).kind;
    // Without this test an unknown state would pass as a card not made yet, and the copy would
    // start empty.
    if (kind == PathKind::Unknown) return false;
    if (slot.usesCardFile) {
        const Path copy = folder / "card.ps2";
        spec.setVariable("ZRV_MC0", pathToUtf8(copy));
        return kind != PathKind::File || copyFile(slot.cardFile, copy);
    }
    const Path copy = folder / "mc0";
    spec.setVariable("ZRV_MC0", "folder");
    spec.setVariable("ZRV_MC0_FOLDER", pathToUtf8(copy));
    return kind == PathKind::Folder ? copyFolder(slot.folder, copy) : !createFolders(copy);
}

bool hasEnded(ChildProcess& copy) {
    int exitCode = 0;
    return !copy.handle || copy.pollExit(exitCode);
}

}  // namespace

bool prepareSecondaryCard(const Path& root, const CardPlaces& cards, const MultiMonitorScreen& screen, LaunchSpec& spec,
                          std::string& error) {
    const Path folder = root / "multi-monitor" / utf8ToPath(screen.role);
    // Every slot is checked, though only slot(1) is copied: removeTree below would delete any card
    // lying in this folder.
    for (const CardSlot& slot : cards.slots) {
        if (!liesIn(cardOf(slot), folder)) continue;
        error = "move your memory card " + pathToUtf8(cardOf(slot)) +
                " out of this screen's folder, which is cleared at every start";
        return false;
    }
    if (removeTree(folder) || createFolders(folder)) {
        error = "could not make " + pathToUtf8(folder);
        return false;
    }
    if (!duplicateCard(cards.slot(1), folder, spec)) {
        error = "could not copy " + pathToUtf8(cardOf(cards.slot(1)));
        return false;
    }
    return true;
}

std::string SecondaryGames::start(const Path& root, const CardPlaces& cards, std::span<const RigScreen> screens,
                                  std::vector<LaunchSpec> specs, const CopyStart& startCopy) {
    std::string failures;
    // specs[i] belongs to screens[i], so there must be at least as many screens as specs. One
    // screen's failure is noted and the others are still tried.
    for (std::size_t i = 0; i < specs.size(); ++i) {
        std::string error;
        if (!prepareSecondaryCard(root, cards, screens[i], specs[i], error)) {
            failures += ' ' + screens[i].name + ": " + error + '.';
        } else if (ChildProcess copy; startCopy(specs[i], copy, error)) {
            copies_.push_back(std::move(copy));
        } else {
            failures += ' ' + screens[i].name + ": " + error;
        }
    }
    return failures;
}

void SecondaryGames::stop(bool force) {
    for (ChildProcess& copy : copies_) {
        if (hasEnded(copy)) continue;
        if (force) {
            copy.kill();
        } else if (!copy.closeRequested) {
            copy.closeWindows();
        }
    }
    std::erase_if(copies_, [](const ChildProcess& copy) { return !copy.handle; });
}

bool SecondaryGames::anyOverdue() const {
    return std::ranges::any_of(copies_, [](const ChildProcess& copy) {
        // The tick counts only after a request, so closeRequested is tested first. Exactly 8000 ms
        // is not overdue yet.
        return copy.closeRequested && tickMilliseconds() - copy.closeRequestTick > kCloseGraceMilliseconds;
    });
}

void SecondaryGames::endAll() {
    // A killed process may take a moment to go, so this looks again up to 200 times, 10 ms apart:
    // about two seconds, after which copies may still be left.
    for (int round = 0; round < 200 && !empty(); ++round) {
        stop(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace zrvstock
