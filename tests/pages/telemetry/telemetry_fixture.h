// The launcher on its Telemetry screen page, with the game on the first of two monitors.
#pragma once

#include <gmock/gmock.h>

#include "support/pe_builder.h"
#include "support/ui/ui_driver.h"

namespace zrvtest {

using testing::HasSubstr;
using testing::Not;

class TelemetryPage : public testing::Test {
protected:
    TelemetryPage()
        : launcher{
              TempFolder{}, {}, [](UiDriver& driver) { putFile(driver.install / "ZRV.exe", programWithout({})); }} {
        launcher.machine.displayList = {{"DISPLAY1", "Desk", 0, 0, 2560, 1440, 144, true},
                                        {"DISPLAY2", "Side, wide", -2560, 200, 2560, 1080, 60}};
        launcher->monitors = {{0, "Desk", 0, 0, 2560, 1440, 144, 2560, 1400, true}};
    }

    UiDriver& openTab(std::string_view label) { return launcher.open(Page::Telemetry).choose("tele-tabs", label); }

    void startAnotherGame() {
        launcher.machine.runningPrograms = {"ZRV.exe"};
        launcher.wait(2.5).settle();  // the machine's programs are listed beside the frames
    }

    // These two first let the launcher save.
    std::string savedSettings() { return launcher.wait(0.5).settingsFile(); }
    std::string savedLayouts() { return textOf(launcher.wait(0.5).settle().install / "telemetry-layout.json"); }

    UiDriver launcher;
};

}  // namespace zrvtest
