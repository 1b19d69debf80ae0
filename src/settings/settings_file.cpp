#include "settings/settings_file.h"

#include "platform/file_changes.h"

namespace zrvstock {

ReadResult loadSettingsFile(const Path& path, Settings& settings, std::vector<std::string>& warnings) {
    std::string text;
    const ReadResult result = readWholeFile(path, text);
    if (result == ReadResult::Ok) parseSettingsText(text, settings, warnings);
    return result;
}

bool saveSettingsFile(const Path& path, const Settings& settings, std::string_view version, std::string& error) {
    return writeFileAtomic(path, writeSettingsText(settings, version), error);
}

}  // namespace zrvstock
