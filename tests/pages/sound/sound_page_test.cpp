/*
 * Checks the Sound page: the engine bass level, the list of sound packs, the choice of a pack for
 * all cars or per car, and the Python jobs that make, extend, check and preview packs. Tests click
 * or set the launcher's state, let time pass on the driver, and then read the drawn texts, the
 * settings file, the map file cars.txt and the launch variables. Waiting half a second lets a
 * choice be saved, about three seconds brings the next look at the packs folder, and settle()
 * finishes work done beside the frames. Jobs run a program set through usePython, except in the
 * one test that needs a real Python.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "launch/launch_environment.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "platform/program_search.h"
#include "support/file_faults.h"
#include "support/sample/sample_install.h"
#include "support/sound_files.h"
#include "support/ui/ui_driver.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using namespace std::chrono_literals;

class SoundPage : public testing::Test {
protected:
    // Takes options so that a derived fixture can start the launcher in another mode. The features
    // are set before the page opens, so tests begin with a game program that has both bass and
    // packs.
    explicit SoundPage(LaunchOptions options = {}) : launcher{sampleInstall(), std::move(options)} {
        runner().tempFolder = launcher.install.path();
        launcher->programFeatures = {.ok = true, .engineBass = true, .soundPacks = true};
        launcher.open(Page::Sound);
    }

    SoundPackRunner& runner() const { return launcher->soundPage.runner; }
    // Reads the widget as last drawn, without drawing again. A test that changes state directly
    // has to call frame() first, or it sees the old state.
    bool enabled(std::string_view id) const { return launcher.widget(id).enabled; }
    // The packs are listed beside the frames, from the first frame of the tab on.
    UiDriver& openPacks() { return launcher.choose("sound-tabs", "Sound packs").settle(); }
    // Ends with another frame and a settle, because a finished job can change the packs folder and
    // the list is read again beside the frames.
    UiDriver& finishJob() {
        return launcher.waitUntil([&] { return !runner().soundPackJob.running; }).frame().settle();
    }

    void usePython(const Path& program) {
        // Marks the search as done, so the path given here stands. An empty path means that no
        // Python was found.
        runner().pythonLookedUp = true;
        runner().pythonPath = program;
    }

    // Returns the pack's folder.
    std::string addPack(const std::string& name, std::string_view load = "on") {
        // The layer names no sound file, and such a pack still counts as usable if its load is
        // "on". With "off" it has no on-throttle loop and is listed as one that cannot be used.
        putFile(packs / name / "pack.json", format(R"({"format": 1, "layers": [{"load": "%s"}]})", load));
        return pathToUtf8(packs / name);
    }

    // Gives just the text of a pack.json. The loop it names is not created, so the pack is broken
    // until the caller puts a proper file there.
    static std::string packWithLoop(const std::string& file) {
        return format(R"({"format": 1, "layers": [{"file": "%s", "rpm": 3000, "load": "on"}]})", file);
    }

    // Declared before the paths below because their initialisers read its install folder.
    UiDriver launcher;
    const Path packs = launcher.install / "sound-packs";
    const std::string samplePack = pathToUtf8(packs / "straight-six");
};

TEST_F(SoundPage, KeepsTheBassLevelAndTheTab) {
    // 7 lies beyond the highest level. The page must treat it as the highest, "high" at button 3,
    // rather than show no choice or pass the number on.
    launcher->settings.engineBass = static_cast<EngineBass>(7);
    EXPECT_THAT(launcher.frame().text(), HasSubstr("ZRV_ENGINE_BASS=high"));
    EXPECT_TRUE(launcher.widget("bass-3").selected);

    EXPECT_THAT(launcher.click("bass-1").wait(0.5).settingsFile(), HasSubstr("\nZRV_ENGINE_BASS=low"));
    // The restarted launcher must come back to the packs tab by itself; "pack-add" shows that it
    // did.
    openPacks().restart().open(Page::Sound);
    EXPECT_TRUE(launcher.has("pack-add"));
}

TEST_F(SoundPage, SaysWhatTheGameProgramLacks) {
    // Read successfully, with neither feature there: the bass buttons go away. While the features
    // are still unchecked, below, the buttons stay but are disabled.
    launcher->programFeatures = {.ok = true};
    launcher->featuresUnchecked = false;
    EXPECT_THAT(launcher.frame().text(), AllOf(HasSubstr("it has no engine bass"), Not(HasSubstr("ZRV_ENGINE_BASS="))));
    EXPECT_FALSE(launcher.has("bass-0"));

    launcher->featuresUnchecked = true;
    EXPECT_THAT(launcher.frame().text(), HasSubstr("Not built yet: this ZRV program has no engine bass"));
    EXPECT_FALSE(enabled("bass-0"));

    launcher->settings.soundPackMode = SoundPackMode::PerCar;
    // Differs from the one pack in the folder. "pack-all-use" is disabled for a pack that is
    // already the choice, so without this the buttons' state would not tell what the missing
    // feature does.
    launcher->settings.soundPackAll = "other";
    launcher->settings.soundPackCars = {{7, "other"}};
    EXPECT_THAT(openPacks().text(), HasSubstr("does not read ZRV_SOUND_PACK"));
    const auto ids = {"sound-mode-0", "pack-all-use", "pack-all-none"};
    for (const char* id : ids) EXPECT_FALSE(enabled(id)) << id;

    launcher->programFeatures = {};  // one that could not be read is taken to have everything
    launcher.frame();
    for (const char* id : ids) EXPECT_TRUE(enabled(id)) << id;
}

TEST_F(SoundPage, OffersOnlyAUsablePackToTheCars) {
    const std::string coasting = addPack("coasting", "off");
    openPacks().click("pack-" + coasting).click("sound-mode-1");
    EXPECT_THAT(launcher.text(),
                AllOf(HasSubstr("cannot be used: no on-throttle loop"), HasSubstr("ZRV_SOUND_PACK=off")));
    // A pack that cannot be used can still be checked, since the check is what tells its maker
    // what to mend.
    EXPECT_TRUE(enabled("pack-check"));
    EXPECT_FALSE(enabled("pack-preview"));
    EXPECT_FALSE(enabled("pack-all-use"));

    launcher.click("pack-" + samplePack).click("pack-all-use").wait(0.5);
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("\nZRV_SOUND_PACK=" + samplePack + "\r\n"));
    // The pack is now the choice for all cars, so there is nothing left to apply.
    EXPECT_FALSE(enabled("pack-all-use"));
    EXPECT_THAT(launcher.click("pack-all-none").wait(0.5).settingsFile(), HasSubstr("\nZRV_SOUND_PACK=off"));
}

TEST_F(SoundPage, ListsAPackWhoseLoopIsBrokenAsOneThatCannotBeUsed) {
    EXPECT_THAT(openPacks().text(), HasSubstr("Straight six\n2 on-throttle, 1 off-throttle loops, built-in pops"));
    const Path loop = packs / "straight-six" / "on_6000.wav";
    // One byte short is enough to make the loop count as cut.
    std::filesystem::resize_file(loop, inspectPath(loop).size - 1);  // as a copy that stopped short would leave it
    // 120 letters and the 12 of "_on_3000.wav" make a name of 132, too long for a row. The file is
    // there but empty, so the reason comes after the long name.
    const std::string longName = std::string(120, 'x') + "_on_3000.wav";
    const std::string broken = pathToUtf8(packs / "broken");
    putFile(packs / "broken" / "pack.json", packWithLoop(longName));
    putFile(packs / "broken" / longName, "");

    // Three seconds bring the next look at the folder, which finds both the shortened loop and the
    // new pack.
    launcher.wait(3).settle().click("pack-" + samplePack).click("sound-mode-1");
    EXPECT_THAT(launcher.text(), HasSubstr("Straight six\ncannot be used: on_6000.wav is cut short"));
    for (const char* id : {"pack-preview", "pack-all-use"}) EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled("pack-check"));
    EXPECT_THAT(launcher.click("pack-" + broken).text(), HasSubstr("cannot be used: xxxx"));
    EXPECT_THAT(launcher.text(), HasSubstr("_on_3000.wav is empty")) << "what is wrong shows, however long the name";
}

TEST_F(SoundPage, PerCarChoicesReachTheMapFileAndTheGame) {
    const std::string other = addPack("V12");
    openPacks().click("sound-mode-2");
    const std::uint32_t first = launcher->garageView.cars.at(0).carId;
    const std::uint32_t last = launcher->garageView.cars.back().carId;
    // The sample pack is selected when the tab opens, so the first car gets that one. The other
    // pack is then selected and set for all cars, and further down for the last car.
    launcher.click(format("car-use-%u", first)).click("pack-" + other).click("pack-all-use");
    // The last car's row is below the visible part of the list and cannot be clicked before it is
    // scrolled into view.
    launcher.wheel(ui::centreOf(launcher.widget(format("car-use-%u", first)).rect), -20).frame();
    launcher.click(format("car-use-%u", last)).wait(0.5).settle();

    const Path map = packs / "cars.txt";
    // The map has a line for each car with its own pack, as car id and folder, and closes with the
    // "all" line. Lines end in CR LF.
    EXPECT_THAT(textOf(map), EndsWith(format("\n%u %s\r\n%u %s\r\nall %s\r\n", first, samplePack, last, other, other)));
    const LaunchSpec game = buildLaunchSpec(launcher->install, launcher->settings, launcher->programFeatures, {});
    EXPECT_THAT(game.variables, Contains(testing::Pair("ZRV_SOUND_PACK_MAP", pathToUtf8(map))));

    launcher.restart().open(Page::Sound).click(format("car-clear-%u", first)).wait(0.5).settle();
    // "car." ends the text at the head of the file, so matching from there proves that the first
    // car's line is gone and not merely moved. The restart before it shows that the cleared choice
    // had been saved.
    EXPECT_THAT(textOf(map), EndsWith(format("car.\r\n%u %s\r\nall %s\r\n", last, other, other)));

    {
        const auto fault = failSteps({FileStep::Write}, "cars.txt");
        launcher.click("pack-all-none").wait(0.5).settle();
        EXPECT_THAT(launcher->statusText, HasSubstr("Could not write the sound pack list: "));
    }
    // The fault ended with the block above. A later write that succeeds must take the old error
    // out of the status line.
    EXPECT_EQ(launcher.click("pack-all-use").wait(0.5).settle()->statusText, "");
}

TEST_F(SoundPage, APackThatBrokeAfterItWasChosenIsNamedEverywhereAndNotPassed) {
    const Path loop = packs / "straight-six" / "on_2000.wav";
    const std::string wav = textOf(loop);
    openPacks().click("pack-" + samplePack).click("sound-mode-1").wait(0.5);
    // The pack the game would be given if started now. "<absent>" keeps a variable that is missing
    // apart from one that is set to "off".
    const auto passed = [&] {
        const LaunchSpec game = launcher->playLaunchSpec();
        const auto pack = std::ranges::find(game.variables, "ZRV_SOUND_PACK", &Variables::value_type::first);
        return pack != game.variables.end() ? pack->second : "<absent>";
    };
    EXPECT_EQ(passed(), samplePack);

    // Emptied after the pack was chosen and passed, so the launcher has to notice a fault in a
    // pack it has already accepted.
    putFile(loop, "");
    const std::string sentence =
        "The sound pack Straight six cannot be used (on_2000.wav is empty): ZRV gets its own engines.";
    EXPECT_THAT(launcher.wait(3).settle().text(), AllOf(HasSubstr("ZRV_SOUND_PACK=off"), HasSubstr(sentence)));
    EXPECT_THAT(
        launcher.open(Page::Play).text(),
        AllOf(HasSubstr(sentence), HasSubstr("\nSound pack Straight six cannot be used: on_2000.wav is empty\n")))
        << "the Sound row fits the reason";
    EXPECT_EQ(passed(), "off");
    // Saving while the pack is broken must not lose the choice: the settings keep the folder
    // although the game is given "off".
    launcher->saveSettings();
    EXPECT_THAT(launcher.settingsFile(), AllOf(HasSubstr("\nZRV_SOUND_PACK=" + samplePack + "\r\n"),
                                               HasSubstr("\nZRVL_SOUND_ALL=" + samplePack + "\r\n")))
        << "the choice is kept";

    // Per car, the map leaves out the cars whose pack cannot be used, and they play as every other car.
    const std::string other = addPack("V12");
    const std::uint32_t car = launcher->garageView.cars.at(0).carId;
    launcher->settings.soundPackMode = SoundPackMode::PerCar;
    launcher->settings.soundPackAll = other;
    launcher->settings.soundPackCars = {{car, samplePack}};
    launcher->saveSettings();
    // The car's own choice is the broken pack, so it gets no line and falls under "all", which
    // names the other pack.
    EXPECT_THAT(textOf(packs / "cars.txt"), EndsWith("car.\r\nall " + other + "\r\n"));
    EXPECT_THAT(launcher.open(Page::Sound).text(),
                HasSubstr("The sound pack Straight six cannot be used (on_2000.wav is empty): Play leaves it out."));

    putFile(loop, wav);
    // No time passes between mending the loop and saving, so the save itself has to look at the
    // pack again instead of using what the last look found.
    launcher->saveSettings();
    EXPECT_THAT(textOf(packs / "cars.txt"), EndsWith(format("car.\r\n%u %s\r\nall %s\r\n", car, samplePack, other)));
    EXPECT_THAT(launcher.wait(3).open(Page::Play).text(),
                AllOf(Not(HasSubstr("cannot be used")), HasSubstr("sound packs for 1 car")));
}

// A name may be as long as a folder's: where even the fewest words do not fit, the name is cut, not the reason.
TEST_F(SoundPage, PlaysSoundRowCutsALongPackNameBeforeTheReason) {
    const std::string name = "Maple Park hill climb, taken on a windy Sunday late in the autum";
    ASSERT_EQ(name.size(), 64U);
    // The loop named here is never written, which makes the pack one with a missing file.
    putFile(packs / name / "pack.json", packWithLoop("off_4000.wav"));
    launcher->settings.soundPackMode = SoundPackMode::EveryCar;
    launcher->settings.soundPackAll = pathToUtf8(packs / name);
    launcher->refreshUnusableSoundPacks(true);
    launcher.open(Page::Play);
    for (const auto& [width, height] : {std::pair{1280, 800}, {960, 600}}) {
        SCOPED_TRACE(width);
        launcher.resize(width, height).frame();
        const Rectangle row = launcher.widget("sum-Sound").rect;
        const std::vector<ui::DrawnText>& texts = launcher->ui.record.texts;
        // The same sentence may be drawn elsewhere on the page, so the text must also begin inside
        // the Sound row.
        const auto value = std::ranges::find_if(texts, [&](const ui::DrawnText& text) {
            return text.text.ends_with(": off_4000.wav is missing") && ui::contains(row, {text.rect.x, text.rect.y});
        });
        ASSERT_NE(value, texts.end()) << launcher.text();
        // The beginning of the name and the whole reason have to survive, with the dots between
        // them marking the cut.
        EXPECT_THAT(value->text, AllOf(StartsWith("Maple Park"), HasSubstr("...: off_4000.wav")));
        EXPECT_LE(ui::rightOf(value->rect), ui::rightOf(row));
    }
}

// Such a folder cannot be named in the settings file, one setting a line: written there with the break made a space, it
// would name another folder.
TEST_F(SoundPage, APackFolderWithALineBreakIsShownOnOneLineAndNeverWrittenOrPassed) {
    if (kOnWindows) GTEST_SKIP() << "Windows keeps line breaks out of names";
    const std::string pack = addPack("two\nlines");
    // The folder that the path would name if its break became a space. Because it exists, a choice
    // written wrongly would quietly point to a real pack.
    addPack("two lines");
    const std::uint32_t car = launcher->garageView.cars.at(0).carId;
    launcher->settings.soundPackMode = SoundPackMode::EveryCar;
    launcher->settings.soundPackAll = pack;
    launcher->settings.soundPackCars = {{car, pack}};

    openPacks().frame();
    const std::vector<ui::DrawnText>& texts = launcher->ui.record.texts;
    // The break is drawn as a pilcrow sign, which keeps the name on one line and still shows that
    // something stands there.
    const auto name = std::ranges::find(texts, "two\u00B6lines", &ui::DrawnText::text);
    ASSERT_NE(name, texts.end()) << launcher.text();
    const auto reason = std::ranges::find_if(texts, [](const ui::DrawnText& text) {
        return text.text.starts_with("cannot be used: its folder's path has a line break");
    });
    ASSERT_NE(reason, texts.end());
    // y grows downwards, so the name's lower edge must not pass the reason's upper edge.
    EXPECT_LE(ui::bottomOf(name->rect), reason->rect.y) << "the name is drawn over its reason";

    launcher->saveSettings();
    // Unlike a pack with a broken loop, whose folder stays in the settings, this choice is left
    // empty, because the file has no way to name it.
    EXPECT_THAT(launcher.settingsFile(),
                AllOf(HasSubstr("\nZRV_SOUND_PACK=off\r\n"), HasSubstr("\nZRVL_SOUND_ALL=\r\n"),
                      HasSubstr("\nZRVL_SOUND_CARS=\r\n"), Not(HasSubstr("two lines"))));
    const LaunchSpec game = launcher->playLaunchSpec();
    EXPECT_THAT(game.variables, Contains(std::pair<const std::string, std::string>("ZRV_SOUND_PACK", "off")));
}

TEST_F(SoundPage, NamesTheCardOnWhichNoGarageWasFound) {
    launcher->settings.garageCard = 2;
    EXPECT_THAT(openPacks().click("sound-mode-2").text(), HasSubstr("memory card slot 2's save: none found."));
}

// The list has room for two rows at 1280 x 800; the window's logical height stays 800 at 1920 x 1080 too.
TEST_F(SoundPage, ScrollsToEveryPackAndShowsTheOneChosen) {
    usePython(standInPython(packs, 0));
    // With the sample pack these make twelve. The order ignores case: compared by bytes, the "S"
    // of "Straight six" would come before the "p" of "pack 01".
    for (int number = 1; number <= 11; ++number) addPack(format("pack %02d", number));
    for (const auto& [width, height] : {std::pair{1280, 800}, {1920, 1080}}) {
        SCOPED_TRACE(width);
        launcher.resize(width, height);
        // Puts the list at its top for both sizes, whatever the round before left. Rows out of
        // view are not drawn, so has() tells which part of the list is showing.
        openPacks()->ui.setScroll("sound-packs", 0);
        const std::string first = "pack-" + pathToUtf8(packs / "pack 01");
        const std::string twelfth = "pack-" + samplePack;  // "Straight six" comes after "pack 11"
        EXPECT_THAT(launcher.frame().text(), Not(HasSubstr("more")));
        EXPECT_TRUE(launcher.has("sound-packs#bar"));
        EXPECT_FALSE(launcher.has(twelfth));

        launcher.wheel(ui::centreOf(launcher.widget(first).rect), -30);
        const ui::DrawnWidget row = launcher.widget(twelfth);
        const Rectangle list = launcher->ui.scrollStates.at("sound-packs").view;
        // Tests the upper and the lower left corner, since a row cut off at the bottom edge would
        // still have its top in view.
        EXPECT_TRUE(ui::contains(list, {row.rect.x, row.rect.y}) &&
                    ui::contains(list, {row.rect.x, ui::bottomOf(row.rect)}))
            << "the whole row can be seen";
        launcher.clickAt(ui::centreOf(row.rect)).frame();
        EXPECT_TRUE(launcher.widget(twelfth).selected);
        launcher.click("pack-check");
        finishJob();
        // The program receives the folder of the row that was clicked, which proves that the click
        // hit the right pack in a scrolled list.
        EXPECT_THAT(standInPythonArguments(packs), Contains(samplePack));

        const Rectangle bar = launcher.widget("sound-packs#bar").rect;
        // Drags to 50 above the top of the list, past the end of the bar's way, and the list must
        // stop at its first row.
        launcher.drag(ui::centreOf(bar), {ui::centreOf(bar).x, list.y - 50}).frame();
        EXPECT_TRUE(launcher.has(first));
        EXPECT_FALSE(launcher.has(twelfth));
    }

    // A pack just made is selected, and comes into view.
    const Path recordings = launcher.install / "Zonda sounds";
    putFile(recordings / "on_3000.wav", engineWav(3000, 3000, 0.2));
    // The answer for the folder dialog that "pack-add" opens.
    launcher.machine.dialogAnswers = {recordings};
    putFile(packs / kStandInPackFile, R"({"format": 1, "layers": [{"load": "on"}]})");
    launcher.click("pack-add");
    // Read from the job's request rather than built here, so the test does not depend on how the
    // new folder is named.
    const std::string made = runner().soundPackJob.request.folder;
    finishJob().frame();
    EXPECT_EQ(launcher->soundPage.library.selectedSoundPack, made);
    const Rectangle list = launcher->ui.scrollStates.at("sound-packs").view;
    EXPECT_TRUE(ui::contains(list, ui::centreOf(launcher.widget("pack-" + made).rect)));
    EXPECT_TRUE(launcher.widget("pack-" + made).selected);
}

TEST_F(SoundPage, NoticesWhenAllPacksAreGone) {
    openPacks();
    std::filesystem::remove_all(packs);
    // Just past the three seconds between looks at the folder.
    EXPECT_THAT(launcher.wait(3.1).settle().text(), AllOf(HasSubstr("No packs yet."), HasSubstr("makes a new pack")));
    EXPECT_FALSE(enabled("pack-check"));
    // The folder no longer exists, so the button has to make it before opening it.
    launcher.click("pack-folder");
    EXPECT_TRUE(isFolder(packs));
    EXPECT_THAT(launcher.machine.opened, testing::ElementsAre(packs));
}

// A share that answers slowly: the packs are listed and read beside the frames, and come in as they are.
TEST_F(SoundPage, ListsThePacksWithoutAFrameWaitingForTheFolder) {
    openPacks();
    {
        const ScopedFileGate slow =
            slowSteps({FileStep::Read, FileStep::List, FileStep::Inspect}, 200ms, "sound-packs");
        addPack("coasting", "off");
        // Drops the steps recorded so far, so that the check below covers just the frames that
        // follow.
        launcher.takeFileStepsInFrames();
        // 8 steps of half a second make 4 seconds, enough for a look at the folder to come due
        // while the disk is slow.
        for (int step = 0; step < 8; ++step) launcher.wait(0.5);
        EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty());
    }
    EXPECT_THAT(launcher.settle().text(), AllOf(HasSubstr("Straight six\n2 on-throttle, 1 off-throttle loops"),
                                                HasSubstr("coasting\ncannot be used: no on-throttle loop")));
}

TEST_F(SoundPage, TellsOfAMissingPython) {
    usePython({});
    EXPECT_THAT(openPacks().text(), HasSubstr("Python is not installed: Add sounds"));
    EXPECT_THAT(launcher.click("pack-check").text(), HasSubstr("Packs you already have still work: ZRV reads"));
}

// The log's texts: those below the pack buttons and within the column they span, each checked to end inside it.
std::string logText(const UiDriver& launcher) {
    const Rectangle left = launcher.widget("pack-check").rect;
    const float right = ui::rightOf(launcher.widget("pack-folder").rect);
    std::string shown;
    for (const ui::DrawnText& drawn : launcher->ui.record.texts) {
        // Goes by the upper left corner, so a text that begins in the column and runs out of it is
        // kept and then fails the check below. Half a pixel is allowed for rounding.
        if (drawn.rect.y < ui::bottomOf(left) || drawn.rect.x < left.x || drawn.rect.x >= right) continue;
        EXPECT_LE(ui::rightOf(drawn.rect), right + 0.5f) << drawn.text;
        shown += drawn.text + "\n";
    }
    return shown;
}

// Rows of a line broken between words have lost the spaces there.
std::string withoutSpaces(std::string text) {
    // Has to be applied to the expected line as well as to the drawn text, or the two cannot
    // match.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

TEST_F(SoundPage, ALongReportScrollsAndItsLongLinesWrap) {
    // The long line comes first and eight notes follow, 9 lines in all, so it is just within those
    // kept and can be reached by scrolling up.
    std::string longLine = "  PROBLEM:";
    for (int number = 1; number <= 10; ++number) longLine += format(" loop %d does not end where it began,", number);
    std::vector<std::string> lines{longLine};  // the script's last 9 lines are kept
    for (int number = 1; number <= 8; ++number) lines.push_back(format("  note %d", number));
    usePython(standInPython(packs, 1, join(lines, "\n")));
    openPacks().click("pack-check");
    finishJob();

    // Draws a frame and looks for a text with this beginning whose upper and lower left corners
    // both lie in the log's view. A row that is cut at an edge does not count.
    const auto wholeInView = [&](std::string_view start) {
        const Rectangle log = launcher.frame()->ui.scrollStates.at("sound-pack-log").view;
        return std::ranges::any_of(launcher->ui.record.texts, [&](const ui::DrawnText& text) {
            return text.text.starts_with(start) && ui::contains(log, {text.rect.x, text.rect.y}) &&
                   ui::contains(log, {text.rect.x, ui::bottomOf(text.rect)});
        });
    };
    EXPECT_TRUE(wholeInView("  note 8")) << "the end of a report, where its outcome is, shows first";
    EXPECT_FALSE(wholeInView("  PROBLEM:"));
    launcher.wheel(ui::centreOf(launcher->ui.scrollStates.at("sound-pack-log").view), 30);
    EXPECT_TRUE(wholeInView("  PROBLEM:"));
    EXPECT_THAT(withoutSpaces(logText(launcher.frame())), HasSubstr(withoutSpaces(longLine))) << "wrapped, not cut";

    // The next report is shown from where it stands; this job runs until its time runs out.
    usePython(standInPython(packs, kPythonHangs));
    launcher.click("pack-check");
    EXPECT_TRUE(wholeInView("Working..."));
    // One second past the limit of two minutes, on the driver's clock, so the test does not really
    // wait.
    launcher.clock.advance(121);
    EXPECT_THAT(launcher.frame().text(), HasSubstr("Python took more than two minutes"));
}

TEST_F(SoundPage, ShowsEveryMessageOfTheLogWholeWithinTheCard) {
    const auto expectWhole = [&] {
        // Without this an empty log would pass, as the loop below would have nothing to compare.
        ASSERT_FALSE(runner().soundPackLog.lines.empty());
        const std::string shown = withoutSpaces(logText(launcher.frame()));
        for (const std::string& line : runner().soundPackLog.lines) EXPECT_THAT(shown, HasSubstr(withoutSpaces(line)));
    };
    const Path folder = launcher.install / "recordings of the red car" / std::string(90, 'x');
    createFolders(folder);
    launcher.machine.dialogAnswers = {folder};
    openPacks().click("pack-add");  // a folder without sound files, and a path wider than the card
    expectWhole();

    usePython({});
    launcher.click("pack-check");
    expectWhole();
}

TEST_F(SoundPage, KeepsTheLastLinesOfALongLogInView) {
    std::string output;
    for (int line = 1; line <= 9; ++line) {
        // Twelve times "a long word" makes each of the 9 lines wrap, so together they need more
        // rows than the log can show. The view must stand at the end, with the early lines out of
        // sight.
        output += format("  line %d: %s\n", line, join(std::vector<std::string>(12, "a long word"), " "));
    }
    output += "take 2.wav: recording is too short to loop\n";
    usePython(standInPython(packs, 1, output));
    openPacks().click("pack-check");
    const std::string shown = logText(finishJob());
    EXPECT_THAT(shown, HasSubstr("take 2.wav: recording is too short to loop\n"));
    EXPECT_THAT(shown, Not(HasSubstr("line 2:")));
    EXPECT_THAT(shown, HasSubstr("  line 9: a long word"));
}

TEST_F(SoundPage, LocksItsActionsWhileAJobRunsAndStopsItAtTheLimit) {
    usePython(standInPython(packs, kPythonHangs));
    // No dialog answers were given, so the file dialog ends without a choice and no job may start.
    openPacks().click("pack-sweep");
    EXPECT_FALSE(runner().soundPackJob.running) << "the dialog was cancelled";

    EXPECT_THAT(launcher.click("pack-check").text(), HasSubstr("Checked Straight six  (working)\nWorking..."));
    for (const char* id : {"pack-add", "pack-sweep", "pack-sweep-cyl", "pack-check", "pack-preview"}) {
        EXPECT_FALSE(enabled(id)) << id;
    }
    // Past the limit the job is stopped, and the buttons it had locked must come free again.
    launcher.clock.advance(121);
    EXPECT_THAT(launcher.frame().text(),
                HasSubstr("Check of Straight six (stopped)\nPython took more than two minutes"));
    EXPECT_TRUE(enabled("pack-add"));
}

TEST_F(SoundPage, MakesGrowsAndPreviewsAPackWithTheRealPython) {
    if (findOnPath().empty()) GTEST_SKIP() << "no Python on the PATH, as under Wine";
    // A name that begins with a dash could be taken for an option on a command line, and the space
    // could split it. The sweep's file name adds a letter outside ASCII.
    const Path sounds = launcher.install / "-my V6";
    putFile(sounds / "on_3000.wav", engineWav(3000, 3000, 0.6));
    const Path coast = putFile(launcher.install / "coast ö.wav", engineWav(5000, 4000, 3));
    // Used in the order of the dialogs: the folder for "pack-add", then the recording for
    // "pack-sweep".
    launcher.machine.dialogAnswers = {sounds, coast};

    openPacks().click("pack-add");
    EXPECT_THAT(finishJob().text(),
                AllOf(HasSubstr("-my V6\n1 on-throttle, 0 off-throttle loops"), HasSubstr("\n  OK")));
    EXPECT_THAT(runner().soundPackLog.lines, Contains("Wrote " + pathToUtf8(packs / "-my V6" / "pack.json")));

    // The new pack is still selected, so the sweep adds to it: the count goes from 1 on-throttle
    // and 0 off-throttle loops to 1 and 1.
    launcher.choose("pack-sweep-load", "Off throttle").click("pack-sweep");
    EXPECT_THAT(finishJob().text(), HasSubstr("-my V6\n1 on-throttle, 1 off-throttle loops"));

    launcher.click("pack-preview");
    EXPECT_THAT(finishJob().text(), HasSubstr("Playing the 12-second test drive."));
    // 44 bytes are the header of a plain PCM WAV file. With 2 * 557,920 = 1,115,840 bytes of sound
    // that makes 1,115,884, so a preview that was cut short would be noticed.
    EXPECT_EQ(inspectPath(launcher.machine.playing).size, 44 + 2 * 557920);
    launcher.click("pack-stop");
    EXPECT_TRUE(launcher.machine.playing.empty());

    // A loop is taken out of the sample pack so that the check has one problem to report, and the
    // log must then count as an error.
    std::filesystem::remove(packs / "straight-six" / "on_2000.wav");
    launcher.click("pack-" + samplePack).click("pack-check");
    EXPECT_THAT(finishJob().text(), AllOf(HasSubstr("PROBLEM: missing file on_2000.wav"), HasSubstr("1 problem(s)")));
    EXPECT_TRUE(runner().soundPackLog.isError);
}

class SoundPageDemo : public SoundPage {
protected:
    // The base fixture does the rest, so these tests also begin on the Sound page with both
    // features present.
    SoundPageDemo() : SoundPage{{.demo = true}} {}
};

TEST_F(SoundPageDemo, ShowsSamplesAndStartsNothing) {
    EXPECT_THAT(openPacks().text(), AllOf(HasSubstr("Python 3 found"), HasSubstr("Checked starter-v6"),
                                          HasSubstr("6 on-throttle, 4 off-throttle loops, 3 pops")));
    for (const char* id : {"pack-add", "pack-sweep", "pack-check", "pack-preview", "pack-folder"}) {
        EXPECT_FALSE(enabled(id)) << id;
    }
    // The page says that Python was found, yet no search was made: in a demo the line is a sample,
    // like the packs and the report.
    EXPECT_FALSE(runner().pythonLookedUp);
}

}  // namespace
}  // namespace zrvtest
