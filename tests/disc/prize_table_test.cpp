/*
 * Checks the table that shows what can be won and how. buildPrizeTable sorts the catalogue's prize
 * rows into fixed groups, with one row per event or condition, and takes the wording from the
 * disc's names where there are any. prizeConditionKey and prizeConditionText describe a single
 * condition outside the table, and the key must match that of the table's row. The fixture holds
 * the catalogue and the names in memory, and the tests fill in prizeRows before they build.
 */
#include "disc/prize_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "disc/car_catalogue.h"
#include "disc/prize_conditions.h"
#include "support/memory_names.h"

namespace zrvstock {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Collects one text member of each record, in order, so that a whole column can be compared at
// once.
template <class Record>
std::vector<std::string> each(const std::vector<Record>& records, std::string Record::*text) {
    std::vector<std::string> texts;
    for (const Record& record : records) texts.push_back(record.*text);
    return texts;
}

class PrizeTableTest : public testing::Test {
protected:
    // Stands in for the disc's texts. Some are left out on purpose, such as a country text for zz
    // and a licence text for x0b, to show what takes their place.
    PrizeTableTest() {
        names.texts["ZRmodeProject::TopRoot"] = {{"Extreme Hall", "Summit Hall"},
                                                 {"you cannot play Extreme yet", "Opens later."},
                                                 {"you cannot play Endurance yet", "Opens last."},
                                                 {"Japanese Car", "Japan"},
                                                 {"Italian Car", "Italy"},
                                                 {"NeedLicense_0b", "Club Permit required"},
                                                 {"place_coast", "By the sea"}};
        names.texts["ZRmodeProject::EventHallRoot"] = {
            {"INFO|ExtremeHall", "Hard races."}, {"INFO|Race_kaze", "Kaze Series"}, {"INFO|Race_lupo", "Lupo Series"}};
        names.texts["ZRmodeProject::PresentRoot"] = {{"win", "You have won %s at 100%s. [NOTE] See the garage."},
                                                     {"all_gold", "All gold in %s."},
                                                     {"mission_1st", "You have cleared %d to %d."},
                                                     {"achievement_50", "You have come half way."}};
        names.texts["EventName"] = {{"am_dawn", "Dawn Cup"}};
        names.texts["CourseName"] = {{"harbour", "Harbour Loop"}};
    }

    // The catalogue and the names must agree on id and label: a prize row gives the label, which
    // leads to the id, and the id leads to the colours.
    void addCar(std::uint32_t id, const std::string& label, std::vector<CarColour> colours) {
        catalogue.cars[id].id = id;
        catalogue.cars[id].label = label;
        catalogue.cars[id].fullName = "Kaze " + label;
        catalogue.carIdsByLabel[label] = id;
        names.addCar(id, "Kaze " + label, label, std::move(colours));
    }

    // Builds the table anew on each call, so changes to prizeRows count at once. The group is
    // returned as a copy because the table ends with the call. The key has to be one the table
    // has.
    PrizeGroup group(std::string_view key) const {
        const PrizeTable table = buildPrizeTable(catalogue, &names);
        return *std::ranges::find(table, key, &PrizeGroup::key);
    }

