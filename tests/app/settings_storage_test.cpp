#include <gmock/gmock.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <functional>
#include <thread>

#include "disc/game_names.h"
#include "platform/file_changes.h"
#include "support/file_faults.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"
#include "telemetry/layout_json.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kUsersFile = "ZRV_RADAR_RANGE=60\r\nMY_TOOL=1\r\n";
// A note and a value that a save would not write again.
constexpr std::string_view kHandWritten = "# my own note\r\nZRV_RACE_MODE=480p\nZRV_PICTURE_FILTER=garbage\n";
constexpr std::string_view kPictureFilterWarning =
    "zrv-start.env line 3: ZRV_PICTURE_FILTER=garbage: nearest, bilinear, bicubic or lanczos: bilinear";

TempFolder installWithSettings() {
    TempFolder folder;
    putFile(folder / "zrv-start.env", kUsersFile);
    return folder;
}

// The file that a save writes first, under a name of its own, and then renames to zrv-start.env.
bool isSettingsSibling(const Path& path) {
    const std::string name = pathToUtf8(path.filename());
    return name.starts_with("zrv-start.env.") && name.ends_with(".tmp");
}

UiDriver& changeASetting(UiDriver& launcher) {
    launcher->settings.radarCars = 55;
    launcher->markSettingsChanged();
    return launcher;
}

// The copies of the file that were set aside, by name.
std::vector<std::string> copiesBeside(const Path& folder) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : listFolder(folder)) {
        if (entry.name.starts_with("zrv-start.env.bad")) names.push_back(entry.name);
    }
    return names;
}

TEST(SettingsStorage, AChangeIsSavedAMomentLaterBesideWhatWasRead) {
    UiDriver launcher{installWithSettings()};
    EXPECT_THAT(changeASetting(launcher).wait(0.3).settle().text(), HasSubstr("Saving settings..."));
    EXPECT_EQ(launcher.settingsFile(), kUsersFile);
    EXPECT_THAT(launcher.wait(0.2).settle().text(), HasSubstr("Settings saved"));
    EXPECT_THAT(launcher.settingsFile(),
                AllOf(HasSubstr("ZRV_RADAR_CARS=55"), HasSubstr("ZRV_RADAR_RANGE=60"), HasSubstr("MY_TOOL=1")));
}

// The game reads its settings from the file, so a fresh install gets it as it starts, nothing clicked, with the disc
// image that the launcher found, although nothing on it is worked out from a save: it has no memory card.
TEST(SettingsStorage, AFreshInstallIsGivenItsFileAtOnce) {
    TempFolder install;
    addSampleProgram(install.path());
    putFile(install / "disc/game.iso", "a disc image");
    UiDriver launcher{std::move(install)};
    const Path file = launcher.install / "zrv-start.env";
    launcher.wait(0.5).settle();
    ASSERT_TRUE(isFile(file));
    EXPECT_THAT(textOf(file), HasSubstr("ZRV_DISC_IMAGE=" + launcher->settings.discImage));
    EXPECT_THAT(launcher->settings.discImage, HasSubstr("game.iso"));
    EXPECT_EQ(launcher->statusText, "Saved the settings in a new file: " + pathToUtf8(file));
    EXPECT_TRUE(launcher->settingsFile.onDisk) << "which the sidebar shows green";
    EXPECT_THAT(launcher.text(), HasSubstr("Settings saved"));
}

TEST(SettingsStorage, AFailedSaveShowsAndIsTriedAgainAtExit) {
    UiDriver launcher{installWithSettings()};
    {
        const ScopedFileGate fault = failSteps({FileStep::Write}, "zrv-start.env");
        EXPECT_THAT(changeASetting(launcher).wait(0.5).settle().text(),
                    AllOf(HasSubstr("Could not save the settings: "), HasSubstr("Settings not saved")));
    }
    EXPECT_EQ(launcher.wait(1).settle().settingsFile(), kUsersFile);
    EXPECT_EQ(launcher.restart()->settings.radarCars, 55);
}

TEST(SettingsStorage, AFailedSaveIsTriedAgainOnItsOwnUntilItLands) {
    UiDriver launcher{installWithSettings()};
    int writes = 0;
    {
        const ScopedFileGate fault(launcher.install.path(), [&](FileStep step, const Path& path) {
            if (step != FileStep::Write || !isSettingsSibling(path)) return std::error_code{};
            ++writes;
            return kDenied;
        });
        changeASetting(launcher).wait(0.5).settle();
        const std::string told = launcher->statusText;
        EXPECT_THAT(told, HasSubstr("Could not save the settings: "));
        launcher->setStatus("ZRV closed normally.", ui::ThemeSlot::Ok);
        for (int second = 0; second < 7; ++second) launcher.wait(1).settle();
        EXPECT_EQ(writes, 3);
        // Each try that fails as the first did leaves the footer to what came since.
        EXPECT_EQ(launcher->statusText, "ZRV closed normally.");
    }
    EXPECT_EQ(launcher.wait(1).settle().settingsFile(), kUsersFile);  // not before its time
    EXPECT_THAT(launcher.wait(2).settle().settingsFile(), HasSubstr("ZRV_RADAR_CARS=55"));
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Settings saved"), Not(HasSubstr("Could not save"))));
    EXPECT_FALSE(launcher->settingsFile.saveFailed);
}

