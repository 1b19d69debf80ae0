#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "launch/launch_environment.h"
#include "pages/play/play_fixture.h"
#include "platform/file_changes.h"
#include "platform/path_looks.h"
#include "support/file_faults.h"
#include "support/pe_builder.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace testing;
using ui::ThemeSlot;
using namespace std::chrono_literals;

using Play = PlayFixture;

TEST_F(Play, StartsTheGameStopsItAndRemembersTheSession) {
    const StandInRecord game = play();
    EXPECT_THAT(game.arguments, IsEmpty());
    EXPECT_EQ(game.variable("ZRV_DISC_IMAGE"), pathToUtf8(in("disc/game.iso")));
    // Built afresh from the launcher's present state, so the test compares the game's environment
    // with the launch rules themselves and not with a list that would have to be kept up to date
    // here.
    const LaunchSpec spec = buildLaunchSpec(app().install, app().settings, app().programFeatures, app().monitors);
    EXPECT_THAT(game.environment, IsSupersetOf(spec.environmentBlock({})));
    // The settings file also holds the launcher's own ZRVL_ entries, such as ZRVL_LAST_MINUTES
    // below. They must not reach the game.
    EXPECT_THAT(game.environment, Each(Not(StartsWith("ZRVL_"))));
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("game.iso"));
    expectStatus(StartsWith("ZRV started. Closing its window"), ThemeSlot::Ok);
    EXPECT_THAT(launcher.text(), HasSubstr("started just now"));
    EXPECT_FALSE(launcher.widget("browse-disc").enabled);

    // 170 seconds are 2 minutes 50, and the text says 2: minutes are rounded down, here and in the
    // saved session.
    EXPECT_THAT(launcher.wait(170).text(), HasSubstr("for 2 min"));
    launcher.click("stop");
    awaitGameEnd();
    expectStatus("ZRV closed normally.", ThemeSlot::Ok);
    // The half second gives the changed settings time to be saved. The restart after it shows that
    // the session comes back from the file and not from memory.
    EXPECT_THAT(launcher.wait(0.5).settingsFile(), HasSubstr("ZRVL_LAST_MINUTES=2"));
    EXPECT_THAT(launcher.restart().text(), HasSubstr("Closed normally · 2 min"));
}

// The game reads the settings file as it starts, so Play saves it first: beside the frames, as every save, since a
// file on a slow disk or one that another program holds would stop the window meanwhile.
TEST_F(Play, SavesTheSettingsBesideTheFramesBeforeTheGameStarts) {
    using namespace std::chrono_literals;
    // No wait follows this change, so it is still unsaved when Play is pressed, and the start has
    // to bring the save with it.
    app().settings.vibration = false;
    app().markSettingsChanged();
    const ScopedFileGate slow = slowSteps({FileStep::Inspect, FileStep::Read}, 500ms, "zrv-start.env");
    // The result is dropped: this call clears what was noted so far, so that the check below sees
    // just the steps from the press on.
    launcher.takeFileStepsInFrames();
    const StandInRecord game = play();
    // No frame takes one of the file's slow steps.
    EXPECT_THAT(launcher.takeFileStepsInFrames(), Each(Not(HasSubstr("zrv-start.env"))));
    EXPECT_EQ(game.variable("HVR_VIBRATION"), "0");
    EXPECT_THAT(textOf(in("zrv-start.env")), HasSubstr("HVR_VIBRATION=0"));
    expectStatus(StartsWith("ZRV started."), ThemeSlot::Ok);
}

