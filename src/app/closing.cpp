// Closing the window. A change of the user's that is not in its file yet is not dropped unsaid: not the settings', the
// telemetry layouts' or the drivers', nor a cheat card or sheet being saved, nor a Send to ZRV. No game starts once
// closing has begun.
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/app.h"
#include "platform/background_task.h"
#include "platform/clock.h"
#include "platform/file_changes.h"
#include "ui/page_widgets.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

constexpr float kDialogWidth = 560;
constexpr float kTextWidth = kDialogWidth - 56;
constexpr float kButtonsHeight = 38;

// Closing's time, from the window's close, or from the end of the work on a card that closing waited for.
constexpr double kClosingTime = 1.5;  // seconds
// What the end of the process takes once closing's waits are over: the window's close, and the system's end of the
// threads that a disc or a share still keeps waiting.
constexpr double kEndingTime = 0.25;  // seconds

// After "Quit without it", how long a write that was already putting its file in place is let end: longer than the
// waits of its renames for another program's hold.
constexpr double kRenamesWaited = 8;  // seconds

// How often a save that failed is tried again while closing waits for it, as the kept files' saves are.
constexpr double kTriedAgainAfter = 3;  // seconds

constexpr std::string_view kWhatNext =
    "The launcher tries again every few seconds, and closes once the change is saved. Without it, ZRV and the next "
    "start of the launcher use the file as it is.";

// Each file whose change is not saved yet, with why, once a save of it has failed or waits, or is still under way
// when closing's time is up.
std::vector<std::string> unsavedFiles(const App& app) {
    std::vector<std::string> told;
    if (app.settingsUnsaved() && !app.settingsFile.saveProblem.empty()) {
        told.push_back(app.settingsFile.saveProblem);
    } else if (app.settingsUnsaved() && app.closingTimeIsUp()) {
        told.push_back(stillBeingWritten("The settings", pathToUtf8(app.install.settingsPath.filename())));
    }
    for (std::string& problem : app.unsavedOtherFiles()) told.push_back(std::move(problem));
    if (app.writesSoundPackList() && app.closingTimeIsUp()) {
        told.push_back(stillBeingWritten("The sound packs by car",
                                         pathToUtf8(utf8ToPath(app.settings.soundPackMapPath).filename())));
    }
    const CheatsState& cheats = app.cheatsPage;
    if (cheats.cheatFilesFailed) {
        told.push_back(cheats.cheatFilesFailed->why);
    } else if (cheats.cheatFilesSave.pending() && app.closingTimeIsUp()) {
        told.push_back(cheats.cheatFilesTold);
    }
    return told;
}

bool nothingUnsaved(const App& app) {
    return !app.settingsUnsaved() && !app.otherFilesUnsaved() && !app.writesSoundPackList() &&
           !app.cheatsPage.cheatFilesSave.pending() && !app.cheatsPage.cheatFilesFailed;
}

// A write that failed while closing waited for it is made again, as the kept files' saves are, once in a while and at
// "Try again"; one try at a time.
template <class Result, class Failed, class Again>
void writeAgain(BackgroundTask<Result>& task, const std::optional<Failed>& failed, bool now, const Again& again) {
    if (!failed || task.pending()) return;
    if (!now && clockSeconds() - failed->failedAt < kTriedAgainAfter) return;
    task.start([write = again(*failed)](const std::stop_token&) { return write(); });
}

// The cheat cards and sheets, and the Send to ZRV.
void writeFailedAgain(App& app, bool now) {
    writeAgain(app.cheatsPage.cheatFilesSave, app.cheatsPage.cheatFilesFailed, now,
               [](const CheatFilesNotSaved& failed) { return failed.again; });
    RaceLabState& lab = app.raceLabPage;
    writeAgain(lab.sends, lab.sendFailed, now,
               [](const RaceLabSendFailed& failed) { return [send = failed.send] { return writeRaceLabSend(send); }; });
}

// The files that writes which had begun to put them in place as the user quit are putting there still.
std::vector<std::string> filesBeingPutInPlace() {
    std::vector<std::string> told;
    for (const WriteUnderWay& write : writesUnderWay()) {
        if (write.renaming) {
            told.push_back(format("%s is being put in its place; the launcher quits once it is.",
                                  pathToUtf8(write.path.filename())));
        }
    }
    return told;
}

}  // namespace

bool App::mayClose() {
    if (closingWaitsForCardWork()) return false;  // a change of a card is never cut off
    if (!closing_.asked) closing_.askedAt = clockSeconds();
    closing_.asked = true;
    // A game that the system is starting now has started before closing began; none starts after.
    if (!closing_.gameStarts->beginClosing(closingTimeIsUp())) return false;
    if (closing_.quitWithoutSaving) return closeIsDecided();
    // The saves go on off the frame; the dialog opens once one of them cannot land, or waits for another program.
    handSettingsChange();
    saveOtherFilesNow();
    if (nothingUnsaved(*this) && closing_.kept.empty()) return true;
    if (!unsavedFiles(*this).empty() || !closing_.kept.empty()) modal = Modal::UnsavedSettings;
    return false;
}

