#include "support/outside_tools.h"
#include "telemetry_fixture.h"

namespace zrvtest {
namespace {

const NetworkAdapter kHomeNetwork{"Wireless", {0xC0A8B22A}, true, true};

TEST_F(TelemetryPage, ThePhoneAddressFollowsTheNetwork) {
    launcher.machine.adapters = {{kHomeNetwork}};
    EXPECT_THAT(openTab("Phone or tablet").text(), HasSubstr("http://192.168.178.42:8770/"));
    EXPECT_THAT(launcher.text(), HasSubstr("Turn on \"Phones and tablets"));
    EXPECT_THAT(launcher.click("tele-phone-on").text(), HasSubstr("Network: Wireless"));
    EXPECT_THAT(savedSettings(), testing::AllOf(HasSubstr("\nZRV_PAGES=lan"), HasSubstr("\nZRVL_TELE_MIRROR=1")));

    launcher.machine.adapters->clear();
    EXPECT_THAT(launcher.wait(5).text(), testing::AllOf(HasSubstr("No home network found"), HasSubstr("No address")));
}

TEST_F(TelemetryPage, ACameraReadsTheAddressOffTheScreen) {
    if (kOnWindows) GTEST_SKIP() << "the reader is the Linux machine's";
    launcher.machine.adapters = {{kHomeNetwork}};
    const Path picture = launcher.install / "tab.png";
    openTab("Phone or tablet").click("tele-phone-on").savePng(picture);
    EXPECT_EQ(scanQrCode(picture), "http://192.168.178.42:8770/");
}

TEST_F(TelemetryPage, ThePhonesMirrorFollowsTheirLayouts) {
    const auto afterTicking = [&](std::string_view view) {
        openTab("Layouts").choose("tele-target", view).click("tele-item-mirror");
        return openTab("Phone or tablet").text();
    };
    EXPECT_THAT(openTab("Phone or tablet").click("tele-phone-on").text(), HasSubstr("phone: upright and sideways."));
    EXPECT_THAT(afterTicking("Phone upright"), HasSubstr("phone: sideways."));
    EXPECT_THAT(afterTicking("Phone sideways"), HasSubstr("The phone layouts have no rear-view mirror."));
    EXPECT_THAT(savedSettings(), HasSubstr("\nZRVL_TELE_MIRROR=0"));
    EXPECT_THAT(afterTicking("Phone upright"), HasSubstr("phone: upright."));
    EXPECT_THAT(savedSettings(), HasSubstr("\nZRVL_TELE_MIRROR=1"));
}

}  // namespace
}  // namespace zrvtest
