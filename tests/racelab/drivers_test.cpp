/*
 * Checks the drivers' JSON, the roster that is loaded from it, edited and saved, and the lines
 * that tell ZRV which driver sits in which AI car. The roster tests run on a temporary folder and
 * a clock moved by hand: load() reads drivers.json, rename() edits a row, and the change reaches
 * the file either through save(), on the test's own thread, or through handChange() followed by
 * goOn(), which polls the roster's store as time passes. The AI car tests hold their own state and
 * folder and pass both to the functions they call.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "platform/background_task.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "racelab/ai_cars.h"
#include "racelab/folders.h"
#include "racelab/roster.h"
#include "support/file_faults.h"
#include "support/manual_clock.h"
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
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

// The same second comes back in several forms below: as the date 2024-03-05T09:07:33.000Z in the
// JSON and the AI lines, as the hexadecimal digits in the ids of added drivers, and as the base
// from which file times are counted.
constexpr std::int64_t kNow = 1709629653;  // 0x65e6e0d5

TEST(DriversJson, IsOneLineInAFixedOrder) {
    // The quote and the backslash in the name have to come out escaped, while the tab and the line
    // break in the style each become a space. The second driver sets nothing but its id, so its
    // part of the text pins the defaults: pace, aggression and avoid 1, the other numbers 0.
    const RaceLabDrivers drivers{{"d1", "Zoë \"Z\"\\", "late\tand\nbrave", 0.96, 5, -10, 3, 0, 2}, {.id = "x"}};
    EXPECT_EQ(raceLabDriversJson(drivers, kNow),
              R"({"drivers":[{"id":"d1","name":"Zoë \"Z\"\\","style":"late and brave","pace":0.96,"speedPct":5,)"
              R"("brakeM":-10,"mistakes":3,"aggression":0,"avoid":2},{"id":"x","name":"","style":"","pace":1,)"
              R"("speedPct":0,"brakeM":0,"mistakes":0,"aggression":1,"avoid":1}],)"
              R"("savedAt":"2024-03-05T09:07:33.000Z"})");
}

TEST(DriversJson, OddMembersKeepTheirDefaultsAndNumbersAreClamped) {
    // An entry that is no object still takes a place, and a driver without an id is named after
    // its place, hence d1 and d2. Of the two "name" members the first counts, and as 5 is no text
    // the name stays empty. Fractions are cut towards zero, 7.9 to 7 and -7.9 to -7, and what
    // follows the closing brace is ignored.
    const auto drivers = parseRaceLabDrivers(R"({"drivers": [1,
        {"name": 5, "name": "Second", "pace": "fast", "speedPct": 7.9, "brakeM": -7.9},
        {"id": "big", "pace": 1e300, "mistakes": 1e30, "avoid": -1e30}]} and more)");
    ASSERT_TRUE(drivers);
    EXPECT_THAT(*drivers,
                ElementsAre(RaceLabDriver{.id = "d1"}, RaceLabDriver{.id = "d2", .speedPct = 7, .brakeM = -7},
                            RaceLabDriver{.id = "big", .pace = INT32_MAX, .mistakes = INT32_MAX, .avoid = INT32_MIN}));
    // The clamped numbers and the ids given by place must survive being written and read again, or
    // a roster would change with every save.
    EXPECT_EQ(parseRaceLabDrivers(raceLabDriversJson(*drivers, kNow)), drivers);
}

TEST(Drivers, InitialsAreTheFirstTwoAsciiOnes) {
    // Runs of spaces count as one gap and a third word is ignored. A word that begins with a
    // letter outside ASCII is passed over whole, so "Élise de Wit" gives DW and not an initial
    // from inside the first word; with no usable word left the answer is a question mark.
    const std::pair<const char*, const char*> cases[] = {
        {"kenta  varlow jr", "KV"}, {"Élise de Wit", "DW"}, {" x", "X"}, {"Åsa", "?"}, {"", "?"}};
    for (const auto& [name, initials] : cases) EXPECT_EQ(driverInitials(name), initials) << name;
}

// Each test gets its own folder, clock and roster. Members are destroyed in reverse order, so the
// roster goes before the folder and the clock that it works with.
class Roster : public testing::Test {
protected:
    void load() { roster.load(root.path()); }
    // The roster handed to its store and saved on this thread, as closing saves it; what the page is told of it.
    std::optional<RosterTold> save() {
        // The store writes what it was handed, not what the roster holds, so without this line
        // saveHere() would not know of the latest edit.
        roster.handChange(clockSeconds());
        const std::optional<KeptFileNews> news = roster.file->saveHere(clockSeconds());
        return news ? roster.take(*news) : std::nullopt;
    }
    // The seconds that follow, as the App polls the store once a frame.
    void goOn(double seconds) {
        // A quarter of a second has an exact binary form, so the sum does not drift: goOn(4) makes
        // 16 steps.
        for (double gone = 0; gone < seconds; gone += 0.25) {
            clock.advance(0.25);
            // Background work is waited for after each poll, so what the first poll sets going can
            // be picked up by the second without the clock moving on.
            for (int poll = 0; poll < 2; ++poll) {
                // The second argument is false while a row is being renamed, which is how the
                // store learns that the rows must stay as they are for now.
                if (std::optional<KeptFileNews> news = roster.file->poll(clockSeconds(), !roster.renaming())) {
                    told.push_back(roster.take(*news));
                }
                // A failed ASSERT leaves only this function, which has to return void for it; the
                // calling test goes on with its next line.
                ASSERT_TRUE(waitForBackgroundTasks(kPatience));
            }
        }
    }
    // Takes the same three steps as the page: open the row, type, commit. The result is false when
    // the name is refused, and the picks are passed along because they refer to drivers by name.
    bool rename(int index, std::string name) {
        roster.beginRename(index);
        roster.renameText = std::move(name);
        return roster.commitRename(picks);
    }

    ManualClock clock;
    TempFolder root;
    const Path file = root / "racelab-data/settings/drivers.json";
    // The first name used for a file set aside; further ones get a number at the end, as in
    // drivers.json.bad2.
    const Path kept = root / "racelab-data/settings/drivers.json.bad";
    // The driver has no id here, so a load gives it d1.
    const std::string ownRoster = R"({"drivers": [{"name": "Mine"}]})";
    RaceLabRoster roster;
    AiCarNames picks;
    // Gets one entry for each piece of news from the store, an empty one where the page has
    // nothing to be told.
    std::vector<std::optional<RosterTold>> told;
};

TEST_F(Roster, RenamingOneDriverOfAFileWithEscapesKeepsTheOthers) {
    // As Python's json.dump writes it.
    putFile(file, R"({"drivers": [{"id": "a", "name": "Old"}, {"id": "b", "name": "C\u00e9line \ud83c\udfc1", )"
                  R"("style": "\u901f\u3044", "pace": 0.97, "speedPct": 4, "brakeM": 9, "mistakes": 2, )"
                  R"("aggression": 0, "avoid": 2}]})");
    load();
    // The blanks around the typed name are dropped, so the file gets "New".
    ASSERT_TRUE(rename(0, "  New "));
    save();
    EXPECT_FALSE(roster.unsaved());
    // Loading once more makes the comparison cover both ways: the escapes read from the first
    // file, among them a surrogate pair for the flag, and the text that the save wrote in its
    // place.
    load();
    EXPECT_THAT(roster.drivers, ElementsAre(RaceLabDriver{.id = "a", .name = "New"},
                                            RaceLabDriver{"b", "Céline 🏁", "速い", 0.97, 4, 9, 2, 0, 2}));
    EXPECT_TRUE(roster.driversFromFile);
    EXPECT_TRUE(isMissing(kept));
}

TEST_F(Roster, AFileThatMakesNoSenseIsKeptBeforeTheFirstSave) {
    // The flag says whether the save has to set the file aside. A cut text and a member of the
    // wrong kind make no sense as a roster; an empty list does, it just has no drivers, so nothing
    // is lost by writing over it.
    const std::pair<std::string, bool> cases[] = {
        {R"({"drivers": [{"name": "Cut)", true}, {R"({"drivers": 3})", true}, {R"({"drivers": []})", false}};
    for (const auto& [text, setAside] : cases) {
        SCOPED_TRACE(text);
        // The copy from the case before would otherwise still be there and pass for one made by
        // this case.
        removeFile(kept);
        putFile(file, text);
        load();
        EXPECT_EQ(roster.drivers, builtInRaceLabDrivers());
        EXPECT_FALSE(roster.driversFromFile);
        // Loading alone must not touch the file, however little sense it makes; it is moved out of
        // the way only when a save needs its place.
        EXPECT_EQ(textOf(file), text);

        ASSERT_TRUE(rename(1, "Signe"));
        const std::optional<RosterTold> saved = save();
        EXPECT_TRUE(roster.driversFromFile);
        EXPECT_EQ(parseRaceLabDrivers(textOf(file)), roster.drivers);
        EXPECT_EQ(isFile(kept) ? textOf(kept) : "", setAside ? text : "");
        // A save that lands without anything to report gives no news, so news here means that a
        // copy was made.
        EXPECT_EQ(saved.has_value(), setAside);
        if (saved) {
            EXPECT_EQ(saved->outcome.message,
                      "drivers.json could not be used before this save, so the file as it was is kept as "
                      "drivers.json.bad beside it.");
            EXPECT_TRUE(saved->inStatus && saved->kept);
        }
    }
}

TEST_F(Roster, NoFaultLosesAFileThatCouldNotBeReadAtTheLoad) {
    for (FaultSweep sweep{FaultKind::Fail}; sweep.next();) {
        // Every round starts from the same folder, without the copies and files that the round
        // before left behind.
        removeTree(file.parent_path());
        putFile(file, ownRoster);
        {
            // Refuses every file step during the load, so the roster falls back on the built-in
            // drivers although the user's file is there.
            const ScopedFileGate locked{[](FileStep, const Path&) { return kInjectedError; }};
            load();
        }
        EXPECT_EQ(roster.drivers, builtInRaceLabDrivers());
        ASSERT_TRUE(rename(0, "Ours"));
        roster.handChange(clockSeconds());
        {
            // The save waits for the file to be left alone, reads it, and is refused until the fault's round.
            const ScopedFileGate refused = failSteps({FileStep::Rename}, "drivers.json");
            goOn(4);
        }
        // The sweep needs a save that is still due; had one landed already, its rounds would prove
        // nothing.
        ASSERT_TRUE(roster.unsaved());
        sweep.run(root.path(), [&] { return save(); });
        // Under which name the user's drivers survive depends on where the fault struck, so the
        // whole folder is searched for a file with exactly those bytes.
        EXPECT_THAT(snapshotOf(root.path()), Contains(Pair(_, toBytes(ownRoster)))) << sweep.where();
        EXPECT_THAT(temporaryFilesIn(file.parent_path()), IsEmpty()) << sweep.where();
        // Whether the save lands depends on the step that failed. Where the roster says it is
        // saved, the file has to agree.
        if (!roster.unsaved()) {
            EXPECT_EQ(parseRaceLabDrivers(textOf(file)).value().at(0).name, "Ours") << sweep.where();
        }
    }
}

// A save of another driver's change, merged with the file's, arrives while a row is being renamed: the rows stay as
// they are until the rename ends, and the new name then goes over the merged roster.
TEST_F(Roster, WhatTheFileBringsDuringARenameIsShownOnceItEnds) {
    putFile(file, raceLabDriversJson(builtInRaceLabDrivers(), kNow));
    load();
    goOn(1);
    ASSERT_TRUE(rename(7, "Amara II"));
    roster.handChange(clockSeconds());
    // The other side puts a driver in front, which moves every row down by one. That makes the
    // test notice a merge that goes by row instead of by driver.
    RaceLabDrivers theirs = builtInRaceLabDrivers();
    theirs.insert(theirs.begin(), {.id = "x", .name = "Theirs"});
    putFile(file, raceLabDriversJson(theirs, kNow));
    roster.beginRename(2);
    roster.renameText = "Duke II";
    goOn(5);
    // The merged roster is already on the disk at this point, although the rows on show are still
    // the old ones.
    ASSERT_FALSE(roster.unsaved());
    EXPECT_EQ(roster.drivers.size(), 8U) << "the rows stay while a rename is open";
    EXPECT_EQ(roster.drivers.at(2).name, "Duke Marrable");
    // Ending the rename lets the merged rows in, and the typed name has to follow its driver:
    // begun on row 2, it ends on row 3, just as the driver renamed on row 7 is now on row 8.
    ASSERT_TRUE(roster.commitRename(picks));
    EXPECT_EQ(roster.drivers.size(), 9U);
    EXPECT_EQ(roster.drivers.at(0).name, "Theirs");
    EXPECT_EQ(roster.drivers.at(3).name, "Duke II");
    EXPECT_EQ(roster.drivers.at(8).name, "Amara II");
    save();
    EXPECT_EQ(parseRaceLabDrivers(textOf(file)), roster.drivers);
    // The two sides changed different drivers, so the merge loses nothing and no copy is needed.
    EXPECT_TRUE(isMissing(kept));
}

// A file removed and written back, as a sync tool saves it: the user's drivers stay shown meanwhile, and a rename made
// in the gap goes over the file's own edit.
TEST_F(Roster, AFileThatIsGoneForAWhileKeepsItsDriversShown) {
    RaceLabDrivers mine = {{.id = "a", .name = "Ada"}, {.id = "b", .name = "Bo"}};
    putFile(file, raceLabDriversJson(mine, kNow));
    load();
    removeFile(file);
    // Longer than a reload needs, so a missing file that was taken for an empty roster would show
    // here.
    goOn(4);
    EXPECT_EQ(roster.drivers, mine);
    putFile(file, raceLabDriversJson(mine, kNow));
    goOn(4);

    removeFile(file);
    goOn(1);
    ASSERT_TRUE(rename(0, "Ada II"));
    // The change is handed over while there is no file to merge it with, and the file returns one
    // second later with an edit of its own.
    roster.handChange(clockSeconds());
    goOn(1);
    mine[1].name = "Bo II";
    putFile(file, raceLabDriversJson(mine, kNow));
    goOn(5);
    // The expected roster has both edits: the name given here on the first driver and the one from
    // the file on the second.
    mine[0].name = "Ada II";
    EXPECT_EQ(parseRaceLabDrivers(textOf(file)), mine);
    EXPECT_EQ(roster.drivers, mine);
    EXPECT_TRUE(isMissing(kept));
}

TEST_F(Roster, AReadWaitsForTheRenameToEnd) {
    // There is no file yet, so the eight built-in drivers are shown.
    load();
    goOn(1);
    roster.beginRename(7);
    putFile(file, ownRoster);
    goOn(5);
    EXPECT_EQ(roster.drivers.size(), 8U);
    // Ends the rename without committing a name; only now may the store read the file that has
    // been waiting.
    roster.endRename();
    goOn(5);
    EXPECT_THAT(roster.drivers, ElementsAre(RaceLabDriver{.id = "d1", .name = "Mine"}));
    EXPECT_TRUE(roster.driversFromFile);

    // Every driver removed: the built-in ones are shown again.
    roster.beginRename(0);
    // Removes the driver whose rename is open, which is why beginRename() comes first.
    roster.removeRenamedDriver();
    save();
    // The file and the rows differ here on purpose: the file keeps the user's empty list, while
    // the page falls back on the built-in drivers.
    EXPECT_EQ(parseRaceLabDrivers(textOf(file)), RaceLabDrivers{});
    EXPECT_EQ(roster.drivers, builtInRaceLabDrivers());
    EXPECT_FALSE(roster.driversFromFile);
    removeFile(file);
    putFile(file, ownRoster);
    goOn(5);
    EXPECT_EQ(roster.drivers.at(0).name, "Mine");
    // A file that is gone is gone for now: its drivers stay shown.
    removeFile(file);
    goOn(5);
    EXPECT_EQ(roster.drivers.at(0).name, "Mine");
}

TEST_F(Roster, ASaveThatFailsSaysWhyAndTheNextOneThatLandsSaysSo) {
    const std::pair<std::error_code, std::string> refusals[] = {
        {kDiskFull, "Could not save the drivers: the disk is full, so drivers.json could not be written. Make room on "
                    "it, and the launcher saves again."},
        {kDenied, "Could not save the drivers: cannot write drivers.json: the launcher may not write there (permission "
                  "denied). The launcher tries again every few seconds."},
        {kHeld, "Could not save the drivers: another program has drivers.json open. Close it there, and the launcher "
                "saves again."},
    };
    for (const auto& [error, message] : refusals) {
        SCOPED_TRACE(error.message());
        // The round before ended with a save that landed, so the file and the roster are set back
        // first.
        putFile(file, ownRoster);
        load();
        ASSERT_TRUE(rename(0, "Ours"));
        {
            // A hold refuses the rename of the new file over the old one; the disk refuses its writes.
            const ScopedFileGate refused{[&](FileStep step, const Path&) {
                const bool refuses =
                    error == kHeld ? step == FileStep::Rename : step == FileStep::Write || step == FileStep::Flush;
                return refuses ? error : std::error_code{};
            }};
            const std::optional<RosterTold> failed = save();
            ASSERT_TRUE(failed);
            EXPECT_EQ(failed->outcome.message, message);
            EXPECT_FALSE(failed->outcome.ok);
        }
        // The new text goes to a file of its own and replaces the old one by a rename, so a
        // refusal at any of these steps leaves the old text whole.
        EXPECT_EQ(textOf(file), ownRoster);
        EXPECT_EQ(roster.saveProblem, message) << "what closing names";
        EXPECT_TRUE(roster.unsaved());
        // The rows on show now differ from the file, so they no longer count as coming from it.
        EXPECT_FALSE(roster.driversFromFile);

        // The gate is gone with its scope. Good news is given only because a failure was told
        // before; a plain save that lands stays silent.
        const std::optional<RosterTold> saved = save();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->outcome.message, "Your drivers are saved now.");
        EXPECT_TRUE(saved->outcome.ok && saved->inStatus);
        EXPECT_TRUE(roster.saveProblem.empty());
        EXPECT_EQ(parseRaceLabDrivers(textOf(file)).value().at(0).name, "Ours");
    }
}

TEST_F(Roster, SetAsideVersionsAreBoundedAndTheOldestMakesRoom) {
    // The first copy has no number, so the names run drivers.json.bad, drivers.json.bad2,
    // drivers.json.bad3 and so on.
    const auto keptName = [&](int number) { return Path{kept} += number == 1 ? "" : std::to_string(number); };
    for (int number = 1; number <= kMostSetAsideCopies; ++number) {
        // Apart from the fourth, the ages fall as the numbers rise: 4999 seconds for the first,
        // 4998 for the second. A choice by number would take the first, so only one by time gives
        // the expected result.
        const std::int64_t age = number == 4 ? 9000 : 5000 - number;  // the fourth is the oldest
        setWriteTime(putFile(keptName(number), format("version %d", number)), timeToFileTime(kNow - age));
    }
    // One number past the bound, so it must be neither counted nor replaced.
    const Path beyond = putFile(keptName(kMostSetAsideCopies + 1), "left alone");
    const std::string cut = R"({"drivers": [{"name": "Cut)";
    putFile(file, cut);
    load();
    ASSERT_TRUE(rename(0, "Mine"));
    save();
    EXPECT_EQ(textOf(keptName(4)), cut);
    // The two on top of the bound are drivers.json itself and the file beyond it.
    EXPECT_EQ(listFolder(file.parent_path()).size(), kMostSetAsideCopies + 2U);
    EXPECT_EQ(textOf(beyond), "left alone");
    // This needs a bound of at least five: with four, this name would be the file beyond, with
    // another text.
    EXPECT_EQ(textOf(keptName(5)), "version 5");
}

// The same driver changed here and in the file: this launcher's name is saved, the file kept, and the driver named.
TEST_F(Roster, ADriverChangedOnBothSidesIsNamedWithTheCopy) {
    putFile(file, raceLabDriversJson(builtInRaceLabDrivers(), kNow));
    load();
    goOn(1);
    RaceLabDrivers theirs = builtInRaceLabDrivers();
    theirs[3].name = "Céline R.";
    const std::string theirText = raceLabDriversJson(theirs, kNow);
    putFile(file, theirText);
    ASSERT_TRUE(rename(3, "Céline II"));
    roster.handChange(clockSeconds());
    goOn(5);
    EXPECT_FALSE(roster.unsaved());
    EXPECT_EQ(parseRaceLabDrivers(textOf(file)).value().at(3).name, "Céline II");
    // The copy must be the other side's file byte for byte, not a roster written anew from it.
    EXPECT_EQ(textOf(kept), theirText);
    // back() on an empty vector is undefined, so these checks have to stop the test.
    ASSERT_FALSE(told.empty());
    ASSERT_TRUE(told.back());
    EXPECT_EQ(told.back()->outcome.message,
              "drivers.json was changed outside the launcher on the driver Céline II, which was changed here too. "
              "Both are kept, that file as drivers.json.bad.");
}

TEST_F(Roster, PicksFollowARenameButEmptyOnesStayEmpty) {
    roster.drivers = {{.name = "Ada"}, {}};
    picks = {"", "Ada", "Bo", "Ada", ""};
    // A name of blanks is empty once trimmed and is refused, which leaves the roster and the picks
    // as they were.
    EXPECT_FALSE(rename(0, "   "));
    EXPECT_TRUE(rename(0, "Cy"));
    // This driver's old name is empty, and so are the picks of cars without a driver. Matching the
    // two would put "Di" into cars that nobody chose it for.
    EXPECT_TRUE(rename(1, "Di"));
    EXPECT_THAT(picks, ElementsAre("", "Cy", "Bo", "Cy", ""));
}

TEST_F(Roster, DriversAddedWithinASecondGetTheirOwnIds) {
    roster.addDriver(kNow);
    // The id is made from the time, so the second driver would get the first one's. It takes the
    // next free number instead, d6 after d5 at the end.
    roster.addDriver(kNow);
    EXPECT_THAT(roster.drivers, ElementsAre(RaceLabDriver{"d65e6e0d5", "New driver", "", 1, 2, 2, 1, 1, 1},
                                            RaceLabDriver{"d65e6e0d6", "New driver", "", 1, 2, 2, 1, 1, 1}));
}

TEST(AiLines, NamesAndStylesCannotAddLines) {
    const RaceLabDrivers drivers{{.name = "Ada", .style = "calm\r\ncar 1 X"},
                                 {.name = "Ada"},
                                 {.name = "Ada", .style = "bold"},
                                 {.name = "", .style = "unpicked"}};
    // Each control character becomes a space, so "\r\n" leaves two and the text stays on its line.
    // Every driver of the picked name that has a style adds a style line, a name outside the
    // roster gets its car line alone, and an empty pick does not match the driver without a name.
    EXPECT_EQ(raceLabAiLinesText({"", "Ada", "", "", "Bo\ncar 3 Y"}, drivers, kNow),
              "zrv-ai-drivers 1\n"
              "# from the launcher's Race Lab tab, 2024-03-05T09:07:33.000Z\n"
              "# AI car k is the k-th car in the race that isn't yours; ZRV's own AI drives every car\n"
              "car 2 Ada\nstyle 2 calm  car 1 X\nstyle 2 bold\ncar 5 Bo car 3 Y\n");
}

TEST(AiLines, NeedTheirHeaderAndSkipMalformedLines) {
    // The header has to be the first line; behind a comment sign it does not count.
    EXPECT_FALSE(parseRaceLabAiLines("# zrv-ai-drivers 1\ncar 1 Ada\n"));
    // Cars run from 1 to 5. The number 4294967297 is 2^32 + 1 and would turn into car 1 if it were
    // cut to 32 bits. "car 2" without a space after it is malformed and leaves Bo in place, while
    // "car 4 " names nobody and so clears the car.
    EXPECT_EQ(parseRaceLabAiLines("zrv-ai-drivers 2\r\ncar 0 No\ncar 6 No\ncar 4294967297 No\ncar 2 Bo\ncar 2\n"
                                  "car 3  Kenta Varlow \r\ncar 4 Gone\ncar 4 \nstyle 1 No\ncar 5 Last"),
              (AiCarNames{"", "Bo", "Kenta Varlow", "", "Last"}));
}

TEST(AiCars, TheFirstLoadAloneTakesTheNewestSetFromTheBrowser) {
    const TempFolder root;
    const auto putSet = [&](std::string_view name, std::int64_t time, std::string_view text) {
        setWriteTime(putFile(root / "racelab-data/ai" / name, text), timeToFileTime(kNow + time));
    };
    // Sets b and c share the newest time, and the first by name wins. The still newer d.txt is not
    // a JSON file, and the entry 7 for car 3 is no object, so that car stays empty.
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
    // The picks were settled by the first load, so this one brings in only what ZRV has; the two
    // now differ, which the text says.
    loadRaceLabAiCars(cars, root.path());
    EXPECT_THAT(cars.picks, ElementsAre("", "Céline Ravaud", "", "", ""));
    EXPECT_EQ(cars.gameHasText(), "ZRV has: Ada (1), Bo (4)  — changed here, not sent yet");

    // Fresh state makes the next load a first one again. There is a file for ZRV by now, and it
    // goes before the set from the browser.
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
    // "Al" is as long as "Bo", so only the write time can tell that the file changed.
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
    // Unlike a hold, which the next load tries again, a file that is too large is remembered until
    // it changes, so three loads open it once.
    EXPECT_EQ(hasAfterLoads(3),
              "What ZRV has cannot be told: zrv-drivers.txt cannot be read (it is larger than 64 KB).");
    EXPECT_EQ(reads.opened, 1) << "once, to find its size";
    // What was known from the earlier file is dropped, so that old names do not pass for what ZRV
    // has now.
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
    // The file is sent in the same way with the names switched off; only the end of the message
    // differs.
    EXPECT_THAT(send(false).message, EndsWith("next race once Settings > Drivers' names in ZRV is on."));

    // From here to the end of the test the new file cannot take the old one's place.
    const ScopedFileGate fault = failSteps({FileStep::Rename});
    const RaceLabOutcome failed = send(true);
    EXPECT_FALSE(failed.ok);
    EXPECT_THAT(failed.message, StartsWith("Couldn't write zrv-drivers.txt: "));
}

TEST(AiCars, APickThatLeftTheRosterStaysOnOffer) {
    // Drivers of the same name each keep their own line, and a pick missing from the roster is
    // added at the end, once however many cars have it.
    const auto options = driverOptions({{.name = "Ada"}, {}, {.name = "Ada"}}, {"Gone", "Ada", "", "Gone"});
    EXPECT_THAT(options, ElementsAre("No driver: the car's name", "Ada", "(no name)", "Ada", "Gone"));
    EXPECT_EQ(optionOfPick(options, "Ada"), 3);
    EXPECT_EQ(optionOfPick(options, ""), 0);
}

}  // namespace
}  // namespace zrvtest
