#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/files.h"
#include "platform/path_looks.h"
#include "racelab/folders.h"
#include "support/file_faults.h"
#include "support/race_lab_files.h"
#include "support/sample/sample_install.h"
#include "support/stand_ins.h"
#include "support/ui/ui_driver.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using namespace std::chrono_literals;

TempFolder raceLabInstall() {
    TempFolder root;
    putFile(root / "game/CORE.elf", "core");
    putFile(root / "ZRV.exe", "program");
    addSampleRaceLab(root.path());
    return root;
}

class RaceLabPage : public testing::Test {
protected:
    RaceLabPage() { launcher.open(Page::RaceLab); }

    // The laps that the Laps tab compares are read beside the frames, from the first frame of the tab on.
    UiDriver& openTab(std::string_view label) { return launcher.choose("racelab-tabs", label).settle(); }
    bool enabled(std::string_view id) const { return launcher.widget(id).enabled; }
    RaceLabDrivers savedDrivers() const { return parseRaceLabDrivers(textOf(driversFile)).value(); }
    // Through the seconds in which a file that another program wrote is looked at until it has settled, and read, or
    // a save waits for it.
    UiDriver& readAgain() {
        for (int step = 0; step < 12; ++step) launcher.wait(0.5).settle();
        return launcher;
    }

    UiDriver launcher{raceLabInstall()};
    const Path root = launcher.install.path();
    const Path driversFile = raceLabDriversPath(root);
};

TEST_F(RaceLabPage, SendsThePicksAndFollowsARename) {
    // The file is written beside the frames, and what ZRV has is then read again beside them.
    launcher.choose("rl-car-2", "Céline Ravaud").click("rl-send").frame().settle();
    EXPECT_THAT(textOf(raceLabAiLinesPath(root)),
                EndsWith("\ncar 2 Céline Ravaud\nstyle 2 Smooth and tidy: hard to pass, never touches anyone\n"));
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("ZRV has: Céline Ravaud (2)\n"), HasSubstr("Sent to ZRV: Céline"),
                                       Not(HasSubstr("No drivers sent"))));

    launcher.click("rl-rename-3").type("-Noé").key(KEY_BACKSPACE).type("r").key(KEY_ENTER).settle();
    EXPECT_EQ(savedDrivers().at(3).name, "Céline Ravaud-Nor");
    EXPECT_EQ(launcher.widget("rl-car-2").label, "Céline Ravaud-Nor");
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("changed here, not sent yet"), HasSubstr("Shared with the Race Lab")));

    EXPECT_EQ(launcher.click("rl-clear").widget("rl-car-2").label, "No driver: the car's name");
    EXPECT_EQ(launcher.restart().open(Page::RaceLab).widget("rl-car-2").label, "Céline Ravaud");
}

