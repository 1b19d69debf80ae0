// The real App on a small install whose game and build kit are the stand-ins.
#pragma once

#include <gmock/gmock.h>

#include "support/sample/sample_install.h"
#include "support/stand_ins.h"
#include "support/ui/ui_driver.h"

namespace zrvtest {

class PlayFixture : public testing::Test {
protected:
    static TempFolder smallInstall() {
        TempFolder folder;
        addSampleProgram(folder.path());
        putFile(folder / "disc/game.iso", "a disc image");
        writeStandInScript(folder.path(), {});
        return folder;
    }

    ~PlayFixture() override {
        app().launch.secondaryGames.endAll();
        app().game.kill();
        if (app().game.handle) awaitExit(app().game);
    }

    App& app() const { return launcher.app(); }
    Path root() const { return launcher.install.path(); }
    Path in(std::string_view relative) const { return launcher.install / relative; }

    // Presses PLAY and waits until the game is up.
    StandInRecord play(const StandInScript& script = {}) {
        writeStandInScript(root(), script);
        launcher.click("play");
        return takeStandInRecord(root());
    }

    void awaitGameEnd() {
        launcher.waitUntil([&] { return !app().gameRunning; });
        launcher.settle();  // the scan of the cards that the end asks for
    }

    void expectStatus(const testing::Matcher<std::string>& text, ui::ThemeSlot slot) const {
        EXPECT_THAT(app().statusText, text);
        EXPECT_EQ(app().statusSlot, slot) << app().statusText;
    }

    UiDriver launcher{smallInstall()};
};

}  // namespace zrvtest