bool App::closeIsDecided() const {
    if (!closing_.gameStarts->begun()) return false;  // a game that the system is starting is let start
    // A write that has begun to put its file in place is let end, for a while; every other one was dropped.
    if (closing_.quitWithoutSaving) {
        return filesBeingPutInPlace().empty() || clockSeconds() - closing_.quitAt >= kRenamesWaited;
    }
    return closing_.asked && nothingUnsaved(*this) && closing_.kept.empty();
}

std::string stillBeingWritten(std::string_view what, std::string_view file, bool several) {
    if (!several) return format("%s is still being written to %s; the launcher closes once it is.", what, file);
    return format("%s are still being written to %s; the launcher closes once they are.", what, file);
}

bool App::closingTimeIsUp() const { return closing_.asked && clockSeconds() - closing_.askedAt >= kClosingTime; }

std::chrono::milliseconds App::closingTimeLeft() {
    if (!closing_.deadline) {
        // What closing waited while the frames went on is gone from its time, and its end needs a moment of it.
        const double waited = closing_.asked ? clockSeconds() - closing_.askedAt : 0;
        const double left = std::max(kClosingTime - kEndingTime - waited, 0.0);
        closing_.deadline.emplace(std::chrono::milliseconds{std::lround(left * 1000)});
    }
    return closing_.deadline->left();
}

void App::followClosing() {
    if (!closing_.asked) return;
    closing_.gameStarts->beginClosing(closingTimeIsUp());
    if (!closing_.quitWithoutSaving) writeFailedAgain(*this, false);
    if (modal == Modal::UnsavedSettings) return;
    if (!unsavedFiles(*this).empty() || !closing_.kept.empty()) modal = Modal::UnsavedSettings;
}

void App::drawUnsavedSettingsDialog() {
    // What closing kept beside a file that it saved is told before it quits, or the user would never learn of it.
    const bool keptOnly = nothingUnsaved(*this) && !closing_.kept.empty();
    const bool quitting = closing_.quitWithoutSaving;
    const std::vector<std::string> told = quitting   ? filesBeingPutInPlace()
                                          : keptOnly ? closing_.kept
                                                     : unsavedFiles(*this);
    const std::string_view next = keptOnly || quitting ? "" : kWhatNext;
    float textHeight = 0;
    for (const std::string& line : told) textHeight += ui.wrappedHeight(line, kTextWidth, 14) + 12;
    const float nextHeight = next.empty() ? 0 : ui.wrappedHeight(next, kTextWidth, 13);
    const float height = 76 + textHeight + nextHeight + 28 + kButtonsHeight + 28;
    const Rectangle box = drawDialogFrame(ui, kDialogWidth, std::max(height, 220.0f));
    ui.icon(Icon::WarningSign, within(box, {28, 28, 26, 26}), colour::kWarning);
    const char* title = quitting   ? "The launcher is quitting"
                        : keptOnly ? "A file was kept beside the saved one"
                                   : "The last change is not saved";
    ui.text(title, box.x + 66, box.y + 28, 20, colour::kText, FontStyle::Bold);
    float y = box.y + 76;
    for (const std::string& line : told) y += ui.textWrapped(line, box.x + 28, y, kTextWidth, 14) + 12;
    if (!next.empty()) ui.textWrapped(next, box.x + 28, y, kTextWidth, 13, colour::kTextSecondary);

    if (quitting) return;  // what was dropped is gone: there is nothing left to choose

    const float buttons = bottomOf(box) - 28 - kButtonsHeight;
    if (ui.keyPressed(KEY_ESCAPE)) {  // the launcher stays open
        modal = Modal::None;
        closing_.asked = false;
        closing_.gameStarts->endClosing();
        closing_.kept.clear();
        cheatsPage.cheatFilesFailed.reset();  // the status line and the page tell them
        raceLabPage.sendFailed.reset();
    }
    if (keptOnly) {
        if (ui.button("kept-quit", {box.x + kDialogWidth - 168, buttons, 140, kButtonsHeight}, "Quit",
                      ButtonKind::Primary)) {
            closing_.kept.clear();
        }
        return;
    }
    if (ui.button("unsaved-quit", {box.x + kDialogWidth - 348, buttons, 160, kButtonsHeight}, "Quit without it",
                  ButtonKind::SoftDanger)) {
        // A write that has not begun to put its file in place is dropped, and leaves the file as it was; one that
        // has is let end, as cutting it off could leave the file neither old nor new.
        closing_.quitWithoutSaving = true;
        closing_.quitAt = clockSeconds();
        dropWritesNotRenaming();
    }
    if (ui.button("unsaved-retry", {box.x + kDialogWidth - 168, buttons, 140, kButtonsHeight}, "Try again",
                  ButtonKind::Primary)) {
        handSettingsChange();
        if (settingsFile.kept) settingsFile.kept->tryAgainNow();
        saveOtherFilesNow();
        writeFailedAgain(*this, true);
    }
}

}  // namespace zrvstock