TEST(SettingsStorage, AFileThatAnotherProgramHoldsIsNamedAndTriedAgainOffTheFrameUntilItLands) {
    UiDriver launcher{installWithSettings()};
    int renames = 0;
    bool held = true;
    const ScopedFileGate hold(launcher.install.path(), [&](FileStep step, const Path& path) {
        if (step != FileStep::Rename || path.filename() != "zrv-start.env") return std::error_code{};
        // The first refusal takes a while, as a system's may: a frame that waited for it
        // would show it.
        if (renames++ == 0) std::this_thread::sleep_for(std::chrono::milliseconds{300});
        return held ? kHeld : std::error_code{};
    });
    launcher.open(Page::Sound).takeFileStepsInFrames();
    changeASetting(launcher).wait(0.5);
    for (int frame = 0; frame < 20; ++frame) launcher.frame();
    EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty());  // the save and its waits run off the frame
    launcher.settle();
    EXPECT_THAT(launcher->statusText, HasSubstr("Could not save the settings: another program has zrv-start.env "
                                                "open. Close it there, and the launcher saves again."));
    EXPECT_GT(renames, 1);  // the save waited a moment's hold out

    held = false;
    launcher.wait(3.1).settle();
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRV_RADAR_CARS=55"));
    EXPECT_FALSE(launcher->settingsFile.saveFailed);
}

TEST(SettingsStorage, ClosingWithAChangeThatCannotBeWrittenSaysSoAndOffersToTryAgainOrToQuitWithoutIt) {
    UiDriver launcher{installWithSettings()};
    EXPECT_TRUE(launcher->mayClose());  // nothing waits: at once, and with no dialog
    EXPECT_EQ(launcher->modal, Modal::None);

    bool failing = true;
    const ScopedFileGate fault{[&](FileStep step, const Path& path) {
        const bool fails = failing && step == FileStep::Write && isSettingsSibling(path);
        return fails ? kDenied : std::error_code{};
    }};
    changeASetting(launcher);
    EXPECT_FALSE(launcher->mayClose());
    EXPECT_THAT(launcher.frame().settle().text(),
                AllOf(HasSubstr("The last change is not saved"),
                      HasSubstr("Could not save the settings: cannot write zrv-start.env: "),
                      HasSubstr("tries again every few seconds, and closes once the change is saved")));
    launcher.click("unsaved-retry").settle();
    EXPECT_FALSE(launcher->closeIsDecided());
    failing = false;
    launcher.click("unsaved-retry").settle();
    EXPECT_TRUE(launcher->closeIsDecided());
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRV_RADAR_CARS=55"));

    // A try of its own that lands closes it too; quitting without the change leaves the file as it is.
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit without it" : "saved meanwhile");
        launcher->modal = Modal::None;
        launcher->settings.radarCars = quit ? 33 : 44;
        launcher->markSettingsChanged();
        failing = true;
        ASSERT_FALSE(launcher->mayClose());
        launcher.frame().settle();
        if (quit) launcher.click("unsaved-quit");
        failing = false;
        if (quit) {
            EXPECT_TRUE(launcher->closeIsDecided());
            launcher->finishFrameLoop();
        } else {
            EXPECT_FALSE(launcher.wait(1).settle()->closeIsDecided());
            EXPECT_TRUE(launcher.wait(2.1).settle()->closeIsDecided());
        }
        EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRV_RADAR_CARS=44"));
    }
}

TEST(SettingsStorage, AFileThatCouldNotBeReadIsNeverSavedOverAndIsReadOnceItCanBe) {
    UiDriver launcher{installWithSettings()};
    {
        const ScopedFileGate fault = failSteps({FileStep::Read}, "zrv-start.env");
        EXPECT_THAT(launcher.restart().frame().text(),
                    AllOf(HasSubstr("zrv-start.env could not be read"), HasSubstr("Settings not read")));
        // The defaults shown and what the launcher works out from them are no change of the user's.
        launcher.wait(1.1).settle();
        EXPECT_TRUE(launcher->mayClose());

        EXPECT_THAT(changeASetting(launcher).wait(0.5).settle()->statusText,
                    AllOf(HasSubstr("Could not save the settings: zrv-start.env could not be read ("),
                          HasSubstr("so it is left as it is. The change made here is saved once it can be read.")));
        EXPECT_EQ(launcher.settingsFile(), kUsersFile);
    }
    // Once it can be read, the change goes over what it holds.
    launcher.wait(3.1).settle();
    EXPECT_THAT(launcher.settingsFile(),
                AllOf(HasSubstr("ZRV_RADAR_CARS=55"), HasSubstr("ZRV_RADAR_RANGE=60"), HasSubstr("MY_TOOL=1")));
    EXPECT_EQ(launcher->settings.radarRange, 60);
    EXPECT_THAT(copiesBeside(launcher.install.path()), testing::IsEmpty());

    // Unchanged, it is read and shown once it can be.
    {
        const ScopedFileGate fault = failSteps({FileStep::Read}, "zrv-start.env");
        launcher.restart().frame();
    }
    EXPECT_THAT(launcher.wait(1.1).settle().text(), Not(HasSubstr("Settings not read")));
    EXPECT_EQ(launcher->settings.radarCars, 55);
    EXPECT_TRUE(launcher->mayClose());
}