// Where the picks came from is told against what ZRV has, which such a file leaves unknown.
TEST_F(RaceLabPage, AFileOfWhatZrvHasThatCannotBeReadIsAllThatIsToldOfIt) {
    const Path file = raceLabAiLinesPath(root);
    const std::string unknown =
        "What ZRV has cannot be told: zrv-drivers.txt cannot be read (it is larger than 64 KB).";
    putFile(file, "");
    std::filesystem::resize_file(file, 100'000);
    EXPECT_THAT(launcher.restart().open(Page::RaceLab).text(),
                AllOf(HasSubstr(unknown), Not(HasSubstr("No drivers sent")), Not(HasSubstr("not in ZRV yet"))));

    putFile(file, "zrv-ai-drivers 1\ncar 1 Ada\n");
    EXPECT_THAT(launcher.restart().open(Page::RaceLab).text(), HasSubstr("What ZRV has now.\nZRV has: Ada (1)"));
    std::filesystem::resize_file(file, 100'000);
    EXPECT_THAT(launcher.wait(3.1).settle().text(), AllOf(HasSubstr(unknown), Not(HasSubstr("What ZRV has now."))));
}

bool holds(Rectangle outer, Rectangle inner) {
    return ui::contains(outer, {inner.x, inner.y}) && ui::contains(outer, {ui::rightOf(inner), ui::bottomOf(inner)});
}

// Turns the wheel over a scroll area, as a user does, until `shows` holds for the area's rectangle.
void scrollUntil(UiDriver& launcher, std::string_view area, float notches,
                 const std::function<bool(Rectangle view)>& shows, std::string_view what) {
    const Rectangle view = launcher.widget(area).rect;
    for (int turn = 0; !shows(view); ++turn) {
        ASSERT_LT(turn, 100) << what << " cannot be reached in " << area;
        launcher.wheel(ui::centreOf(view), notches);
    }
}

// Scrolls until the widget shows whole, then clicks it.
void scrollToAndClick(UiDriver& launcher, std::string_view id, float notches, std::string_view area = "rl-roster") {
    scrollUntil(
        launcher, area, notches,
        [&](Rectangle view) { return launcher.has(id) && holds(view, launcher.widget(id).rect); }, id);
    launcher.clickAt(ui::centreOf(launcher.widget(id).rect));
}

// The text shows whole, inside the area and inside the window.
bool showsText(const UiDriver& launcher, std::string_view text, Rectangle view) {
    const Rectangle window{0, 0, launcher->ui.logicalWidth, launcher->ui.logicalHeight};
    return std::ranges::any_of(launcher->ui.record.texts, [&](const ui::DrawnText& drawn) {
        return drawn.text == text && drawn.inView && holds(view, drawn.rect) && holds(window, drawn.rect);
    });
}

void scrollToText(UiDriver& launcher, std::string_view text, float notches, std::string_view area) {
    scrollUntil(
        launcher, area, notches, [&](Rectangle view) { return showsText(launcher, text, view); }, text);
}

TEST_F(RaceLabPage, EveryDriverOfALongRosterCanBeReachedAndOpened) {
    RaceLabDrivers drivers;
    for (int number = 1; number <= 40; ++number) drivers.push_back({.name = format("Driver %d", number)});
    putFile(driversFile, raceLabDriversJson(drivers, 0));
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        readAgain().resize(width, height).wheel(ui::centreOf(launcher.widget("rl-roster").rect), 50);
        // Only the rows in view are drawn.
        EXPECT_TRUE(launcher.has("rl-rename-0"));
        EXPECT_FALSE(launcher.has("rl-rename-20"));
        for (int index = 0; index < 40; ++index) {
            scrollToAndClick(launcher, format("rl-rename-%d", index), -1);
            EXPECT_EQ(launcher.widget("rl-name").label, format("Driver %d", index + 1));
            launcher.key(KEY_ESCAPE);
        }
        scrollToAndClick(launcher, "rl-rename-0", 1);
        EXPECT_FALSE(launcher.has("rl-rename-39"));
        launcher.key(KEY_ESCAPE);
    }
    EXPECT_EQ(textOf(driversFile), raceLabDriversJson(drivers, 0));

    // Scrolled out of view, a rename still ends with Enter.
    scrollToAndClick(launcher, "rl-rename-0", 1);
    launcher.type(" Jr").wheel(ui::centreOf(launcher.widget("rl-roster").rect), -50).key(KEY_ENTER).settle();
    EXPECT_TRUE(launcher.has("rl-rename-39"));
    EXPECT_EQ(savedDrivers().at(0).name, "Driver 1 Jr");
}

TEST_F(RaceLabPage, ARenameEndsUnsavedWithCancelEscapeOrAnotherTab) {
    EXPECT_FALSE(launcher.click("rl-rename-0").type("x").click("rl-cancel-0").has("rl-name"));
    EXPECT_FALSE(launcher.click("rl-rename-0").type("x").key(KEY_ESCAPE).frame().has("rl-name"));
    launcher.click("rl-rename-0").type("x");
    openTab("Laps");
    EXPECT_FALSE(openTab("AI drivers").has("rl-name"));
    EXPECT_TRUE(isMissing(driversFile));
}

TEST_F(RaceLabPage, AddsUpToThirtyDriversRemovesOneAndRestoresTheDefaults) {
    putFile(driversFile, raceLabDriversJson(RaceLabDrivers(29, {.name = "Same"}), 0));
    readAgain().click("rl-add").settle();
    EXPECT_EQ(savedDrivers().at(29).name, "New driver");
    EXPECT_FALSE(enabled("rl-add"));
    EXPECT_LE(ui::bottomOf(launcher.widget("rl-done-29").rect), ui::bottomOf(launcher.widget("rl-roster").rect));

    launcher.click("rl-done-29");
    scrollToAndClick(launcher, "rl-rename-0", 1);
    launcher.click("rl-remove-0").settle();
    EXPECT_EQ(savedDrivers().at(28).name, "New driver");
    launcher.click("rl-defaults").settle();
    EXPECT_EQ(savedDrivers(), builtInRaceLabDrivers());
}

TEST_F(RaceLabPage, AFailedSaveIsNotShownAsSharedAndGoesAlongWithTheNextChange) {
    launcher.click("rl-defaults");
    {
        const ScopedFileGate fault = failSteps({FileStep::Rename}, "drivers.json");
        launcher.click("rl-rename-0").type(" II").key(KEY_ENTER).wait(3.1).settle();
        EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Could not save the drivers: "), HasSubstr("Kenta Varlow II"),
                                           Not(HasSubstr("Shared with"))));
    }
    // The add's save, or the failed one's retry that was under way, lands beside the frames.
    EXPECT_THAT(launcher.click("rl-add").wait(0.5).settle().text(), HasSubstr("Shared with"));
    EXPECT_EQ(savedDrivers().at(0).name, "Kenta Varlow II");
    EXPECT_EQ(listFolder(driversFile.parent_path()).size(), 1U);
}

