#include <gmock/gmock.h>

#include "support/file_faults.h"
#include "support/ui/ui_driver.h"

namespace zrvtest {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kUsersFile = "ZRV_RADAR_RANGE=60\r\nMY_TOOL=1\r\n";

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

TEST(SettingsStorage, AnUnattendedModeSavesOnlyWhenAskedTo) {
    const TempFolder folder = installWithSettings();
    const Path file = folder / "zrv-start.env";
    App app;
    app.install.settingsPath = file;
    app.testMode = true;
    EXPECT_TRUE(app.saveSettings());
    EXPECT_EQ(textOf(file), kUsersFile);

    app.options.saveSettings = true;
    EXPECT_TRUE(app.saveSettings());
    EXPECT_THAT(textOf(file), HasSubstr("launcher 1.5.0 on "));
    EXPECT_THAT(app.reportLines, testing::ElementsAre(testing::StartsWith("saved ")));
}

}  // namespace
}  // namespace zrvtest
