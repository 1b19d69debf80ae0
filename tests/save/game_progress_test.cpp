/*
 * Checks the step from a decoded save to the progress figures shown for it. readGameProgress joins
 * the save's counters, medals, race records and rankings with the fixture's names, and returns
 * both a short view and fuller lists. countCompletion matches race records against a list of
 * races, and markPrizeRows writes a state and a status into prize rows from a finished
 * GameProgress. Tests fill save and names first, because read() works on whatever they hold at the
 * call.
 */
#include "save/summary/game_progress.h"

#include <limits>

#include "save/summary/prize_marks.h"
#include "summary_fixture.h"

namespace zrvstock {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using zrvsave::kNoTime;
using zrvtest::finish;

class ProgressTest : public zrvtest::SummaryFixture {
protected:
    GameProgress read() const { return readGameProgress(save, &names); }
};

TEST_F(ProgressTest, CareerFiguresAddTheirCountersWithoutOverflowing) {
    save.dayIndex = 30;
    save.career = {.points = {120, 5}, .distanceMetres = {7000, 400}, .races = 9, .racesWon = 4};
    save.championship = "pr_league";
    const GameProgress progress = read();
    EXPECT_EQ(progress.view.day, 31);
    // Index 30 is the 31st day and lands on 2 May 2005, which puts index 0 at 2 April 2005.
    EXPECT_EQ(progress.view.dateText, "2 May 2005");
    EXPECT_EQ(progress.view.driverPoints, 125);
    // The view carries the first distance counter alone, while progress adds both: 7000 + 400.
    EXPECT_EQ(progress.view.distanceMetres, 7000);
    EXPECT_EQ(progress.distanceMetres, 7400);
    EXPECT_EQ(progress.view.championshipText, "pr_league, saved during the championship");

    // Points must stop at the maximum when the second counter's 5 is added, and so must the day
    // when 1 is added to the index. A plain signed sum would overflow, which is undefined
    // behaviour.
    save.career.points[0] = save.dayIndex = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(read().view.driverPoints, save.career.points[0]);
    EXPECT_EQ(read().view.day, save.dayIndex);
}

TEST_F(ProgressTest, TestsGetTheirMedalsNamesAndBestTimes) {
    // l0b0000 names the B licence and l0b0002 its second test. The bare key 0001 must not be
    // picked up by test 1 of licence X, which has no name.
    names.texts["LicenseName"] = {{"l0b0000", "Club Permit"},
                                  {"l0b0002", "Stopping"},
                                  {"l0m0034", "Last Lap"},
                                  {"l0c0001", "Cones"},
                                  {"0001", "x"}};
    zrvsave::ProgressPart& saved = save.progress.emplace();
    // Licence marks match the exact words gold, silver, bronze and red, giving G, S, B and P. Here
    // 1st and Gold count for nothing, so 4 tests are done, although 1st does clear a mission.
    saved.licences = {{"B", {"gold", "silver", "bronze", "red", "1st", "Gold"}, false, false, 1, 1, 1}, {"X"}};
    saved.missions.fill("none");
    saved.missions[33] = "1st";
    // Of these five, "none" alone leaves its coffee break open; "None" and the empty text count as
    // done, giving 4.
    saved.coffeeBreaks = {"gold", "none", "None", "", "red"};
    // The later B-2 entry replaces the earlier one, even though 5 is the lower time, and kNoTime
    // is skipped, leaving 65000. A list with no usable time gives 0.
    save.bestTimes = {
        {"B-2", {5}}, {"B-2", {kNoTime, 65'000, 70'000}}, {"B-3", {kNoTime}}, {"B-4", {}}, {"mission-34", {99}}};

    const GameProgress progress = read();

    EXPECT_THAT(progress.view.licences,
                ElementsAre(FieldsAre("B", "Club Permit", "GSBP------------", false, false, 1, 1, 1, 4),
                            FieldsAre("X", "X licence", "----------------", false, false, 0, 0, 0, 0)));
    EXPECT_EQ(progress.view.missionsDone, 1);
    EXPECT_EQ(progress.view.coffeeBreaksDone, 4);
    ASSERT_THAT(progress.licences, ElementsAre(FieldsAre("B", "Club Permit", SizeIs(16), false, false, 1, 1, 1, 4), _));
    EXPECT_THAT(std::span(progress.licences[0].tests).subspan(1, 4),
                ElementsAre(FieldsAre("B-2", "Stopping", 'S', 65'000), FieldsAre("B-3", "", 'B', 0),
                            FieldsAre("B-4", "", 'P', 0), FieldsAre("B-5", "", '-', 0)));
    EXPECT_THAT(progress.licences[1].tests.at(0), FieldsAre("X-1", "", '-', 0));
    EXPECT_THAT(progress.missions.at(33), FieldsAre("mission-34", "Last Lap", 'P', 99));
    EXPECT_THAT(progress.coffeeBreaks, ElementsAre(FieldsAre("coffee-1", "Cones", 'G', 0), FieldsAre(_, _, '-', _),
                                                   FieldsAre(_, _, 'P', _), FieldsAre(_, _, 'P', _), _));
}

TEST_F(ProgressTest, EventsAreTalliedAndOrderedByHall) {
    names.addRaces({"jp_kaze_1", "rh_dust_1", "am_zenith_1", "am_dawn_1", "am_dawn_2", "am_dawn_3", "am_zenith_2",
                    "arcade_1", "eur_alps_1"});
    names.texts["EventName"] = {{"am_dawn", "Dawn Cup"}};
    names.texts["ZRmodeProject::EventHallRoot"] = {{"BeginnerHall", "First Steps"}, {"INFO|Race_kaze", "Kaze Series"}};
    // Result 0 is a win, and 7 still counts as a race run while 8 and 9 do not, though their
    // points are added all the same. So am_dawn has 10 + 1 + 2 = 13 points from 2 races run and 1
    // won. Rows 99 and -1 have no race name and are left out.
    save.raceRecords = {finish(0, 0),    finish(1, 8, 3), {2, 0x00090001}, finish(4, 7, 1), finish(3, 0, 10),
                        finish(5, 9, 2), finish(6, 1, 6), finish(7, 0),    finish(99, 0),   finish(-1, 0)};

    const GameProgress progress = read();

    // Events without a race run, rh_dust and eur_alps, are missing here. Row 2 of am_zenith does
    // not count as run, so that event stands at row 6, behind am_dawn at row 3.
    EXPECT_THAT(progress.view.events, ElementsAre(FieldsAre("am_dawn", "Dawn Cup", "First Steps", 3, 2, 1, 13, 3),
                                                  FieldsAre("am_zenith", "am_zenith", "First Steps", 2, 1, 0, 6, 6),
                                                  FieldsAre("jp_kaze", "jp_kaze", "Kaze Series", 1, 1, 1, 0, 0),
                                                  FieldsAre("arcade", "arcade", "", 1, 1, 1, 0, 7)));
    EXPECT_EQ(progress.view.eventRacesRun, 5);
    EXPECT_EQ(progress.view.eventRacesWon, 3);

    const auto zenith = ElementsAre(FieldsAre(2, "am_zenith_1", 15, 0, false), FieldsAre(6, "am_zenith_2", 1, 6, true));
    // This list is built from the race names, so events without a race run appear too, while
    // arcade is left out and 8 of the 9 races remain. am_zenith now stands at row 2 and precedes
    // am_dawn at row 3.
    EXPECT_THAT(progress.events, ElementsAre(FieldsAre("am_zenith", "am_zenith", "First Steps", 0, 2, zenith, 0, 1, 6),
                                             FieldsAre("am_dawn", "Dawn Cup", "First Steps", 0, 3, SizeIs(3), 1, 2, 13),
                                             FieldsAre("eur_alps", _, "", 6, 8, SizeIs(1), 0, 0, 0),
                                             FieldsAre("rh_dust", _, "", 7, 1, SizeIs(1), 0, 0, 3),
                                             FieldsAre("jp_kaze", _, "Kaze Series", 8, 0, SizeIs(1), 1, 1, 0)));
    EXPECT_EQ(progress.eventRaceCount, 8);
    EXPECT_EQ(progress.eventRacesWon, 2);
    EXPECT_THAT(readGameProgress(save, nullptr).events, IsEmpty());
}

TEST_F(ProgressTest, CompletionCountsTheListedRacesWhoseLastResultIsAWin) {
    // Row 0 is listed twice and counts twice. The entry at -1 stays unwon even with a win recorded
    // under -1.
    const CompletionList list{std::vector<std::string>(6), {0, 0, 1, 2, 3, -1}};
    EXPECT_THAT(countCompletion(save, list), FieldsAre(true, 0, 6, 0));

    // The last record of a row decides: row 1 was won and then lost, row 2 the other way round.
    // Entries 0, 0, 2 and 3 are won, and 4 of 6 is 666 thousandths, rounded down. Row 4 is not
    // listed.
    save.raceRecords = {finish(0, 0), finish(1, 0), finish(1, 3),  finish(2, 3),
                        finish(2, 0), finish(3, 0), finish(-1, 0), finish(4, 0)};
    EXPECT_THAT(countCompletion(save, list), FieldsAre(true, 4, 6, 666));
    EXPECT_FALSE(countCompletion(save, {}).known);
    EXPECT_FALSE(countCompletion({}, list).known);
}

TEST_F(ProgressTest, ArcadeRecordsShowTheirBestEntry) {
    const auto course = [](std::uint32_t row) { return zrvsave::specCode(zrvsave::spec_table::kCourse, row); };
    names.addLabel(course(1), "harbour");
    names.addLabel(course(2), "quarry");
    names.texts["CourseName"] = {{"harbour", "Harbour Loop"}};
    names.addCar(7, "Kaze Wren", "Wren");
    // Times of 0 and kNoTime are not results. ADA and BOB tie at 72000 and the earlier in the list
    // is shown; the count of 5 still takes in the unusable entries.
    const std::vector<zrvsave::RankingEntry> ranking{
        {0}, {kNoTime}, {80'000}, {72'000, 2004, 3, 7, 7, "ADA"}, {72'000, 2005, 1, 1, 7, "BOB"}};
    // Course 2 has a score but no times and is shown; course 3 has neither and is not. The record
    // without a course code is dropped and its 9 stays out of the total, 20 + 5 = 25. A machine
    // record needs a time, so course 1 is missing there.
    save.arcade = {
        .courseRecords = {{course(1), ranking, 20}, {course(2), {}, 5}, {course(3), {}, 0}, {{}, ranking, 9}},
        .machineRecords = {{course(1), {}, 9}, {course(3), {{61'000}}, 9}},
        .cars = {1, 2, 3},
        .courses = {1},
        .favouriteCars = {7},
        .favouriteCourses = {course(1), course(2), course(3)}};

    const GameProgress progress = read();
    EXPECT_THAT(progress.arcadeCourses,
                ElementsAre(FieldsAre("harbour", "Harbour Loop", 20, 72'000, "Wren", "2004-03-07", "ADA", 5),
                            FieldsAre("quarry", "quarry", 5, 0, "", "", "", 0)));
    EXPECT_THAT(progress.machineRecords, ElementsAre(FieldsAre("#3", "#3", 9, 61'000, "", "", "", 1)));
    EXPECT_EQ(progress.courseScoreTotal, 25);
    EXPECT_EQ(progress.arcadeCarCount, 3);
    EXPECT_EQ(progress.arcadeCourseCount, 1);
    EXPECT_THAT(progress.favouriteCars, ElementsAre("Wren"));
    EXPECT_THAT(progress.favouriteCourses, ElementsAre("Harbour Loop", "quarry", "#3"));

    const GameProgress bare = readGameProgress(save, nullptr);
    EXPECT_THAT(bare.arcadeCourses.at(0), FieldsAre("#1", "#1", 20, 72'000, "", _, _, _));
    EXPECT_THAT(bare.favouriteCars, ElementsAre("#7"));
}

// Supplies figures that sit on the edges tried by the cases below: day index 21 is exactly three
// weeks, 499 of 1000 is just under half, and missions 1, 2 and 34 are the cleared ones.
GameProgress progressToMark() {
    const auto event = [](const char* id, std::size_t races, int won) {
        return EventProgress{.id = id, .races = std::vector<RaceProgress>(races), .won = won};
    };
    const std::vector<TestResult> tests(16);
    GameProgress progress{.ok = true, .view = {.dayIndex = 21}, .completion = {true, 499, 1000, 499}};
    progress.events = {event("lost", 1, 0), event("won", 1, 1), event("new", 3, 0), event("begun", 3, 1),
                       event("swept", 3, 3)};
    progress.licences = {{.id = "B", .tests = tests, .passed = true, .golds = 16, .testsDone = 16},
                         {.id = "A", .tests = tests, .passed = true, .golds = 10, .silvers = 6, .testsDone = 16},
                         {.id = "IB", .tests = tests, .golds = 1, .silvers = 1, .testsDone = 3},
                         {.id = "IA", .tests = tests},
                         {.id = "X", .tests = tests, .passed = true}};
    progress.missions.resize(34);
    progress.missions[0].medal = progress.missions[1].medal = progress.missions[33].medal = 'P';
    return progress;
}

TEST(PrizeMarks, EachRowSaysHowFarTheSaveHasCome) {
    using enum PrizeState;
    // Weeks are counted in days, so weeks:4 is 28 - 21 = 7, and the huge count needs more than 32
    // bits. Mission ranges are cut to 1 to 34, which makes 33,36 two missions, while a range that
    // is reversed or wholly outside stays unmarked. achievement:50 needs 500 thousandths, and 499
    // falls short.
    const struct {
        const char* key;
        PrizeState state;
        const char* status;
    } cases[] = {
        {"win:lost", NotYet, "Not won yet"},
        {"win:won", Done, "Won"},
        {"win:new", NotYet, "0 of 3 races won"},
        {"win:begun", Partly, "1 of 3 races won"},
        {"win:swept", Done, "All 3 races won"},
        {"win:other", Unmarked, ""},
        {"weeks:3", Done, "Added"},
        {"weeks:4", NotYet, "In 7 days"},
        {"weeks:2000000000", NotYet, "In 13999999979 days"},
        {"license:l0b", Done, "Passed"},
        {"all_gold:l0b", Done, "All gold"},
        {"all_gold:l0a", Partly, "10 gold so far"},
        {"all_silver:l0a", Done, "All silver or better"},
        {"license:lib", Partly, "3 tests done"},
        {"all_silver:lib", Partly, "2 silver or gold so far"},
        {"license:lia", NotYet, "Not passed yet"},
        {"all_gold:lia", NotYet, "0 gold so far"},
        {"license:l0s", Unmarked, ""},
        {"license:", Unmarked, ""},
        {"mission_1st:1,2", Done, "2 of 2 cleared"},
        {"mission_1st:3,10", NotYet, "0 of 8 cleared"},
        {"mission_1st:33,36", Partly, "1 of 2 cleared"},
        {"mission_1st:-2147483647,99999999999", Partly, "3 of 34 cleared"},
        {"mission_1st:36,40", Unmarked, ""},
        {"mission_1st:5,3", Unmarked, ""},
        {"mission_1st:5", Unmarked, ""},
        {"achievement:49", Done, "Reached (49.9%)"},
        {"achievement:50", Partly, "49.9% so far"},
        {"photo:1", Unmarked, ""},
    };
    PrizeTable table(1);
    for (const auto& expected : cases) table[0].rows.push_back({.key = expected.key});

    GameProgress progress = progressToMark();
    // Progress that is not ok must mark nothing, even though its other figures are filled in.
    progress.ok = false;
    markPrizeRows(table, progress);
    EXPECT_THAT(table[0].rows, testing::Each(testing::Field(&PrizeRow::state, Unmarked)));

    markPrizeRows(table, progressToMark());
    for (std::size_t i = 0; const auto& [key, state, status] : cases) {
        const PrizeRow& row = table[0].rows[i++];
        EXPECT_EQ(row.state, state) << key;
        EXPECT_EQ(row.status, status) << key;
    }
}

}  // namespace
}  // namespace zrvstock
