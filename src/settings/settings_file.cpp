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
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    Settings read;
    std::vector<std::string> warnings;
    std::vector<std::size_t> warned;
    parseSettingsText(text, read, warnings, warned);

    // What the save would write, and the comments of a fresh file, which a hand-made change may leave behind.
    const std::string written = writeSettingsText(read, product::kVersion);
    const std::string fresh = writeSettingsText(Settings{}, product::kVersion);
    std::set<std::string_view> launchersOwn;
    for (const std::string_view line : textLines(written)) launchersOwn.insert(line);
    for (const std::string_view line : textLines(fresh)) {
        if (line.starts_with('#')) launchersOwn.insert(line);
    }
    std::set<std::size_t> taken;
    for (const SettingLine& line : settingLines(text)) {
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
                            std::vector<std::size_t>* dropped, KnownSettingsFile* known) {
    // Looked at before it is read: a change in between then shows at the next look.
    const FileLook look = lookAtFile(path);
    std::string text;
    const ReadResult result = readWholeFile(path, text, kLargestSettingsFile);
    if (known && (result == ReadResult::Ok || result == ReadResult::Missing)) *known = {text, look};
    if (result == ReadResult::Ok) readSettingsFileText(text, settings, warnings, dropped);
    return result;
}

void readSettingsFileText(std::string_view text, Settings& settings, std::vector<std::string>& warnings,
                          std::vector<std::size_t>* dropped) {
    parseSettingsText(text, settings, warnings);
    if (dropped) *dropped = linesASaveDrops(text);
}

FileReplacement saveSettingsFile(const Path& path, const Settings& settings, std::string_view version, bool keepOld,
                                 KnownSettingsFile* known) {
    std::string text = writeSettingsText(settings, version);
    FileReplacement replaced = replaceFile(path, text, keepOld);
    if (replaced && known) *known = {std::move(text), lookAtFile(path)};
    return replaced;
}

SettingsFileNews checkSettingsFile(const Path& path, KnownSettingsFile& known, SettingsFileChange* change) {
    const FileLook look = lookAtFile(path);
    if (known.look.sameFile(look)) return SettingsFileNews::None;
    if (look.kind == PathKind::Missing) {
        known = {"", look};
        return SettingsFileNews::Gone;
    }
    // Until it settles, the launcher's own last write looks just as it did when written; any other look of so recent
    // a write is of a file that may still be in the middle of it. A folder in its place is no write.
    const bool recent = !look.settled && look.kind == PathKind::File;
    const bool looksAsWritten =
        look.kind == known.look.kind && look.size == known.look.size && look.writeTime == known.look.writeTime;
    if (recent && !looksAsWritten) return SettingsFileNews::Changing;

    std::string text;
    const ReadResult result = readWholeFile(path, text, kLargestSettingsFile);
    if (result == ReadResult::Ok && text == known.text) {
        known.look = look;
        return SettingsFileNews::None;
    }
    if (recent) return SettingsFileNews::Changing;
    if (change) *change = {.file = {std::move(text), look}, .result = result};
    return result == ReadResult::Ok ? SettingsFileNews::Changed : SettingsFileNews::Unreadable;
}

}  // namespace zrvstock
