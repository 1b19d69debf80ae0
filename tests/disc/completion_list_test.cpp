/*
 * Checks how the events and missions that count for completion are gathered. hallEventIds picks
 * event ids out of a script's words, and buildCompletionList turns such ids into race ids with
 * their positions in the race table. The two result lists run in parallel: raceIndexes[i] belongs
 * to ids[i].
 */
#include "disc/completion_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "disc/spec_code.h"
#include "support/memory_names.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using testing::ElementsAre;

TEST(CompletionList, HallEventsComeInTheOrderOfTheScriptsJoinedList) {
    // "early" stands before the first hall and "stray" has no EventInfo in front of it, so neither
    // is listed.
    const std::string halls = "EventInfo early BeginnerHallEvents EventInfo a stray EventInfo EventInfo b "
                              "RallyEvents EventInfo c EmptyEvents AllEvents ";
    // The words after AllEvents set the order. A hall repeated at once counts once, even with
    // AllEvents between, but counts again after another hall. A word that is no known list, such
    // as push, ends the reading.
    const std::pair<std::string, const char*> cases[] = {
        {halls + "BeginnerHallEvents", "a b"},
        {halls + "RallyEvents RallyEvents AllEvents RallyEvents BeginnerHallEvents RallyEvents", "c a b c"},
        {halls + "EmptyEvents RallyEvents UnknownEvents BeginnerHallEvents", "c"},
        {halls + "RallyEvents push BeginnerHallEvents", "c"},
        {"AllEvents BeginnerHallEvents EventInfo a", ""},
        {"RallyEvents EventInfo c AllEvents RallyEvents", ""},
    };
    for (const auto& [script, ids] : cases) EXPECT_EQ(join(hallEventIds(split(script, ' ')), " "), ids) << script;
}

TEST(CompletionList, ListsEachEventsRacesAndThenTheMissions) {
    zrvtest::MemoryNames names;
    names.addRaces({"am_a_0001", "am_a_0002", "am_a_0004", "en_long", "pr_b_0100", "ex_c_0201", "usex_c_0200",
                    "l0m0001", "jpl0m0002", "l0m0004"});
    names.addLabel(zrvsave::specCode(zrvsave::spec_table::kRace, 9), "rh_unlisted");
    const std::vector<std::string> events{"am_a_0000", "en_long", "pr_b_0100", "ex_c_0200", "rh_unlisted", "gone", "x"};

    const CompletionList list = buildCompletionList(events, *names.spec);

    // Numbers run from 1 to the first gap, so am_a_0004 and l0m0004 stay out. usex_c_0200 answers
    // for ex_c_0200, and rh_unlisted has a label but no race, hence -1.
    EXPECT_THAT(list.ids, ElementsAre("am_a_0001", "am_a_0002", "en_long", "pr_b_0100", "pr_b_0100", "ex_c_0201",
                                      "ex_c_0200", "rh_unlisted", "l0m0001", "l0m0002"));
    EXPECT_THAT(list.raceIndexes, ElementsAre(0, 1, 3, 4, 4, 5, 6, -1, 7, 8));
}

// The spec database's own lookup takes the rows in the order the name index lists them; this list takes them by id.
TEST(CompletionList, ALabelOfTwoRacesNamesTheRowWithTheHigherId) {
    zrvtest::MemoryNames names;
    names.addRaces({"am_a_0001", "am_a_0001", "l0m0001", "l0m0001"});  // rows 500, 499, 498 and 497, listed in turn
    // Without this difference between the lookups, index 0 (row 500) below would prove nothing.
    ASSERT_EQ(names.spec->raceByLabel.at("am_a_0001"), 499u);

    const std::vector<std::string> events{"am_a_0000"};
    const CompletionList list = buildCompletionList(events, *names.spec);

    EXPECT_THAT(list.ids, ElementsAre("am_a_0001", "l0m0001"));
    EXPECT_THAT(list.raceIndexes, ElementsAre(0, 2));
}

}  // namespace
}  // namespace zrvstock