// An edit of the settings file in an editor is taken once it has been left alone for a few seconds. Play pressed
// meanwhile waits for it, and starts the game with the edit in the file: the save that waits has not failed.
TEST_F(Play, APressJustAfterAnEditByHandWaitsForItAndStartsTheGameWithIt) {
    // Times in seconds between the edit and the press. The first three fall while the edit is
    // still settling; by 3.0 it may have been taken already, which is why the waiting message is
    // required below 2.5 alone.
    for (const double pressedAfter : {0.2, 1.0, 2.0, 3.0}) {
        SCOPED_TRACE(pressedAfter);
        // Hides the fixture's launcher on purpose: each round needs a fresh install and no
        // leftover from the round before.
        UiDriver launcher{smallInstall()};
        App& app = launcher.app();
        const Path file = app.install.settingsPath;
        app.markSettingsChanged();
        // The first save must be on disk before the edit, since the edit replaces the line
        // HVR_VIBRATION=1 in it.
        launcher.wait(0.5).settle();
        ASSERT_THAT(textOf(file), HasSubstr("HVR_VIBRATION=1"));

        // As `sed -i` writes it: a new file renamed over the old one.
        const Path sibling = Path(file) += ".sed";
        // The sibling lies in the same folder, so the rename swaps the whole file in one step and
        // the launcher cannot read a half-written edit.
        putFile(sibling, replaceAll(textOf(file), "HVR_VIBRATION=1", "HVR_VIBRATION=0"));
        std::filesystem::rename(sibling, file);
        for (double waited = 0; waited < pressedAfter; waited += 0.1) launcher.settle().wait(0.1);
        launcher.clickAt(ui::centreOf(launcher.widget("play").rect));

        // The waiting message may be gone again by the end, so each change of the status is
        // collected on the way. The loop gives up after 600 rounds of 0.05, or 30 seconds, and the
        // assert then prints what was told.
        std::vector<std::string> told;
        for (int frame = 0; frame < 600 && app.launch.playStep != PlayStep::None; ++frame) {
            launcher.settle().wait(0.05);
            if (told.empty() || told.back() != app.statusText) told.push_back(app.statusText);
        }
        ASSERT_EQ(app.launch.playStep, PlayStep::None) << join(told, "\n");
        EXPECT_THAT(told, Each(Not(HasSubstr("not started")))) << join(told, "\n");
        if (pressedAfter < 2.5) {
            EXPECT_THAT(told, Contains("Waiting for your edit of zrv-start.env to settle..."));
        }
        ASSERT_TRUE(app.gameRunning) << app.statusText;
        const StandInRecord game = takeStandInRecord(launcher.install.path());
        EXPECT_EQ(game.variable("HVR_VIBRATION"), "0");
        EXPECT_THAT(textOf(file), HasSubstr("HVR_VIBRATION=0"));
        EXPECT_THAT(app.statusText, StartsWith("ZRV started."));
        // The fixture's destructor ends the game of its own launcher, not of this local one, so
        // this game is ended here before the round closes.
        app.game.kill();
        launcher.waitUntil([&] { return !app.gameRunning; });
    }

    // A file that another program goes on writing is waited for only so long.
    const Path file = app().install.settingsPath;
    app().markSettingsChanged();
    launcher.wait(0.5).settle();
    // The text grows with each write, so the file really changes. A write at every tenth step of
    // 0.05 comes twice a second, which keeps the file from being left alone long enough to settle;
    // the press must then give up by itself within the 400 steps.
    std::string written = textOf(file);
    putFile(file, written += "# still writing\r\n");
    launcher.clickAt(ui::centreOf(launcher.widget("play").rect));
    for (int step = 1; step < 400 && app().launch.playStep != PlayStep::None; ++step) {
        if (step % 10 == 0) putFile(file, written += "# still writing\r\n");
        launcher.settle().wait(0.05);
    }
    EXPECT_EQ(app().launch.playStep, PlayStep::None);
    EXPECT_FALSE(app().gameRunning);
    expectStatus(StartsWith("ZRV was not started: zrv-start.env is still being changed outside the launcher"),
                 ThemeSlot::Error);
}

// What a press of Play brought about, and the file steps that the frames took meanwhile.
struct Pressed {
    std::vector<std::string> fileStepsInFrames;
    std::string status;
    std::optional<std::string> pack;
    std::optional<std::string> map;
    std::string mapFile;  // once the work that a hold put off has been done
};

using Seam = std::function<void(const std::function<void()>& work)>;

