/*
 * Loads, saves and compares the settings file by running its text through the parser and the
 * writer. linesASaveDrops does that round trip to find the lines that would be lost. Loading
 * reports those lines on request, and the kept-file format uses them to tell whether a text would
 * lose a part. That format also splits a text into units and builds a text from units, both by way
 * of a Settings record.
 */
#include "settings/settings_file.h"

#include <algorithm>
#include <set>

#include "settings/reader/key_readers.h"
#include "settings/setting_lines.h"
#include "settings/writer/sections.h"
#include "util/product.h"
#include "util/text.h"

namespace zrvstock {

std::vector<std::size_t> linesASaveDrops(std::string_view text) {
    // With the mark left on, the first line would equal none of the launcher's own lines, nor
    // start with '#'.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    Settings read;
    std::vector<std::string> warnings;
    std::vector<std::size_t> warned;
    parseSettingsText(text, read, warnings, warned);

    // What the save would write, and the comments of a fresh file, which a hand-made change may leave behind.
    const std::string written = writeSettingsText(read, product::kVersion);
    const std::string fresh = writeSettingsText(Settings{}, product::kVersion);
    // Holds views into written and fresh, so both strings must live as long as the set.
    std::set<std::string_view> launchersOwn;
    for (const std::string_view line : textLines(written)) launchersOwn.insert(line);
    for (const std::string_view line : textLines(fresh)) {
        if (line.starts_with('#')) launchersOwn.insert(line);
    }
    std::set<std::size_t> taken;
    for (const SettingLine& line : settingLines(text)) {
        // The binary search needs the warned numbers in ascending order. A setting that gave a
        // warning is not taken, but still counts as kept below if the save would write the very
        // same line.
        if (!std::ranges::binary_search(warned, line.number)) taken.insert(line.number);
    }

    std::vector<std::size_t> dropped;
    const std::vector<std::string_view> lines = textLines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        const bool kept = trim(line).empty() || launchersOwn.contains(line) || line.starts_with(kWrittenByLead) ||
                          taken.contains(index + 1);
        if (!kept) dropped.push_back(index + 1);
    }
    return dropped;
}

ReadResult loadSettingsFile(const Path& path, Settings& settings, std::vector<std::string>& warnings,
                            std::vector<std::size_t>* dropped) {
    std::string text;
    const ReadResult result = readWholeFile(path, text, kLargestSettingsFile);
    if (result == ReadResult::Ok) readSettingsFileText(text, settings, warnings, dropped);
    return result;
}

void readSettingsFileText(std::string_view text, Settings& settings, std::vector<std::string>& warnings,
                          std::vector<std::size_t>* dropped) {
    parseSettingsText(text, settings, warnings);
    // Parses the text a second time into a fresh record, so the answer does not depend on what
    // settings held before the call.
    if (dropped) *dropped = linesASaveDrops(text);
}

FileReplacement saveSettingsFile(const Path& path, const Settings& settings, std::string_view version, bool keepOld) {
    return replaceFile(path, writeSettingsText(settings, version), keepOld);
}

// The lambdas hold their own copy of version, since the format may outlive the caller's string.
std::shared_ptr<const KeptFileFormat> settingsFileFormat(std::string name, const std::string& version) {
    // The units are the settings' lines as the launcher writes them, so that a value written in another way is the
    // same value.
    const auto units = [version](std::string_view text) -> std::optional<FileUnits> {
        Settings read;
        std::vector<std::string> warnings;
        parseSettingsText(text, read, warnings);
        const std::string written = writeSettingsText(read, version);
        FileUnits found;
        for (const SettingLine& line : settingLines(written)) {
            // The key and value are copied because they are views into written, which ends with
            // this call.
            found.push_back({std::string(line.key), std::string(line.value)});
        }
        return found;
    };
    const auto write = [version](const FileUnits& units) {
        std::string lines;
        // Units become plain lines and go through the parser again, so their values meet the same
        // checks as lines typed by hand, and the writer adds its comments and order.
        for (const FileUnit& unit : units) lines += unit.name + "=" + unit.value + "\n";
        Settings merged;
        std::vector<std::string> warnings;
        parseSettingsText(lines, merged, warnings);
        return writeSettingsText(merged, version);
    };
    return std::make_shared<const KeptFileFormat>(KeptFileFormat{
        .name = std::move(name),
        .largest = kLargestSettingsFile,
        .units = units,
        .write = write,
        .losesPart = [](std::string_view text) { return !linesASaveDrops(text).empty(); },
        .unitLabel = [](const FileUnit& unit) { return unit.name; },
    });
}

}  // namespace zrvstock
