// The App's settings on their way from and to the settings file.
#include "app/app.h"
#include "platform/file_changes.h"
#include "settings/settings_file.h"
#include "util/product.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr const char* kSaveFailed = "Could not save the settings: ";

std::string settingsFileName(const App& app) { return relativePathUtf8(app.install.settingsPath, app.install.root); }

// One line for the footer: the file, then each warning, which names its line and what was taken instead.
std::string warningsLine(const App& app) {
    const std::vector<std::string>& warnings = app.settingsWarnings;
    return settingsFileName(app) + (warnings.front().starts_with("line ") ? " " : ": ") + join(warnings, "; ");
}

std::string keptCopyLine(const App& app, const Path& keptAs) {
    const std::string kept = pathToUtf8(keptAs.filename());
    if (app.settingsWarnings.empty()) {
        return format("The settings file as it was, with lines that the launcher does not write (such as comments of "
                      "your own), is kept as %s beside it.",
                      kept);
    }
    return format("The settings file as it was is kept as %s beside it. %s", kept, warningsLine(app));
}

// A file whose lines the save would drop is kept beside it. The new file is written first, so a save that fails, as on
// a full disk, leaves the file as it was in its place.
bool writeKeepingTheUsersLines(App& app, Path& keptAs, std::string& error) {
    FileReplacement replaced =
        saveSettingsFile(app.install.settingsPath, app.settings, product::kVersion, app.settingsCopyDue);
    if (!replaced) {
        error = std::move(replaced.error);
        // The old file could not be put back in its place.
        if (!replaced.setAside.empty()) {
            error += format(". The file as it was is kept as %s beside it", pathToUtf8(replaced.setAside.filename()));
        }
        return false;
    }
    keptAs = std::move(replaced.setAside);
    app.settingsCopyDue = false;
    return true;
}

}  // namespace

void App::loadSettings() {
    std::vector<std::size_t> dropped;
    const ReadResult result = loadSettingsFile(install.settingsPath, settings, settingsWarnings, &dropped);
    settingsOnDisk = result == ReadResult::Ok;
    settingsUnreadable = !settingsOnDisk && result != ReadResult::Missing;
    settingsCopyDue = !dropped.empty();
    if (!settingsWarnings.empty() && !settingsUnreadable) setStatus(warningsLine(*this), ui::ThemeSlot::Warning);
    if (!settingsUnreadable) return;
    settingsWarnings.push_back(settingsFileName(*this) +
                               " could not be read: the defaults are shown, and the file is left as it is.");
    setStatus(settingsWarnings.back(), ui::ThemeSlot::Warning);
}

bool App::saveSettings() {
    settingsDirty = false;
    if (testMode && !options.saveSettings) return true;

    // The user's choices are in a file that could not be read; the defaults must not take its place.
    if (settingsUnreadable && isMissing(install.settingsPath)) settingsUnreadable = false;
    std::string error = "the file could not be read, so it is left as it is. Start the launcher again.";
    Path keptAs;
    settingsSaveFailed = settingsUnreadable || !writeKeepingTheUsersLines(*this, keptAs, error);
    if (settingsSaveFailed) {
        setStatus(kSaveFailed + error, ui::ThemeSlot::Error);
        return false;
    }
    const bool firstSave = !settingsOnDisk;
    settingsOnDisk = true;
    if (statusText.starts_with(kSaveFailed)) statusText.clear();
    if (firstSave) {
        setStatus("Saved the settings in a new file: " + pathToUtf8(install.settingsPath), ui::ThemeSlot::Ok);
    }
    if (!keptAs.empty()) setStatus(keptCopyLine(*this, keptAs), ui::ThemeSlot::Warning);
    writeSoundPackList(*this);
    saveTelemetryLayouts();

    if (options.saveSettings) {
        if (!keptAs.empty()) addReportLine("kept the file as it was as " + pathToUtf8(keptAs));
        addReportLine("saved " + pathToUtf8(install.settingsPath));
    }
    return true;
}

}  // namespace zrvstock