// A press looks at the game program, reads the chosen sound packs, writes their map for the game and starts it: on a
// share that answers slowly, or while another program holds the files, no frame waits for any of that, and the game
// gets what it gets without them.
TEST_F(Play, APressWaitsForNoFileInAFrame) {
    const auto press = [](const Seam& seam) {
        UiDriver launcher{smallInstall()};
        App& app = launcher.app();
        const Path packs = app.soundPacksFolder();
        // Two packs: v8 has a pack.json, while broken is an empty folder that is chosen for car 7.
        // The map written for the game must name the first and leave out the second.
        putFile(packs / "v8" / "pack.json", R"({"format": 1, "layers": [{"load": "on"}]})");
        createFolders(packs / "broken");
        app.programFeatures.soundPacks = true;
        app.settings.soundPackMode = SoundPackMode::PerCar;
        app.settings.soundPackAll = pathToUtf8(packs / "v8");
        app.settings.soundPackCars = {{7, pathToUtf8(packs / "broken")}};
        app.markSettingsChanged();
        launcher.wait(0.5).settle();
        // A second change after the first save has settled, so the press also has settings to
        // write while the files are slow or held.
        app.settings.vibration = false;
        app.markSettingsChanged();
        writeStandInScript(launcher.install.path(), {});

        Pressed pressed;
        // The seam surrounds the press alone. Its gate is gone once this returns, so the
        // preparations above and the late work below run at normal speed.
        seam([&] {
            launcher.takeFileStepsInFrames();
            launcher.click("play");
            pressed.fileStepsInFrames = launcher.takeFileStepsInFrames();
            pressed.status = app.statusText;
        });
        // Each install has a folder of its own.
        const auto inAnyInstall = [root = pathToUtf8(launcher.install.path())](std::optional<std::string> text) {
            // A variable that the game did not get stays empty, which keeps "not set" apart from
            // "set to an empty text" in the comparison.
            return text ? std::optional{replaceAll(*text, root, "<root>")} : text;
        };
        const StandInRecord game = takeStandInRecord(launcher.install.path());
        pressed.pack = inAnyInstall(game.variable("ZRV_SOUND_PACK"));
        pressed.map = inAnyInstall(game.variable("ZRV_SOUND_PACK_MAP"));
        app.game.kill();
        launcher.waitUntil([&] { return !app.gameRunning; });
        // A map file that could not be written during the hold is written later. Two rounds of 3.5
        // seconds leave time for that before the file is read.
        for (int retry = 0; retry < 2; ++retry) launcher.wait(3.5).settle();
        pressed.mapFile = *inAnyInstall(textOf(packs / "cars.txt"));
        EXPECT_THAT(launcher.settingsFile(), HasSubstr("HVR_VIBRATION=0"));
        return pressed;
    };
    // The measure for the rest: the same press with no gate at all. It is checked for itself
    // first, since two equally wrong results would otherwise agree.
    const Pressed plain = press([](const std::function<void()>& work) { work(); });
    EXPECT_THAT(plain.status, StartsWith("ZRV started."));
    EXPECT_THAT(plain.mapFile, AllOf(HasSubstr("v8"), Not(HasSubstr("broken"))));

    // "slowed" delays the three kinds of step on whatever file they touch, while "held" blocks
    // just cars.txt. In both cases the game must get the same variables as in the plain press, and
    // the map must end up the same.
    const std::pair<const char*, Seam> seams[] = {
        {"slowed",
         [](const std::function<void()>& work) {
             const ScopedFileGate slow = slowSteps({FileStep::Read, FileStep::List, FileStep::Inspect}, 200ms);
             work();
         }},
        {"held",
         [](const std::function<void()>& work) {
             const ScopedFileGate held = holdFiles(5000ms, "cars.txt");
             work();
         }},
    };
    for (const auto& [what, seam] : seams) {
        SCOPED_TRACE(what);
        const Pressed seen = press(seam);
        EXPECT_THAT(seen.fileStepsInFrames, testing::IsEmpty());
        EXPECT_EQ(seen.status, plain.status);
        EXPECT_EQ(seen.pack, plain.pack);
        EXPECT_EQ(seen.map, plain.map);
        EXPECT_EQ(seen.mapFile, plain.mapFile);
    }
}

