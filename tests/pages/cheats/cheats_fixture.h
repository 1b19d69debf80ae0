// The real App on its Cheats page, with a game program that reads every switch.
#pragma once

#include <gmock/gmock.h>

#include "support/pe_builder.h"
#include "support/ui/ui_driver.h"

namespace zrvtest {

class CheatsFixture : public testing::Test {
protected:
    // Static because it runs while the launcher member is being built, before the constructor
    // body.
    static TempFolder smallInstall() {
        TempFolder folder;
        putFile(folder / "ZRV.exe", programWithout({}));
        putFile(folder / "game/CORE.elf", "the game");
        return folder;
    }

    CheatsFixture() { launcher.open(Page::Cheats); }

    App& app() const { return launcher.app(); }

    // The pad belongs to the launcher's machine. The wait and the frame let the app notice it
    // before the caller looks at the page.
    FakeGameDevice& plugPad(const std::string& name, std::string_view usbIds) {
        FakeGameDevice& pad = launcher.machine.gameDevices.plug(name, usbIds, DeviceType::Gamepad);
        launcher.wait(2.1).frame();
        return pad;
    }

    // On a wrong colour the status text is printed too, which usually tells why.
    void expectStatus(const testing::Matcher<std::string>& text, ui::ThemeSlot slot) const {
        EXPECT_THAT(app().statusText, text);
        EXPECT_EQ(app().statusSlot, slot) << app().statusText;
    }

    UiDriver launcher{smallInstall()};
};

}  // namespace zrvtest