TEST(SettingsStorage, AHandWrittenFileIsKeptAsItWasBeforeTheFirstSaveAndItsWarningShows) {
    TempFolder root = sampleInstall();
    const Path file = putFile(root / "zrv-start.env", kHandWritten);
    const Path kept = root / "zrv-start.env.bad";
    UiDriver launcher{std::move(root)};
    EXPECT_THAT(launcher.text(), HasSubstr("zrv-start.env line 3: ZRV_PICTURE_FILTER=garbage"));
    EXPECT_EQ(launcher->statusText, kPictureFilterWarning);

    const std::string keptLine =
        "The settings file as it was is kept as zrv-start.env.bad beside it. " + std::string(kPictureFilterWarning);
    EXPECT_EQ(changeASetting(launcher).wait(0.5).settle()->statusText, keptLine);
    EXPECT_EQ(textOf(kept), kHandWritten);
    EXPECT_THAT(textOf(file), AllOf(HasSubstr("\r\nZRV_PICTURE_FILTER=bilinear\r\n"), Not(HasSubstr("my own note"))));
    EXPECT_THAT(launcher.text(), HasSubstr(keptLine));

    // What is on disk now is the launcher's own.
    changeASetting(launcher).wait(0.5).settle().restart().wait(0.5).settle();
    EXPECT_EQ(launcher->statusText, "");
    EXPECT_EQ(changeASetting(launcher).wait(0.5).settle()->statusText, "");
    EXPECT_FALSE(isPresent(launcher.install / "zrv-start.env.bad2"));
    EXPECT_EQ(textOf(kept), kHandWritten);
}

TEST(SettingsStorage, NoFaultOfTheDiskCostsTheHandWrittenFile) {
    for (const FaultKind kind : {FaultKind::Fail, FaultKind::StopDead}) {
        for (FaultSweep sweep{kind, distinctSteps(kind)}; sweep.next();) {
            const TempFolder folder;
            const Path file = putFile(folder / "zrv-start.env", kHandWritten);
            App app;
            app.install.root = folder.path();
            app.install.settingsPath = file;
            app.loadSettings();
            const bool saved = sweep.run(folder.path(), [&] { return app.saveSettings(); });
            const std::vector<std::string> copies = copiesBeside(folder.path());
            if (saved) {
                ASSERT_EQ(copies.size(), 1U) << sweep.where();
                EXPECT_EQ(textOf(folder / copies[0]), kHandWritten) << sweep.where();
                EXPECT_THAT(app.statusText, HasSubstr("kept as " + copies[0] + " beside it")) << sweep.where();
            } else if (kind == FaultKind::Fail) {
                EXPECT_EQ(textOf(file), kHandWritten) << sweep.where();
                EXPECT_THAT(copies, testing::IsEmpty()) << sweep.where();
                EXPECT_TRUE(app.settingsUnsaved()) << sweep.where();
            } else {
                // The old file stays in its place until the new one takes it: a stop at any step, a rename that
                // keeps the copy or the one that takes the name, leaves it there, and the next start shows it.
                ASSERT_TRUE(isPresent(file)) << sweep.where();
                EXPECT_EQ(textOf(file), kHandWritten) << sweep.where();
                for (const std::string& copy : copies) EXPECT_EQ(textOf(folder / copy), kHandWritten) << sweep.where();
                EXPECT_TRUE(app.settingsUnsaved()) << sweep.where();
                App next;
                next.install = app.install;
                next.loadSettings();
                EXPECT_EQ(next.statusText, kPictureFilterWarning) << sweep.where();
            }
        }
    }
}

// The looks of each second that take a changed file once it has stayed as it is for three seconds.
UiDriver& untilSettled(UiDriver& launcher) {
    for (int look = 0; look < 4; ++look) launcher.wait(1.1).settle();
    return launcher;
}

// A file that the launcher wrote, as an editor then leaves it with a note and a value of the user's appended. Its
// write time is far from now, as a sync tool may leave it: that does not make it settled any sooner.
std::string editByHand(const Path& file) {
    std::string edited = textOf(file) + "# my own note\r\nZRV_PICTURE_FILTER=lanczos\r\n";
    putFile(file, edited);
    setWriteTime(file, FileTime::clock::now() - std::chrono::hours{1});
    return edited;
}

// As `sed -i` changes one value: the file is written anew, with the same lines but that one.
std::string sedValue(const Path& file, std::string_view from, std::string_view to) {
    std::string edited = replaceAll(textOf(file), from, to);
    putFile(file, edited);
    return edited;
}

TEST(SettingsStorage, AFileEditedByHandWhileNothingWaitsToBeSavedIsReadAgainAndKeptAtTheNextSave) {
    UiDriver launcher{sampleInstall()};
    const Path file = launcher->install.settingsPath;
    changeASetting(launcher).wait(0.5).settle();
    const std::string edited = editByHand(file);
    EXPECT_EQ(launcher.wait(1.1).settle().wait(1.1).settle()->settings.pictureFilter, PictureFilter::Bilinear);
    EXPECT_THAT(untilSettled(launcher).text(),
                HasSubstr("zrv-start.env was changed outside the launcher: its settings are shown now."));
    EXPECT_EQ(launcher->settings.pictureFilter, PictureFilter::Lanczos);
    EXPECT_EQ(textOf(file), edited);

    // The next save drops the note, and so keeps the file as it was beside it first.
    EXPECT_THAT(launcher.open(Page::Display).click("colour", 1).wait(0.5).settle()->statusText,
                HasSubstr("is kept as zrv-start.env.bad beside it"));
    EXPECT_EQ(textOf(launcher.install / "zrv-start.env.bad"), edited);
    EXPECT_THAT(textOf(file), AllOf(HasSubstr("\r\nZRV_PICTURE_FILTER=lanczos\r\n"), HasSubstr("ZRV_RACE_COLOUR=16")));

    // The launcher's own saves are no edits: they are neither read again nor kept.
    const std::string status = launcher->statusText;
    for (int i = 0; i < 3; ++i) changeASetting(launcher).wait(0.5).settle().wait(1.1).settle();
    EXPECT_EQ(launcher->statusText, status);
    EXPECT_EQ(copiesBeside(launcher.install.path()), std::vector<std::string>{"zrv-start.env.bad"});
}

