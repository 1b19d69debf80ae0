// A file of the user's that the launcher keeps while others may write it too: the user in a text editor, a sync tool,
// another launcher on the same install. The settings, the telemetry layouts and the roster of drivers are each kept so:
//
// - Looking. The file is looked at (its kind, size, write time and identity) every second, off the frame. A look other
// than the
//   one last read or written here counts only once it has stayed the same for 3 seconds of the launcher's own steady
//   clock, whatever the write time says, so that a file caught half-written is neither read nor saved over.
// - Merging. What the file held when it was last read or written here tells the window's own changes from those made
//   outside, unit by unit (a key of the settings, a box of a layout, a driver of the roster): a save writes the
//   window's changes over what the file holds now. The file as it was is kept beside the new one only when both
//   changed the same unit, or when it cannot be used. A file that is gone is gone for now: what it last held stays
//   what the window's changes are told from, so that one written back, as sync tools save, is merged as any edit.
// - Saving. A save runs off the frame, looks and replaces under a short lock among launchers, waits out a moment's
//   hold, and is tried again every few seconds until it lands. What is not saved is told, and closing asks about it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/background_task.h"
#include "platform/files.h"

namespace zrvstock {

// One unit of a file, with its value in the one form that the launcher writes.
struct FileUnit {
    std::string name;
    std::string value;
    friend bool operator==(const FileUnit&, const FileUnit&) = default;
};
using FileUnits = std::vector<FileUnit>;

// The file's units now (`theirs`) with the window's own changes since `base` laid over them, in the file's order and
// then the window's. A unit that both changed, each to its own value, takes the window's and is named in `clashes`.
struct MergedUnits {
    FileUnits units;
    std::vector<std::string> clashes;
};
MergedUnits mergeUnits(const FileUnits& base, const FileUnits& theirs, const FileUnits& ours);

// What the store must know of one kind of file.
struct KeptFileFormat {
    std::string name;  // as the user knows it, for every message
    std::uint64_t largest = kDefaultReadLimit;
    // The units of a text, or nothing when it cannot be used.
    std::function<std::optional<FileUnits>(std::string_view text)> units;
    // The text of a file of these units.
    std::function<std::string(const FileUnits& units)> write;
    // Whether writing a file of this text again from its units loses part of it, such as a comment of the user's:
    // the file as it was is then kept beside the new one. None: nothing is lost.
    std::function<bool(std::string_view text)> losesPart;
    // How the footer names a unit, given as the window has it, or as the file has it when the window removed it.
    std::function<std::string(const FileUnit& unit)> unitLabel;
    // The file's folder is made by the save that finds it missing.
    bool makesFolder = false;
};

// Why the file as it was is kept beside the new one.
enum class KeptBecause { Nothing, BothChanged, Unusable, Unreadable, LosesPart };

// What the store has to tell the window.
struct KeptFileNews {
    enum class Kind {
        Read,        // changed outside and settled: `text` is what the file holds now, for the window to show
        Unreadable,  // changed outside, settled, and cannot be read: `reason`; it is read again at every look
        Gone,        // no longer there, and settled so; what it held stays the base, and the next save writes it again
        Saved,       // the window's change is in the file; `text`, when set, is what the window must show now
        Waiting,     // another program is changing the file: the change is saved once that has settled
        NotSaved,    // `reason`, `held`; tried again every few seconds
    };
    Kind kind = Kind::Read;
    std::optional<std::string> text;
    std::string reason;     // Unreadable: the system's; NotSaved: "cannot write ...", whole
    bool held = false;      // NotSaved because another program has the file open
    bool diskFull = false;  // NotSaved for want of room
    bool unread = false;    // NotSaved because the file could not be read, so that the save would lose it
    Path keptAs;            // where the file as it was is kept, if it was
    KeptBecause keptBecause = KeptBecause::Nothing;
    std::vector<std::string> clashes;  // the units that both changed, as unitLabel names them
};

// What a look or a save off the frame found.
struct KeptFileDone {
    FileLook look;  // the file's last look, for judging whether it has settled
    std::optional<KeptFileNews> news;
    std::optional<std::string> known;  // what the file holds now, when it was read or written
    bool saving = false;
    bool busy = false;  // another launcher saves the file just now
};

// How long saveHere waits when it is given no time of its own: a save on a disk that answers, however slowly.
inline constexpr std::chrono::milliseconds kSaveHereWithin = std::chrono::minutes{1};

class KeptFile {
public:
    KeptFile(Path path, std::shared_ptr<const KeptFileFormat> format);
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    const Path& path() const { return path_; }
    const std::string& name() const { return format_->name; }