// Another program holds drivers.json while a driver is added: the save is tried again until it lands, and closing
// meanwhile names the file and what holds it up.
TEST_F(RaceLabPage, ADriverAddedWhileTheFileIsHeldIsSavedOnceItIsFreeAndClosingNamesIt) {
    bool held = true;
    const ScopedFileGate hold{[&](FileStep step, const Path& path) {
        return held && step == FileStep::Rename && path.filename() == "drivers.json" ? kHeld : std::error_code{};
    }};
    launcher.click("rl-add").type(" Vera").key(KEY_ENTER).frame();
    EXPECT_FALSE(launcher->mayClose());
    EXPECT_THAT(launcher.frame().settle().frame().text(),
                AllOf(HasSubstr("The last change is not saved"), HasSubstr("Could not save the drivers: "),
                      HasSubstr("another program has drivers.json open")));
    held = false;
    launcher.wait(3.1).settle();
    EXPECT_TRUE(launcher->closeIsDecided());
    EXPECT_EQ(savedDrivers().back().name, "New driver Vera");
}

// The drivers that another program added while a change made here could not be saved are kept with it, driver by
// driver; only a driver that both changed keeps the file as it was beside the new one, and is named.
TEST_F(RaceLabPage, AnotherProgramsDriversAreMergedWithTheChangeMadeHere) {
    const Path kept = Path{driversFile} += ".bad";
    launcher.click("rl-defaults").settle();
    RaceLabDrivers theirs = builtInRaceLabDrivers();
    theirs.push_back({.id = "x9", .name = "Theirs"});
    {
        const ScopedFileGate fault = failSteps({FileStep::Rename}, "drivers.json");
        launcher.click("rl-rename-0").type(" II").key(KEY_ENTER).settle();
    }
    putFile(driversFile, raceLabDriversJson(theirs, 0));
    EXPECT_THAT(readAgain().text(), AllOf(HasSubstr("Your drivers are saved now."), HasSubstr("Kenta Varlow II"),
                                          HasSubstr("Theirs"), HasSubstr("Shared with"), Not(HasSubstr("Couldn't"))));
    EXPECT_THAT(launcher->statusText, HasSubstr("Your drivers are saved now."));
    theirs.front().name = "Kenta Varlow II";
    EXPECT_EQ(savedDrivers(), theirs);
    EXPECT_TRUE(isMissing(kept));

    // Rewritten while a rename of the same driver is open.
    RaceLabDrivers renamed = theirs;
    renamed[1].name = "Signe H.";
    launcher.click("rl-rename-1");
    putFile(driversFile, raceLabDriversJson(renamed, 0));
    launcher.type(" II").key(KEY_ENTER);
    readAgain();
    EXPECT_THAT(launcher->statusText,
                AllOf(HasSubstr("drivers.json was changed outside the launcher on the driver Signe Halvorsk II"),
                      HasSubstr("Both are kept, that file as drivers.json.bad.")));
    EXPECT_EQ(savedDrivers().at(1).name, "Signe Halvorsk II");
    EXPECT_EQ(savedDrivers().back().name, "Theirs");
    EXPECT_EQ(parseRaceLabDrivers(textOf(kept)), renamed);
}

