#include <gmock/gmock.h>

#include "platform/file_changes.h"
#include "platform/files.h"
#include "racelab/ai_cars.h"
#include "racelab/folders.h"
#include "racelab/roster.h"
#include "support/file_faults.h"
#include "support/test_files.h"
#include "util/dates.h"

namespace zrvtest {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;
using testing::StartsWith;

constexpr std::int64_t kNow = 1709629653;  // 0x65e6e0d5

TEST(DriversJson, IsOneLineInAFixedOrder) {
    const RaceLabDrivers drivers{{"d1", "Zoë \"Z\"\\", "late\tand\nbrave", 0.96, 5, -10, 3, 0, 2}, {.id = "x"}};
    EXPECT_EQ(raceLabDriversJson(drivers, kNow),
              R"({"drivers":[{"id":"d1","name":"Zoë \"Z\"\\","style":"late and brave","pace":0.96,"speedPct":5,)"
              R"("brakeM":-10,"mistakes":3,"aggression":0,"avoid":2},{"id":"x","name":"","style":"","pace":1,)"
              R"("speedPct":0,"brakeM":0,"mistakes":0,"aggression":1,"avoid":1}],)"
              R"("savedAt":"2024-03-05T09:07:33.000Z"})");
}

TEST(DriversJson, OddMembersKeepTheirDefaultsAndNumbersAreClamped) {
    const auto drivers = parseRaceLabDrivers(R"({"drivers": [1,
        {"name": 5, "name": "Second", "pace": "fast", "speedPct": 7.9, "brakeM": -7.9},
        {"id": "big", "pace": 1e300, "mistakes": 1e30, "avoid": -1e30}]} and more)");
    ASSERT_TRUE(drivers);
    EXPECT_THAT(*drivers,
                ElementsAre(RaceLabDriver{.id = "d1"}, RaceLabDriver{.id = "d2", .speedPct = 7, .brakeM = -7},
                            RaceLabDriver{.id = "big", .pace = INT32_MAX, .mistakes = INT32_MAX, .avoid = INT32_MIN}));
    EXPECT_EQ(parseRaceLabDrivers(raceLabDriversJson(*drivers, kNow)), drivers);
}

TEST(Drivers, InitialsAreTheFirstTwoAsciiOnes) {
    const std::pair<const char*, const char*> cases[] = {
        {"kenta  varlow jr", "KV"}, {"Élise de Wit", "DW"}, {" x", "X"}, {"Åsa", "?"}, {"", "?"}};
    for (const auto& [name, initials] : cases) EXPECT_EQ(driverInitials(name), initials) << name;
}

class Roster : public testing::Test {
protected:
    void load() { loadRaceLabDrivers(roster, root.path()); }
    bool save() { return saveRaceLabDrivers(roster, root.path(), kNow, error); }
    bool rename(int index, std::string name) {
        roster.beginRename(index);
        roster.renameText = std::move(name);
        return roster.commitRename(picks);
    }

    TempFolder root;
    const Path file = root / "racelab-data/settings/drivers.json";
    const Path kept = root / "racelab-data/settings/drivers.json.bad";
    const std::string ownRoster = R"({"drivers": [{"name": "Mine"}]})";
    RaceLabRoster roster;
    AiCarNames picks;
    std::string error;
};

TEST_F(Roster, RenamingOneDriverOfAFileWithEscapesKeepsTheOthers) {
    // As Python's json.dump writes it.
    putFile(file, R"({"drivers": [{"id": "a", "name": "Old"}, {"id": "b", "name": "C\u00e9line \ud83c\udfc1", )"
                  R"("style": "\u901f\u3044", "pace": 0.97, "speedPct": 4, "brakeM": 9, "mistakes": 2, )"
                  R"("aggression": 0, "avoid": 2}]})");
    load();
    ASSERT_TRUE(rename(0, "  New ") && save());
    load();
    EXPECT_THAT(roster.drivers, ElementsAre(RaceLabDriver{.id = "a", .name = "New"},
                                            RaceLabDriver{"b", "Céline 🏁", "速い", 0.97, 4, 9, 2, 0, 2}));
    EXPECT_TRUE(isMissing(kept));
}