TEST_F(Play, ASecondStopEndsAGameThatWillNotClose) {
    play({.ignoresClose = true});
    launcher.click("stop");
    expectStatus("Asked ZRV to close (the PS2 power button)...", ThemeSlot::TextSecondary);
    EXPECT_EQ(launcher.widget("stop").label, "Force stop");
    // The second stop reports at once that the game was stopped. When the end has been noticed,
    // that text gives way to the exit code, so the two are checked one after the other.
    app().stopGame();
    expectStatus("ZRV was stopped.", ThemeSlot::Warning);
    awaitGameEnd();
    expectStatus("ZRV ended with exit code 1: see the log.", ThemeSlot::Warning);
}

TEST_F(Play, ACrashIsReportedWithItsCodeAndTheCardsAreReadAgain) {
    // As a signed int the Windows code is -1073741819, and the status prints it with %d. Elsewhere
    // an exit code has eight bits, and 139 fits in them.
    const int crash = kOnWindows ? static_cast<int>(0xC0000005) : 139;
    // Written after the launcher has started, so the save can show up below only if the cards are
    // read again.
    putFile(in("game/mc0/BAKVRA-40215GAMEDATA/GAMEDATA"), "saved just before");
    play({.exitCode = crash, .endsAtOnce = true});
    awaitGameEnd();
    expectStatus(format("ZRV ended with exit code %d: see the log.", crash), ThemeSlot::Warning);
    EXPECT_THAT(launcher.text(),
                AllOf(HasSubstr(format("Ended with code %d", crash)), HasSubstr("Folder card: ZRV save")));
}

TEST_F(Play, EveryRefusalSaysWhyAndTheFirstOneCounts) {
    // Calls startGame() directly and not through the button, which is disabled in several of these
    // states.
    const auto expectRefusal = [&](const Matcher<std::string>& text, ThemeSlot slot) {
        app().startGame();
        launcher.settle();  // the settings are saved off the frame first
        expectStatus(text, slot);
        EXPECT_FALSE(app().game.handle);
    };
    // The obstacles pile up and are not cleared: each new one must win over those before it. The
    // list therefore runs from the last check of a start to the first, and moving a check in
    // startGame() means moving its lines here.
    putFile(in("ZRV.exe"), "not a program");
    expectRefusal(StartsWith("could not start "), ThemeSlot::Error);
    // Lives to the end of the test, so the refusals below must come before the save is even
    // reported as failed.
    const ScopedFileGate readOnly = failSteps({FileStep::Rename}, "zrv-start.env");
    expectRefusal(AllOf(StartsWith("ZRV was not started: the settings could not be saved to zrv-start.env, and"),
                        HasSubstr(kInjectedNumber)),
                  ThemeSlot::Error);
    app().disc.exists = false;
    expectRefusal("Choose the Zorvane disc image first.", ThemeSlot::Error);
    app().install.coreElfFound = false;
    expectRefusal("game\\CORE.elf was not found next to the ZRV program.", ThemeSlot::Error);
    removeFile(in("ZRV.exe"));
    expectRefusal("The ZRV program was not found (" + pathToUtf8(in("ZRV.exe")) + ").", ThemeSlot::Error);
    app().otherGameRunning = true;
    expectRefusal("Another ZRV is running: close it first.", ThemeSlot::Warning);
    app().gameRunning = true;
    expectRefusal("ZRV is already running.", ThemeSlot::Warning);
    app().shaderRun = true;
    expectRefusal(StartsWith("Preparing shaders: wait a moment"), ThemeSlot::Warning);
    // In test mode a start is dropped without a word. The status set beforehand would reveal a
    // message from startGame().
    app().testMode = true;
    app().setStatus("untouched", ThemeSlot::Ok);
    expectRefusal("untouched", ThemeSlot::Ok);
}