// The save runs beside the frames, however long the disk takes.
TEST_F(RaceLabPage, NoFrameWaitsForASaveOfTheDrivers) {
    {
        const ScopedFileGate slow = slowSteps({FileStep::Write, FileStep::Flush, FileStep::Rename},
                                              std::chrono::milliseconds{200}, "drivers.json");
        launcher.takeFileStepsInFrames();
        launcher.click("rl-add").type(" Vera").key(KEY_ENTER).frame().frame();
        EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty());
        launcher.settle();
    }
    EXPECT_EQ(savedDrivers().back().name, "New driver Vera");
}

// A Send to ZRV writes its file beside the frames, however long the disk takes or another program holds the file, and
// tells what became of it once it has landed. Closing lets it land, and tells why it waits once that takes a while.
TEST_F(RaceLabPage, NoFrameWaitsForASendToZrv) {
    launcher.clock.letRun();  // a hold is waited out by the program's clock
    for (const std::string_view driver : {"Céline Ravaud", "Kenta Varlow"}) {
        const bool slow = driver == "Céline Ravaud";
        const ScopedFileGate gate =
            slow ? slowSteps({FileStep::Write, FileStep::Flush, FileStep::Rename}, 200ms, "zrv-drivers")
                 : holdFiles(1700ms, "zrv-drivers");
        launcher.choose("rl-car-2", driver).takeFileStepsInFrames();
        launcher.clickAt(ui::centreOf(launcher.widget("rl-send").rect)).frame();
        EXPECT_FALSE(enabled("rl-send")) << "while it is written";
        const auto shows = [&](std::string text) {
            launcher.waitUntil([&] { return launcher.text().find(text) != std::string::npos; });
        };
        if (!slow) {
            EXPECT_FALSE(launcher->mayClose());
            shows("The drivers sent to ZRV are still being written to zrv-drivers.txt");
        }
        shows(format("Sent to ZRV: %s.", driver));
        if (!slow) {
            EXPECT_TRUE(launcher->closeIsDecided());
        }
        EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty()) << driver;
        EXPECT_THAT(textOf(raceLabAiLinesPath(root)), HasSubstr(format("\ncar 2 %s\n", driver)));
        EXPECT_TRUE(enabled("rl-send"));
    }
}

// A Send to ZRV that cannot be written while closing waits for it is named in closing's dialog, and sent again.
TEST_F(RaceLabPage, ASendThatFailsWhileClosingWaitsIsNamedAndSentAgain) {
    HeldStep full{FileStep::Flush, launcher.install.path(), "zrv-drivers.txt",
                  kDiskFull};  // the disk has room again after that flush
    launcher.settle().choose("rl-car-2", "Céline Ravaud").clickAt(ui::centreOf(launcher.widget("rl-send").rect));
    launcher.waitUntil([&] { return full.reached(); });
    EXPECT_FALSE(launcher->mayClose());
    full.release();
    launcher.waitUntil(
        [&] { return launcher.text().find("Couldn't write zrv-drivers.txt: the disk is full.") != std::string::npos; });
    EXPECT_EQ(launcher->modal, Modal::UnsavedSettings);
    EXPECT_FALSE(launcher->closeIsDecided());

    launcher.click("unsaved-retry").waitUntil([&] { return launcher->closeIsDecided(); });
    EXPECT_THAT(textOf(raceLabAiLinesPath(root)), HasSubstr("\ncar 2 Céline Ravaud\n"));
}

TEST_F(RaceLabPage, ATestModeEditsOnlyInMemoryAndCanKeepTheFirstDriverOpen) {
    launcher->testMode = true;
    launcher.wait(3.1).settle().click("rl-add").click("rl-done-8").wait(3.1).settle();
    EXPECT_TRUE(launcher.has("rl-rename-8"));
    EXPECT_TRUE(isMissing(driversFile));

    selectRaceLabTab(launcher->raceLabPage, RaceLabTab::Drivers, true);
    EXPECT_EQ(launcher.frame().click("rl-cancel-0").widget("rl-name").label, "Kenta Varlow Jr");
}

TEST_F(RaceLabPage, ABusyGameLocksEverythingButARenameInProgress) {
    launcher.click("rl-rename-1");
    launcher.machine.runningPrograms = {root / "ZRV.exe"};
    launcher.wait(2.1).settle();  // the machine's programs are listed beside the frames
    for (const char* id : {"rl-car-1", "rl-send", "rl-clear", "rl-rename-0", "rl-add", "rl-defaults"}) {
        EXPECT_FALSE(enabled(id)) << id;
    }
    EXPECT_TRUE(enabled("rl-done-1"));
    openTab("Settings");
    EXPECT_FALSE(enabled("racelab-record") || enabled("racelab-drivers"));
}

