#include <gmock/gmock.h>

#include <chrono>

#include "platform/file_changes.h"
#include "support/file_faults.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"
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

UiDriver& changeASetting(UiDriver& launcher) {
    launcher->settings.radarCars = 55;
    launcher->markSettingsChanged();
    return launcher;
}

TEST(SettingsStorage, AChangeIsSavedAMomentLaterBesideWhatWasRead) {
    UiDriver launcher{installWithSettings()};
    EXPECT_THAT(changeASetting(launcher).wait(0.3).text(), HasSubstr("Saving settings..."));
    EXPECT_EQ(launcher.settingsFile(), kUsersFile);
    EXPECT_THAT(launcher.wait(0.2).text(), HasSubstr("Settings saved"));
    EXPECT_THAT(launcher.settingsFile(),
                AllOf(HasSubstr("ZRV_RADAR_CARS=55"), HasSubstr("ZRV_RADAR_RANGE=60"), HasSubstr("MY_TOOL=1")));
}

TEST(SettingsStorage, AFailedSaveShowsAndIsTriedAgainAtExit) {
    UiDriver launcher{installWithSettings()};
    {
        const ScopedFileGate fault = failSteps({FileStep::Write}, "zrv-start.env");
        EXPECT_THAT(changeASetting(launcher).wait(0.5).text(),
                    AllOf(HasSubstr("Could not save the settings: "), HasSubstr("Settings not saved")));
    }
    EXPECT_EQ(launcher.wait(1).settingsFile(), kUsersFile);
    EXPECT_EQ(launcher.restart()->settings.radarCars, 55);
}

TEST(SettingsStorage, AFileThatCouldNotBeReadIsNeverSavedOver) {
    UiDriver launcher{installWithSettings()};
    {
        const ScopedFileGate fault = failSteps({FileStep::Read}, "zrv-start.env");
        EXPECT_THAT(launcher.restart().frame().text(),
                    AllOf(HasSubstr("zrv-start.env could not be read"), HasSubstr("Settings not read")));
    }
    EXPECT_THAT(changeASetting(launcher).wait(0.5).text(), HasSubstr("Could not save the settings: "));
    EXPECT_EQ(launcher.settingsFile(), kUsersFile);

    // With the file out of the way there is nothing left to lose.
    std::filesystem::remove(launcher->install.settingsPath);
    EXPECT_THAT(changeASetting(launcher).wait(0.5).text(),
                AllOf(HasSubstr("Settings saved"), Not(HasSubstr("Could not save"))));
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRV_RADAR_CARS=55"));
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
    EXPECT_EQ(changeASetting(launcher).wait(0.5)->statusText, keptLine);
    EXPECT_EQ(textOf(kept), kHandWritten);
    EXPECT_THAT(textOf(file), AllOf(HasSubstr("\r\nZRV_PICTURE_FILTER=bilinear\r\n"), Not(HasSubstr("my own note"))));
    EXPECT_THAT(launcher.text(), HasSubstr(keptLine));

    // What is on disk now is the launcher's own.
    changeASetting(launcher).wait(0.5).restart().wait(0.5);
    EXPECT_EQ(launcher->statusText, "");
    EXPECT_EQ(changeASetting(launcher).wait(0.5)->statusText, "");
    EXPECT_FALSE(isPresent(launcher.install / "zrv-start.env.bad2"));
    EXPECT_EQ(textOf(kept), kHandWritten);
}

// The copies of the file that were set aside, by name.
std::vector<std::string> copiesBeside(const Path& folder) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : listFolder(folder)) {
        if (entry.name.starts_with("zrv-start.env.bad")) names.push_back(entry.name);
    }
    return names;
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
            const bool saved = sweep.run([&] { return app.saveSettings(); });
            const std::vector<std::string> copies = copiesBeside(folder.path());
            if (saved) {
                ASSERT_EQ(copies.size(), 1U) << sweep.where();
                EXPECT_EQ(textOf(folder / copies[0]), kHandWritten) << sweep.where();
                EXPECT_THAT(app.statusText, HasSubstr("kept as " + copies[0] + " beside it")) << sweep.where();
            } else if (kind == FaultKind::Fail) {
                EXPECT_EQ(textOf(file), kHandWritten) << sweep.where();
                EXPECT_THAT(copies, testing::IsEmpty()) << sweep.where();
                EXPECT_TRUE(app.settingsCopyDue) << sweep.where();
            } else {
                // The new file is on the disk before the old one moves: only a stop as it takes the name leaves
                // neither in place, and the old one is then the copy.
                const bool takingTheName = sweep.where().ends_with("rename " + pathToUtf8(file));
                ASSERT_TRUE(isPresent(file) || (takingTheName && copies.size() == 1)) << sweep.where();
                EXPECT_EQ(textOf(isPresent(file) ? file : folder / copies[0]), kHandWritten) << sweep.where();
            }
        }
    }
}

// A file that the launcher wrote, as an editor then leaves it with a note and a value of the user's appended.
std::string editByHand(const Path& file) {
    std::string edited = textOf(file) + "# my own note\r\nZRV_PICTURE_FILTER=lanczos\r\n";
    putFile(file, edited);
    return edited;
}

