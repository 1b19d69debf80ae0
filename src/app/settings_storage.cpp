// The App's settings on their way from and to the settings file, which the user may also edit by hand meanwhile.
#include <algorithm>
#include <chrono>
#include <utility>

#include "app/app.h"
#include "devices/demo_devices.h"
#include "platform/clock.h"
#include "platform/file_changes.h"
#include "platform/kept_file.h"
#include "platform/kept_file_news.h"
#include "settings/settings_file.h"
#include "util/product.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr const char* kSaveFailed = "Could not save the settings: ";
// A save that waits, as the mode that only saves does, waits this long at most for the map of the packs that follows
// it.
constexpr std::chrono::milliseconds kMapWriteHere{1500};

std::string settingsFileName(const App& app) { return relativePathUtf8(app.install.settingsPath, app.install.root); }

// One line for the footer: the file, then each warning, which names its line and what was taken instead.
std::string warningsLine(const App& app) {
    const std::vector<std::string>& warnings = app.settingsFile.warnings;
    return settingsFileName(app) + (warnings.front().starts_with("line ") ? " " : ": ") + join(warnings, "; ");
}

// A save that fails is tried again on its own; each try that fails for the same reason leaves the footer alone.
void tellSaveFailed(App& app, std::string told) {
    if (!app.settingsFile.saveFailed || told != app.settingsFile.saveProblem) app.setStatus(told, ui::ThemeSlot::Error);
    app.settingsFile.saveFailed = true;
    app.settingsFile.saveProblem = std::move(told);
}

// A writer that has emptied the file and not yet written it again would lose its bytes to the file that a save
// replaces, so the save waits, looking again shortly, until the file has settled. It then keeps both. Play waits for
// it too, and says so in its place.
void putOffTheSave(App& app) {
    if (app.options.saveSettings) {  // which quits at once
        return tellSaveFailed(app, kSaveFailed + format("another program is changing %s: run the launcher with "
                                                        "--save-settings again in a few seconds.",
                                                        settingsFileName(app)));
    }
    std::string reason = app.launch.playStep == PlayStep::Saving
                             ? format("Waiting for your edit of %s to settle...", settingsFileName(app))
                             : saveWaitsText(settingsFileName(app));
    if (reason != app.settingsFile.saveProblem) app.tellNews(reason, ui::ThemeSlot::TextSecondary);
    app.settingsFile.saveProblem = std::move(reason);
}

std::string keptCopyLine(const App& app, const KeptFileNews& news) {
    if (news.keptBecause != KeptBecause::LosesPart) return keptBesideText(news, settingsFileName(app));
    const std::string kept = pathToUtf8(news.keptAs.filename());
    if (app.settingsFile.warnings.empty()) {
        return format("The settings file as it was, with lines that the launcher does not write (such as comments of "
                      "your own), is kept as %s beside it.",
                      kept);
    }
    return format("The settings file as it was is kept as %s beside it. %s", kept, warningsLine(app));
}

// The warnings of the file now on the disk: a value that the launcher writes back as it was read still warns.
std::vector<std::string> warningsOfText(std::string_view text) {
    Settings read;
    std::vector<std::string> warnings;
    parseSettingsText(text, read, warnings);
    return warnings;
}

// A device or a pipe at the file's path can never be read as the settings.
bool isNotAFile(const App& app) { return inspectPath(app.install.settingsPath).kind == PathKind::Other; }

// Why a save did not land, for the footer and the closing dialog.
std::string notSavedReason(const App& app, const KeptFileNews& news) {
    if (news.unread && isNotAFile(app)) {
        return kSaveFailed + format("%s is a device or a pipe, not a file, so it is left as it is: put a file in its "
                                    "place to save the change made here.",
                                    settingsFileName(app));
    }
    if (!app.options.saveSettings || (!news.unread && !news.held)) {
        return notSavedText(news, "the settings", settingsFileName(app));
    }
    // That mode has quit by the time that the file could be saved.
    std::string error =
        news.unread
            ? format("%s could not be read (%s), so it is left as it is: run the launcher with --save-settings "
                     "again once %s.",
                     settingsFileName(app), news.reason, news.held ? "that program has let go of it" : "it can be read")
            : format("cannot write %s: %s: close it, and run the launcher with --save-settings again.",
                     settingsFileName(app), news.reason);
    if (!news.keptAs.empty()) {
        error += format(" The file as it was is kept as %s beside it.", pathToUtf8(news.keptAs.filename()));
    }
    return kSaveFailed + error;
}

}  // namespace

