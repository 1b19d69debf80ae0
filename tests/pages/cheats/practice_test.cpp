/*
 * Practises cheat codes as a user would, first on the keyboard and then on a game pad, and reads
 * the progress back from the text on the page. One shared walk goes through the cheat catalogue
 * and takes the way of pressing a button as a function, so both kinds of input meet the same
 * checks. The other tests cover when practice starts, what it ignores and when it has to give way
 * to the running game.
 */
#include <functional>
#include <map>

#include "cheats_fixture.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using namespace testing;

class Practice : public CheatsFixture {
protected:
    void pressKey(std::string_view button) {
        static const std::map<std::string_view, int> kKeys{
            {"Cross", KEY_X}, {"Circle", KEY_C}, {"Square", KEY_Z}, {"Triangle", KEY_V}, {"Up", KEY_UP}};
        launcher.key(kKeys.at(button));
    }

    void pressPad(std::string_view button) {
        static const std::map<std::string_view, int> kButtons{{"Cross", GAMEPAD_BUTTON_RIGHT_FACE_DOWN},
                                                              {"Circle", GAMEPAD_BUTTON_RIGHT_FACE_RIGHT},
                                                              {"Square", GAMEPAD_BUTTON_RIGHT_FACE_LEFT},
                                                              {"Triangle", GAMEPAD_BUTTON_RIGHT_FACE_UP},
                                                              {"Up", GAMEPAD_BUTTON_LEFT_FACE_UP}};
        // The button goes down in a copy, so launcher.held stays as it was and the press does not
        // last into later frames.
        ui::FrameInput input = launcher.held;
        input.pads[0].connected = true;
        input.pads[0].down.set(kButtons.at(button));
        launcher.frame(input).frame();
    }

    // Each button that a code uses needs an entry in the maps of pressKey and pressPad, since at()
    // throws on a name it does not know.
    void completeEveryCode(const std::function<void(std::string_view)>& press) {
        for (const zrvcheats::Code& code : zrvcheats::catalogue) {
            SCOPED_TRACE(code.id);
            launcher.click(format("cheat-code-%s", code.id)).click("cheat-practise");
            press(zrvcheats::buttonName(code.masks[0]));
            EXPECT_THAT(launcher.text(), HasSubstr(format("\n1 of %d done", code.pressCount())));
            // A wrong button puts the count back to 0, so the full run below starts at the first
            // press.
            press("Up");
            EXPECT_THAT(launcher.text(), HasSubstr(format("\n0 of %d done", code.pressCount())));

            for (const zrvcheats::PadMask mask : code.masks) {
                // Checked before each press, so a code that counts as done one press too early
                // fails here.
                EXPECT_THAT(launcher.text(), Not(HasSubstr("Done:")));
                press(zrvcheats::buttonName(mask));
            }
            EXPECT_THAT(launcher.text(), HasSubstr("Done: ZRV would run the cheat now."));
            launcher.key(KEY_ESCAPE);
        }
    }
};

TEST_F(Practice, EveryCodeCanBeTypedOnTheKeyboard) {
    completeEveryCode([&](std::string_view button) { pressKey(button); });

    // X typed Cross in the walk above. With the keyboard no longer player 1, the same key must
    // leave the count at 0.
    app().settings.padMap.keyboardAsPlayer1 = false;
    launcher.click("cheat-practise").key(KEY_X);
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("\n0 of 10 done"), HasSubstr("reading the keyboard. Nothing")));
}

TEST_F(Practice, EveryCodeCanBeTypedOnAPadWhichSilencesTheKeyboard) {
    plugPad("Desk pad", "054c:0ce6");
    completeEveryCode([&](std::string_view button) { pressPad(button); });

    launcher.click("cheat-practise").key(KEY_X);
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("\n0 of 10 done"), HasSubstr("reading Desk pad (player 1)."),
                                       HasSubstr("Your pad: View = Select")));
    app().settings.padMap.deviceGuid = app().gameDevices.devices.at(0).sdlGuid;
    EXPECT_THAT(launcher.frame().text(), HasSubstr("Your pad: Create = Select"));
}

TEST_F(Practice, BeginsOnRequestIgnoresWhatIsHeldAndYieldsToTheGame) {
    launcher.click("cheat-big").key(KEY_Z);
    EXPECT_THAT(launcher.text(), Not(HasSubstr("of 16 done")));

    // Z is already down when practice begins, and a key held from before must not count as a
    // press.
    launcher.held.keysDown.set(KEY_Z);
    EXPECT_THAT(launcher.click("cheat-practise-on").frame().text(), HasSubstr("\n0 of 16 done"));
    launcher.held.keysDown = {};
    EXPECT_THAT(launcher.key(KEY_KP_0).text(), AllOf(HasSubstr("\n1 of 16 done"), HasSubstr("Triangle (button 2)")));
    EXPECT_THAT(launcher.click("cheat-restart").text(), HasSubstr("\n0 of 16 done"));

    launcher.machine.runningPrograms = {"ZRV.exe"};
    EXPECT_THAT(launcher.wait(2.1).settle().text(), HasSubstr("Practise works while ZRV is closed"));
    EXPECT_FALSE(launcher.widget("cheat-practise-on").enabled);
    EXPECT_FALSE(launcher.key(KEY_ESCAPE).widget("cheat-practise").enabled);
}

TEST_F(Practice, ATestModeShowsAFixedProgress) {
    // One key press cannot make 6 of 16: test mode shows this progress whatever was typed.
    app().testMode = true;
    EXPECT_THAT(launcher.click("cheat-practise").key(KEY_Z).text(), HasSubstr("\n6 of 16 done"));
}

}  // namespace
}  // namespace zrvtest
