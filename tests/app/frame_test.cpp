/*
 * Runs the launcher through UiDriver and checks what surrounds the pages: the page it starts on,
 * the sidebar's entries, the footer, the dialogs, and the look for another running ZRV. A test
 * sets the launcher's state through `->` or the machine's list of programs through `machine`, lets
 * frames pass, then reads the text, widgets or fields that result. A state set by hand shows only
 * after a frame, and what a background listing found only after `settle` or a later frame, so the
 * order of these calls is part of each test.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <future>

#include "platform/background_task.h"
#include "support/patience.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Frame, StartsOnTheNamedPage) {
    {
        UiDriver launcher{TempFolder{}, {.page = "how"}};
        EXPECT_EQ(launcher->page, Page::About);
        EXPECT_EQ(launcher->docsPage.aboutView, AboutView::HowItWorks);
        // The view that the start name chose does not stick: opening the page again shows its
        // plain view.
        EXPECT_EQ(launcher.open(Page::About)->docsPage.aboutView, AboutView::About);
    }
    // Page names are matched by case: "cheats" would name a page, "Cheats" names none and falls
    // back to Play.
    EXPECT_EQ((UiDriver {
                  TempFolder{}, { .page = "Cheats" }
              } -> page),
              Page::Play);
}

TEST(Frame, HidesThePagesThatTheGameProgramHasNoUseFor) {
    UiDriver launcher{TempFolder{}, {.demo = true}};
    launcher.open(Page::Telemetry);
    EXPECT_EQ(launcher->page, Page::Telemetry);

    // The features change while one of the pages they rule out is open, so the next frame has to
    // leave it for Play as well as drop the sidebar's entries.
    launcher->featuresUnchecked = false;
    launcher->programFeatures = {.ok = true, .threeScreens = true};
    launcher.frame();
    EXPECT_EQ(launcher->page, Page::Play);
    EXPECT_FALSE(launcher.has("page-12") || launcher.has("page-13"));
    EXPECT_TRUE(launcher.has("page-6"));
}

TEST(Frame, TheStatusLineStandsInForTheSettingsLine) {
    UiDriver launcher{TempFolder{}};
    launcher->setStatus("All is well.", ui::ThemeSlot::Ok);
    EXPECT_THAT(launcher.frame().text(), AllOf(HasSubstr("All is well."), Not(HasSubstr("reads it at start"))));
    // An empty status gives the line back to the settings path.
    launcher->setStatus("", ui::ThemeSlot::Ok);
    EXPECT_THAT(launcher.frame().text(), HasSubstr("(ZRV.exe reads it at start)"));
}

TEST(Frame, ASettingsPathTooLongForTheFooterIsShownWholeUnderThePointer) {
    TempFolder folder;
    // Built before the folder is moved into the driver below, as `folder` must not be used after
    // that.
    const Path settings = folder / "a folder whose name is long enough to fill half of the footer on its own" /
                          "and another one that is just as long as the first, or longer" /
                          "and a third one, so that the footer's whole width cannot hold them" / "zrv-start.env";
    UiDriver launcher{std::move(folder), {.settings = settings}};
    const std::string whole = "Settings: " + relativePathUtf8(settings, launcher->install.root);
    EXPECT_THAT(launcher.frame().text(), AllOf(HasSubstr("..."), Not(HasSubstr(whole))));
    std::string shown = launcher.hover({400, launcher->ui.logicalHeight - 25}).text();
    // The text under the pointer is broken over several lines, so the breaks become spaces before
    // the path is looked for in one piece.
    std::ranges::replace(shown, '\n', ' ');
    EXPECT_THAT(shown, HasSubstr(whole + "  (ZRV.exe reads it at start)"));
}

TEST(Dialogs, BlockThePageUntilTheyAreClosed) {
    UiDriver launcher{TempFolder{}};
    launcher->modal = Modal::Message;
    // The dialog swallows this attempt, so the page stays Play until Escape has closed it.
    launcher.open(Page::About);
    EXPECT_EQ(launcher->page, Page::Play);

    launcher.key(KEY_ESCAPE).open(Page::About);
    EXPECT_EQ(launcher->modal, Modal::None);
    EXPECT_EQ(launcher->page, Page::About);
}

TEST(Dialogs, IgnoreThePressOfTheFrameThatOpensThem) {
    UiDriver launcher{TempFolder{}};
    launcher->modal = Modal::Message;
    // The button's place is noted while the dialog shows, since the click further down comes
    // before a frame has drawn it again.
    const Vector2 okButton = ui::centreOf(launcher.frame().widget("msg-ok").rect);
    launcher.click("msg-ok");
    ASSERT_EQ(launcher->modal, Modal::None);

    // No frame runs between opening and clicking: the first press falls in the opening frame and
    // is ignored, the second closes the dialog.
    launcher->modal = Modal::Message;
    EXPECT_EQ(launcher.clickAt(okButton)->modal, Modal::Message);
    EXPECT_EQ(launcher.clickAt(okButton)->modal, Modal::None);
}

TEST(Dialogs, NoCardIsRestoredWhileAnotherCopyOfTheGameRuns) {
    UiDriver launcher{TempFolder{}};
    launcher->modal = Modal::RestoreCard;
    EXPECT_TRUE(launcher.frame().widget("restore-go").enabled);
    // The case differs from ZRV.exe on purpose: the program's name is matched without regard to
    // it.
    launcher.machine.runningPrograms = {"zrv.EXE"};
    EXPECT_FALSE(launcher.wait(2.1).settle().widget("restore-go").enabled);
}

// Every 2 seconds the machine's programs are listed for another ZRV, which takes a while on a busy machine: beside the
// frames, and what it found shows in the frame after.
TEST(Frame, LooksForAnotherZrvBesideTheFrames) {
    UiDriver launcher{sampleInstall()};
    launcher.machine.listingTakes = std::chrono::milliseconds{300};
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "another runs" : "it has ended");
        launcher.machine.runningPrograms.assign(running ? 1 : 0, "ZRV.exe");
        // Drops the steps noted so far, so that the check below sees only those of the frames in
        // between.
        launcher.takeFileStepsInFrames();
        launcher.wait(2.1).frame();
        EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty());
        EXPECT_EQ(launcher.settle().text().find("Another ZRV is already running.") != std::string::npos, running);
    }
}

// The launcher's own game is no other ZRV, nor is it one once it has ended: a listing that began before it started or
// ended tells nothing, and another follows at once.
TEST(Frame, TakesTheLaunchersOwnGameForNoOtherZrv) {
    UiDriver launcher{sampleInstall()};
    std::promise<void> listed;
    // Holds the listing open until `set_value`, so that the game can start while it is under way.
    launcher.machine.listingWaitsFor = listed.get_future().share();
    launcher.wait(2.1);            // a listing begins
    launcher->gameRunning = true;  // the launcher's own game starts, and is found
    launcher.machine.runningPrograms = {"ZRV.exe"};
    launcher.frame();
    listed.set_value();
    // Waits for the listing to end without running a frame: its result is there but not yet taken
    // when the game ends below.
    ASSERT_TRUE(waitForBackgroundTasks(kPatience));
    launcher.machine.runningPrograms.clear();
    launcher->gameRunning = false;  // and ends before the listing's result is taken
    EXPECT_THAT(launcher.frame().settle().text(), Not(HasSubstr("Another ZRV is already running.")));
    EXPECT_FALSE(launcher->otherGameRunning);
}

}  // namespace
}  // namespace zrvtest