    zrvtest::MemoryNames names;
    CarCatalogue catalogue;
};

TEST_F(PrizeTableTest, WithoutNamesEveryTextIsTheLaunchersOwn) {
    catalogue.prizeRows = {{"win", "ex_super_speedway_1", "car", "lost", "2"},
                           {"win", "rally_x_1", "car", "lost", "-"},
                           {"win", "am", "car", "lost", "-"},
                           {"all_gold", "l0b", "car", "lost", "-"}};

    const PrizeTable table = buildPrizeTable(catalogue, nullptr);

    // All the groups are there, in this order, although only three of them have rows here. The
    // indexes used below depend on it.
    EXPECT_THAT(each(table, &PrizeGroup::title),
                ElementsAre("Beginner Hall", "Professional Hall", "Extreme Hall", "American Race", "European Race",
                            "Japanese Race", "Rally", "Endurance", "Car-maker events (at the dealers)", "License",
                            "Mission", "Game completion", "New courses as the weeks pass"));
    EXPECT_TRUE(std::ranges::none_of(table, &PrizeGroup::titleFromGame));
    // A car the catalogue does not know keeps its label as its name, with id 0, and the colour "2"
    // given for it is not used.
    EXPECT_THAT(table[2].rows, ElementsAre(FieldsAre("win:ex_super_speedway", "Super Speedway", false, "", "Win it",
                                                     ElementsAre(FieldsAre("car", "lost", "lost", 0, "", -1)),
                                                     PrizeState::Unmarked, "")));
    // Neither id begins with a hall's prefix: rally_x_1 does not start with rh_, and "am" lacks
    // the underscore. Both land among the car-maker events.
    EXPECT_THAT(each(table[8].rows, &PrizeRow::title), ElementsAre("Rally X", "Am"));
    EXPECT_THAT(each(table[9].rows, &PrizeRow::title), ElementsAre("l0b · all gold"));
}

TEST_F(PrizeTableTest, GroupsTakeTheirTextsFromTheDisc) {
    // The description joins two texts, what the hall is and when it opens. Endurance has only the
    // second.
    EXPECT_THAT(group("ex_"), FieldsAre("ex_", "Summit Hall", "Hard races. Opens later.", true, testing::IsEmpty()));
    EXPECT_EQ(group("en_").description, "Opens last.");
}

TEST_F(PrizeTableTest, EveryEventOfTheDiscHasOneRowWithAllItsPrizes) {
    // am_dawn has two races but must give one row.
    names.addRaces({"am_noon_1", "am_dawn_1", "am_dawn_2", "it_lupo_1", "arcade_1", "jp_kaze_1", "jp_nameless_1"});
    // The rows cover a course with a text and one without, a condition that is not known
    // ("photo"), and events that the disc's races do not list, such as jp_late and zz_far.
    catalogue.prizeRows = {{"win", "am_dawn_2", "course", "harbour", "coast"},
                           {"win", "zz_far_1", "music", "theme", "-"},
                           {"photo", "am_dawn_1", "car", "x", "-"},
                           {"win", "am_dawn_1", "paper", "x", "-"},
                           {"win", "jp_late_1", "course", "quarry", "-"}};

    const std::vector<PrizeRow> beginner = group("am_").rows;
    // am_noon has no prize and still gets its row. The order is that of the races, not that of the
    // prizes.
    ASSERT_THAT(each(beginner, &PrizeRow::key), ElementsAre("win:am_noon", "win:am_dawn"));
    // The text is cut before [NOTE], only the first %s is filled in, and "You have" becomes "Given
    // when you have".
    EXPECT_EQ(beginner[1].howToWin, "Given when you have won Dawn Cup at 100%s.");
    // The prizes of races 2 and 1 come together here in the order of prizeRows. The one under
    // "photo" is left out.
    EXPECT_THAT(beginner[1].prizes, ElementsAre(FieldsAre("course", "harbour", "Harbour Loop", 0, "By the sea", -1),
                                                FieldsAre("paper", "", "Licence certificate", 0,
                                                          "The licence itself (ZRV prints a certificate)", -1)));

    const std::vector<PrizeRow> makers = group("maker").rows;
    // Japan comes before Italy although it_lupo is listed first, and the unknown zz goes last.
    // jp_late has a row because of its prize, whereas jp_nameless has neither a prize nor a
    // maker's name and gets none.
    ASSERT_THAT(each(makers, &PrizeRow::key), ElementsAre("win:jp_kaze", "win:jp_late", "win:it_lupo", "win:zz_far"));
    EXPECT_THAT(each(makers, &PrizeRow::detail),
                ElementsAre("Kaze Series · Japan", "Japan", "Lupo Series · Italy", ""));
    // A course without a text is shown by its id, and for music the kind is put in front.
    EXPECT_EQ(makers[1].prizes.at(0).name, "quarry");
    EXPECT_EQ(makers[3].prizes.at(0).name, "music theme");
}

TEST_F(PrizeTableTest, EachKindOfConditionIsKeyedAndWorded) {
    // The table's title and the sentence are worded separately and may differ: am_dawn_b gives
    // "Dawn B" in one and "Dawn Cup" in the other. Three weeks are 3 * 7 = 21 days. "Club Permit"
    // is the disc's text without its last word, "required". For "0,15" and "12" the %d marks stay,
    // and a condition without a text on the disc has an empty howToWin.
    const struct {
        PrizeCondition condition;
        const char *group, *key, *title, *howToWin, *sentence;
    } cases[] = {
        {{"win", "am_dawn_12", ""},
         "am_",
         "win:am_dawn",
         "Dawn Cup",
         "Given when you have won Dawn Cup at 100%s.",
         "Dawn Cup: win it"},
        {{"win", "am_dawn_b", ""},
         "am_",
         "win:am_dawn_b",
         "Dawn B",
         "Given when you have won Dawn B at 100%s.",
         "Dawn Cup: win it"},
        {{"weeks", "3", ""}, "weeks", "weeks:3", "Week 3", "After 3 weeks of ZR Mode (day 21)", "weeks 3"},
        {{"license", "l0b", ""}, "license", "license:l0b", "Club Permit", "", "B licence: pass it"},
        {{"all_gold", "l0b", ""},
         "license",
         "all_gold:l0b",
         "Club Permit · all gold",
         "All gold in Club Permit.",
         "B licence: every test gold"},
        {{"all_silver", "x0b", ""},
         "license",
         "all_silver:x0b",
         "x0b · all silver",
         "",
         "x0b: every test silver or better"},
        {{"mission_1st", "10,15", ""},
         "mission",
         "mission_1st:10,15",
         "Missions 10-15",
         "Given when you have cleared 10 to 15.",
         "Missions 10-15: win them all"},
        {{"mission_1st", "0,15", ""},
         "mission",
         "mission_1st:0,15",
         "Missions 0,15",
         "Given when you have cleared %d to %d.",
         "Missions 0-15: win them all"},
        {{"mission_1st", "12", ""},
         "mission",
         "mission_1st:12",
         "Missions 12",
         "Given when you have cleared %d to %d.",
         "Missions 12"},
        {{"achievement", "50", ""},
         "achievement",
         "achievement:50",
         "Game completion 50%",
         "Given when you have come half way.",
         "Game completion 50%"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.key);
        // The prize is the same in each case, so only the condition makes a difference. Replacing
        // the list leaves one row in the group, which at(0) relies on.
        catalogue.prizeRows = {{expected.condition.condition, expected.condition.detail, "paper", "", "-"}};
        const PrizeRow row = group(expected.group).rows.at(0);
        EXPECT_EQ(row.key, expected.key);
        EXPECT_EQ(row.title, expected.title);
        EXPECT_EQ(row.howToWin, expected.howToWin);
        EXPECT_EQ(prizeConditionKey(expected.condition), expected.key);
        EXPECT_EQ(prizeConditionText(expected.condition, &names), expected.sentence);
    }
}

TEST_F(PrizeTableTest, APrizeCarSaysWhichColourItComesIn) {
    // The two nameless colours lie on either side of a limit: 47 is dark enough to be called
    // black, 48 is not.
    addCar(7, "many", {{"Reed Green", 0, 90, 0, 1}, {"", 47, 47, 47, 2}, {"", 48, 48, 48, 3}});
    addCar(8, "one", {{"Chalk", 240, 240, 240, 1}});
    // Prize colours count from 1 and colourIndex from 0, so "3" gives 2. "9" is more than the car
    // has and still gives 8. With "-" or "ending" the index is -1, and the random pick is
    // mentioned only for a car with more than one colour.
    const struct {
        const char *label, *colour, *detail;
        int colourIndex;
    } cases[] = {
        {"many", "1", "Colour: Reed Green", 0},
        {"many", "2", "Colour: black (ZRV's colour 2)", 1},
        {"many", "3", "Colour: ZRV's colour 3", 2},
        {"many", "9", "Colour: ZRV's colour 9", 8},
        {"many", "-", "Colour picked at random", -1},
        {"many", "ending", "Also unlocks the ending movie · Colour picked at random", -1},
        {"one", "ending", "Also unlocks the ending movie", -1},
        {"one", "", "", -1},
    };
    for (const auto& [label, colour, detail, colourIndex] : cases) {
        catalogue.prizeRows = {{"weeks", "1", "car", label, colour}};
        // The id is looked up by label, so the prize must lead back to the very car that addCar
        // entered.
        EXPECT_THAT(group("weeks").rows.at(0).prizes,
                    ElementsAre(FieldsAre("car", label, std::string{"Kaze "} + label, catalogue.carIdsByLabel[label],
                                          detail, colourIndex)));
    }
}

}  // namespace
}  // namespace zrvstock
