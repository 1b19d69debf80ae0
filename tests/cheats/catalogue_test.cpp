/*
 * Holds the built-in cheat codes, and what the launcher says about them, against expectations
 * spelled out here. The first tests walk the catalogue in its own order next to plain arrays, so
 * moving an entry breaks them as surely as changing one. The memory aids are parsed back into
 * button presses and compared with the codes. The remaining tests feed day counts, switches,
 * program features and controller states into the status, text and advice functions; they work on
 * values alone and touch no files.
 */
#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <set>

#include "cheats/advice.h"
#include "cheats/cheat_files.h"
#include "cheats/code_texts.h"
#include "settings/cheat_cards.h"
#include "support/test_paths.h"
#include "util/text.h"

namespace zrvtest {
namespace {

using namespace testing;
using namespace zrvcheats;

// The starting point from which a test takes away one feature at a time.
const GameFeatures kEveryFeature{.cheatSwitches = true, .inGameCard = true, .missionHallFix = true, .player2 = true};
// With every switch on, a line missing from a result was dropped for want of a feature, not
// because the switch was off.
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
    // i moves on only in the findCheatCard line, after the sequence has been compared. The id list
    // must therefore keep the same order as the catalogue, and the lookup must return the
    // catalogue's own entry, not a copy.
    for (std::size_t i = 0; const Code& code : catalogue) {
        std::string presses;
        for (const PadMask mask : code.masks) presses.append(presses.empty() ? "" : " ").append(buttonName(mask));
        EXPECT_EQ(presses, sequences[i]);
        EXPECT_EQ(findCheatCard(kCheatCardIds[i++]), &code);
        // The groups split the whole sequence: their sizes must add up to the number of presses.
        EXPECT_EQ(std::accumulate(code.groupSizes.begin(), code.groupSizes.end(), 0), code.pressCount()) << code.id;
    }
    // Ids are matched with their case, so "Event" finds nothing.
    EXPECT_EQ(findCheatCard("Event"), nullptr);
    EXPECT_EQ(buttonName(0), "?");
    // Two bits are set here, and a mask has a name only when it stands for one button.
    EXPECT_EQ(buttonName(0x0300), "?");
}

// A memory aid read back as presses: "X" and "O" may stand for Cross and Circle, "2 Squares" is two presses and
// "twice" repeats what came since the last stop.
struct RetoldAid {
    std::vector<PadMask> presses;
    std::set<std::size_t> stops;  // after how many presses a clause ends
    // Only a full stop ends a sentence; commas, colons and semicolons end just a clause.
    int sentences = 0;
};

// Goes through the aid word by word and keeps a pending count and the start of the current clause.
// Words it does not know are skipped without complaint, so a misspelt button shows up only when
// the caller compares the presses.
RetoldAid retell(std::string_view aid) {
    const std::map<std::string, zrvstock::Ps2Button, std::less<>> names{
        {"Square", zrvstock::Ps2Button::Square},     {"Squares", zrvstock::Ps2Button::Square},
        {"Triangle", zrvstock::Ps2Button::Triangle}, {"Triangles", zrvstock::Ps2Button::Triangle},
        {"X", zrvstock::Ps2Button::Cross},           {"Cross", zrvstock::Ps2Button::Cross},
        {"Crosses", zrvstock::Ps2Button::Cross},     {"O", zrvstock::Ps2Button::Circle},
        {"Circle", zrvstock::Ps2Button::Circle},     {"Circles", zrvstock::Ps2Button::Circle}};
    RetoldAid retold;
    std::size_t clause = 0;
    int times = 1;
    for (std::string word : split(aid, ' ')) {
        if (word.empty()) continue;
        // The stop is cut off so that "Squares," is still found as a button, but it is acted on
        // only after the word, so that press belongs to the clause it ends.
        const char stop = std::string_view{".,:;"}.find(word.back()) != std::string_view::npos ? word.back() : 0;
        if (stop != 0) word.pop_back();
        if (word == "2" || word == "two" || word == "Two") {
            times = 2;
        } else if (word == "twice") {
            retold.presses.insert(retold.presses.end(), retold.presses.begin() + static_cast<std::ptrdiff_t>(clause),
                                  retold.presses.end());
        } else if (const auto name = names.find(word); name != names.end()) {
            // Adds the button as often as the pending count says and sets the count back to 1: "2
            // Squares X" gives Square, Square, Cross.
            retold.presses.insert(retold.presses.end(), std::exchange(times, 1), maskOf(name->second));
        }
        if (stop == 0) continue;
        clause = retold.presses.size();
        retold.stops.insert(clause);
        retold.sentences += stop == '.' ? 1 : 0;
    }
    return retold;
}

TEST(Catalogue, MemoryAidsRetellTheirSequencesGroupByGroup) {
    // Exact lengths, in catalogue order, so that any edit that changes an aid's size has to be
    // confirmed here.
    const std::size_t lengths[] = {143, 82, 73, 108, 59, 97};
    for (std::size_t i = 0; const Code& code : catalogue) {
        SCOPED_TRACE(code.id);
        EXPECT_EQ(code.memoryAid.size(), lengths[i++]);
        const RetoldAid retold = retell(code.memoryAid);
        EXPECT_THAT(retold.presses, ElementsAreArray(code.masks));
        EXPECT_THAT(retold.sentences, AllOf(Ge(2), Le(4)));
        std::size_t groupEnd = 0;
        for (const int size : code.groupSizes) {
            EXPECT_THAT(size, AllOf(Ge(1), Le(4)));
            // The running sum is raised inside the check itself. Groups of 3 and 4 need a stop
            // after 3 and after 7 presses; further stops inside a group are allowed.
            EXPECT_THAT(retold.stops, Contains(groupEnd += static_cast<std::size_t>(size)));
        }
        EXPECT_LE(code.groupSizes.size(), 11U);
    }
    const std::string_view eventNote = findCheatCard("event")->extraNote;
    EXPECT_EQ(eventNote.size(), 72U);
    EXPECT_EQ(std::ranges::count(eventNote, '.'), 1) << "one sentence";
}

TEST(Catalogue, TicksKeepTheirOrder) {
    // Starts with an unknown id and a duplicate, as a settings file edited by hand might.
    CheatSettings cheats{.ticked = {"event", "nonsense", "test", "event"}};
    cheats.setTicked("credits", true);
    // Ticking what is already ticked adds nothing, and unticking "options", which is not there,
    // changes nothing. The unknown id and the old duplicate stay in the settings; only the list of
    // cards below leaves them out.
    cheats.setTicked("event", true);
    cheats.setTicked("test", false);
    cheats.setTicked("options", false);
    EXPECT_THAT(cheats.ticked, ElementsAre("event", "nonsense", "event", "credits"));
    EXPECT_THAT(tickedCheatCards(cheats), ElementsAre(findCheatCard("event"), findCheatCard("credits")));
}

TEST(Switches, StatusFollowsTheDayTheSwitchesAndController2) {
    // The day count starts at 0, so 366 is Day 367 and the first that is enough. The skipped wait
    // is mentioned only while it is needed: at 365 the label says so, at 366 it is plain "Ready".
    // "options" does not depend on the day but on controller 2, unless the secret switch lets
    // controller 1 type it, which is then named even with controller 2 present.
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
        // Ties the yes-or-no answer to the wording: the labels that mean ready are the ones
        // beginning with R.
        EXPECT_EQ(isReadyStatus(status), label[0] == 'R') << label;
    }
}

