/*
 * Checks the Cheats page as the user meets it: what it says about the save, the switches and the
 * controllers, and how its clicks reach the settings, the settings file and the Play page. Each
 * test changes the app's state or clicks a widget, draws a frame, and reads back the text or the
 * widgets of that frame. State set directly shows only after another frame, so the order of
 * change, frame and check matters.
 */
#include <algorithm>

#include "cheats/code_texts.h"
#include "cheats_fixture.h"
#include "support/save_builder.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using namespace testing;
using CheatsPage = CheatsFixture;

TEST_F(CheatsPage, ShowsTheDayOfSlot1AndWhatItMeansForTheCodes) {
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("No ZRV save yet"), HasSubstr("Needs Day 367")));
    const auto textWith = [&](const zrvsave::SaveFiles& files) {
        putSave(app().folderCardPath(1), files);
        // Leaving the page and coming back makes it show the save that was just put on the card.
        return launcher.open(Page::Saves).open(Page::Cheats).text();
    };
    SaveBuilder builder;
    // The index counts from 0: 365 is shown as Day 366, one short, and 366 as Day 367, the first
    // on which the codes work.
    builder.save.dayIndex = 365;
    EXPECT_THAT(textWith(builder.files()), AllOf(HasSubstr("Day 366\nof the 367"), HasSubstr("Needs Day 367")));
    builder.save.dayIndex = 366;
    EXPECT_THAT(textWith(builder.files()),
                AllOf(HasSubstr("Day 367\nthe codes work"), Not(HasSubstr("Needs Day 367"))));
    // A save that cannot be understood shows no day and is treated as not there yet.
    EXPECT_THAT(textWith(unsupportedSave()), AllOf(HasSubstr("Day ?"), HasSubstr("Needs Day 367")));

    launcher.click("cheat-backup");
    EXPECT_EQ(app().page, Page::Saves);
}

TEST_F(CheatsPage, SwitchesAndTicksReachTheSettingsFileAndThePlayPage) {
    app().settings.cheats.cardAuto = true;
    launcher.click("cheat-noday").click("cheat-card");
    EXPECT_THAT(launcher.text(), HasSubstr("F2 in ZRV shows all six cards"));
    // The oncard button ticks the selected card, here mission. The small tick on the licence card
    // below works without selecting it, so the selection stays on options.
    launcher.click("cheat-code-mission").click("cheat-missionfix").click("cheat-oncard");
    launcher.click("cheat-code-options").click("cheat-secret").click("cheat-tick-licence").wait(0.5);
    EXPECT_EQ(app().cheatsPage.selectedCheat, 5) << "a tick does not select";
    // The leading line breaks tie each key to the start of a line. The switches are written in a
    // fixed order, not in that of the clicks, which had missionfix before secret.
    EXPECT_THAT(launcher.settingsFile(),
                AllOf(HasSubstr("\nZRV_CHEATS=noday,secret,missionfix"), HasSubstr("\nZRV_CHEAT_CARD=key"),
                      HasSubstr("\nZRV_CHEAT_CARD_LIST=mission,licence")));

    EXPECT_THAT(launcher.open(Page::Play).text(), HasSubstr("Cheats: 365-day wait skipped, controller 1 types"));
    // The choices stay in the settings, but the Play page names only what this program can do; the
    // line break after card shows that nothing follows.
    app().gameFeatures.cheatSwitches = false;
    EXPECT_THAT(launcher.frame().text(), HasSubstr("Cheats: F2 cheat card\n"));
    launcher.click("play-cheats");
    EXPECT_EQ(app().page, Page::Cheats);
}

TEST_F(CheatsPage, AroundItsTickACardTakesNoClickOnlyWithinThirtyUnits) {
    const Rectangle card = launcher.widget("cheat-code-test").rect;
    const float edge = ui::rightOf(card) - 7;  // inside the tick's own reach, beyond the thirty units
    const float middle = ui::centreOf(card).y;
    // Lands on the strip that belongs to the tick, so the card is ticked and the selection stays
    // at 0.
    launcher.clickAt({edge, middle});
    EXPECT_TRUE(app().settings.cheats.isTicked("test"));
    EXPECT_EQ(app().cheatsPage.selectedCheat, 0) << "a tick does not select";
    // Thirteen units lower the same column belongs to the card: it becomes selected, and the tick
    // is left as it was.
    launcher.clickAt({edge, middle + 13});
    EXPECT_EQ(app().cheatsPage.selectedCheat, 2);
    EXPECT_TRUE(app().settings.cheats.isTicked("test"));
}