TEST_F(Play, ADevelopmentTreeStartsWithoutSavedSettingsAndKeepsALog) {
    // Moving the program into the build tree is what sets this case apart from the normal install:
    // the game is passed CORE.elf as its argument, where the first test expects no arguments.
    const Path program = in("recomp/out/zrv-msvc/kirxRuntime/ZRV.exe");
    createFolders(program.parent_path());
    movePath(in("ZRV.exe"), program);
    EXPECT_FALSE(launcher.restart().settle().widget("open-log").enabled);

    // The same failure that refuses a start in a normal install must not stop one here.
    const ScopedFileGate readOnly = failSteps({FileStep::Rename}, "zrv-start.env");
    EXPECT_THAT(play({.endsAtOnce = true}).arguments, ElementsAre(pathToUtf8(in("game/CORE.elf"))));
    awaitGameEnd();
    // The log comes into being with the run, and the button was disabled before. One period of
    // PathLooks has to pass before the new file can be counted on to be noticed.
    launcher.wait(PathLooks::kPeriod).settle().click("open-log");
    ASSERT_THAT(launcher.machine.opened, ElementsAre(in("logs/launcher-play.log")));
    EXPECT_THAT(textOf(launcher.machine.opened[0]), HasSubstr("stand-in output"));
}

TEST_F(Play, SaysWhenTheChosenWebcamIsNotConnected) {
    // A missing webcam is no refusal: the game still starts, but the status is a warning instead
    // of the usual Ok.
    app().settings.eyeToy = {.mode = EyeToyMode::Webcam, .cameraName = "Desk camera"};
    play();
    expectStatus("ZRV started without a camera: the webcam Desk camera is not connected.", ThemeSlot::Warning);
}

TEST_F(Play, TheButtonWaitsForWhatIsMissing) {
    const auto expectDisabled = [&](std::string_view note) {
        EXPECT_FALSE(launcher.widget("play").enabled);
        EXPECT_THAT(launcher.text(), HasSubstr(note));
    };
    launcher.machine.runningPrograms = {"Zorvane.exe"};
    launcher.wait(2.1).settle();  // the machine's programs are listed beside the frames
    expectDisabled("Another ZRV is already running.");
    removeTree(in("build-kit"));
    const std::pair<const char*, const char*> losses[] = {{"disc", "Choose the Zorvane disc image below."},
                                                          {"game", "game\\CORE.elf is missing"},
                                                          {"ZRV.exe", "The ZRV program was not found next to"}};
    // The losses add up, as in the refusals above: with the disc already gone, the missing game
    // folder must be what the page names, and then the missing program. A restart makes the
    // launcher look at the folder anew.
    for (const auto& [lost, note] : losses) {
        removeTree(in(lost));
        launcher.restart();
        expectDisabled(note);
    }
}

TEST_F(Play, AFolderThatIsNotThereHoldsNoInstallAndTheFirstSaveSaysWhereItWrote) {
    launcher.wait(0.5).settle();  // the fixture's fresh install writes its settings file, which is then taken away
    // The whole folder goes, not just its contents, so the save further down has to make the
    // folder as well as the file.
    removeTree(root());
    EXPECT_FALSE(launcher.restart().widget("play").enabled);
    const std::string noInstall = "There is no ZRV install in " + pathToUtf8(root()) + ".";
    EXPECT_THAT(launcher.text(), HasSubstr(noInstall));

    app().settings.radarCars = 55;
    app().markSettingsChanged();
    launcher.wait(0.5).settle();
    expectStatus("Saved the settings in a new file: " + pathToUtf8(in("zrv-start.env")), ThemeSlot::Ok);
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRV_RADAR_CARS=55"));
    // A settings file alone does not make an install, so the note must stay after the save.
    EXPECT_THAT(launcher.text(), HasSubstr(noInstall));
}

TEST_F(Play, BrowsingChoosesAnotherDiscAndCancellingChangesNothing) {
    // No answer has been given to the dialog yet, which counts as cancelling. The settings must
    // not even be marked as changed.
    EXPECT_THAT(launcher.click("browse-disc").settle().text(), HasSubstr("Found, but not the expected image"));
    EXPECT_EQ(launcher.machine.dialogs.at(0).fileName, "game.iso");
    EXPECT_FALSE(app().settingsFile.dirty);

    const TempFolder elsewhere;
    addSampleDisc(elsewhere.path());
    const Path image = findDiscImage(elsewhere.path());
    launcher.machine.dialogAnswers = {image};
    EXPECT_THAT(launcher.click("browse-disc").wait(0.5).settingsFile(), HasSubstr(pathToUtf8(image)));
    // The restart shows that the choice was read back from the settings file, and the button then
    // opens the folder of the image, not the image.
    EXPECT_THAT(launcher.restart().click("open-disc").text(), HasSubstr("volume ZORVANEVOL01"));
    EXPECT_THAT(launcher.machine.opened, ElementsAre(image.parent_path()));
}

