// The telemetry layouts' file and the drivers' file on their way to the disk, beside the settings': looked at, saved,
// tried again until a save lands, and named at closing while a change of the user's is not in them.
#include <algorithm>
#include <ctime>

#include "app/app.h"
#include "platform/file_changes.h"

namespace zrvstock {
namespace {

constexpr const char* kLayoutsSaveFailed = "Could not save the telemetry layouts: ";
constexpr double kLookPeriod = 1;
constexpr double kRetryPeriod = 3;

}  // namespace

void App::saveTelemetryLayouts() {
    if (!teleState_ || (testMode && !options.saveSettings)) return;
    std::string error;
    if (!teleState_->saveIfDue(telemetryLayoutPath(install.settingsPath), settings, error)) {
        telemetrySaveProblem_ = kLayoutsSaveFailed + error;
        setStatus(telemetrySaveProblem_, ui::ThemeSlot::Error);
    } else {
        if (statusText.starts_with(kLayoutsSaveFailed)) statusText.clear();
        telemetrySaveProblem_.clear();
    }
}

void App::followTelemetryLayouts() {
    if (!teleState_ || testMode) return;
    TeleState& state = *teleState_;
    // A box under the pointer stays where it is until it is let go.
    if (std::ranges::any_of(state.edit, [](const TeleEditState& edit) { return edit.dragging >= 0; })) return;
    if (!state.follow(telemetryLayoutPath(install.settingsPath), settings)) return;
    state.edit = {};
    // What the launcher works out from the file it read is no change of the user's, and saves nothing.
    settings.telemetryMirror = needsTelemetryMirror(state.layouts, settings);
    if (state.fileUnusable) {
        if (page != Page::Telemetry) setStatus(state.fileNotice(), ui::ThemeSlot::Warning);  // the page tells it
    } else if (!state.fileText.empty()) {
        setStatus("telemetry-layout.json was changed outside the launcher: its layouts are shown now.",
                  ui::ThemeSlot::Ok);
    }
}

std::vector<std::string> App::unsavedOtherFiles() const {
    std::vector<std::string> told;
    if (teleState_ && teleState_->dirty && !telemetrySaveProblem_.empty()) told.push_back(telemetrySaveProblem_);
    const RaceLabRoster& roster = raceLabPage.roster;
    if (roster.unsaved && !roster.saveProblem.empty()) told.push_back(roster.saveProblem);
    return told;
}

bool App::otherFilesUnsaved() const { return (teleState_ && teleState_->dirty) || raceLabPage.roster.unsaved; }

void App::saveOtherFilesNow() {
    if (teleState_ && teleState_->dirty) saveTelemetryLayouts();
    if (raceLabPage.roster.unsaved && !testMode) {
        // A try that the user did not make just now is told in the status line too, as a load's save is.
        const RosterSave save = saveRaceLabDrivers(raceLabPage.roster, install.root, std::time(nullptr));
        if (const std::optional<RaceLabOutcome> outcome = rosterSaveMessage(save)) {
            raceLabPage.pageMessage = *outcome;
            if (save.saved) setStatus(outcome->message, ui::ThemeSlot::Warning);
        }
    }
}

void App::saveOtherFilesHere() { saveOtherFilesNow(); }

void App::pollOtherFiles(double now) {
    if (lastLayoutsLook_.due(now, kLookPeriod)) followTelemetryLayouts();
    // A save that failed is tried again until it lands: the program that held the file may have let go. Such a try
    // does not wait out a hold, which would stop the window for a while every few seconds.
    if (otherFilesUnsaved() && lastOtherFilesRetry_.due(now, kRetryPeriod)) {
        const HoldsNotWaitedFor once;
        saveOtherFilesNow();
    }
}

}  // namespace zrvstock