TEST_F(Roster, AFileThatMakesNoSenseIsKeptBeforeTheFirstSave) {
    const std::pair<std::string, bool> cases[] = {
        {R"({"drivers": [{"name": "Cut)", true}, {R"({"drivers": 3})", true}, {R"({"drivers": []})", false}};
    for (const auto& [text, setAside] : cases) {
        SCOPED_TRACE(text);
        removeFile(kept);
        putFile(file, text);
        load();
        EXPECT_EQ(roster.drivers, builtInRaceLabDrivers());
        EXPECT_FALSE(roster.driversFromFile);
        EXPECT_EQ(textOf(file), text);

        ASSERT_TRUE(save());
        EXPECT_TRUE(roster.driversFromFile);
        EXPECT_EQ(isFile(kept) ? textOf(kept) : "", setAside ? text : "");
    }
}

TEST_F(Roster, NoFaultLosesAFileThatCouldNotBeReadAtTheLoad) {
    for (FaultSweep sweep{FaultKind::Fail}; sweep.next();) {
        removeTree(file.parent_path());
        putFile(file, ownRoster);
        {
            const ScopedFileGate locked{[](FileStep, const Path&) { return kInjectedError; }};
            load();
        }
        const bool saved = sweep.run([&] { return save(); });
        EXPECT_EQ(roster.driversFromFile, saved) << sweep.where();
        EXPECT_THAT(snapshotOf(root.path()), Contains(Pair(_, toBytes(ownRoster)))) << sweep.where();
    }
}

TEST_F(Roster, AFileRewrittenDuringARenameIsKeptButOurOwnIsNot) {
    putFile(file, R"({"drivers": [{"name": "Rounded", "pace": 0.987}]})");
    load();
    ASSERT_TRUE(save() && save());
    EXPECT_TRUE(isMissing(kept));

    roster.beginRename(0);
    putFile(file, ownRoster);
    load();
    ASSERT_TRUE(save());
    EXPECT_EQ(textOf(kept), ownRoster);
}

TEST_F(Roster, ALoadWaitsForTheRenameToEnd) {
    load();
    roster.beginRename(7);
    putFile(file, ownRoster);
    load();
    EXPECT_EQ(roster.drivers.size(), 8u);
    roster.endRename();
    load();
    EXPECT_THAT(roster.drivers, ElementsAre(RaceLabDriver{.id = "d1", .name = "Mine"}));
}

TEST_F(Roster, PicksFollowARenameButEmptyOnesStayEmpty) {
    roster.drivers = {{.name = "Ada"}, {}};
    picks = {"", "Ada", "Bo", "Ada", ""};
    EXPECT_FALSE(rename(0, "   "));
    EXPECT_TRUE(rename(0, "Cy"));
    EXPECT_TRUE(rename(1, "Di"));
    EXPECT_THAT(picks, ElementsAre("", "Cy", "Bo", "Cy", ""));
}

TEST_F(Roster, DriversAddedWithinASecondGetTheirOwnIds) {
    roster.addDriver(kNow);
    roster.addDriver(kNow);
    EXPECT_THAT(roster.drivers, ElementsAre(RaceLabDriver{"d65e6e0d5", "New driver", "", 1, 2, 2, 1, 1, 1},
                                            RaceLabDriver{"d65e6e0d6", "New driver", "", 1, 2, 2, 1, 1, 1}));
}

TEST(AiLines, NamesAndStylesCannotAddLines) {
    const RaceLabDrivers drivers{{.name = "Ada", .style = "calm\r\ncar 1 X"},
                                 {.name = "Ada"},
                                 {.name = "Ada", .style = "bold"},
                                 {.name = "", .style = "unpicked"}};
    EXPECT_EQ(raceLabAiLinesText({"", "Ada", "", "", "Bo\ncar 3 Y"}, drivers, kNow),
              "zrv-ai-drivers 1\n"
              "# from the launcher's Race Lab tab, 2024-03-05T09:07:33.000Z\n"
              "# AI car k is the k-th car in the race that isn't yours; ZRV's own AI drives every car\n"
              "car 2 Ada\nstyle 2 calm  car 1 X\nstyle 2 bold\ncar 5 Bo car 3 Y\n");
}

TEST(AiLines, NeedTheirHeaderAndSkipMalformedLines) {
    EXPECT_FALSE(parseRaceLabAiLines("# zrv-ai-drivers 1\ncar 1 Ada\n"));
    EXPECT_EQ(parseRaceLabAiLines("zrv-ai-drivers 2\r\ncar 0 No\ncar 6 No\ncar 4294967297 No\ncar 2 Bo\ncar 2\n"
                                  "car 3  Kenta Varlow \r\ncar 4 Gone\ncar 4 \nstyle 1 No\ncar 5 Last"),
              (AiCarNames{"", "Bo", "Kenta Varlow", "", "Last"}));
}

TEST(AiCars, TheFirstLoadAloneTakesTheNewestSetFromTheBrowser) {
    const TempFolder root;
    const auto putSet = [&](std::string_view name, std::int64_t time, std::string_view text) {
        setWriteTime(putFile(root / "racelab-data/ai" / name, text), timeToFileTime(kNow + time));
    };
    putSet("a.json", 0, R"({"cars": {"1": {"driverName": "Older"}}})");
    putSet("b.json", 60, R"({"name": "Sunday", "cars": {"2": {"driverName": "Céline Ravaud"}, "3": 7}})");
    putSet("c.json", 60, R"({"cars": {"1": {"driverName": "No newer"}}})");
    putSet("d.txt", 120, R"({"cars": {"1": {"driverName": "No set"}}})");
    RaceLabAiCars cars;
    loadRaceLabAiCars(cars, root.path());
    EXPECT_EQ(cars.aiCarsMessage,
              "From your last Send to AI cars in the Race Lab page (Sunday): not in ZRV yet. Send to ZRV gives ZRV "
              "these names.");
    EXPECT_EQ(cars.gameHasText(), "ZRV has: no drivers (the AI cars show their car names)");

    putFile(raceLabAiLinesPath(root.path()), "zrv-ai-drivers 1\ncar 1 Ada\ncar 4 Bo\n");
    loadRaceLabAiCars(cars, root.path());
    EXPECT_THAT(cars.picks, ElementsAre("", "Céline Ravaud", "", "", ""));
    EXPECT_EQ(cars.gameHasText(), "ZRV has: Ada (1), Bo (4)  — changed here, not sent yet");

    cars = {};
    loadRaceLabAiCars(cars, root.path());
    EXPECT_EQ(cars.aiCarsMessage, "What ZRV has now.");
    EXPECT_TRUE(cars.gameHasPicks());
}

TEST(AiCars, ASendSaysWhatBecameOfIt) {
    const TempFolder root;
    RaceLabAiCars cars;
    const auto send = [&](bool namesAreOn) { return sendRaceLabDrivers(cars, {}, root.path(), kNow, namesAreOn); };
    EXPECT_EQ(send(true).message, "Sent: no drivers, so ZRV's AI cars show their car names again.");
    cars.picks = {"Ada", "", "Bo"};
    EXPECT_EQ(send(true).message, "Sent to ZRV: Ada, Bo. Their names show from the next race.");
    EXPECT_THAT(send(false).message, EndsWith("next race once Settings > Drivers' names in ZRV is on."));

    const ScopedFileGate fault = failSteps({FileStep::Rename});
    const RaceLabOutcome failed = send(true);
    EXPECT_FALSE(failed.ok);
    EXPECT_THAT(failed.message, StartsWith("Couldn't write zrv-drivers.txt: "));
}

TEST(AiCars, APickThatLeftTheRosterStaysOnOffer) {
    const auto options = driverOptions({{.name = "Ada"}, {}, {.name = "Ada"}}, {"Gone", "Ada", "", "Gone"});
    EXPECT_THAT(options, ElementsAre("No driver: the car's name", "Ada", "(no name)", "Ada", "Gone"));
    EXPECT_EQ(optionOfPick(options, "Ada"), 3);
    EXPECT_EQ(optionOfPick(options, ""), 0);
}

}  // namespace
}  // namespace zrvtest