TEST_F(RaceLabPage, ComparesTheSelectedLapAndShowsTheSelectedRace) {
    EXPECT_THAT(openTab("Laps").text(), AllOf(HasSubstr("Your laps (9)"), HasSubstr("1:39.115 · New York, lap 3"),
                                              HasSubstr("1:38.640 · lap 2, 14 Mar 19:30  (you +0.475 s)")));
    EXPECT_THAT(launcher.click("rl-lap-4").settle().text(),
                AllOf(HasSubstr("0:51.904 · lap 2, 12 Mar 21:09  (you -0.527 s)"), HasSubstr("\n1980 m\n")));

    EXPECT_THAT(openTab("Races").text(), AllOf(HasSubstr("Kenta Varlow"), HasSubstr("5:00.753"), HasSubstr("+1.814")));
    EXPECT_THAT(launcher.click("rl-race-2").text(), AllOf(HasSubstr("car names only"), Not(HasSubstr("Kenta"))));

    std::filesystem::remove_all(raceLabLapsFolder(root));
    EXPECT_THAT(launcher.wait(3.1).settle().text(), HasSubstr("No races recorded yet"));
    EXPECT_THAT(openTab("Laps").text(), HasSubstr("No laps yet. Turn on Settings"));
}

// On a share that answers slowly, the two laps' files are read beside the frames, and the charts come in once they are.
TEST_F(RaceLabPage, ComparesTheLapsWithoutAFrameWaitingForTheirFiles) {
    openTab("Laps");
    {
        const ScopedFileGate slow = slowSteps({FileStep::Read}, 200ms, "racelab-laps");
        launcher.takeFileStepsInFrames();
        launcher.click("rl-lap-4");
        for (int step = 0; step < 4; ++step) launcher.wait(0.5);
        EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty());
    }
    EXPECT_THAT(launcher.settle().text(),
                AllOf(HasSubstr("0:51.904 · lap 2, 12 Mar 21:09  (you -0.527 s)"), HasSubstr("\n1980 m\n")));
}

// Twenty laps and twenty races, newer than the sample's, each race with a full grid of named drivers.
std::string driverOf(int race, int car) { return format("Rider %d-%d", race, car); }

