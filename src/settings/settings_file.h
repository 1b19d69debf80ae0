// The settings file zrv-start.env: commented KEY=VALUE lines that the game program reads too, and users edit by hand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_changes.h"
#include "platform/files.h"
#include "settings/settings.h"

namespace zrvstock {

// Reads into the record as it stands. No content makes it fail: a value that cannot be used adds a warning, and a key
// that is not known goes to otherSettings.
void parseSettingsText(std::string_view text, Settings& settings, std::vector<std::string>& warnings);

// The whole file, with the launcher's version and the time in its header.
std::string writeSettingsText(const Settings& settings, std::string_view version);

// The numbers of the lines of a file, as read, that a save of what was read from it would not write again: a comment
// that is not one the launcher writes, a line that is neither a setting nor a comment, a setting that gave a warning
// and is not written back as it stands. Blank lines do not count, nor a value that was taken and is written in
// another form. A file that the launcher wrote has none.
std::vector<std::size_t> linesASaveDrops(std::string_view text);

// What the launcher last read from the file or wrote to it, and how the file looked then. The file is edited by hand
// while the launcher runs, and a save must not take the place of such an edit unseen.
struct KnownSettingsFile {
    std::string text;
    FileLook look;
};

// A settings file of the launcher's own is a few kilobytes; one past this is named as too large, and never read.
inline constexpr std::uint64_t kLargestSettingsFile = 1 << 20;

// Changes nothing unless the whole file was read. Only a Missing file may be replaced without loss. When `dropped` is
// given, it receives the linesASaveDrops of the file; `known` receives what was read.
ReadResult loadSettingsFile(const Path& path, Settings& settings, std::vector<std::string>& warnings,
                            std::vector<std::size_t>* dropped = nullptr, KnownSettingsFile* known = nullptr);
// What loadSettingsFile does with the text once it has read it.
void readSettingsFileText(std::string_view text, Settings& settings, std::vector<std::string>& warnings,
                          std::vector<std::size_t>* dropped = nullptr);
// Replaces the file durably. With `keepOld`, the file that was there is kept as a set-aside copy, moved only once the
// new one is on the disk. A save that succeeds makes what it wrote the `known` file.
FileReplacement saveSettingsFile(const Path& path, const Settings& settings, std::string_view version,
                                 bool keepOld = false, KnownSettingsFile* known = nullptr);

enum class SettingsFileNews {
    None,        // it holds what the launcher knows it to hold
    Changed,     // another program wrote it, it has settled since, and it can be read
    Changing,    // another program is writing it, or wrote it a moment ago: it may be half-written
    Gone,        // it is no longer there
    Unreadable,  // it has settled changed, and cannot be read
};
// What a look found in a file that has changed: its text and look when Changed, the reason when Unreadable.
struct SettingsFileChange {
    KnownSettingsFile file;
    ReadResult result = ReadResult::Ok;
};
// Looks at the file, and reads it only when it looks other than it did or looked too soon after a write to be trusted.
// A file that holds the known text, as after the launcher's own save, is no news: only its look is brought up to date.
// An editor or a synced folder may empty the file and write it a moment later, so a file with other text counts as
// Changed only once its look has settled.
SettingsFileNews checkSettingsFile(const Path& path, KnownSettingsFile& known, SettingsFileChange* change = nullptr);

}  // namespace zrvstock
