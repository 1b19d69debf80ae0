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
    const ReadResult result = readWholeFile(path, text);
    if (known && (result == ReadResult::Ok || result == ReadResult::Missing)) *known = {text, look};
    if (result != ReadResult::Ok) return result;
    parseSettingsText(text, settings, warnings);
    if (dropped) *dropped = linesASaveDrops(text);
    return result;
}

FileReplacement saveSettingsFile(const Path& path, const Settings& settings, std::string_view version, bool keepOld,
                                 KnownSettingsFile* known) {
    std::string text = writeSettingsText(settings, version);
    FileReplacement replaced = replaceFile(path, text, keepOld);
    if (replaced && known) *known = {std::move(text), lookAtFile(path)};
    return replaced;
}

SettingsFileNews checkSettingsFile(const Path& path, KnownSettingsFile& known) {
    const FileLook look = lookAtFile(path);
    if (known.look.sameFile(look)) return SettingsFileNews::None;
    if (look.kind == PathKind::Missing) {
        known = {"", look};
        return SettingsFileNews::Gone;
    }
    std::string text;
    if (readWholeFile(path, text) != ReadResult::Ok) return SettingsFileNews::Unreadable;
    if (text != known.text) return SettingsFileNews::Changed;
    known.look = look;
    return SettingsFileNews::None;
}

}  // namespace zrvstock
