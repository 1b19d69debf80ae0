/*
 * Checks the small functions that read meaning out of an event's id, such as its hall and its
 * maker, and the one that writes a lap time.
 */
#include "disc/event_ids.h"

#include <gtest/gtest.h>

#include "support/memory_names.h"

namespace zrvstock {
namespace {

TEST(EventIds, OnlyATrailingNumberIsStrippedFromARaceId) {
    // The last underscore must be followed by digits alone up to the end. One number goes at a
    // time, so a_1_2 keeps its _1.
    const std::pair<const char*, const char*> cases[] = {
        {"am_dawn_2", "am_dawn"}, {"am_dawn_0112", "am_dawn"}, {"a_1_2", "a_1"},   {"a_1_b", "a_1_b"}, {"_12", ""},
        {"race_x2", "race_x2"},   {"race_7a", "race_7a"},      {"race_", "race_"}, {"12", "12"},       {"", ""},
    };
    for (const auto& [race, event] : cases) EXPECT_EQ(stripNumberSuffix(race), event) << race;
}

TEST(EventIds, HallsRankInTheirOrderAndOtherEventsLast) {
    int rank = 0;
    // The array is in rank order, since rank grows by one per id. AM_a comes last because the
    // prefix is case-sensitive.
    for (const char* id : {"am_a", "pr_a", "ex_a", "en_a", "jpr", "usr_a", "eur_a", "rh_a", "AM_a"}) {
        EXPECT_EQ(eventHallOrder(eventHallOfId(id)), rank++) << id;
    }
    EXPECT_EQ(eventHallOfId("jpr"), "RaceJapanese");
    EXPECT_EQ(eventHallOfId("jp_kaze"), "");
}

TEST(EventIds, MakerEventsAreNamedByTheirSecondPartUnlessTheyHaveAHall) {
    zrvtest::MemoryNames names;
    names.texts["ZRmodeProject::EventHallRoot"] = {
        {"INFO|Race_kaze", "Kaze Series"}, {"INFO|Race_volkswagen", "Long Form"}, {"BeginnerHall", "First Steps"}};

    EXPECT_EQ(makerEventName(names, "jp_kaze_cup"), "Kaze Series");
    EXPECT_EQ(makerEventName(names, "de_vw"), "Long Form");
    // No name comes back without a second part, or when no text exists for it.
    for (const char* id : {"jpn_kaze", "jp", "jp_other", ""}) EXPECT_EQ(makerEventName(names, id), "") << id;
    EXPECT_EQ(eventHallText(names, "ps_kaze"), "Kaze Series");
    EXPECT_EQ(eventHallText(names, "am_kaze"), "First Steps");
}

TEST(EventIds, LapTimesShowMinutesFromOneMinuteOn) {
    // 83456 is one minute (60000) and 23456 ms, shown as 1:23.456. Zero and everything from
    // 359999999 up count as no time.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "-"},
        {7, "0.007"},
        {59'999, "59.999"},
        {60'000, "1:00.000"},
        {83'456, "1:23.456"},
        {359'999'998, "5999:59.998"},
        {359'999'999, "-"},
        {0xFFFFFFFF, "-"},
    };
    for (const auto& [time, text] : cases) EXPECT_EQ(lapTimeText(time), text);
}

}  // namespace
}  // namespace zrvstock