TEST(Switches, OnlyThoseThatTheProgramReadsTakeEffect) {
    // Takes a pointer to a member, so each check below names the one feature it turns off.
    const auto linesWithout = [](bool GameFeatures::*feature) {
        GameFeatures features = kEveryFeature;
        features.*feature = false;
        return cheatSwitchLines(effectiveSwitches(kEverySwitch, features));
    };
    const char *noday = "365-day wait skipped", *secret = "controller 1 types the hidden code";
    // No switch line hangs on player2 alone, so this is also the full list to compare the others
    // with.
    EXPECT_THAT(linesWithout(&GameFeatures::player2),
                ElementsAre(noday, secret, "Mission Hall fix", "F5 cheat card", "extra"));
    EXPECT_THAT(linesWithout(&GameFeatures::missionHallFix), ElementsAre(noday, secret, "F5 cheat card", "extra"));
    EXPECT_THAT(linesWithout(&GameFeatures::inGameCard), ElementsAre(noday, secret, "Mission Hall fix", "extra"));
    // Without cheatSwitches the free word "extra" goes too; the card line depends on its own
    // feature and stays.
    EXPECT_THAT(linesWithout(&GameFeatures::cheatSwitches), ElementsAre("F5 cheat card"));
    // Without any feature every switch is off, but the chosen key and the ticks are kept, as they
    // are choices rather than switches.
    EXPECT_EQ(effectiveSwitches(kEverySwitch, {}), (CheatSettings{.cardKey = "F5", .ticked = {"event"}}));
}

