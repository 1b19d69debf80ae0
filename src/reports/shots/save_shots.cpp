// The shots of the Saves page. The first save copy is meant to need its repair, and the second to be clean.
#include "reports/shots/garage_steps.h"
#include "reports/shots/shot_lists.h"
#include "reports/shots/steps.h"

namespace zrvstock::shots {
namespace {

using enum Page;

// Both are needed: the progress view has to be on for its tab to be seen.
StageStep details(SaveDetailsTab tab) {
    return inTurn(on(&SavesState::progressView), set(&SavesState::detailsTab, tab));
}

StageStep openTestCopy(std::size_t index) {
    // Index 0 is the damaged copy and any other counts as clean. The path is worked out later,
    // from the options of the App that the step runs on.
    const std::string note = index == 0 ? " (the old memory-card bug's extra data)" : " (clean save)";
    return [=](App& app) { app.openSave(saveCopyPath(app.options, index), "Test copy" + note); };
}

StageStep request(const GarageChange& change) {
    // The step keeps its own copy of the change, so a temporary may be passed in. The save on the
    // page is opened for the change at this point, so openTestCopy has to come earlier in the
    // list.
    return [=](App& app) { app.requestGarageChange(change, app.openSavesPageSaveForChange()); };
}

// Fills in the name and opens the box without requesting a change. The name in the too-long shot
// has 11 characters.
StageStep typeName(std::string name) {
    return inTurn(set(&GarageChangeState::newName, std::move(name)), set(&App::modal, Modal::Rename));
}

}  // namespace

TestShots savesShots() {
    return {
        {"F10-saves", Saves},
        {"F10b-progress-overview", Saves, {details(SaveDetailsTab::Overview)}},
        {"F10c-progress-zr-mode", Saves, {details(SaveDetailsTab::ZrMode)}},
        {"F10d-progress-zr-mode-events", Saves, {details(SaveDetailsTab::ZrMode), scroll("progress-zr", 560)}},
        {"F10e-progress-arcade", Saves, {details(SaveDetailsTab::Arcade)}},
    };
}

// In the repair-done shot the request comes before the result, whose message is made from it.
TestShots testCopyShots() {
    const StageStep damaged = openTestCopy(0);
    const StageStep clean = openTestCopy(1);
    return {
        {"F20a-save-details-repair", Saves, {damaged}},
        {"F20b-save-repair-confirm", Saves, {damaged, request(GarageChange::repair())}},
        {"F20c-save-repair-done",
         Saves,
         {damaged, request(GarageChange::repair()),
          showGarageChangeDone("ZRV-mc0-2026-10-09_1200-00-before-edit.zip")}},
        {"F20d-save-rename-repair-first", Saves, {damaged, typeName("Player")}},
        {"F20e-save-details-clean", Saves, {clean}},
        {"F20f-save-rename-entry", Saves, {clean, typeName("Player")}},
        {"F20g-save-rename-too-long", Saves, {clean, typeName("Aaa Racing1")}},
        {"F20h-save-rename-confirm", Saves, {clean, request(GarageChange::rename("Player"))}},
    };
}

}  // namespace zrvstock::shots
