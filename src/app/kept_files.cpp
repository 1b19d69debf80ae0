// The telemetry layouts' file and the drivers' file on their way to the disk, beside the settings': looked at, saved,
// tried again until a save lands, and named at closing while a change of the user's is not in them.
#include <algorithm>

#include "app/app.h"
#include "platform/clock.h"

namespace zrvstock {
namespace {

constexpr const char* kLayoutsSaveFailed = "Could not save the telemetry layouts: ";
constexpr double kSaveDelay = 0.4;
constexpr double kSendTold = 1;  // seconds after which closing tells of a Send to ZRV that has not landed

}  // namespace

bool App::keepsLayoutsFile() const {
    return telemetryPage.loaded && telemetryPage.loaded->file && (!testMode || options.saveSettings);
}

void App::saveTelemetryLayouts() {
    if (keepsLayoutsFile()) telemetryPage.loaded->handChange(settings, clockSeconds());
}

void App::followTelemetryLayouts(const KeptFileNews& news) {
    TeleState& state = *telemetryPage.loaded;
    if (!state.take(news, settings)) return;
    using Kind = KeptFileNews::Kind;
    if (news.kind == Kind::Waiting) return;  // closing's dialog tells it, should the window close meanwhile
    if (news.kind == Kind::NotSaved) return setStatus(state.saveProblem, ui::ThemeSlot::Error);
    // What the launcher works out from the layouts is no change of the user's, and saves nothing.
    settings.telemetryMirror = needsTelemetryMirror(state.layouts, settings);
    if (news.kind == Kind::Saved) {
        if (statusText.starts_with(kLayoutsSaveFailed)) statusText.clear();
        if (!state.keptAs.empty()) setStatus(state.fileNotice(), ui::ThemeSlot::Warning);
        if (!state.keptAs.empty() && closing_.asked) closing_.kept.push_back(state.fileNotice());
        return;
    }
    state.edit = {};
    if (state.fileUnusable) {
        if (page != Page::Telemetry) setStatus(state.fileNotice(), ui::ThemeSlot::Warning);  // the page tells it
    } else if (news.kind == Kind::Read) {
        tellNews("telemetry-layout.json was changed outside the launcher: its layouts are shown now.",
                 ui::ThemeSlot::Ok);
    }
}

std::vector<std::string> App::unsavedOtherFiles() const {
    std::vector<std::string> told;
    // Why a save did not land, once one has not, or that it is still under way once closing's time is up.
    const auto tell = [&](const std::string& problem, std::string_view what, std::string_view file) {
        if (!problem.empty()) {
            told.push_back(problem);
        } else if (closingTimeIsUp()) {
            told.push_back(stillBeingWritten(what, file));
        }
    };
    if (keepsLayoutsFile() && telemetryPage.loaded->unsaved()) {
        tell(telemetryPage.loaded->saveProblem, "The telemetry layouts", telemetryPage.loaded->file->name());
    }
    const RaceLabRoster& roster = raceLabPage.roster;
    if (roster.unsaved()) tell(roster.saveProblem, "Your drivers", roster.file->name());
    if (raceLabPage.sendFailed) {
        told.push_back(raceLabPage.sendFailed->why);
    } else if (raceLabPage.sends.pending() && clockSeconds() - raceLabPage.sendStartedAt > kSendTold) {
        told.push_back(stillBeingWritten("The drivers sent to ZRV", "zrv-drivers.txt"));
    }
    return told;
}

// A Send to ZRV is let land too: its file is then whole, the old one or the new.
bool App::otherFilesUnsaved() const {
    return (keepsLayoutsFile() && telemetryPage.loaded->unsaved()) || raceLabPage.roster.unsaved() ||
           raceLabPage.sends.pending() || raceLabPage.sendFailed;
}

void App::saveOtherFilesNow() {
    if (keepsLayoutsFile()) {
        saveTelemetryLayouts();
        telemetryPage.loaded->file->tryAgainNow();
    }
    if (raceLabPage.roster.unsaved()) raceLabPage.roster.file->tryAgainNow();
}

void App::saveOtherFilesHere() {
    if (keepsLayoutsFile()) telemetryPage.loaded->saveHere(settings, clockSeconds(), closingTimeLeft());
    RaceLabRoster& roster = raceLabPage.roster;
    if (roster.unsaved()) {
        if (const std::optional<KeptFileNews> news = roster.file->saveHere(clockSeconds(), closingTimeLeft())) {
            roster.take(*news);
        }
    }
}

// On the AI drivers tab; a file kept beside the new one, or a save that landed after a failed try, in the status line
// too.
void App::tellRosterNews(const KeptFileNews& news) {
    const std::optional<RosterTold> told = raceLabPage.roster.take(news);
    if (!told) return;
    raceLabPage.pageMessage = told->outcome;
    if (told->inStatus) setStatus(told->outcome.message, ui::ThemeSlot::Warning);
    if (told->kept && closing_.asked) closing_.kept.push_back(told->outcome.message);
}

void App::pollOtherFiles(double now) {
    if (keepsLayoutsFile()) {
        TeleState& state = *telemetryPage.loaded;
        // The store's at once, and saved a moment after the last change, as the settings are.
        if (state.dirty) state.handChange(settings, now, std::max(0.0, settingsFile.changedAt + kSaveDelay - now));
        // A box under the pointer stays where it is until it is let go.
        const bool dragging =
            std::ranges::any_of(state.edit, [](const TeleEditState& edit) { return edit.dragging >= 0; });
        if (std::optional<KeptFileNews> news = state.file->poll(now, !testMode && !dragging)) {
            followTelemetryLayouts(*news);
        }
    }
    // A test mode's roster changes only in memory, and its file is read once. While a rename is open the file is not
    // looked at: what it brings would be shown only once the rename ends.
    RaceLabRoster& roster = raceLabPage.roster;
    if (std::optional<RaceLabRoster> read = raceLabPage.rosterLoad.take()) {
        roster = std::move(*read);
        if (std::string notice = roster.besideNotice(); !notice.empty()) {
            raceLabPage.pageMessage = {.message = std::move(notice)};
        }
    }
    if (roster.file) {
        if (std::optional<KeptFileNews> news = roster.file->poll(now, !testMode && !roster.renaming())) {
            tellRosterNews(*news);
        }
    }
}

}  // namespace zrvstock
