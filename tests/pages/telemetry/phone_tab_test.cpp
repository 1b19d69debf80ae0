/*
 * Drives the launcher's phone tab and checks both what the page says and what reaches the disk.
 * The address and its QR code come from the machine's network adapters, the mirror line from the
 * two phone layouts, which also decide the saved mirror setting. The last test replaces the layout
 * and settings files under a running launcher, in two reading orders. Saving and noticing changed
 * files take time, so the tests let the launcher wait before they read a result.
 */
#include "support/outside_tools.h"
#include "telemetry/layout_json.h"
#include "telemetry_fixture.h"
#include "util/text.h"

namespace zrvtest {
namespace {

// The number holds the address with its first part in the highest byte: C0, A8, B2 and 2A are 192,
// 168, 178 and 42, as in the addresses expected below.
const NetworkAdapter kHomeNetwork{"Wireless", {0xC0A8B22A}, true, true};

TEST_F(TelemetryPage, ThePhoneAddressFollowsTheNetwork) {
    launcher.machine.adapters = {{kHomeNetwork}};
    EXPECT_THAT(openTab("Phone or tablet").text(), HasSubstr("http://192.168.178.42:8770/"));
    EXPECT_THAT(launcher.text(), HasSubstr("Turn on \"Phones and tablets"));
    EXPECT_THAT(launcher.click("tele-phone-on").text(), HasSubstr("Network: Wireless"));
    EXPECT_THAT(savedSettings(), testing::AllOf(HasSubstr("\nZRV_PAGES=lan"), HasSubstr("\nZRVL_TELE_MIRROR=1")));

    launcher.machine.adapters->clear();
    EXPECT_THAT(launcher.wait(5).settle().text(),
                testing::AllOf(HasSubstr("No home network found"), HasSubstr("No address")));
}

TEST_F(TelemetryPage, ACameraReadsTheAddressOffTheScreen) {
    if (kOnWindows) GTEST_SKIP() << "the reader is the Linux machine's";
    launcher.machine.adapters = {{kHomeNetwork}};
    const Path picture = launcher.install / "tab.png";
    openTab("Phone or tablet").click("tele-phone-on").savePng(picture);
    EXPECT_EQ(scanQrCode(picture), "http://192.168.178.42:8770/");
}

TEST_F(TelemetryPage, ThePhonesMirrorFollowsTheirLayouts) {
    // The click toggles the mirror of the chosen view, so a second call for the same view puts
    // back what the first took away.
    const auto afterTicking = [&](std::string_view view) {
        openTab("Layouts").choose("tele-target", view).click("tele-item-mirror");
        return openTab("Phone or tablet").text();
    };
    EXPECT_THAT(openTab("Phone or tablet").click("tele-phone-on").text(), HasSubstr("phone: upright and sideways."));
    EXPECT_THAT(afterTicking("Phone upright"), HasSubstr("phone: sideways."));
    EXPECT_THAT(afterTicking("Phone sideways"), HasSubstr("The phone layouts have no rear-view mirror."));
    // One setting serves both phone layouts: it turns 0 only when the second of them loses its
    // mirror, and 1 again as soon as the upright one has it back.
    EXPECT_THAT(savedSettings(), HasSubstr("\nZRVL_TELE_MIRROR=0"));
    EXPECT_THAT(afterTicking("Phone upright"), HasSubstr("phone: upright."));
    EXPECT_THAT(savedSettings(), HasSubstr("\nZRVL_TELE_MIRROR=1"));
}

// Another launcher changes both files: this one shows what they hold, and saves nothing of what it works out from them.
std::string putFileText(const Path& path, std::string text) {
    putFile(path, text);
    return text;
}

struct FilesChangedOutside : TelemetryPage, testing::WithParamInterface<bool> {};

// Whichever of the two files is read last, the mirror follows the layouts: the settings still ask for it after the
// layouts lost it, as the other launcher leaves them until it saves again.
TEST_P(FilesChangedOutside, AreShownAndWhatIsWorkedOutFromThemIsNotSaved) {
    const bool settingsLast = GetParam();
    openTab("Phone or tablet").click("tele-phone-on");
    // Called for its wait, not its text: a save of the launcher's own that came later could
    // overwrite the files put in place below.
    savedLayouts();
    ASSERT_TRUE(launcher->settings.telemetryMirror);

    TeleLayouts theirs = launcher->teleState().layouts;
    for (const TeleView view : {TeleView::PhoneUpright, TeleView::PhoneSideways}) {
        std::erase_if(theirs[view], [](const TeleBox& box) { return box.kind == TeleKind::Mirror; });
    }
    const std::string layouts = putFileText(launcher.install / "telemetry-layout.json", teleLayoutsJson(theirs));
    if (settingsLast) {
        // Ends as soon as the new layouts are shown, so the settings file changes only after they
        // have been read.
        for (int look = 0; look < 5 && launcher->teleState().layouts != theirs; ++look) launcher.wait(1.1).settle();
        ASSERT_EQ(launcher->teleState().layouts, theirs);
    }
    const std::string settings = putFileText(
        launcher->install.settingsPath, replaceAll(launcher.settingsFile(), "ZRV_RADAR_CARS=90", "ZRV_RADAR_CARS=40"));
    // All five looks are made, with no early end: a save that should not happen gets its time to
    // happen, and the comparisons of both files' texts would show it.
    for (int look = 0; look < 5; ++look) launcher.wait(1.1).settle();
    EXPECT_EQ(launcher->settings.radarCars, 40);
    EXPECT_EQ(launcher->teleState().layouts, theirs);
    EXPECT_FALSE(launcher->settings.telemetryMirror);
    EXPECT_EQ(launcher.settingsFile(), settings);
    EXPECT_EQ(textOf(launcher.install / "telemetry-layout.json"), layouts);
    EXPECT_FALSE(isPresent(launcher.install / "zrv-start.env.bad"));
}

INSTANTIATE_TEST_SUITE_P(TelemetryPage, FilesChangedOutside, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "SettingsReadLast" : "BothAtOnce";
                         });

}  // namespace
}  // namespace zrvtest