TEST(SettingsStorage, AHandEditAndAClickMadeSoonAfterAreBothSavedAndOnlyOneKeyChangedByBothIsKept) {
    for (const double clickAfter : {1.5, 3.0}) {
        SCOPED_TRACE(clickAfter);
        UiDriver launcher{sampleInstall()};
        const Path file = launcher->install.settingsPath;
        changeASetting(launcher).open(Page::Sound).wait(0.5).settle();
        sedValue(file, "ZRV_PICTURE_FILTER=bilinear", "ZRV_PICTURE_FILTER=lanczos");
        launcher.wait(clickAfter).settle();
        launcher->settings.radarCars = 44;
        launcher->markSettingsChanged();
        untilSettled(launcher);
        EXPECT_THAT(textOf(file), AllOf(HasSubstr("ZRV_PICTURE_FILTER=lanczos"), HasSubstr("ZRV_RADAR_CARS=44")));
        EXPECT_EQ(launcher->settings.pictureFilter, PictureFilter::Lanczos);
        EXPECT_THAT(copiesBeside(launcher.install.path()), testing::IsEmpty());
        EXPECT_THAT(launcher.text(), AllOf(Not(HasSubstr("changed outside")), HasSubstr("Settings saved")));

        // Both changed one key: the window's value is saved, the file's kept, and the footer names the key.
        const std::string edited = sedValue(file, "ZRV_RADAR_CARS=44", "ZRV_RADAR_CARS=70");
        launcher.wait(clickAfter).settle();
        launcher->settings.radarCars = 33;
        launcher->markSettingsChanged();
        untilSettled(launcher);
        EXPECT_EQ(textOf(launcher.install / "zrv-start.env.bad"), edited);
        EXPECT_THAT(textOf(file), AllOf(HasSubstr("ZRV_RADAR_CARS=33"), HasSubstr("ZRV_PICTURE_FILTER=lanczos")));
        const std::string told = "zrv-start.env was changed outside the launcher on ZRV_RADAR_CARS, which was changed "
                                 "here too. Both are kept, that file as zrv-start.env.bad.";
        EXPECT_EQ(launcher->statusText, told);
        EXPECT_THAT(launcher.frame().text(), HasSubstr(told));  // whole in the footer at 1280 wide
    }
}

// The file as the launcher wrote it, with the user's filter, and the scale of a picture 640 wide where the launcher
// works out a larger one for the screen.
std::string withFilterAndPlainScale(std::string text) {
    text = replaceAll(text, "ZRV_PICTURE_FILTER=bilinear", "ZRV_PICTURE_FILTER=lanczos");
    const std::size_t scale = text.find("HVR_GS_GL_SCALE=");
    return text.replace(scale, text.find('\r', scale) - scale, "HVR_GS_GL_SCALE=1");
}

// As `sed -i` sets one key's value.
void setValue(const Path& file, std::string_view key, std::string_view value) {
    std::string text = textOf(file);
    const std::size_t start = text.find("\n" + std::string(key) + "=") + key.size() + 2;
    putFile(file, text.replace(start, text.find('\r', start) - start, value));
}

// A change made in the window is the store's at once: a re-read that lands a moment after it, however the moment
// falls against the looks of each second, merges it and never undoes it.
TEST(SettingsStorage, AClickAtAnyMomentAfterAHandEditIsSavedWithTheEdit) {
    for (const bool layouts : {false, true}) {
        SCOPED_TRACE(layouts ? "telemetry-layout.json" : "zrv-start.env");
        UiDriver launcher{sampleInstall()};
        const Path layoutsFile = launcher.install / "telemetry-layout.json";
        putFile(layoutsFile, teleLayoutsJson(defaultTeleLayouts()));
        TeleState& state = launcher->teleState();
        launcher.open(Page::Sound).click("bass-1").wait(0.5).settle();
        const Path file = layouts ? layoutsFile : launcher->install.settingsPath;
        // The edit moves one box, and the click another.
        const auto boxAt = [&](std::size_t box) { return state.layouts[TeleView::Monitor].at(box).x; };
        for (int tenths = 0; tenths <= 50; ++tenths) {
            SCOPED_TRACE(format("clicked %.1f s after the edit", tenths / 10.0));
            const int edit = 10 + tenths % 2;
            if (layouts) {
                TeleLayouts theirs = defaultTeleLayouts();
                ASSERT_TRUE(parseTeleLayouts(textOf(file), theirs));
                theirs[TeleView::Monitor].at(1).x = static_cast<float>(edit);
                putFile(file, teleLayoutsJson(theirs));
            } else {
                setValue(file, "ZRV_RADAR_CARS", std::to_string(edit));
            }
            for (int step = 0; step < tenths; ++step) launcher.wait(0.1).settle();
            const int click = tenths % 2 ? 1 : 3;
            if (layouts) {
                state.layouts[TeleView::Monitor].at(0).x = static_cast<float>(click);
                state.dirty = true;
                launcher->markSettingsChanged();
            } else {
                launcher.click(format("bass-%d", click));
            }
            // Until the edit has settled and been read, and nothing waits to be saved.
            const auto unsaved = [&] { return launcher->settingsUnsaved() || state.unsaved(); };
            for (int step = tenths; step < 45 || (unsaved() && step < 120); ++step) launcher.wait(0.1).settle();
            ASSERT_FALSE(unsaved());
            if (layouts) {
                TeleLayouts saved = defaultTeleLayouts();
                ASSERT_TRUE(parseTeleLayouts(textOf(file), saved));
                EXPECT_EQ(saved[TeleView::Monitor].at(0).x, click);
                EXPECT_EQ(saved[TeleView::Monitor].at(1).x, edit);
                EXPECT_EQ(boxAt(0), click) << "shown";
            } else {
                const std::string saved = textOf(file);
                EXPECT_NE(saved.find(format("\nZRV_RADAR_CARS=%d\r", edit)), std::string::npos) << "the edit";
                EXPECT_NE(saved.find(click == 1 ? "\nZRV_ENGINE_BASS=low\r" : "\nZRV_ENGINE_BASS=high\r"),
                          std::string::npos)
                    << "the click";
                EXPECT_TRUE(launcher.widget(format("bass-%d", click)).selected) << "shown";
            }
            ASSERT_FALSE(isPresent(Path{file} += ".bad"));
        }
    }
}