TEST(CodeTexts, ASwitchChangesTheTextsOfItsOwnCodeAlone) {
    // Gathers every text about a code that a switch could alter, so one comparison of two lists
    // covers them all.
    const auto textsOf = [](const Code& code, const CheatSettings& switches) {
        return std::vector<std::string>{doesLine(code, switches),
                                        std::string(dayEffectText(code, switches)),
                                        howToText(code, switches),
                                        std::string(controllerText(code, switches)),
                                        std::string(extraNoteText(code, switches)),
                                        cheatCardFileName(code, switches)};
    };
    for (const Code& code : catalogue) {
        // Compares "the texts differ" with "this is the switch's own code", which checks both
        // directions: mission must change and every other code must not.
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
    // Relies on the line about the day being the first piece of advice; its first field tells
    // whether that step is already done.
    const auto dayLine = [](const Situation& situation) {
        return beforeYouStart(catalogue[0], situation, false).front();
    };
    EXPECT_THAT(dayLine({}), FieldsAre(false, EndsWith("(a new game starts at Day 1)")));
    // The text shows the day as the game counts it, one more than the stored count: 365 is Day
    // 366.
    EXPECT_THAT(dayLine({.dayCount = 365}), FieldsAre(false, EndsWith("(your save: Day 366)")));
    EXPECT_THAT(dayLine({.switches = {.noday = true}, .dayCount = 365}),
                FieldsAre(true, EndsWith("by the switch above")));
    // Once the day is really reached, the text gives that as the reason, even with the switch on.
    EXPECT_THAT(dayLine({.switches = {.noday = true}, .dayCount = 366}), FieldsAre(true, EndsWith("is at Day 367")));

    // The last argument adds the advice to back up, which comes at the end of the list.
    EXPECT_THAT(beforeYouStart(catalogue[0], {}, true), ElementsAre(_, _, _, FieldsAre(false, StartsWith("Back up"))));
    EXPECT_THAT(beforeYouStart(*findCheatCard("mission"), {}, false), SizeIs(2));
}

TEST(Advice, SaysHowToComeByController2) {
    // A program without the player 2 feature cannot be helped by a setting, so the answer does not
    // point to one.
    EXPECT_THAT(controller2Line({.player2Off = true}), EndsWith("cannot take this code from one."));
    EXPECT_THAT(controller2Line({.features = kEveryFeature, .player2Off = true}),
                AllOf(HasSubstr("Player 2 is Off"), EndsWith("there, or turn the switch above on.")));
    EXPECT_THAT(controller2Line({.features = {.player2 = true}}), AllOf(HasSubstr("plug in"), EndsWith("page).")));
}

}  // namespace
}  // namespace zrvtest