    // Reads the file on this thread, as at start-up. Its text is then known(); what the window shows comes from it.
    ReadResult load();
    // What the window shows in place of a file that could not be read: a save then tells the window's own changes
    // from it, once the file can be read.
    void showInstead(std::string text) { known_ = std::make_shared<const std::string>(std::move(text)); }
    const std::string& known() const { return *known_; }
    // The file was not there at the last look.
    bool missing() const { return !unreadable_ && knownLook_.kind == PathKind::Missing; }
    // What load() found beside the file when it was missing and may hold what it held, newest first (see
    // keepWhatWasLeft).
    const std::vector<Path>& leftBeside() const { return leftBeside_; }
    // The file is there and could not be read: it is read again at every look until it can be, and no save takes its
    // place meanwhile.
    bool unreadable() const { return unreadable_; }
    const std::string& unreadableReason() const { return unreadableReason_; }

    // The window's own change, as the whole text that it would write now. Saved `delay` seconds after the last one.
    void change(std::string text, double now, double delay = 0.4);
    // A change of the window's is not in the file yet.
    bool unsaved() const { return wanted_.has_value(); }
    // The last save failed, and is tried again every few seconds; the reason is in the news of it.
    bool failing() const { return failing_; }
    // A look or a save runs off the frame now.
    bool working() const { return task_.pending(); }

    // Once a frame. Takes what the work off the frame found, and starts a look or a save when one is due. Never
    // waits. `watch` false leaves looks out (a save still runs).
    std::optional<KeptFileNews> poll(double now, bool watch = true);
    // For a caller that needs the file written before it goes on, as closing does: takes a save under way, and saves
    // a change that is left, waiting for both together at most `within`. Nothing when no change waits, and then a look
    // that runs is not waited for. A change that is not saved by then stays unsaved.
    std::optional<KeptFileNews> saveHere(double now, std::chrono::milliseconds within = kSaveHereWithin);
    // The next poll starts a save, without waiting for the few seconds between tries.
    void tryAgainNow() { saveAt_ = 0; }

    struct Ask;  // what the work off the frame is given

private:
    Ask askAt(double now, std::string ours) const;
    std::optional<KeptFileNews> apply(KeptFileDone done, double now);
    void startSave(double now);
    void startLook(double now);

    Path path_;
    std::shared_ptr<const KeptFileFormat> format_;

    // As last read or written here. Each look and save is given it as it is, never a copy: it may be tens of
    // megabytes, and a look starts every second.
    std::shared_ptr<const std::string> known_ = std::make_shared<const std::string>();
    FileLook knownLook_;
    bool unreadable_ = false;
    std::string unreadableReason_;
    bool toldUnreadable_ = false;
    bool tooLarge_ = false;
    std::vector<Path> leftBeside_;
    std::optional<std::string> wanted_;  // the window's text, while it is not in the file
    std::string asked_;                  // the text that the save under way writes
    bool failing_ = false;

    FileLook seen_;  // the last look, and since when it has not changed
    double seenSince_ = 0;
    double saveAt_ = 0;
    double lookAt_ = 0;

    BackgroundTask<KeptFileDone> task_;
};

// For a file that load() found missing with copies beside it: "zrv-start.env is missing, but zrv-start.env.bad is
// beside it" (with how many older ones there are); empty when there are none.
std::string missingButBeside(const KeptFile& file);

}  // namespace zrvstock