TEST(SettingsStorage, AFileCaughtHalfWrittenIsReadOnlyOnceItHasSettledAndNotSavedOver) {
    UiDriver launcher{sampleInstall()};
    const Path file = launcher->install.settingsPath;
    changeASetting(launcher).open(Page::Display).wait(0.5).settle();
    const int shownScale = launcher->settings.internalScale;
    ASSERT_GT(shownScale, 1);
    const std::string edited = withFilterAndPlainScale(textOf(file));

    // A writer empties the file, and writes it two seconds later.
    putFile(file, "");
    for (int look = 0; look < 2; ++look) launcher.wait(1.1).settle();
    EXPECT_EQ(textOf(file), "");
    putFile(file, edited);
    launcher.wait(1.1).settle();
    EXPECT_EQ(launcher->settings.pictureFilter, PictureFilter::Bilinear);
    EXPECT_EQ(launcher->settings.radarCars, 55);

    EXPECT_THAT(untilSettled(launcher)->statusText, HasSubstr("zrv-start.env was changed outside the launcher"));
    EXPECT_EQ(launcher->settings.pictureFilter, PictureFilter::Lanczos);
    // The scale worked out for the screen goes along with the next save, and is no reason for one.
    EXPECT_EQ(launcher->settings.internalScale, shownScale);
    launcher.wait(0.5).settle().wait(1.1).settle();
    EXPECT_EQ(textOf(file), edited);
    EXPECT_THAT(copiesBeside(launcher.install.path()), testing::IsEmpty());

    // One that stays empty is an edit like any other.
    putFile(file, "");
    untilSettled(launcher);
    EXPECT_EQ(launcher->settings.pictureFilter, PictureFilter::Bilinear);
    EXPECT_EQ(launcher->settings.radarCars, Settings{}.radarCars);
    EXPECT_EQ(textOf(file), "");
}

TEST(SettingsStorage, AChangeMadeWhileAnotherProgramWritesTheFileWaitsUntilItHasSettledAndGoesOverIt) {
    UiDriver launcher{sampleInstall()};
    const Path file = launcher->install.settingsPath;
    launcher.open(Page::Sound);
    changeASetting(launcher).wait(0.5).settle();
    const std::string edited = withFilterAndPlainScale(textOf(file));

    putFile(file, "");
    launcher->settings.radarCars = 44;
    launcher->markSettingsChanged();
    EXPECT_THAT(launcher.wait(0.5).settle()->statusText,
                HasSubstr("zrv-start.env is being changed outside the launcher: the change made here is saved once"));
    EXPECT_THAT(launcher.text(), HasSubstr("Saving settings..."));
    putFile(file, edited);
    launcher.wait(1.1).settle().wait(1.1).settle();
    EXPECT_EQ(textOf(file), edited);
    EXPECT_THAT(copiesBeside(launcher.install.path()), testing::IsEmpty());

    // Once it has settled, the change made here goes over what the writer wrote, which changed other keys.
    untilSettled(launcher);
    EXPECT_THAT(textOf(file), AllOf(HasSubstr("ZRV_RADAR_CARS=44"), HasSubstr("ZRV_PICTURE_FILTER=lanczos")));
    EXPECT_EQ(launcher->settings.pictureFilter, PictureFilter::Lanczos);
    EXPECT_THAT(copiesBeside(launcher.install.path()), testing::IsEmpty());
}

TEST(SettingsStorage, AChangedFileIsReadOnceWhenItIsNoticed) {
    UiDriver launcher{sampleInstall()};
    changeASetting(launcher).wait(0.5).settle();
    editByHand(launcher->install.settingsPath);
    int reads = 0;
    {
        const ScopedFileGate count{[&](FileStep step, const Path& path) {
            if (step == FileStep::Read && path == launcher->install.settingsPath) ++reads;
            return std::error_code{};
        }};
        untilSettled(launcher).wait(1.1).settle();
    }
    EXPECT_EQ(launcher->settings.pictureFilter, PictureFilter::Lanczos);
    EXPECT_EQ(reads, 1);
}