TEST_F(CheatsPage, SwitchesThatTheProgramDoesNotReadShowOffAndKeepTheirChoice) {
    const CheatSettings chosen{.noday = true, .secret = true, .missionfix = true, .cardOn = true};
    app().settings.cheats = chosen;
    // Default features mean that the program reads none of the switches.
    app().gameFeatures = {};
    const std::pair<const char*, const char*> switches[] = {{"credits", "cheat-noday"},
                                                            {"credits", "cheat-card"},
                                                            {"mission", "cheat-missionfix"},
                                                            {"options", "cheat-secret"}};
    for (const auto& [code, id] : switches) {
        const ui::DrawnWidget toggle = launcher.click(format("cheat-code-%s", code)).widget(id);
        EXPECT_FALSE(toggle.enabled || toggle.selected) << id;
        // Clicks at the place where the disabled switch is drawn; the comparison at the end proves
        // that no such click changed a setting.
        launcher.clickAt(ui::centreOf(toggle.rect));
    }
    EXPECT_THAT(launcher.text(), Not(HasSubstr("Ready")));
    EXPECT_EQ(app().settings.cheats, chosen);
}

TEST_F(CheatsPage, NamesTheControllerThatCanTypeTheHiddenCode) {
    plugPad("First pad", "054c:0ce6");
    plugPad("Second pad", "1234:0001");
    EXPECT_THAT(launcher.click("cheat-code-options").text(),
                AllOf(HasSubstr("Needs controller 2"), HasSubstr("Player 2 is Off")));
    // Two things are needed besides a second pad: player 2 must be switched on, and the program
    // must know player 2. Taking the latter away brings the warning back.
    app().settings.player2.mode = Player2Mode::Auto;
    EXPECT_THAT(launcher.frame().text(),
                AllOf(HasSubstr("Ready: on controller 2"), HasSubstr("Controller 2 now: Second pad (")));
    app().gameFeatures.player2 = false;
    EXPECT_THAT(launcher.frame().text(), HasSubstr("Needs controller 2"));
}

TEST_F(CheatsPage, SaysWhereEachCodeIsTypedAndHowItBecameKnownInItsOwnWords) {
    launcher.resize(1280, 900).frame();
    for (const zrvcheats::Code& code : zrvcheats::catalogue) {
        std::string shown = launcher.click(format("cheat-code-%s", code.id)).text();
        // Long sentences wrap over several lines, so line breaks become spaces before the whole
        // sentence is looked for.
        std::ranges::replace(shown, '\n', ' ');
        EXPECT_THAT(shown, AllOf(HasSubstr(zrvcheats::placeShortText(code)), HasSubstr(zrvcheats::historyText(code))))
            << code.id;
    }
}

TEST_F(CheatsPage, EveryCodeEndsAboveItsButtonsOrScrolls) {
    launcher.resize(1280, 900).frame();
    for (const zrvcheats::Code& code : zrvcheats::catalogue) {
        launcher.click(format("cheat-code-%s", code.id));
        EXPECT_EQ(launcher.widget("cheat-oncard").scrollArea, "") << code.id;
        const Rectangle buttons = launcher.widget("cheat-big").rect;
        for (const ui::DrawnText& text : app().ui.record.texts) {
            // Skips the text left of the buttons and the text in or below their row. What remains
            // starts above them and must also end above them.
            if (text.rect.x < buttons.x || text.rect.y >= buttons.y) continue;
            EXPECT_LT(ui::bottomOf(text.rect), buttons.y) << text.text;
        }
    }

    // In so small a window the text cannot fit and the body scrolls. Choosing another code must
    // bring it back to the top, or the new text would open in the middle.
    launcher.resize(640, 280).click("cheat-code-credits");
    launcher.wheel(ui::centreOf(launcher.widget("cheat-oncard").rect), -1).frame();
    EXPECT_GT(app().ui.scrollOffset("cheat-body"), 0);
    launcher.click("cheat-code-licence");
    EXPECT_EQ(app().ui.scrollOffset("cheat-body"), 0);
}

}  // namespace
}  // namespace zrvtest