void putManyRecordings(const Path& root) {
    for (int number = 0; number < 20; ++number) {
        const std::string stamp = format("20270201-1200%02d", number);
        putLap(root, {.stamp = stamp,
                      .course = 7,
                      .car = format("Car %d", number),
                      .lap = 1,
                      .lapTimeMs = 80'000u + static_cast<std::uint32_t>(number)});
        RaceLabRace race{.stamp = stamp, .course = 81, .laps = number + 1, .hasDrivers = true};
        for (int car = 0; car < kMostRaceCars; ++car) {
            race.cars.push_back({.car = car,
                                 .position = car + 1,
                                 .lapsDone = number + 1,
                                 .isPlayer = car == 0,
                                 .finished = true,
                                 .role = car == 0 ? "you" : format("ai%d", car),
                                 .driverName = driverOf(number, car),
                                 .carName = format("Grid car %d", car),
                                 .bestLapMs = 60'000u + static_cast<std::uint32_t>(car),
                                 .raceTimeMs = 300'000u + static_cast<std::uint32_t>(car) * 1000});
        }
        putRace(root, race);
    }
}

TEST_F(RaceLabPage, EveryLapAndRaceOfLongListsCanBeReachedAndChosen) {
    putManyRecordings(root);
    const int laps = 29;  // with the sample's nine
    const int races = static_cast<int>(kMostListedRaces);
    // The last window is short enough that a full result needs its scrollbar.
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1920, 1080}, std::pair{960, 300}}) {
        SCOPED_TRACE(height);
        launcher.resize(width, height).wait(3.1).settle();
        openTab("Laps").wheel(ui::centreOf(launcher.widget("rl-laps").rect), 50);
        ASSERT_THAT(launcher.text(), HasSubstr(format("Your laps (%d)", laps)));
        for (int index = 0; index < laps; ++index) {
            scrollToAndClick(launcher, format("rl-lap-%d", index), -1, "rl-laps");
            EXPECT_TRUE(launcher.frame().widget(format("rl-lap-%d", index)).selected);
        }
        // Only the rows in view are drawn.
        EXPECT_FALSE(launcher.has("rl-lap-0"));

        openTab("Races");
        for (int index = 0; index < races; ++index) {
            scrollToAndClick(launcher, format("rl-race-%d", index), -1, "rl-races");
            EXPECT_TRUE(launcher.frame().widget(format("rl-race-%d", index)).selected);
            // Newest first: the listed races are the last twelve written. A newly chosen result starts at its top.
            const int race = 19 - index;
            EXPECT_TRUE(showsText(launcher, "You", launcher.widget("rl-result").rect));
            for (int car = 1; car < kMostRaceCars; ++car) scrollToText(launcher, driverOf(race, car), -1, "rl-result");
        }
        scrollToAndClick(launcher, "rl-race-0", 1, "rl-races");
        EXPECT_TRUE(launcher.frame().widget("rl-race-0").selected);
    }
}

// A new recording enters at the top, so the selection moves on to another lap or race: that one is brought into view.
TEST_F(RaceLabPage, ASelectionMovedByANewRecordingIsScrolledIntoView) {
    putManyRecordings(root);
    launcher.wait(3.1).settle();
    const auto showsWhole = [&](std::string_view area, std::string_view id) {
        return launcher.has(id) && holds(launcher.widget(area).rect, launcher.widget(id).rect);
    };
    const auto pickLastThenScrollAway = [&](std::string_view tab, std::string_view area, const std::string& last) {
        openTab(tab);
        scrollToAndClick(launcher, last, -1, area);
        launcher.wheel(ui::centreOf(launcher.widget(area).rect), 50);
        ASSERT_FALSE(showsWhole(area, last));
    };
    pickLastThenScrollAway("Laps", "rl-laps", "rl-lap-28");
    pickLastThenScrollAway("Races", "rl-races", "rl-race-11");

    putLap(root, {.stamp = "20270301-120000", .course = 7, .lap = 1, .lapTimeMs = 79'000});
    putRace(root, {.stamp = "20270301-120000", .course = 7, .cars = {{.isPlayer = true, .carName = "Newest"}}});
    launcher.wait(3.1).settle();
    for (const auto& [tab, area, id] :
         {std::tuple{"Races", "rl-races", "rl-race-11"}, std::tuple{"Laps", "rl-laps", "rl-lap-28"}}) {
        SCOPED_TRACE(id);
        openTab(tab);
        ASSERT_TRUE(showsWhole(area, id));
        EXPECT_TRUE(launcher.widget(id).selected);
    }
}

// As files that another program holds open, or that the user may not read.
TEST_F(RaceLabPage, SaysWhichRecordingsCouldNotBeRead) {
    const std::string session = "evening-session-at-the-harbour-with-the-whole-club-and-two-guests-from-far";
    const std::string lapName = format("zrv-7-20270105-120000-%s-lap4.csv", session);
    const std::string raceName = format("zrv-7-20270105-120000-%s-%s-race.csv", session, session);
    putFile(raceLabLapsFolder(root) / lapName, lapHeaderText({.course = 7, .lap = 4, .lapTimeMs = 80'000}));
    putLap(root, {.stamp = "20270105-120000", .course = 7, .lap = 5, .lapTimeMs = 81'000});
    putFile(raceLabLapsFolder(root) / raceName, raceRow({.course = 7}, {.isPlayer = true, .carName = "Mine"}));
    {
        const ScopedFileGate locked{[](FileStep step, const Path& path) {
            const bool held = step == FileStep::Read && pathToUtf8(path.filename()).starts_with("zrv-7-20270105");
            return held ? kInjectedError : std::error_code{};
        }};
        launcher.wait(3.1).settle();
    }
    const std::string lapsNote = "2 lap files are left out, as they could not be read. The first of them:";
    const std::string raceNote = "The file of this race could not be read, so its cars cannot be shown:";
    // What is drawn of a file's name: whole, or cut in its middle.
    const auto nameShown = [&](const std::string& name, Rectangle card) -> std::string {
        for (const ui::DrawnText& drawn : launcher->ui.record.texts) {
            const bool cut = drawn.text.starts_with("zrv-7-20270105-120000-e") &&
                             drawn.text.ends_with(name.substr(name.size() - 9)) && contains(drawn.text, "...");
            if (drawn.text == name || cut) {
                EXPECT_TRUE(holds(card, drawn.rect)) << drawn.text;
                return cut ? "cut" : "whole";
            }
        }
        return "not shown";
    };
    for (const auto& [width, height, shown] :
         {std::tuple{1920, 1080, "whole"}, std::tuple{1280, 800, "cut"}, std::tuple{960, 600, "cut"}}) {
        SCOPED_TRACE(width);
        launcher.resize(width, height);
        const Rectangle window{0, 0, launcher->ui.logicalWidth, launcher->ui.logicalHeight};
        openTab("Laps");
        EXPECT_THAT(launcher.text(), HasSubstr("Your laps (9)"));
        // Below the list, within its card.
        const Rectangle list = launcher.widget("rl-laps").rect;
        const Rectangle under{list.x - 8, ui::bottomOf(list), list.width + 16, window.height - 48 - ui::bottomOf(list)};
        EXPECT_TRUE(showsText(launcher, lapsNote, under));
        EXPECT_EQ(nameShown(lapName, under), shown);

        openTab("Races");
        EXPECT_THAT(launcher.text(), AllOf(HasSubstr("5 Jan 12:00 · could not be read"), Not(HasSubstr("Mine"))));
        const Rectangle result{ui::rightOf(launcher.widget("rl-races").rect) + 24, 144, 0, window.height - 192};
        const Rectangle card{result.x, result.y, window.width - 32 - result.x, result.height};
        EXPECT_TRUE(showsText(launcher, raceNote, card));
        EXPECT_EQ(nameShown(raceName, card), "cut");
        EXPECT_TRUE(launcher.widget("rl-race-0").selected);
    }
    // Read again once they can be.
    EXPECT_THAT(launcher.wait(3.1).settle().text(), AllOf(HasSubstr("Mine"), Not(HasSubstr("could not be read"))));
    EXPECT_THAT(openTab("Laps").text(), AllOf(HasSubstr("Your laps (11)"), Not(HasSubstr("left out"))));
}

TEST_F(RaceLabPage, DrawsATraceThatHoldsImpossibleNumbers) {
    const std::string rows = lapRow(0, 0, 10) + lapRow(1000, 1e30, 10) + lapRow(2000, 50, 1e30) + lapRow(3000, 90, 10);
    for (const int lap : {1, 2}) {
        putLap(root, {.stamp = "20270101-000000", .course = 5, .lap = lap, .lapTimeMs = 3000}, rows);
    }
    launcher.wait(3.1).settle();
    EXPECT_THAT(openTab("Laps").text(), AllOf(HasSubstr("\n100\nkm/h\n"), HasSubstr("\n90 m\n"), HasSubstr("+0.25 s")));
}

TEST_F(RaceLabPage, SettingsKeepTheSwitchesAndOpenTheFolderAndTheProgram) {
    openTab("Settings").click("racelab-record").click("racelab-drivers").click("racelab-folder").wait(0.5).settle();
    EXPECT_THAT(launcher.settingsFile(),
                AllOf(HasSubstr("\nZRV_DRIVE_LOG=racelab-laps"), HasSubstr("\nZRV_AI_DRIVERS=off")));
    EXPECT_THAT(launcher.machine.opened, ElementsAre(root / "racelab-data"));
    EXPECT_TRUE(isFolder(root / "racelab-data"));
    EXPECT_THAT(launcher.text(), HasSubstr("zrvRaceLab.exe is not beside this program."));
    EXPECT_FALSE(enabled("racelab-open") || enabled("racelab-browser"));

    copyFile(testProgram("stand_in_game"), root / "zrvRaceLab.exe");
    writeStandInScript(root, {});
    {
        // Its log is made, and the program started, beside the frames.
        const ScopedFileGate slow = slowSteps({FileStep::Inspect, FileStep::CreateFolder}, 200ms, "logs");
        launcher.wait(PathLooks::kPeriod).settle().takeFileStepsInFrames();
        launcher.click("racelab-open");
        EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty());
    }
    EXPECT_EQ(launcher.widget("racelab-browser").label, "Open in browser (open)");
    EXPECT_THAT(launcher.text(), HasSubstr("Opening the Race Lab page in your browser..."));
    EXPECT_FALSE(enabled("racelab-open") || enabled("racelab-browser"));
    launcher->raceLabPage.program.raceLabChild.kill();
    openTab("Races").waitUntil([&] { return enabled("racelab-browser"); });
    EXPECT_THAT(launcher.text(), HasSubstr("The Race Lab page closed."));
}

}  // namespace
}  // namespace zrvtest
