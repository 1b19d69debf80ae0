#include <gmock/gmock.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

#include "platform/file_changes.h"
#include "platform/files.h"
#include "racelab/ai_cars.h"
#include "racelab/folders.h"
#include "racelab/roster.h"
#include "support/file_faults.h"
#include "support/test_files.h"
#include "util/dates.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::_;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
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

// Later than the files that the tests write, unless they give them a time of their own.
constexpr std::int64_t kLoadTime = kNow - 1000;

class Roster : public testing::Test {
protected:
    std::optional<RosterSave> load(std::int64_t now = kLoadTime) {
        return loadRaceLabDrivers(roster, root.path(), now);
    }
    bool save() {
        const RosterSave result = saveRaceLabDrivers(roster, root.path(), kNow);
        error = result.error;
        return result.saved;
    }
    // A save that fails, as to a folder that has become read-only.
    void failToSave(std::string name) {
        const ScopedFileGate fault = failSteps({FileStep::Rename}, "drivers.json");
        ASSERT_FALSE(rename(0, std::move(name)) && save());
        ASSERT_TRUE(roster.unsaved);
    }
    // Someone else's drivers.json, written `age` seconds before `kLoadTime`.
    void putOthers(std::string_view text, std::int64_t age = 600) {
        setWriteTime(putFile(file, text), timeToFileTime(kLoadTime - age));
    }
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
    putFile(file, replaceAll(textOf(file), ",", ", "));  // the same drivers, written by another program
    ASSERT_TRUE(save());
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

TEST_F(Roster, TheFileIsReadAgainOnlyWhenItMayHaveChanged) {
    int reads = 0;
    const ScopedFileGate counter{[&](FileStep step, const Path& path) {
        reads += step == FileStep::Read && path == file;
        return std::error_code{};
    }};
    const auto readsOfLoad = [&](std::int64_t now) {
        reads = 0;
        load(now);
        return reads;
    };
    const auto putDriver = [&](std::string_view name, std::int64_t time) {
        setWriteTime(putFile(file, format(R"({"drivers": [{"name": "%s"}]})", name)), timeToFileTime(time));
    };

    putDriver("Ada", kNow - 600);
    EXPECT_EQ(readsOfLoad(kNow), 1);
    EXPECT_EQ(readsOfLoad(kNow + 3), 0);
    putDriver("Bea", kNow - 300);  // the same size, a new time
    EXPECT_EQ(readsOfLoad(kNow + 6), 1);
    EXPECT_EQ(roster.drivers.at(0).name, "Bea");

    // Rewritten in the moment that it was read, and stamped with the same time: only a later look can tell.
    putDriver("Cyd", kNow);
    EXPECT_EQ(readsOfLoad(kNow), 1);
    putDriver("Dot", kNow);
    EXPECT_EQ(readsOfLoad(kNow + 1), 1);
    EXPECT_EQ(roster.drivers.at(0).name, "Dot");
    EXPECT_EQ(readsOfLoad(kNow + 10), 1);
    EXPECT_EQ(readsOfLoad(kNow + 13), 0);

    // What the launcher wrote itself is read once more, and then no more.
    ASSERT_TRUE(rename(0, "Eve") && save());
    EXPECT_EQ(readsOfLoad(fileTimeToTime(inspectPath(file).writeTime) + 10), 1);
    EXPECT_EQ(readsOfLoad(fileTimeToTime(inspectPath(file).writeTime) + 20), 0);
    EXPECT_EQ(roster.drivers.at(0).name, "Eve");

    removeFile(file);
    EXPECT_EQ(readsOfLoad(kNow + 30), 1);
    EXPECT_EQ(roster.drivers, builtInRaceLabDrivers());
}

TEST_F(Roster, AnUnsavedRosterOutlivesAnotherProgramsRewrite) {
    load();
    failToSave("Mine, unsaved");
    EXPECT_EQ(load(), std::nullopt);  // nothing new: the roster stays unsaved and is not saved again

    putOthers(ownRoster);
    const std::optional<RosterSave> saved = load();
    ASSERT_TRUE(saved && saved->saved && saved->afterLoad);
    EXPECT_EQ(saved->setAside, kept);
    EXPECT_EQ(rosterSaveMessage(*saved)->message,
              "Your drivers are saved now. The drivers.json that was there, which this list did not show, is kept as "
              "drivers.json.bad beside it.");
    EXPECT_EQ(textOf(kept), ownRoster);
    EXPECT_EQ(parseRaceLabDrivers(textOf(file)), roster.drivers);
    EXPECT_EQ(roster.drivers.at(0).name, "Mine, unsaved");
    EXPECT_FALSE(roster.unsaved);
}

TEST_F(Roster, NoFaultOfASaveAfterARewriteLosesEitherRoster) {
    const std::string others = R"({"drivers": [{"name": "Theirs"}]})";
    for (FaultSweep sweep{FaultKind::Fail}; sweep.next();) {
        removeTree(file.parent_path());
        roster = {};
        load();
        failToSave("Mine");
        putOthers(others);
        std::optional<RosterSave> saved = sweep.run([&] { return load(); });
        EXPECT_EQ(roster.drivers.at(0).name, "Mine") << sweep.where();
        EXPECT_EQ(roster.unsaved, !(saved && saved->saved)) << sweep.where();
        EXPECT_THAT(snapshotOf(root.path()), Contains(Pair(_, toBytes(others)))) << sweep.where();
        // The game and the Race Lab program find the old file or the new one, never none.
        ASSERT_TRUE(isFile(file)) << sweep.where();
        EXPECT_EQ(textOf(file) == others, !(saved && saved->saved)) << sweep.where();
        EXPECT_THAT(temporaryFilesIn(file.parent_path()), IsEmpty()) << sweep.where();
        if (!saved) saved = load();  // the file could not be read: the next load tries again
        ASSERT_TRUE(saved) << sweep.where();

        if (saved->saved) {
            EXPECT_EQ(parseRaceLabDrivers(textOf(file)), roster.drivers) << sweep.where();
        }
        const std::optional<RaceLabOutcome> told = rosterSaveMessage(*saved);
        ASSERT_TRUE(told) << sweep.where();
        EXPECT_EQ(told->ok, saved->saved) << sweep.where();
        if (!saved->setAside.empty()) {
            EXPECT_THAT(told->message,
                        HasSubstr(format("kept as %s beside it", pathToUtf8(saved->setAside.filename()))))
                << sweep.where();
        }
    }
}

TEST_F(Roster, ASaveThatTheDiskRefusesChangesNoFileAndSaysWhy) {
    const std::string others = R"({"drivers": [{"name": "Theirs"}]})";
    const std::string drivers = pathToUtf8(raceLabDriversPath(root.path()));
    const std::pair<std::error_code, std::string> refusals[] = {
        {kDiskFull, format("Couldn't save the drivers: the disk is full, so %s could not be written.", drivers)},
        {kDenied, format("Couldn't save the drivers: cannot write %s: the launcher may not write there (permission "
                         "denied).",
                         drivers)},
    };
    for (const auto& [error, message] : refusals) {
        for (const bool rewritten : {false, true}) {
            SCOPED_TRACE(format("%s, %d", error.message(), rewritten));
            removeTree(file.parent_path());
            roster = {};
            putOthers(others);
            load();
            failToSave("Mine");
            if (rewritten) putOthers(ownRoster, 300);
            const std::string before = textOf(file);
            std::optional<RosterSave> saved;
            {
                const ScopedFileGate refused{[&](FileStep step, const Path&) {
                    return step == FileStep::Write || step == FileStep::Flush ? error : std::error_code{};
                }};
                saved = rewritten ? load() : saveRaceLabDrivers(roster, root.path(), kNow);
            }
            ASSERT_TRUE(saved && !saved->saved);
            EXPECT_THAT(snapshotOf(file.parent_path()), ElementsAre(Pair("drivers.json", toBytes(before))));
            EXPECT_EQ(rosterSaveMessage(*saved)->message, message);
            EXPECT_TRUE(roster.unsaved);

            // When the disk takes it again, the next load saves the roster and keeps the other version.
            if (rewritten) {
                saved = load();
                ASSERT_TRUE(saved && saved->saved);
                EXPECT_EQ(textOf(kept), ownRoster);
                EXPECT_EQ(roster.drivers.at(0).name, "Mine");
            }
        }
    }
}

TEST_F(Roster, SetAsideVersionsAreBoundedAndTheOldestMakesRoom) {
    load();
    const auto keptName = [&](int number) { return Path{kept} += number == 1 ? "" : std::to_string(number); };
    for (int number = 1; number <= kMostSetAsideCopies; ++number) {
        const std::int64_t age = number == 4 ? 9000 : 5000 - number;  // the fourth is the oldest
        setWriteTime(putFile(keptName(number), format("version %d", number)), timeToFileTime(kNow - age));
    }
    const Path beyond = putFile(keptName(kMostSetAsideCopies + 1), "left alone");

    roster.beginRename(0);
    putOthers(ownRoster);
    ASSERT_TRUE(rename(0, "Mine") && save());
    EXPECT_EQ(textOf(keptName(4)), ownRoster);
    EXPECT_EQ(listFolder(file.parent_path()).size(), kMostSetAsideCopies + 2u);
    EXPECT_EQ(textOf(beyond), "left alone");
    EXPECT_EQ(textOf(keptName(5)), "version 5");
}

TEST_F(Roster, ASaveAfterAFailedOneSaysSo) {
    const auto messageOf = [](const RosterSave& save) {
        const std::optional<RaceLabOutcome> told = rosterSaveMessage(save);
        return told ? format("%s %s", told->ok ? "ok:" : "error:", told->message) : "";
    };
    const Path kept3 = Path{kept} += "3";
    const std::pair<RosterSave, std::string> cases[] = {
        {{.saved = true}, ""},
        {{.saved = true, .afterFailure = true}, "ok: Your drivers are saved now."},
        {{.saved = true, .setAside = kept3},
         "ok: The drivers.json that was there, which this list did not show, is kept as drivers.json.bad3 beside "
         "it."},
        {{.error = "cannot replace x (error 5)"}, "error: Couldn't save the drivers: cannot replace x (error 5)."},
        {{.error = "cannot replace x (error 5)", .setAside = kept3},
         "error: Couldn't save the drivers: cannot replace x (error 5). The drivers.json that was there is kept as "
         "drivers.json.bad3 beside it."},
        {{.error = "x cannot be written.", .file = file}, "error: Couldn't save the drivers: x cannot be written."},
        {{.error = "write failed: x.tmp", .diskFull = true, .file = file},
         format("error: Couldn't save the drivers: the disk is full, so %s could not be written.", pathToUtf8(file))},
    };
    for (const auto& [save, message] : cases) EXPECT_EQ(messageOf(save), message);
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

// Looked at at every load, read only when it has changed and at most as far as a drivers file can go. Another program's
// hold is told, and tried again at the next load.
TEST(AiCars, WhatZrvHasIsReadOnlyWhenItChangedAndNoFurtherThanItsCap) {
    const TempFolder root;
    const Path file = raceLabAiLinesPath(root.path());
    const auto putSettled = [&](std::string_view text, std::int64_t age) {  // too long ago to pass for a rewrite
        setWriteTime(putFile(file, text), timeToFileTime(std::time(nullptr) - age));
    };
    CountedReads reads{file};
    RaceLabAiCars cars;
    const auto hasAfterLoads = [&](int loads) {
        for (int load = 0; load < loads; ++load) loadRaceLabAiCars(cars, root.path());
        return cars.gameHasText();
    };

    putSettled("zrv-ai-drivers 1\ncar 3 Bo\n", 7200);
    EXPECT_EQ(hasAfterLoads(4), "ZRV has: Bo (3)");
    EXPECT_EQ(reads.opened, 1);
    putSettled("zrv-ai-drivers 1\ncar 3 Al\n", 3600);  // the same size
    EXPECT_EQ(hasAfterLoads(2), "ZRV has: Al (3)  — changed here, not sent yet");
    EXPECT_EQ(reads.opened, 2);

    // Just written, as by a send: read at each load until its time has settled, then no more.
    putFile(file, "zrv-ai-drivers 1\ncar 3 Ida\n");
    EXPECT_EQ(hasAfterLoads(2), "ZRV has: Ida (3)  — changed here, not sent yet");
    EXPECT_EQ(reads.opened, 4);

    reads.held = true;
    putSettled("zrv-ai-drivers 1\ncar 3 Una\n", 3600);
    EXPECT_EQ(hasAfterLoads(1),
              "What ZRV has cannot be told: zrv-drivers.txt cannot be read (" + kInjectedError.message() + ").");
    EXPECT_FALSE(cars.gameFileValid);
    reads.held = false;
    EXPECT_EQ(hasAfterLoads(1), "ZRV has: Una (3)  — changed here, not sent yet");

    std::filesystem::resize_file(file, 400'000'000);  // sparse, so it takes no room
    setWriteTime(file, timeToFileTime(std::time(nullptr) - 3600));
    reads.opened = 0;
    EXPECT_EQ(hasAfterLoads(3),
              "What ZRV has cannot be told: zrv-drivers.txt cannot be read (it is larger than 64 KB).");
    EXPECT_EQ(reads.opened, 1) << "once, to find its size";
    EXPECT_THAT(cars.gameHas, Each(IsEmpty()));
    EXPECT_THAT(cars.picks, ElementsAre("", "", "Bo", "", ""));  // the first load's, as ever

    removeFile(file);
    EXPECT_EQ(hasAfterLoads(1), "ZRV has: no drivers (the AI cars show their car names)");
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