void App::loadSettings() {
    settingsFile.kept = std::make_unique<KeptFile>(
        install.settingsPath, settingsFileFormat(settingsFileName(*this), std::string(product::kVersion)));
    const ReadResult result = settingsFile.kept->load();
    if (result == ReadResult::Ok) readSettingsFileText(settingsFile.kept->known(), settings, settingsFile.warnings);
    settingsFile.onDisk = result == ReadResult::Ok;
    settingsFile.unreadable = result != ReadResult::Ok && result != ReadResult::Missing;
    settingsFile.dirty = false;
    settingsFile.saveFailed = false;
    if (!settingsFile.warnings.empty() && !settingsFile.unreadable)
        setStatus(warningsLine(*this), ui::ThemeSlot::Warning);
    // A file that is missing beside what may hold its values, as a save that was cut off leaves it, is no fresh
    // install: the defaults shown are said to be such.
    if (const std::string beside = missingButBeside(*settingsFile.kept); !beside.empty()) {
        settingsFile.warnings.push_back(beside +
                                        " and may hold your settings: the defaults are shown. To use that file, " +
                                        "quit the launcher and rename it to " + settingsFileName(*this) + ".");
        setStatus(settingsFile.warnings.back(), ui::ThemeSlot::Warning);
    }
    if (!settingsFile.unreadable) return;
    settingsFile.kept->showInstead(writeSettingsText(settings, product::kVersion));
    const std::string why = whyUnreadable(install.settingsPath, result, kLargestSettingsFile);
    settingsFile.warnings.push_back(
        format("%s could not be read (%s): the defaults are shown, and %s", settingsFileName(*this), why,
               isNotAFile(*this)                 ? "a change is saved once a file takes its place."
               : settingsFile.kept->unreadable() ? "it is read again once it can be."
                                                 : "a change keeps that file beside the new one."));
    setStatus(settingsFile.warnings.back(), ui::ThemeSlot::Warning);
}

void App::reloadSettings(const std::string& text, bool merged) {
    Settings fresh;
    fresh.soundPackMapPath = settings.soundPackMapPath;  // the launcher's own, never read from the file
    std::vector<std::string> warnings;
    readSettingsFileText(text, fresh, warnings);
    const Settings before = std::exchange(settings, std::move(fresh));
    if (options.demo) applyDemoDevices(settings);
    settingsFile.warnings = std::move(warnings);
    settingsFile.onDisk = true;
    settingsFile.unreadable = false;

    // What the launcher works out from the file's values is no change of the user's: it goes along with the next save.
    const bool wasDirty = std::exchange(settingsFile.dirty, false);
    followChangedSettings(before);
    settingsFile.dirty = wasDirty && merged;
    if (merged) return;

    std::string told =
        format("%s was changed outside the launcher: its settings are shown now.", settingsFileName(*this));
    if (!settingsFile.warnings.empty()) told += " " + warningsLine(*this);
    tellNews(std::move(told), settingsFile.warnings.empty() ? ui::ThemeSlot::Ok : ui::ThemeSlot::Warning);
}

bool App::settingsUnsaved() const { return settingsFile.dirty || (settingsFile.kept && settingsFile.kept->unsaved()); }

void App::handSettingsChange(double delay) {
    if (!settingsFile.dirty || !settingsFile.kept || (testMode && !options.saveSettings)) return;
    settingsFile.dirty = false;
    settingsFile.kept->change(writeSettingsText(settings, product::kVersion), clockSeconds(), delay);
}

void App::pollSettingsFile(double now) {
    if (!settingsFile.kept || (testMode && !options.saveSettings)) return;
    if (std::optional<KeptFileNews> news = settingsFile.kept->poll(now, !testMode)) tellSettingsNews(*news);
}

void App::tellSettingsNews(const KeptFileNews& news) {
    using Kind = KeptFileNews::Kind;
    switch (news.kind) {
        case Kind::Read: return reloadSettings(*news.text, false);
        case Kind::Gone: return;  // the next save writes it again
        case Kind::Unreadable:
            // It is read again at every look until it can be, and no save takes its place unseen meanwhile.
            return setStatus(unreadableText(settingsFileName(*this), news.reason, "the settings shown stay"),
                             ui::ThemeSlot::Warning);
        case Kind::Waiting: launch.saveWaitsForEdit = true; return putOffTheSave(*this);
        case Kind::NotSaved:
            ++settingsFile.saveFailures;
            launch.saveFailure = news;
            return tellSaveFailed(*this, notSavedReason(*this, news));
        case Kind::Saved: break;
    }
    const bool firstSave = !settingsFile.onDisk;
    settingsFile.onDisk = true;
    settingsFile.unreadable = false;
    settingsFile.saveFailed = false;
    if (statusText.starts_with(kSaveFailed) || statusText == settingsFile.saveProblem) statusText.clear();
    settingsFile.saveProblem.clear();
    // The file's own changes and the window's are both in it now.
    if (news.text) reloadSettings(*news.text, true);
    if (firstSave) {
        tellNews("Saved the settings in a new file: " + pathToUtf8(install.settingsPath), ui::ThemeSlot::Ok);
    }
    if (!news.keptAs.empty()) {
        setStatus(keptCopyLine(*this, news), ui::ThemeSlot::Warning);
        if (closing_.asked) closing_.kept.push_back(statusText);
    }
    settingsFile.warnings = warningsOfText(settingsFile.kept->known());
    writeSoundPackList();
    saveTelemetryLayouts();

    if (options.saveSettings) {
        if (!news.keptAs.empty()) addReportLine("kept the file as it was as " + pathToUtf8(news.keptAs));
        addReportLine("saved " + pathToUtf8(install.settingsPath));
    }
}

bool App::saveSettings(std::chrono::milliseconds within) {
    if (testMode && !options.saveSettings) {
        settingsFile.dirty = false;
        return true;
    }
    if (!settingsFile.kept) return false;
    const WaitDeadline deadline{within};
    settingsFile.dirty = true;  // what the game reads is written whether or not it changed
    handSettingsChange();
    const std::optional<KeptFileNews> news = settingsFile.kept->saveHere(clockSeconds(), deadline.left());
    if (news) tellSettingsNews(*news);
    pollSoundPackList(std::min(kMapWriteHere, deadline.left()));  // which a save starts
    return !settingsFile.kept->unsaved();
}

}  // namespace zrvstock
