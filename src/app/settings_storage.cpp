// The App's settings on their way from and to the settings file, which the user may also edit by hand meanwhile.
#include <utility>

#include "app/app.h"
#include "devices/demo_devices.h"
#include "platform/clock.h"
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

// What the file holds now that neither the launcher wrote nor it read, which a save must not take the place of unseen.
// A file that could not be read at start-up is never saved over, so it is not looked at here.
enum class SinceKnown { Same, EditedByHand, Unreadable, BeingWritten };
SinceKnown lookBeforeSaving(App& app) {
    if (app.settingsUnreadable) return SinceKnown::Same;
    switch (checkSettingsFile(app.install.settingsPath, app.settingsFileKnown)) {
        case SettingsFileNews::Changed: return SinceKnown::EditedByHand;
        case SettingsFileNews::Changing: return SinceKnown::BeingWritten;
        // A folder in its place is in the way of the save, and is not moved.
        case SettingsFileNews::Unreadable:
            return isFolder(app.install.settingsPath) ? SinceKnown::Same : SinceKnown::Unreadable;
        case SettingsFileNews::None:
        case SettingsFileNews::Gone: return SinceKnown::Same;
    }
    return SinceKnown::Same;
}

// A save that fails is tried again on its own; each try that fails for the same reason leaves the footer alone.
void tellSaveFailed(App& app, const std::string& error) {
    std::string told = kSaveFailed + error;
    if (!app.settingsSaveFailed || told != app.settingsSaveProblem) app.setStatus(told, ui::ThemeSlot::Error);
    app.settingsSaveFailed = true;
    app.settingsSaveProblem = std::move(told);
}

// A writer that has emptied the file and not yet written it again would lose its bytes to the file that a save
// replaces, so the save waits, looking again shortly, until the file has settled. It then keeps both.
bool putOffTheSave(App& app) {
    if (app.options.saveSettings) {  // which quits at once
        tellSaveFailed(app,
                       format("another program is changing %s: try again in a few seconds.", settingsFileName(app)));
        return false;
    }
    app.markSettingsChanged();
    std::string reason = format("%s is being changed outside the launcher: the change made here is saved once that "
                                "file has been left alone for a few seconds.",
                                settingsFileName(app));
    if (reason != app.settingsSaveProblem) app.setStatus(reason, ui::ThemeSlot::TextSecondary);
    app.settingsSaveProblem = std::move(reason);
    return false;
}

std::string keptCopyLine(const App& app, const Path& keptAs, SinceKnown since) {
    const std::string kept = pathToUtf8(keptAs.filename());
    if (since == SinceKnown::EditedByHand) {
        // Short enough for the footer to name the copy.
        return format("%s was changed outside the launcher while a change made here waited. Both are kept, that "
                      "file as %s.",
                      settingsFileName(app), kept);
    }
    if (since == SinceKnown::Unreadable) {
        return format("%s could not be read before this save, so the file as it was is kept as %s beside it.",
                      settingsFileName(app), kept);
    }
    if (app.settingsWarnings.empty()) {
        return format("The settings file as it was, with lines that the launcher does not write (such as comments of "
                      "your own), is kept as %s beside it.",
                      kept);
    }
    return format("The settings file as it was is kept as %s beside it. %s", kept, warningsLine(app));
}

std::string unreadableLine(const App& app, ReadResult result, std::string_view outcome) {
    return format("%s could not be read (%s): %s", settingsFileName(app),
                  whyUnreadable(app.install.settingsPath, result, kLargestSettingsFile), outcome);
}

// A file whose lines the save would drop is kept beside it. The new file is written first, so a save that fails, as on
// a full disk, leaves the file as it was in its place.
bool writeKeepingTheUsersLines(App& app, Path& keptAs, std::string& error) {
    FileReplacement replaced = saveSettingsFile(app.install.settingsPath, app.settings, product::kVersion,
                                                app.settingsCopyDue, &app.settingsFileKnown);
    if (!replaced) {
        // A save that failed is tried again every few seconds, so a hold ends in a save by itself.
        error =
            format("cannot write %s: %s%s", settingsFileName(app), whyNotWritten(app.install.settingsPath, replaced),
                   replaced.heldElsewhere ? ": close it, and the launcher saves again." : ".");
        // The old file could not be put back in its place.
        if (!replaced.setAside.empty()) {
            error += format(" The file as it was is kept as %s beside it.", pathToUtf8(replaced.setAside.filename()));
        }
        return false;
    }
    keptAs = std::move(replaced.setAside);
    app.settingsCopyDue = false;
    return true;
}

// The warnings of the file now on the disk: a value that the launcher writes back as it was read still warns.
std::vector<std::string> warningsOfText(std::string_view text) {
    Settings read;
    std::vector<std::string> warnings;
    parseSettingsText(text, read, warnings);
    return warnings;
}

}  // namespace