TEST_F(Play, RowsAndChipsLeadToTheirPages) {
    // The third value is the devices tab expected after the click. The memory card row follows the
    // wheel row on purpose or not, but it does show that the tab is back on Controllers and does
    // not stay on Wheel.
    const std::tuple<const char*, Page, DevicesTab> links[] = {
        {"sum-Screen", Page::Display, DevicesTab::Controllers},
        {"sum-EyeToy camera", Page::Controllers, DevicesTab::EyeToy},
        {"sum-Wheel and pedals", Page::Controllers, DevicesTab::Wheel},
        {"sum-Memory card (slot 1)", Page::Saves, DevicesTab::Controllers},
        {"sum-Sound", Page::Sound, DevicesTab::Controllers},
    };
    for (const auto& [id, page, tab] : links) {
        launcher.open(Page::Play).click(id);
        EXPECT_EQ(app().page, page) << id;
        EXPECT_EQ(app().devicesPage.tab, tab) << id;
    }

    putFile(in("ZRV.exe"), programWithout());
    launcher.restart().click("play-shaders");
    EXPECT_EQ(app().page, Page::Display);
    // This link leads to one tab within the page, so the page alone would not prove that it works.
    EXPECT_EQ(app().settings.displayTab, 3);
}

TEST_F(Play, AWiderScreenShowsLikeSixteenByNineInTheBannerAndThePictureRow) {
    const auto shown = [&](Aspect aspect) {
        app().settings.aspect = aspect;
        const ui::OwnedImage frame = launcher.open(Page::Play).picture();
        // The banner's place is fixed here: x from 264 to 1248 and y from 104 to 392. A change of
        // the page's layout has to be followed by hand, while the row's rectangle is asked from
        // the widget.
        const Rectangle banner{264, 104, 1280 - 296, 288};
        std::vector<Color> pixels;
        for (const Rectangle area : {banner, launcher.widget("sum-Picture").rect}) {
            for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
                for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                    pixels.push_back(frame.pixel(x, y));
                }
            }
        }
        return pixels;
    };
    const auto same = [](const std::vector<Color>& a, const std::vector<Color>& b) {
        // Color is a plain C struct without a comparison of its own, so the channels are compared
        // one by one. Lists of different length count as different.
        return std::ranges::equal(
            a, b, [](Color p, Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; });
    };
    const std::vector<Color> wide = shown(Aspect::Wide16x9);
    EXPECT_TRUE(same(shown(Aspect::Wide21x9), wide));
    EXPECT_TRUE(same(shown(Aspect::Wide48x9), wide));
    // Without this the two checks above would also pass if the areas missed the picture
    // altogether.
    EXPECT_FALSE(same(shown(Aspect::Tv4x3), wide)) << "the comparison sees the shape";
}

TEST_F(Play, ALongSettingShowsWholeInItsRow) {
    app().monitors = {{0, "DELL S2721DGF", 0, 0, 2560, 1440, 165, 2560, 1392, true}};
    app().settings.wheel.on = true;
    app().settings.wheel.device = "0eb7:0006";
    app().settings.wheel.deviceName = "FANATEC Podium Wheel Base DD1";
    // The line breaks around the text matter: they show that the row holds the whole value and
    // nothing else, so a shortened text would not match.
    EXPECT_THAT(launcher.open(Page::Play).text(), HasSubstr("\nFANATEC Podium Wheel Base DD1 (not connected)\n"));

    launcher.machine.gameDevices.plug("FANATEC Podium Wheel Base DD1", "0eb7:0006", DeviceType::Driving, true);
    // The list of devices is refreshed only now and then, so the wheel just plugged in needs a
    // little over two seconds to appear as connected.
    const std::string shown = launcher.wait(2.1).settle().text();
    EXPECT_THAT(shown, HasSubstr("\nFull screen on DELL S2721DGF · 2560×1440, picture fills the screen\n"));
    EXPECT_THAT(shown, HasSubstr("\nFANATEC Podium Wheel Base DD1 · 900° · force feedback off\n"));
}

