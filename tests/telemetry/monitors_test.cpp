/*
 * Checks how a stored monitor text is read, written and matched with the displays present, how a
 * plan follows from it and the screens mode, and how file addresses are encoded. The text is
 * parsed into a choice, which the search turns into an index or -1. The plan test changes one
 * Settings object as it goes, so its expectations depend on their order.
 */
#include <gmock/gmock.h>

#include "settings/settings.h"
#include "support/test_paths.h"
#include "telemetry/browser_window.h"
#include "telemetry/monitor_plan.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using Choice = TelemetryMonitorChoice;
using testing::ElementsAre;

TEST(MonitorChoice, ReadsItsThreeForms) {
    // The device prefix is dropped, but the space before Desk stays. A number may follow a space
    // or a plus sign, and one too large for an int becomes 2147483647.
    const std::pair<const char*, Choice> cases[] = {
        {R"(\\.\DISPLAY2, Desk,2560x1440,-1920,8)", {Choice::Kind::Named, "DISPLAY2", " Desk", -1920, 8, 2560, 1440}},
        {"1920, 8,+2560,99999999999", {Choice::Kind::Rectangle, "", "", 1920, 8, 2560, 2147483647}},
        {"2", {.kind = Choice::Kind::Number, .number = 2}}};
    for (const auto& [text, choice] : cases) EXPECT_EQ(parseTelemetryMonitor(text), choice) << text;

    for (const char* text : {"", "off", "0", "00", "-1", " ", "1,2", "1920,0,0,1440", "1920,0 ,2560,1440", "1,,3,4",
                             "D,N,2560,0,0", "D,N,2x2x2,0,0", "D,N,2x2,0,y", "D,N,2x2,0,0,0"}) {
        EXPECT_EQ(parseTelemetryMonitor(text), Choice{}) << text;
    }
}

TEST(MonitorChoice, ANameCannotBreakTheText) {
    // Commas separate the fields, so the one in the description becomes a space, as does the
    // equals sign, and the ends are trimmed.
    const DisplayMonitor monitor{R"(\\.\DISPLAY3)", " Studio, Wide=27\r\n", 0, -1440, 2560, 1440};
    EXPECT_EQ(telemetryMonitorText(monitor), "DISPLAY3,Studio  Wide 27,2560x1440,0,-1440");
    EXPECT_EQ(telemetryMonitorText({"DISPLAY1", ",,"}), "DISPLAY1,,0x0,0,0");
}

TEST(MonitorChoice, FindsAMonitorThatWasMovedOrRenumbered) {
    const DisplayMonitor monitors[] = {{"DISPLAY1", "Twin", 0, 0, 1920, 1080},
                                       {"DISPLAY2", "Twin", 1920, 0, 1920, 1080},
                                       {"DISPLAY3", "Wide, old", 0, 0, 800, 600}};
    // Description and position together outweigh the device name: DISPLAY1 at 1920,0 is now entry
    // 1. The device name outweighs the description alone, which counts only if a single monitor
    // has it, so Twin at 9,9 finds none. An exact rectangle comes before the monitor that holds
    // its corner, and a bottom edge of 1080 is already outside.
    const std::pair<const char*, int> cases[] = {{"DISPLAY1,Twin,1x1,1920,0", 1},
                                                 {"DISPLAY2,Wide  old,1x1,9,9", 1},
                                                 {"DISPLAY7,Wide  old,1x1,9,9", 2},
                                                 {"DISPLAY7,Twin,1920x1080,9,9", -1},
                                                 {"0,0,800,600", 2},
                                                 {"1920,1079,5,5", 1},
                                                 {"1920,1080,5,5", -1},
                                                 {"3", 2},
                                                 {"4", -1},
                                                 {"off", -1}};
    for (const auto& [text, index] : cases) {
        EXPECT_EQ(findTelemetryMonitor(parseTelemetryMonitor(text), monitors), index) << text;
    }
}

TEST(MonitorPlan, TheScreensModeDecidesWhichMonitorsAreFree) {
    const MonitorEntry rig[] = {{0, "Middle", 0, 0, 1920, 1080, 60, 0, 0, true},
                                {1, "Top", 0, -1080, 1920, 1080},
                                {2, "Left", -1920, 0, 1920, 1080},
                                {3, "Right", 1920, 0, 1920, 1080}};
    Settings settings;
    const auto plan = [&] { return planMonitors(asDisplayMonitors(rig), rig, settings); };
    const auto uses = [&](ScreensMode mode) {
        settings.screensMode = mode;
        std::vector<std::string_view> labels;
        for (const PlannedMonitor& monitor : plan().monitors) labels.push_back(monitor.useLabel());
        return labels;
    };
    EXPECT_THAT(uses(ScreensMode::SideViews), ElementsAre("Game", "Free", "Free", "Free"));
    // Numbers start at 1, so this is Right. With three screens only Top, number 2, stays free.
    EXPECT_EQ(plan().monitorToSwitchOn()->number, 4);
    EXPECT_THAT(uses(ScreensMode::ThreeScreens), ElementsAre("Game · centre", "Free", "Game · left", "Game · right"));
    EXPECT_EQ(plan().monitorToSwitchOn()->number, 2);
    EXPECT_EQ(uses(ScreensMode::MultiMonitor)[1], "Game · top");
    EXPECT_FALSE(plan().monitorToSwitchOn());

    // The mode is still MultiMonitor from the last call of uses.
    settings.telemetryMonitor = "-1920,0,1920,1080";
    EXPECT_EQ(plan().monitorToSwitchOn()->number, 3) << "the stored choice, although the game shows there";
}

TEST(BrowserWindow, AddressesKeepTheirMeaning) {
    const std::string folder = kOnWindows ? R"(C:\Jörg's A&B #1 100%\)" : "/Jörg's A&B #1 100%/";
    // A bare # or ? would end the path in a URL, so both are encoded; the drive's colon and the ö
    // stay.
    EXPECT_EQ(fileUrl(utf8ToPath(folder + "a?.html")),
              std::string(kOnWindows ? "file:///C:/" : "file:///") + "Jörg's%20A%26B%20%231%20100%25/a%3F.html");
    EXPECT_EQ(percentEncode("{ \"aZ9-._~\":\nö+/"), "%7B%20%22aZ9-._~%22%3A%0A%C3%B6%2B%2F");
}

}  // namespace
}  // namespace zrvtest