void App::loadSettings() {
    std::vector<std::size_t> dropped;
    const ReadResult result =
        loadSettingsFile(install.settingsPath, settings, settingsWarnings, &dropped, &settingsFileKnown);
    settingsOnDisk = result == ReadResult::Ok;
    settingsUnreadable = !settingsOnDisk && result != ReadResult::Missing;
    settingsCopyDue = !dropped.empty();
    if (!settingsWarnings.empty() && !settingsUnreadable) setStatus(warningsLine(*this), ui::ThemeSlot::Warning);
    if (!settingsUnreadable) return;
    settingsWarnings.push_back(settingsFileName(*this) +
                               " could not be read: the defaults are shown, and the file is left as it is.");
    setStatus(settingsWarnings.back(), ui::ThemeSlot::Warning);
}

void App::reloadSettings(KnownSettingsFile read) {
    Settings fresh;
    fresh.soundPackMapPath = settings.soundPackMapPath;  // the launcher's own, never read from the file
    std::vector<std::string> warnings;
    std::vector<std::size_t> dropped;
    readSettingsFileText(read.text, fresh, warnings, &dropped);
    const Settings before = std::exchange(settings, std::move(fresh));
    if (options.demo) applyDemoDevices(settings);
    settingsWarnings = std::move(warnings);
    settingsFileKnown = std::move(read);
    settingsOnDisk = true;
    settingsUnreadable = false;
    settingsCopyDue = !dropped.empty();

    followChangedSettings(before);
    // What the launcher works out from the file's values is no change of the user's: it goes along with the next save.
    settingsDirty = false;

    std::string told =
        format("%s was changed outside the launcher: its settings are shown now.", settingsFileName(*this));
    if (!settingsWarnings.empty()) told += " " + warningsLine(*this);
    setStatus(std::move(told), settingsWarnings.empty() ? ui::ThemeSlot::Ok : ui::ThemeSlot::Warning);
}

void App::watchSettingsFile() {
    // With a change of the window's still to be saved, the save looks at the file itself and keeps both.
    if (testMode || settingsDirty || settingsSaveFailed) return;
    SettingsFileChange change;
    switch (checkSettingsFile(install.settingsPath, settingsFileKnown, &change)) {
        case SettingsFileNews::Changed: settingsChangeUnread_ = false; return reloadSettings(std::move(change.file));
        case SettingsFileNews::Unreadable:
            // It is read again at every look until it can be, and no save takes its place unseen meanwhile.
            if (!settingsUnreadable && !settingsChangeUnread_) {
                setStatus(unreadableLine(*this, change.result,
                                         "the settings shown stay, and it is read again once it can be."),
                          ui::ThemeSlot::Warning);
            }
            settingsChangeUnread_ = true;
            return;
        case SettingsFileNews::Changing:  // read once it has settled
        case SettingsFileNews::None:
        case SettingsFileNews::Gone: return;  // the next save writes it again
    }
}

bool App::saveSettings() {
    settingsDirty = false;
    if (testMode && !options.saveSettings) return true;

    // The user's choices are in a file that could not be read; the defaults must not take its place.
    if (settingsUnreadable && isMissing(install.settingsPath)) settingsUnreadable = false;
    const SinceKnown since = lookBeforeSaving(*this);
    if (since == SinceKnown::BeingWritten) return putOffTheSave(*this);
    if (since != SinceKnown::Same) settingsCopyDue = true;
    std::string error = "the file could not be read, so it is left as it is. Start the launcher again.";
    Path keptAs;
    if (settingsUnreadable || !writeKeepingTheUsersLines(*this, keptAs, error)) {
        tellSaveFailed(*this, error);
        lastSettingsRetry_.restart(clockSeconds());
        return false;
    }
    const bool firstSave = !settingsOnDisk;
    settingsOnDisk = true;
    settingsSaveFailed = false;
    settingsChangeUnread_ = false;
    if (statusText.starts_with(kSaveFailed) || statusText == settingsSaveProblem) statusText.clear();
    settingsSaveProblem.clear();
    if (firstSave) {
        setStatus("Saved the settings in a new file: " + pathToUtf8(install.settingsPath), ui::ThemeSlot::Ok);
    }
    if (!keptAs.empty()) setStatus(keptCopyLine(*this, keptAs, since), ui::ThemeSlot::Warning);
    settingsWarnings = warningsOfText(settingsFileKnown.text);
    writeSoundPackList(*this);
    saveTelemetryLayouts();

    if (options.saveSettings) {
        if (!keptAs.empty()) addReportLine("kept the file as it was as " + pathToUtf8(keptAs));
        addReportLine("saved " + pathToUtf8(install.settingsPath));
    }
    return true;
}

}  // namespace zrvstock