TEST_F(Play, ASettingTooLongForItsRowShowsWholeUnderThePointer) {
    app().monitors = {{0, "Generic Non-PnP Monitor on the second output of the docking station", 0, 0, 1920, 1080, 60,
                       1920, 1040, true}};
    const std::string whole = "Full screen on Generic Non-PnP Monitor on the second output of the docking station · "
                              "1920×1080, picture fills the screen";
    launcher.open(Page::Play);
    // Makes sure first that the row really shortens this text. Otherwise the whole text found
    // under the pointer would prove nothing.
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Full screen on Generic"), Not(HasSubstr(whole))));

    const Rectangle row = launcher.widget("sum-Screen").rect;
    // Both points lie in the same row: 30 down is over the value and brings up the whole text, 8
    // down is over the label and does not.
    EXPECT_THAT(launcher.hover({row.x + 60, row.y + 30}).text(), HasSubstr(whole));
    EXPECT_THAT(launcher.hover({row.x + 60, row.y + 8}).text(), Not(HasSubstr(whole))) << "over the label";
}

TEST_F(Play, TheExtraCarsPackIsLookedAtEvery120Frames) {
    ASSERT_EQ(app().discData.extraCarsKey, "");
    putFile(app().extraCarsPackPath(), "not a pack");
    // Sets the count to a known start. The loop then makes 119 calls without a look, and the
    // single call after it is the 120th. The calls are made directly, as frames in between could
    // add to the count.
    app().discData.extraCarsFrames = 0;
    for (int frame = 1; frame < 120; ++frame) app().refreshExtraCars();
    EXPECT_EQ(app().discData.extraCarsKey, "");
    app().refreshExtraCars();
    launcher.waitUntil([&] { return !app().discData.extraCarsKey.empty(); });  // the frames take the look
    EXPECT_THAT(app().discData.extraCarsKey, StartsWith("reza|"));
    EXPECT_EQ(app().discData.extraCarsError, "not a ZRV extra-cars pack");
}

// On a share that answers slowly, the pack is looked at, read and checked beside the frames.
TEST_F(Play, TheExtraCarsPackIsReadWithoutAFrameWaitingForIt) {
    putFile(app().extraCarsPackPath(), "not a pack");
    {
        const ScopedFileGate slow = slowSteps({FileStep::Read, FileStep::Inspect}, 200ms, "reza.zrvx");
        launcher.takeFileStepsInFrames();
        // 150 frames are more than one full round of 120, so a look falls among them wherever the
        // count stood at the start.
        for (int frame = 0; frame < 150; ++frame) launcher.frame();  // a look comes once in 120 frames
        EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty());
    }
    EXPECT_EQ(launcher.settle()->discData.extraCarsError, "not a ZRV extra-cars pack");
}

// Sets up three screens side by side, listed out of their left-to-right order: the main game takes
// the middle and the two copies take LEFT and RIGHT. The file in the card folder is there to be
// found again in the copies' cards.
class MultiMonitorPlay : public PlayFixture {
protected:
    MultiMonitorPlay() {
        app().settings.screensMode = ScreensMode::MultiMonitor;
        app().monitors = {
            {0, "Middle", 0, 0, 100, 100}, {1, "Left", -100, 0, 100, 100}, {2, "Right", 100, 0, 100, 100}};
        putFile(in("game/mc0/SAVE/data"), "progress");
    }

    // Counts the copies alone: with three windows open this is 2.
    std::size_t copies() const { return app().launch.secondaryGames.size(); }

