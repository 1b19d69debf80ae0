// The settings file zrv-start.env: commented KEY=VALUE lines that the game program reads too, and users edit by hand.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_changes.h"
#include "platform/files.h"
#include "platform/kept_file.h"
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

// How the settings file is kept while the user may edit it by hand: each setting is a unit of its own, and a file with
// lines that a save would not write again is kept beside the new one.
std::shared_ptr<const KeptFileFormat> settingsFileFormat(std::string name, const std::string& version);

// A settings file of the launcher's own is a few kilobytes; one past this is named as too large, and never read.
inline constexpr std::uint64_t kLargestSettingsFile = 1 << 20;

// Changes nothing unless the whole file was read. Only a Missing file may be replaced without loss. When `dropped` is
// given, it receives the linesASaveDrops of the file.
ReadResult loadSettingsFile(const Path& path, Settings& settings, std::vector<std::string>& warnings,
                            std::vector<std::size_t>* dropped = nullptr);
// What loadSettingsFile does with the text once it has read it.
void readSettingsFileText(std::string_view text, Settings& settings, std::vector<std::string>& warnings,
                          std::vector<std::size_t>* dropped = nullptr);
// Replaces the file durably. With `keepOld`, the file that was there is kept as a set-aside copy, moved only once the
// new one is on the disk.
FileReplacement saveSettingsFile(const Path& path, const Settings& settings, std::string_view version,
                                 bool keepOld = false);

}  // namespace zrvstock
