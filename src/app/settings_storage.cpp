// The App's settings on their way from and to the settings file.
#include "app/app.h"
#include "settings/settings_file.h"
#include "util/product.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr const char* kSaveFailed = "Could not save the settings: ";

}  // namespace

void App::loadSettings() {
    const ReadResult result = loadSettingsFile(install.settingsPath, settings, settingsWarnings);
    settingsOnDisk = result == ReadResult::Ok;
    settingsUnreadable = !settingsOnDisk && result != ReadResult::Missing;
    if (!settingsUnreadable) return;
    settingsWarnings.push_back(relativePathUtf8(install.settingsPath, install.root) +
                               " could not be read: the defaults are shown, and the file is left as it is.");
    setStatus(settingsWarnings.back(), ui::ThemeSlot::Warning);
}

bool App::saveSettings() {
    settingsDirty = false;
    if (testMode && !options.saveSettings) return true;

    // The user's choices are in a file that could not be read; the defaults must not take its place.
    if (settingsUnreadable && isMissing(install.settingsPath)) settingsUnreadable = false;
    std::string error = "the file could not be read, so it is left as it is. Start the launcher again.";
    settingsSaveFailed =
        settingsUnreadable || !saveSettingsFile(install.settingsPath, settings, product::kVersion, error);
    if (settingsSaveFailed) {
        setStatus(kSaveFailed + error, ui::ThemeSlot::Error);
        return false;
    }
    settingsOnDisk = true;
    if (statusText.starts_with(kSaveFailed)) statusText.clear();
    writeSoundPackList(*this);
    saveTelemetryLayouts();

    if (options.saveSettings) addReportLine("saved " + pathToUtf8(install.settingsPath));
    return true;
}

}  // namespace zrvstock