    // Leaves two copies that were asked to close and will not.
    void outliveTheGame() {
        play({.ignoresClose = true});
        // Taking both records waits until the copies are really up. If the main game were killed
        // sooner, there might be no copies left to outlive it.
        for (const char* screen : {"LEFT", "RIGHT"}) takeStandInRecord(root(), screen);
        app().game.kill();
        awaitGameEnd();
    }
};

TEST_F(MultiMonitorPlay, CopiesGetTheirOwnCardsAndVariablesAndEndWithTheGame) {
    const StandInRecord middle = play();
    expectStatus(StartsWith("ZRV Multi Monitor Mode: 3 ZRV windows."), ThemeSlot::Ok);
    EXPECT_EQ(middle.variable("ZRV_MM_HOST"), "1");
    // The main game gets no card folder of its own and so stays on the install's card, while each
    // copy works on a separate one.
    EXPECT_EQ(middle.variable("ZRV_MC0_FOLDER"), std::nullopt);
    for (const auto& [screen, card] :
         {std::pair{"LEFT", "multi-monitor/left/mc0"}, {"RIGHT", "multi-monitor/right/mc0"}}) {
        const StandInRecord side = takeStandInRecord(root(), screen);
        EXPECT_EQ(side.variable("ZRV_MM_GROUP"), middle.variable("ZRV_MM_GROUP"));
        EXPECT_EQ(side.variable("ZRV_MC0_FOLDER"), pathToUtf8(in(card)));
        EXPECT_EQ(textOf(in(card) / "SAVE" / "data"), "progress");
    }
    // Closing the main game's window is enough; the test does not touch the copies.
    app().game.closeWindows();
    launcher.waitUntil([&] { return copies() == 0; });
}

TEST_F(MultiMonitorPlay, ACopyThatWillNotCloseGetsEightSeconds) {
    outliveTheGame();
    // 7.5 seconds are within the eight, so both copies must still be there. The further 0.6 makes
    // 8.1 and passes the limit.
    launcher.wait(7.5);
    EXPECT_FALSE(app().launch.secondaryGames.anyOverdue());
    EXPECT_EQ(copies(), 2U);
    launcher.wait(0.6).waitUntil([&] { return copies() == 0; });
}

TEST_F(MultiMonitorPlay, AQuickSecondPlayFirstEndsTheCopiesThatAreStillClosing) {
    outliveTheGame();
    // With one screen the second press starts no copies, so a count of 0 means that the old ones
    // were ended and not just replaced.
    app().settings.screensMode = ScreensMode::OneScreen;
    play();
    EXPECT_EQ(copies(), 0U);
}

// The window closes while the copies' cards are made: the game had started before, but no copy starts after.
TEST_F(MultiMonitorPlay, NoCopyStartsOnceClosingHasBegun) {
    // Stops the start at a known point, where the left copy's folder is about to be made. The
    // order below is the point of the test: closing begins first, and the step is released after
    // that.
    HeldStep card{FileStep::CreateFolder, launcher.install.path(), pathToUtf8(in("multi-monitor/left"))};
    launcher.clickAt(ui::centreOf(launcher.widget("play").rect));
    launcher.waitUntil([&] { return card.reached(); });
    app().mayClose();
    card.release();
    launcher.waitUntil([&] { return !app().launch.playStart.pending(); });
    // Shows that the main game did start, so the count of 0 is not simply the result of a start
    // that failed as a whole.
    takeStandInRecord(root());
    EXPECT_EQ(copies(), 0U);
}

TEST_F(MultiMonitorPlay, ACopyThatFailsIsNamedAndTheOthersRun) {
    // Fails just the left copy's folder. The right copy must still run and keep its index 3,
    // although only two windows are up: the numbers do not close the gap.
    const ScopedFileGate full = failSteps({FileStep::CreateFolder}, pathToUtf8(in("multi-monitor/left")));
    play();
    expectStatus("ZRV Multi Monitor Mode: not every screen started. LEFT: could not make " +
                     pathToUtf8(in("multi-monitor/left")) + '.',
                 ThemeSlot::Warning);
    EXPECT_EQ(takeStandInRecord(root(), "RIGHT").variable("ZRV_NET_INDEX"), "3");
}

}  // namespace
}  // namespace zrvtest
