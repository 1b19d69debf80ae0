#include <gmock/gmock.h>

#include <numeric>

#include "cheats/advice.h"
#include "cheats/cheat_files.h"
#include "cheats/code_texts.h"
#include "settings/cheat_cards.h"
#include "support/test_paths.h"

namespace zrvtest {
namespace {

using namespace testing;
using namespace zrvcheats;

const GameFeatures kEveryFeature{.cheatSwitches = true, .inGameCard = true, .missionHallFix = true, .player2 = true};
const CheatSettings kEverySwitch{.noday = true,
                                 .secret = true,
                                 .missionfix = true,
                                 .otherWords = {"extra"},
                                 .cardOn = true,
                                 .cardAuto = true,
                                 .cardKey = "F5",
                                 .ticked = {"event"}};

TEST(Catalogue, HoldsTheGamesSequencesUnderTheIdsOfTheSettingsFile) {
    const char* sequences[] = {
        "Square Triangle Cross Circle Circle Square Triangle Cross Square Cross Triangle Circle Cross Square Circle "
        "Triangle",
        "Cross Square Cross Square Triangle Triangle Circle Circle Square Cross Triangle Cross Circle",
        "Triangle Cross Cross Square Circle Triangle Square Square Cross Circle Triangle Circle Cross",
        "Circle Triangle Square Square Cross Circle Cross Triangle Circle Square Triangle Cross Square",
        "Square Square Circle Cross Triangle Cross Triangle Circle Square Circle Cross Triangle Triangle",
        "Cross Triangle Circle Square Cross Cross Triangle Square Circle Circle"};
    for (std::size_t i = 0; const Code& code : catalogue) {
        std::string presses;
        for (const PadMask mask : code.masks) presses.append(presses.empty() ? "" : " ").append(buttonName(mask));
        EXPECT_EQ(presses, sequences[i]);
        EXPECT_EQ(findCheatCard(kCheatCardIds[i++]), &code);
        EXPECT_EQ(std::accumulate(code.groupSizes.begin(), code.groupSizes.end(), 0), code.pressCount()) << code.id;
    }
    EXPECT_EQ(findCheatCard("Event"), nullptr);
    EXPECT_EQ(buttonName(0), "?");
    EXPECT_EQ(buttonName(0x0300), "?");
}

TEST(Catalogue, TicksKeepTheirOrder) {
    CheatSettings cheats{.ticked = {"event", "nonsense", "test", "event"}};
    cheats.setTicked("credits", true);
    cheats.setTicked("event", true);
    cheats.setTicked("test", false);
    cheats.setTicked("options", false);
    EXPECT_THAT(cheats.ticked, ElementsAre("event", "nonsense", "event", "credits"));
    EXPECT_THAT(tickedCheatCards(cheats), ElementsAre(findCheatCard("event"), findCheatCard("credits")));
}

TEST(Switches, StatusFollowsTheDayTheSwitchesAndController2) {
    const struct {
        const char* id;
        CheatSettings switches;
        std::int64_t dayCount;
        bool controller2;
        const char* label;
    } cases[] = {
        {"credits", {}, kNoDayCount, true, "Needs Day 367"},
        {"licence", {.secret = true}, 365, false, "Needs Day 367"},
        {"test", {}, 366, false, "Ready"},
        {"event", {.noday = true}, 365, false, "Ready: wait skipped"},
        {"mission", {.noday = true}, 366, false, "Ready"},
        {"options", {.noday = true}, 400, false, "Needs controller 2"},
        {"options", {}, kNoDayCount, true, "Ready: on controller 2"},
        {"options", {.secret = true}, 0, true, "Ready: controller 1 can type it"},
    };
    for (const auto& [id, switches, dayCount, controller2, label] : cases) {
        const CodeStatus status = codeStatus(*findCheatCard(id), switches, dayCount, controller2);
        EXPECT_EQ(statusLabel(status), label) << id;
        EXPECT_EQ(isReadyStatus(status), label[0] == 'R') << label;
    }
}

TEST(Switches, OnlyThoseThatTheProgramReadsTakeEffect) {
    const auto linesWithout = [](bool GameFeatures::*feature) {
        GameFeatures features = kEveryFeature;
        features.*feature = false;
        return cheatSwitchLines(effectiveSwitches(kEverySwitch, features));
    };
    const char *noday = "365-day wait skipped", *secret = "controller 1 types the hidden code";
    EXPECT_THAT(linesWithout(&GameFeatures::player2),
                ElementsAre(noday, secret, "Mission Hall fix", "F5 cheat card", "extra"));
    EXPECT_THAT(linesWithout(&GameFeatures::missionHallFix), ElementsAre(noday, secret, "F5 cheat card", "extra"));
    EXPECT_THAT(linesWithout(&GameFeatures::inGameCard), ElementsAre(noday, secret, "Mission Hall fix", "extra"));
    EXPECT_THAT(linesWithout(&GameFeatures::cheatSwitches), ElementsAre("F5 cheat card"));
    EXPECT_EQ(effectiveSwitches(kEverySwitch, {}), (CheatSettings{.cardKey = "F5", .ticked = {"event"}}));
}

TEST(CodeTexts, ASwitchChangesTheTextsOfItsOwnCodeAlone) {
    const auto textsOf = [](const Code& code, const CheatSettings& switches) {
        return std::vector<std::string>{doesLine(code, switches),
                                        std::string(dayEffectText(code, switches)),
                                        howToText(code, switches),
                                        std::string(controllerText(code, switches)),
                                        std::string(extraNoteText(code, switches)),
                                        cheatCardFileName(code, switches)};
    };
    for (const Code& code : catalogue) {
        EXPECT_EQ(textsOf(code, {.missionfix = true}) != textsOf(code, {}), code.id == "mission") << code.id;
        EXPECT_EQ(textsOf(code, {.secret = true}) != textsOf(code, {}), code.id == "options") << code.id;
    }
    EXPECT_THAT(
        textsOf(*findCheatCard("mission"), {.missionfix = true}),
        ElementsAre(AllOf(StartsWith("Does: Passes the highlighted mission"), HasSubstr("free garage slot")),
                    "Adds 1 day", AllOf(HasSubstr("with the mission highlighted"), HasSubstr("once per mission")),
                    "Any controller", StartsWith("The fix copies"), "ZRV cheat card - Mission Hall (our fix).png"));
}

TEST(Advice, SaysWhatIsStillToDoAboutTheDay) {
    const auto dayLine = [](const Situation& situation) {
        return beforeYouStart(catalogue[0], situation, false).front();
    };
    EXPECT_THAT(dayLine({}), FieldsAre(false, EndsWith("(a new game starts at Day 1)")));
    EXPECT_THAT(dayLine({.dayCount = 365}), FieldsAre(false, EndsWith("(your save: Day 366)")));
    EXPECT_THAT(dayLine({.switches = {.noday = true}, .dayCount = 365}),
                FieldsAre(true, EndsWith("by the switch above")));
    EXPECT_THAT(dayLine({.switches = {.noday = true}, .dayCount = 366}), FieldsAre(true, EndsWith("is at Day 367")));

    EXPECT_THAT(beforeYouStart(catalogue[0], {}, true), ElementsAre(_, _, _, FieldsAre(false, StartsWith("Back up"))));
    EXPECT_THAT(beforeYouStart(*findCheatCard("mission"), {}, false), SizeIs(2));
}

TEST(Advice, SaysHowToComeByController2) {
    EXPECT_THAT(controller2Line({.player2Off = true}), EndsWith("cannot take this code from one."));
    EXPECT_THAT(controller2Line({.features = kEveryFeature, .player2Off = true}),
                AllOf(HasSubstr("Player 2 is Off"), EndsWith("there, or turn the switch above on.")));
    EXPECT_THAT(controller2Line({.features = {.player2 = true}}), AllOf(HasSubstr("plug in"), EndsWith("page).")));
}

}  // namespace
}  // namespace zrvtest