TEST(SettingsStorage, AFileEditedByHandWhileNothingWaitsToBeSavedIsReadAgainAndKeptAtTheNextSave) {
    UiDriver launcher{sampleInstall()};
    const Path file = launcher->install.settingsPath;
    changeASetting(launcher).wait(0.5);
    const std::string edited = editByHand(file);
    EXPECT_THAT(launcher.wait(1.1).text(), HasSubstr("zrv-start.env was changed outside the launcher: its settings are "
                                                     "shown now."));
    EXPECT_EQ(launcher->settings.pictureFilter, PictureFilter::Lanczos);
    EXPECT_EQ(textOf(file), edited);

    // The next save drops the note, and so keeps the file as it was beside it first.
    EXPECT_THAT(launcher.open(Page::Display).click("colour", 1).wait(0.5)->statusText,
                HasSubstr("is kept as zrv-start.env.bad beside it"));
    EXPECT_EQ(textOf(launcher.install / "zrv-start.env.bad"), edited);
    EXPECT_THAT(textOf(file), AllOf(HasSubstr("\r\nZRV_PICTURE_FILTER=lanczos\r\n"), HasSubstr("ZRV_RACE_COLOUR=16")));

    // The launcher's own saves are no edits: they are neither read again nor kept.
    const std::string status = launcher->statusText;
    for (int i = 0; i < 3; ++i) changeASetting(launcher).wait(0.5).wait(1.1);
    EXPECT_EQ(launcher->statusText, status);
    EXPECT_EQ(copiesBeside(launcher.install.path()), std::vector<std::string>{"zrv-start.env.bad"});
}

TEST(SettingsStorage, AFileEditedByHandWhileAChangeWaitsIsKeptBesideTheSavedOne) {
    UiDriver launcher{sampleInstall()};
    const Path file = launcher->install.settingsPath;
    changeASetting(launcher).wait(0.5);
    launcher->settings.radarCars = 44;
    launcher->markSettingsChanged();
    const std::string edited = editByHand(file);
    launcher.wait(0.5);
    EXPECT_EQ(textOf(launcher.install / "zrv-start.env.bad"), edited);
    EXPECT_THAT(textOf(file), AllOf(HasSubstr("ZRV_RADAR_CARS=44"), HasSubstr("ZRV_PICTURE_FILTER=bilinear")));
    EXPECT_EQ(launcher->statusText,
              "zrv-start.env was changed outside the launcher while a change made here was waiting to be saved. Both "
              "are kept: the launcher's settings in zrv-start.env, and the file as it was changed as zrv-start.env.bad "
              "beside it.");
    EXPECT_EQ(launcher->settings.pictureFilter, PictureFilter::Bilinear);
}

TEST(SettingsStorage, AnEditThatCannotBeReadIsKeptBesideTheNextSave) {
    UiDriver launcher{installWithSettings()};
    const Path file = launcher->install.settingsPath;
    const std::string_view edited = "ZRV_RADAR_RANGE=70\r\n";
    putFile(file, edited);
    {
        const ScopedFileGate fault = failSteps({FileStep::Read}, "zrv-start.env");
        EXPECT_THAT(launcher.wait(1.1)->statusText,
                    AllOf(HasSubstr("zrv-start.env could not be read ("), HasSubstr("the settings shown stay")));
        changeASetting(launcher).wait(0.5);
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
    launcher.wait(1.1);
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
        std::string_view reason;
    } cases[] = {
        {"full", FileStep::Write, kDiskFull, "", "the disk is full"},
        {"denied", FileStep::Create, kDenied, "", "the launcher may not write there (permission denied)"},
        {"folder", FileStep::Inspect, {}, "zrv-start.env", "a folder of that name is in the way"},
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
            changeASetting(launcher).wait(0.5);
        }
        EXPECT_EQ(launcher->statusText,
                  "Could not save the settings: cannot write zrv-start.env: " + std::string(c.reason) + ".");
    }
}

TEST(SettingsStorage, TheWarningsStayInTheSidebarUntilTheFileIsSavedWithoutThem) {
    TempFolder root;
    putFile(root / "zrv-start.env", kHandWritten);
    UiDriver launcher{std::move(root)};
    EXPECT_THAT(launcher.frame().text(), HasSubstr("Settings: 1 warning"));
    {
        const ScopedFileGate fault = failSteps({FileStep::Write}, "zrv-start.env");
        EXPECT_THAT(changeASetting(launcher).wait(0.5)->statusText, HasSubstr("Could not save the settings: "));
    }
    const auto hoverSettingsLine = [&] {
        return launcher.hover(ui::centreOf(launcher.widget("settings-state").rect)).text();
    };
    const std::string_view warning = kPictureFilterWarning.substr(kPictureFilterWarning.find("line 3"));
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Settings not saved"), Not(HasSubstr(warning))));
    EXPECT_THAT(hoverSettingsLine(), HasSubstr(warning));

    changeASetting(launcher).wait(0.5);
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Settings saved"), Not(HasSubstr("Settings: 1 warning"))));
    EXPECT_FALSE(launcher.has("settings-state"));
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