// The file with each KEY=VALUE in place of the line of that key, or after the last line.
std::string withLines(std::string text, const std::vector<std::pair<std::string, std::string>>& lines) {
    for (const auto& [key, value] : lines) {
        std::string line = key;
        line.append("=").append(value);
        const std::size_t at = text.find("\n" + key + "=");
        if (at == std::string::npos) {
            text += line + "\r\n";
        } else {
            text.replace(at + 1, text.find('\r', at) - at - 1, line);
        }
    }
    return text;
}

TEST(SettingsStorage, AHandEditOfAKeyThatStartsWorkDoesWhatTheSameChoiceInTheWindowDoes) {
    const struct {
        std::string_view name;
        std::vector<std::pair<std::string, std::string>> lines;  // <disc>, <program> and <pack> stand for their paths
        std::function<void(UiDriver&)> check;
    } cases[] = {
        {"disc image",
         {{"ZRV_DISC_IMAGE", "<disc>"}},
         [](UiDriver& launcher) {
             launcher.settle();  // the look at the image, and then the loads
             ASSERT_TRUE(launcher->discData.names);
             EXPECT_EQ(launcher->discData.names->discPath,
                       pathToUtf8(launcher.install / "elsewhere" / "ZRV (USA).iso"));
             EXPECT_TRUE(launcher->discData.catalogue);
             EXPECT_TRUE(launcher->devicesPage.designTexture);
             EXPECT_THAT(launcher.open(Page::Garage).text(), Not(HasSubstr("no disc image")));
         }},
        {"game program and its extra-cars pack",
         {{"ZRVL_EXE", "<program>"}},
         [](UiDriver& launcher) {
             EXPECT_EQ(launcher->install.programPath, launcher.install / "elsewhere" / "ZRV.exe");
             launcher.settle();                               // the probe reads the program off the frame
             EXPECT_EQ(launcher->discData.extraCarsKey, "");  // none beside that program
         }},
        {"memory card",
         {{"ZRV_MC0", std::string(kSampleCardFile)}},
         [](UiDriver& launcher) {
             EXPECT_TRUE(launcher->slotUsesCardFile(1));
             EXPECT_EQ(launcher->currentSaveSource().path.filename(), "second.ps2");
         }},
        {"sound packs",
         {{"ZRVL_SOUND_MODE", "cars"}, {"ZRVL_SOUND_CARS", "12=<pack>"}},
         [](UiDriver& launcher) {
             const Path map = utf8ToPath(launcher->settings.soundPackMapPath);
             ASSERT_TRUE(isFile(map));
             EXPECT_THAT(textOf(map),
                         HasSubstr("\r\n12 " + pathToUtf8(launcher.install / "sound-packs" / "straight-six") + "\r\n"));
         }},
        {"cheat card",
         {{"ZRV_CHEAT_CARD", "key"}, {"ZRV_CHEAT_CARD_KEY", "F5"}},
         [](UiDriver& launcher) {
             EXPECT_TRUE(launcher->settings.cheats.cardOn);
             EXPECT_THAT(launcher.open(Page::Cheats).text(), HasSubstr("F5"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root = sampleInstall();
        std::filesystem::create_directories(root / "elsewhere");
        std::filesystem::rename(sampleDiscPath(root.path()), root / "elsewhere" / "ZRV (USA).iso");
        copyFile(root / "ZRV.exe", root / "elsewhere" / "ZRV.exe");
        UiDriver launcher{std::move(root)};
        changeASetting(launcher).wait(0.5).settle();
        const Path file = launcher->install.settingsPath;

        std::vector<std::pair<std::string, std::string>> lines = c.lines;
        for (auto& [key, value] : lines) {
            value = replaceAll(value, "<disc>", pathToUtf8(launcher.install / "elsewhere" / "ZRV (USA).iso"));
            value = replaceAll(value, "<program>", pathToUtf8(launcher.install / "elsewhere" / "ZRV.exe"));
            value = replaceAll(value, "<pack>", pathToUtf8(launcher.install / "sound-packs" / "straight-six"));
        }
        putFile(file, withLines(textOf(file), lines));
        EXPECT_THAT(untilSettled(launcher)->statusText, HasSubstr("was changed outside the launcher"));
        c.check(launcher);
    }
}

TEST(SettingsStorage, AnEditThatCannotBeReadIsKeptBesideTheNextSave) {
    UiDriver launcher{installWithSettings()};
    const Path file = launcher->install.settingsPath;
    const std::string_view edited = "ZRV_RADAR_RANGE=70\r\n";
    putFile(file, edited);
    {
        const ScopedFileGate fault = failSteps({FileStep::Read}, "zrv-start.env");
        EXPECT_THAT(untilSettled(launcher)->statusText,
                    AllOf(HasSubstr("zrv-start.env could not be read ("), HasSubstr("the settings shown stay")));
        changeASetting(launcher).wait(0.5).settle();
    }
    EXPECT_EQ(textOf(launcher.install / "zrv-start.env.bad"), edited);
    EXPECT_EQ(launcher->statusText, "zrv-start.env could not be read before this save, so the file as it was is kept "
                                    "as zrv-start.env.bad beside it.");
    EXPECT_THAT(textOf(file), HasSubstr("ZRV_RADAR_CARS=55"));
}

TEST(SettingsStorage, AFileThatDoesNotChangeIsLookedAtOnceASecondAndNeverRead) {
    TempFolder folder = installWithSettings();
    setWriteTime(folder / "zrv-start.env", FileTime::clock::now() - std::chrono::hours{1});
    UiDriver launcher{std::move(folder)};
    launcher.wait(1.1).settle();
    int reads = 0;
    int looks = 0;
    {
        const ScopedFileGate count{[&](FileStep step, const Path& path) {
            if (path == launcher->install.settingsPath) ++(step == FileStep::Read ? reads : looks);
            return std::error_code{};
        }};
        for (int frame = 0; frame < 120; ++frame) launcher.frame();
    }
    EXPECT_EQ(reads, 0);
    EXPECT_LE(looks, 3);
}

TEST(SettingsStorage, AFailedSaveNamesTheFileAndTheSystemsReason) {
    const struct {
        std::string_view name;
        FileStep step;  // that fails, with the error
        std::error_code error;
        std::string_view folder;  // or a folder that is in the way
        std::string_view told;    // after "Could not save the settings: "
    } cases[] = {
        {"full", FileStep::Write, kDiskFull, "",
         "the disk is full, so zrv-start.env could not be written. Make room on it, and the launcher saves again."},
        {"denied", FileStep::Create, kDenied, "",
         "cannot write zrv-start.env: the launcher may not write there (permission denied). The launcher tries again "
         "every few seconds."},
        {"folder",
         FileStep::Inspect,
         {},
         "zrv-start.env",
         "cannot write zrv-start.env: a folder of that name is in the way. The launcher tries again every few "
         "seconds."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiDriver launcher{installWithSettings()};
        if (!c.folder.empty()) {
            std::filesystem::remove(launcher.install / "zrv-start.env");
            std::filesystem::create_directory(launcher.install / c.folder);
        }
        {
            const ScopedFileGate fault{[&](FileStep step, const Path& path) {
                return step == c.step && pathToUtf8(path).find("zrv-start.env") != std::string::npos
                           ? c.error
                           : std::error_code{};
            }};
            changeASetting(launcher).wait(0.5).settle();
        }
        EXPECT_EQ(launcher->statusText, "Could not save the settings: " + std::string(c.told));
    }
}

TEST(SettingsStorage, ALinkToAFolderInTheFilesPlaceIsRefusedAsTheFolderIsAndKept) {
    TempFolder root;
    std::filesystem::create_directory(root / "elsewhere");
    std::error_code error;
    std::filesystem::create_directory_symlink(root / "elsewhere", root / "zrv-start.env", error);
    if (error) GTEST_SKIP() << "this system makes no links here: " << error.message();
    UiDriver launcher{std::move(root)};
    changeASetting(launcher).wait(0.5).settle();
    EXPECT_EQ(launcher->statusText,
              "Could not save the settings: cannot write zrv-start.env: a folder of that name is in the way. The "
              "launcher tries again every few seconds.");
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Settings not"), Not(HasSubstr("Settings saved"))));
    EXPECT_TRUE(std::filesystem::is_symlink(launcher.install / "zrv-start.env"));
    EXPECT_TRUE(std::filesystem::is_empty(launcher.install / "elsewhere"));
}

// Another program writes the same setting as a change that waits, and the window is closed meanwhile: the launcher
// closes once the file has settled and the change is saved, and says first where the other program's file went.
TEST(SettingsStorage, ACopyKeptWhileTheWindowClosesIsToldBeforeItQuits) {
    UiDriver launcher{sampleInstall()};
    const Path file = launcher->install.settingsPath;
    changeASetting(launcher).open(Page::Sound).wait(0.5).settle();
    const std::string theirs = sedValue(file, "ZRV_RADAR_CARS=55", "ZRV_RADAR_CARS=70");
    launcher->settings.radarCars = 33;
    launcher->markSettingsChanged();
    EXPECT_FALSE(launcher->mayClose());
    EXPECT_THAT(launcher.frame().settle().frame().text(),
                AllOf(HasSubstr("The last change is not saved"),
                      HasSubstr("zrv-start.env is being changed outside the launcher")));
    untilSettled(launcher);
    EXPECT_EQ(textOf(launcher.install / "zrv-start.env.bad"), theirs);
    EXPECT_THAT(textOf(file), HasSubstr("ZRV_RADAR_CARS=33"));
    EXPECT_FALSE(launcher->closeIsDecided()) << "not before the user has read it";
    EXPECT_THAT(launcher.frame().text(),
                AllOf(HasSubstr("A file was kept beside the saved one"),
                      HasSubstr("zrv-start.env was changed outside the launcher on ZRV_RADAR_CARS, which was changed "
                                "here too. Both are kept, that file as zrv-start.env.bad.")));
    launcher.click("kept-quit");
    EXPECT_TRUE(launcher->closeIsDecided());
}

TEST(SettingsStorage, TheWarningsStayInTheSidebarUntilTheFileIsSavedWithoutThem) {
    TempFolder root;
    putFile(root / "zrv-start.env", kHandWritten);
    UiDriver launcher{std::move(root)};
    EXPECT_THAT(launcher.frame().text(), HasSubstr("Settings: 1 warning"));
    {
        const ScopedFileGate fault = failSteps({FileStep::Write}, "zrv-start.env");
        EXPECT_THAT(changeASetting(launcher).wait(0.5).settle()->statusText,
                    HasSubstr("Could not save the settings: "));
    }
    const auto hoverSettingsLine = [&] {
        return launcher.hover(ui::centreOf(launcher.widget("settings-state").rect)).text();
    };
    const std::string_view warning = kPictureFilterWarning.substr(kPictureFilterWarning.find("line 3"));
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Settings not saved"), Not(HasSubstr(warning))));
    EXPECT_THAT(hoverSettingsLine(), HasSubstr(warning));

    changeASetting(launcher).wait(0.5).settle();
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Settings saved"), Not(HasSubstr("Settings: 1 warning"))));
    EXPECT_FALSE(launcher.has("settings-state"));
}

// A settings file missing beside a copy of it, or beside what a save that was cut off left, is no fresh install: the
// start says so and names the newest, and the next save keeps them.
TEST(SettingsStorage, AStartThatFindsOnlyCopiesOfTheFileSaysSoAndTheyAreKept) {
    TempFolder root = sampleInstall();
    removeFile(root / "zrv-start.env");
    putFile(root / "zrv-start.env.bad", kUsersFile);
    setWriteTime(root / "zrv-start.env.bad", FileTime::clock::now() - std::chrono::hours{1});
    putFile(root / "zrv-start.env.4194000-1.tmp", "ZRV_RADAR_RANGE=70\r\n");  // of a process that no longer runs
    UiDriver launcher{std::move(root)};
    const std::string told =
        "zrv-start.env is missing, but zrv-start.env.bad2 is beside it (with 1 older copy) and may hold your settings: "
        "the defaults are shown. To use that file, quit the launcher and rename it to zrv-start.env.";
    EXPECT_EQ(launcher->statusText, told);
    EXPECT_THAT(launcher.frame().text(), HasSubstr(told));
    changeASetting(launcher).wait(0.5).settle();
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRV_RADAR_CARS=55"));
    EXPECT_EQ(textOf(launcher.install / "zrv-start.env.bad2"), "ZRV_RADAR_RANGE=70\r\n");
    EXPECT_EQ(textOf(launcher.install / "zrv-start.env.bad"), kUsersFile);
}

#ifndef _WIN32
// A pipe can never be read as the settings: the start names why at once, and a change is never saved over it.
TEST(SettingsStorage, APipeInTheFilesPlaceIsNamedAtOnce) {
    TempFolder root = sampleInstall();
    removeFile(root / "zrv-start.env");
    ASSERT_EQ(::mkfifo((root / "zrv-start.env").c_str(), 0600), 0);
    UiDriver launcher{std::move(root)};
    const std::string atStart = "zrv-start.env could not be read (it is a device or a pipe, not a file): the defaults "
                                "are shown, and a change is saved once a file takes its place.";
    EXPECT_EQ(launcher->statusText, atStart);
    EXPECT_THAT(launcher.frame().text(), HasSubstr(atStart));
    const std::string afterAChange = "Could not save the settings: zrv-start.env is a device or a pipe, not a file, so "
                                     "it is left as it is: put a file in its place to save the change made here.";
    EXPECT_EQ(changeASetting(launcher).wait(0.5).settle()->statusText, afterAChange);
    EXPECT_THAT(launcher.frame().text(), HasSubstr(afterAChange)) << "whole in the footer at 1280 wide";
    EXPECT_EQ(inspectPath(launcher.install / "zrv-start.env").kind, PathKind::Other);
}
#endif

// The mode that only saves has quit before the file can be read: it says to run it again.
TEST(SettingsStorage, SaveSettingsOnAFileThatCannotBeReadSaysToRunItAgain) {
    const TempFolder folder = installWithSettings();
    App app;
    app.install.root = folder.path();
    app.install.settingsPath = folder / "zrv-start.env";
    app.testMode = true;
    app.options.saveSettings = true;
    const ScopedFileGate fault = failSteps({FileStep::Read}, "zrv-start.env");
    app.loadSettings();
    EXPECT_FALSE(app.saveSettings());
    EXPECT_THAT(app.statusText,
                AllOf(HasSubstr("so it is left as it is: run the launcher with --save-settings again once it can be "
                                "read."),
                      Not(HasSubstr("saved once"))));
    EXPECT_EQ(textOf(folder / "zrv-start.env"), kUsersFile);
}

TEST(SettingsStorage, AnUnattendedModeSavesOnlyWhenAskedTo) {
    const TempFolder folder = installWithSettings();
    const Path file = folder / "zrv-start.env";
    App app;
    app.install.settingsPath = file;
    app.testMode = true;
    app.loadSettings();
    EXPECT_TRUE(app.saveSettings());
    EXPECT_EQ(textOf(file), kUsersFile);

    app.options.saveSettings = true;
    EXPECT_TRUE(app.saveSettings());
    EXPECT_THAT(textOf(file), HasSubstr("launcher 1.5.0 on "));
    EXPECT_THAT(app.reportLines, testing::ElementsAre(testing::StartsWith("saved ")));
}

TEST(SettingsStorage, SaveSettingsTellsWhereAFileWithANoteOfTheUsersIsKept) {
    const std::string_view noted = "# my own note\nZRV_RACE_MODE=480p\n";
    const TempFolder folder;
    const Path file = putFile(folder / "zrv-start.env", noted);
    App app;
    app.install.root = folder.path();
    app.install.settingsPath = file;
    app.testMode = true;
    app.options.saveSettings = true;
    app.loadSettings();
    EXPECT_EQ(app.statusText, "");
    EXPECT_TRUE(app.saveSettings());
    EXPECT_THAT(app.reportLines, testing::ElementsAre("kept the file as it was as " + pathToUtf8(file) + ".bad",
                                                      "saved " + pathToUtf8(file)));
    EXPECT_THAT(app.statusText, HasSubstr("(such as comments of your own), is kept as zrv-start.env.bad beside it."));
    EXPECT_EQ(textOf(folder / "zrv-start.env.bad"), noted);
}

}  // namespace
}  // namespace zrvtest
