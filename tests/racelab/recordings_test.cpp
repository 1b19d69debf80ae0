/*
 * Checks how the lap and race files in racelab-laps become the lists that the page shows, and how
 * two laps are compared. The recordings a test holds are passed to load() again each time, so a
 * second load shows what is reused and what is read anew; gates on the file steps count reads,
 * refuse them or remove a file in the middle of a load. Write times are part of the input: a file
 * just written counts as unsettled, so tests date it back when it should be left alone. Further
 * tests compare laps by distance, course and time, mostly on data built in memory.
 */
#include "racelab/recordings.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <tuple>

#include "platform/file_changes.h"
#include "racelab/lap_comparison.h"
#include "racelab/recording_texts.h"
#include "support/file_faults.h"
#include "support/race_lab_files.h"
#include "support/test_files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

// Puts each car on one line as position, driver, car, best lap and finish, in the order of the
// race's own list, so a single comparison also checks the sorting.
std::vector<std::string> resultOf(const RaceLabRace& race) {
    std::vector<std::string> rows;
    for (const RaceLabRaceCar& car : race.cars) {
        rows.push_back(format("%d|%s|%s|%s|%s", car.position, raceDriverText(race, car), car.carName,
                              raceLabTimeText(car.bestLapMs), raceFinishText(race, car)));
    }
    return rows;
}

// The found recordings live as long as the test, so a second load() starts from what the first one
// learned.
class Recordings : public testing::Test {
protected:
    void load() { loadRaceLabRecordings(found, root.path()); }

    TempFolder root;
    RaceLabRecordings found;
};

TEST_F(Recordings, ListCompletedLapsNewestFirst) {
    const std::string timed = "# lap_time_ms 1000\n";
    // Each of these misses by one thing: no lap number, capitals in the name, another ending,
    // another kind of file, a lap time of 0, a header ended by a blank line before the time, and a
    // time on the 17th line, after 16 lines that say nothing.
    const std::pair<const char*, std::string> ignored[] = {
        {"zrv-7-20260101-120000.csv", timed},
        {"ZRV-7-20260101-120001-lap1.csv", timed},
        {"zrv-7-20260101-120002-lap1.txt", timed},
        {"zrv-7-20260101-120003-races.csv", timed},
        {"zrv-7-20260101-120004-lap1.csv", "# lap 1\n# lap_time_ms 0\n"},
        {"zrv-7-20260101-120005-lap1.csv", "# lap 1\n\n" + timed},
        {"zrv-7-20260101-120006-lap1.csv", replaceAll(std::string(16, '#'), "#", "#\n") + timed},
    };
    for (const auto& [name, text] : ignored) putFile(root / "racelab-laps" / name, text);
    putLap(root.path(), {.stamp = "20260114-153000", .course = 81, .start = "grid", .lap = 9, .lapTimeMs = 83'456});
    // Lap 10 has the same stamp as lap 9 and must come before it, which a comparison of the
    // numbers as text would get wrong.
    putLap(root.path(), {.stamp = "20260114-153000", .course = 7, .lap = 10, .lapTimeMs = 600'000});
    // A very long header line must not hide those after it. The lap number comes from the header,
    // 2, and not from the name, which says lap1; a name with an extra part still counts, and the
    // 13th month is shown as a question mark. One space after "#car" separates, so the second
    // belongs to the name.
    putFile(root / "racelab-laps/zrv-7-20261301-090500-x-lap1.csv",
            "# note " + std::string(9000, 'x') + "\r\n#car  Two Words \r\n# lap 2\r\n# reader_course 5\r\n" + timed);

    // A selection past the end is brought back to the last lap, index 2 of three.
    found.selectedLap = 5;
    load();
    std::vector<std::string> listed;
    for (std::size_t index = 0; index < found.laps.size(); ++index) {
        const LapRow lap = found.laps[index];
        listed.push_back(join(
            {raceLabTimeText(lap.lapTimeMs), lapSummaryText(lap), std::string{lap.car}, raceDateText(lap.stamp)}, "|"));
    }
    EXPECT_THAT(listed, ElementsAre("0:01.000|Course 5 · lap 2| Two Words|1 ? 09:05",
                                    "10:00.000|New York · lap 10||14 Jan 15:30",
                                    "1:23.456|Maple Park Short · lap 9 (from the grid)||14 Jan 15:30"));
    EXPECT_EQ(found.selectedLap, 2);
    EXPECT_THAT(found.races, IsEmpty());
    EXPECT_EQ(found.unreadableLaps.count, 0);  // an unfinished lap, or one without a header, is no fault
}

// A file that has gone since the folder was listed is left out; one that is there but cannot be read is told of.
TEST_F(Recordings, TellFilesThatCannotBeReadFromFilesThatHaveGone) {
    const auto lapOn = [&](std::string stamp, int lap) {
        return putLap(root.path(), {.stamp = std::move(stamp), .course = 7, .lap = lap, .lapTimeMs = 80'000});
    };
    const auto raceOn = [&](std::string stamp) {
        return putRace(root.path(), {.stamp = std::move(stamp), .hasDrivers = true, .cars = {{.role = "ai1"}}});
    };
    // These stay in place but refuse to be read: two laps, one race, and the drivers of a second
    // race, whose file name is the race's with "-cars.txt" in place of ".csv".
    const std::vector<Path> held{lapOn("20260101-120000", 2), lapOn("20260101-120000", 3), raceOn("20260101-120000"),
                                 Path{raceOn("20260102-120000")}.replace_extension() += "-cars.txt"};
    // The files are there when the folder is listed and are removed by the gate at the moment they
    // are read.
    const std::vector<Path> gone{lapOn("20260103-120000", 1), raceOn("20260103-120000")};
    lapOn("20260104-120000", 1);
    {
        const ScopedFileGate files{[&](FileStep step, const Path& path) {
            // Steps other than reading pass, so that the files are found and listed first.
            if (step != FileStep::Read) return std::error_code{};
            if (std::ranges::count(gone, path) > 0) std::filesystem::remove(path);
            return std::ranges::count(held, path) > 0 ? kInjectedError : std::error_code{};
        }};
        load();
    }
    ASSERT_EQ(found.laps.size(), 1u);
    EXPECT_EQ(found.laps[0].stamp, "20260104-120000");
    EXPECT_EQ(found.unreadableLaps.count, 2);
    // The file named is that of lap 2, although in a list of laps the higher of two with the same
    // stamp comes first.
    EXPECT_EQ(found.unreadableLaps.first, pathToUtf8(held[0].filename()));
    EXPECT_EQ(unreadableLapsText(found.unreadableLaps),
              "2 lap files are left out, as they could not be read. The first of them:");

    ASSERT_EQ(found.races.size(), 2u);
    const RaceLabRace& withoutDrivers = found.races[0];
    // Losing the drivers costs only their names: the race itself was read and stays usable.
    EXPECT_TRUE(withoutDrivers.driversUnreadable && !withoutDrivers.hasDrivers && !withoutDrivers.unreadable);
    EXPECT_EQ(raceDriversNote(withoutDrivers), "Its file of drivers could not be read: car names only.");
    // A race that could not be read is still listed, without cars, under the stamp from its name,
    // while the one that has gone leaves no trace.
    const RaceLabRace& unread = found.races[1];
    EXPECT_TRUE(unread.unreadable && unread.cars.empty() && !unread.hasDrivers);
    EXPECT_EQ(raceSummaryText(unread), "1 Jan 12:00 · could not be read");

    EXPECT_EQ(unreadableLapsText({.count = 1, .first = "x"}), "1 lap file is left out, as it could not be read:");
    EXPECT_EQ(unreadableLapsText({}), "");
}

// Whatever has the name of a recording is one: a folder, or a link that leads nowhere, in its place is counted or
// listed with the files that cannot be read.
TEST_F(Recordings, WhatIsNoFileButHasARecordingsNameCannotBeRead) {
    const Path laps = root / "racelab-laps";
    // A folder passes every test on the name and fails only when it is read as a file.
    createFolders(laps / "zrv-7-20260101-120000-lap1.csv");
    createFolders(laps / "zrv-7-20260101-120000-race.csv");
    int links = 0;
    if (!kOnWindows) {
        // Each link is given its own name as its target, so following it leads back to itself and
        // no file is ever reached.
        for (const char* name : {"zrv-7-20260102-120000-lap2.csv", "zrv-7-20260102-120000-race.csv"}) {
            std::filesystem::create_symlink(name, laps / name);
        }
        links = 1;
    }
    load();
    EXPECT_THAT(found.laps, IsEmpty());
    EXPECT_EQ(found.unreadableLaps.count, 1 + links);
    // The lap named first is the folder's, the earlier of the two stamps.
    EXPECT_EQ(found.unreadableLaps.first, "zrv-7-20260101-120000-lap1.csv");
    ASSERT_EQ(found.races.size(), static_cast<std::size_t>(1 + links));
    for (const RaceLabRace& race : found.races) {
        EXPECT_TRUE(race.unreadable) << race.stamp;
        EXPECT_EQ(raceSummaryText(race), raceDateText(race.stamp) + " · could not be read");
    }
}

// The game writes a lap's file when the lap is over, so samples that stop before the lap's time is up were cut off.
TEST_F(Recordings, ALapWhoseSamplesStopBeforeItsTimeIsMarkedCutShort) {
    // Writes a sample every 100 ms, both ends included. In that time the distance grows by 5 m,
    // which fits the speed of 50 m/s.
    const auto rowsOver = [](int fromMs, int toMs) {
        std::string rows;
        for (int ms = fromMs; ms <= toMs; ms += 100) rows += lapRow(ms, (ms - fromMs) / 20.0, 50);
        return rows;
    };
    const std::string lap = rowsOver(0, 80'000);  // longer than the beginning of a file that is read at once
    const std::string titles = "time,distance,x,y,z,speed\n";
    // The samples are weighed against the lap's time with some room: losing the last row, about
    // 100 ms, is no cut, but losing the last tenth, about 8 of 80 seconds, is one. Rows from 9 to
    // 91 seconds span more than the lap and are fine, and a file without any sample is cut short.
    const struct {
        std::uint32_t lapTimeMs;
        std::string rows;
        bool cutShort;
    } cases[] = {
        {80'000, lap, false},
        {80'000, rowsOver(9'000, 91'000), false},  // with a little of the laps around it
        {80'000, lap.substr(0, lap.size() / 2), true},
        {80'000, lap.substr(0, lap.size() - 3), false},  // the last row is cut, but not the lap
        {80'000, lap.substr(0, lap.rfind('\n', lap.size() - lap.size() / 10) + 1), true},
        {80'000, "", true},
        {2'000, rowsOver(0, 2'000), false},
        {2'000, rowsOver(0, 900), true},
        {80'000, std::string(5'000, '\n') + lap.substr(0, 9'000), false},  // no sample in its beginning: no telling
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // The index becomes the seconds of the stamp, so the cases keep their order in time.
        putLap(root.path(),
               {.stamp = format("20260101-1200%02zu", index), .lap = 1, .lapTimeMs = cases[index].lapTimeMs},
               titles + cases[index].rows);
    }
    load();
    ASSERT_EQ(found.laps.size(), std::size(cases));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // The newest lap comes first, so the list runs backwards through the cases: the last case
        // is at index 0.
        const LapRow listed = found.laps[std::size(cases) - 1 - index];
        EXPECT_EQ(listed.cutShort, cases[index].cutShort) << index;
        EXPECT_EQ(selectedLapLegend(listed).ends_with(" · its file is cut short"), cases[index].cutShort) << index;
    }
    // A file that was cut short is still listed and must not be counted with those that could not
    // be read.
    EXPECT_EQ(found.unreadableLaps.count, 0);
}

TEST_F(Recordings, ListTheTwelveNewestRacesAndTheLastCarsThatHadDrivers) {
    // Fifteen races are written, from the 11th to the 25th, so the twelve newest start on the
    // 14th. The newest has no drivers, so the cars of the last race must come from the 24th.
    for (int day = 11; day <= 25; ++day) {
        putRace(root.path(), {.stamp = format("202601%d-120000", day),
                              .hasDrivers = day < 25,
                              .cars = {{.car = 3, .role = "ai2", .carName = format("Day %d", day)},
                                       {.car = 4, .role = "ai6", .carName = "One too many"}}});
    }
    load();
    ASSERT_EQ(found.races.size(), 12u);
    EXPECT_EQ(found.races.front().stamp, "20260125-120000");
    EXPECT_EQ(found.races.back().stamp, "20260114-120000");
    // "ai2" fills the second place. There are five AI cars, so the "ai6" of the same race has none
    // and is dropped.
    EXPECT_THAT(found.lastRaceCars, ElementsAre("", "Day 24", "", "", ""));
}

TEST_F(Recordings, OnlyTheWholeLinesOfALongRaceFilesTailCount) {
    const RaceLabRace race{.stamp = "20260114-153000",
                           .cars = {{.position = 1, .finished = true, .carName = "Last", .raceTimeMs = 112'300}}};
    const std::string first = raceRow(race, {.car = 1, .position = 2, .lapsDone = 1, .carName = "First"});
    // The first row, this filler, a line break and the last row come to exactly 98,304 bytes, the
    // 1 being the line break. The tail that is read then begins with the first byte of the first
    // row.
    const std::string filler(98'304 - first.size() - raceRow(race, race.cars[0]).size() - 1, '#');

    putRace(root.path(), race, first + filler + '\n');
    load();
    EXPECT_THAT(resultOf(found.races.at(0)), ElementsAre("1|-|Last|-|1:52.300", "2|-|First|-|1 lap"));

    // One digit more in front moves the start of the tail into the middle of a line. From there on
    // the text looks just like a whole row, so it has to be dropped because of what stands before
    // it; the row of car 2 lies outside the tail altogether.
    putRace(root.path(), race, raceRow(race, {.car = 2}) + '1' + first + filler + '\n');
    load();
    EXPECT_THAT(resultOf(found.races.at(0)), ElementsAre("1|-|Last|-|1:52.300"));
}

// Every load looks at each recording, but reads again only what has changed since, what has not settled and what could
// not be read; a file of drivers larger than one can be is named, and not read.
TEST_F(Recordings, AreReadAgainOnlyWhenTheyMayHaveChanged) {
    std::map<std::string, int> reads;
    Path held;
    // Counts the reads of each file by name and passes everything else. While held is empty it
    // matches no file, so nothing is refused.
    const ScopedFileGate gate(root.path(), [&](FileStep step, const Path& path) {
        if (step != FileStep::Read) return std::error_code{};
        ++reads[pathToUtf8(path.filename())];
        return path == held ? kInjectedError : std::error_code{};
    });
    // Clears the counts first, so the result shows this load alone.
    const auto readsOfLoad = [&] {
        reads.clear();
        load();
        return reads;
    };
    // An hour back is long enough for a file to count as settled; a fresh write time could hide a
    // second write right after the first.
    const auto settle = [](const Path& file) { setWriteTime(file, FileTime::clock::now() - std::chrono::hours{1}); };
    const auto carsOf = [&](std::size_t race) { return resultOf(found.races.at(race)); };
    const auto lapTimes = [&] {
        std::vector<std::uint32_t> times;
        for (std::size_t index = 0; index < found.laps.size(); ++index) times.push_back(found.laps[index].lapTimeMs);
        return times;
    };

    const Path lap = putLap(root.path(), {.stamp = "20260101-120000", .lap = 1, .lapTimeMs = 80'000});
    const Path unfinished = putLap(root.path(), {.stamp = "20260101-120000", .lap = 2});
    const RaceLabRace sunday{
        .stamp = "20260103-120000", .hasDrivers = true, .cars = {{.role = "ai1", .driverName = "Bo"}}};
    const Path race = putRace(root.path(), sunday);
    const Path drivers = raceDriversPath(race);
    for (const Path& file : {lap, unfinished, race, drivers}) settle(file);
    using Reads = std::map<std::string, int>;
    const std::string lapName = pathToUtf8(lap.filename());
    const std::string raceName = pathToUtf8(race.filename());
    const std::string driversName = pathToUtf8(drivers.filename());
    EXPECT_EQ(readsOfLoad().size(), 4u);
    // The unfinished lap is not read again either: that it had no time is remembered like the
    // content of the others.
    EXPECT_EQ(readsOfLoad(), Reads{});
    EXPECT_EQ(readsOfLoad(), Reads{});
    EXPECT_THAT(lapTimes(), ElementsAre(80'000));
    EXPECT_THAT(carsOf(0), ElementsAre("0|Bo||-|0 laps"));

    // Rewritten with the same size: its new time tells.
    putLap(root.path(), {.stamp = "20260101-120000", .lap = 1, .lapTimeMs = 70'000});
    // Half an hour ago differs from the full hour set before and still counts as settled, so the
    // file is read once more.
    setWriteTime(lap, FileTime::clock::now() - std::chrono::minutes{30});
    EXPECT_EQ(readsOfLoad(), (Reads{{lapName, 1}}));
    EXPECT_THAT(lapTimes(), ElementsAre(70'000));

    // A race that the game is still writing is read at every load until it has settled.
    putRace(root.path(), {.stamp = sunday.stamp, .hasDrivers = true, .cars = {{.role = "ai1", .driverName = "Al"}}});
    EXPECT_EQ(readsOfLoad(), (Reads{{raceName, 1}, {driversName, 1}}));
    EXPECT_EQ(readsOfLoad(), (Reads{{raceName, 1}, {driversName, 1}}));
    EXPECT_THAT(carsOf(0), ElementsAre("0|Al||-|0 laps"));
    settle(race);
    settle(drivers);
    // Dating the files back changed their times, so they are read one last time before the next
    // load can leave them alone.
    readsOfLoad();
    EXPECT_EQ(readsOfLoad(), Reads{});

    // One that another program holds is tried again at the next load.
    held = drivers;
    putFile(drivers, companionLine({.role = "ai1", .driverName = "Cy"}));
    settle(drivers);
    // A race and its drivers are read together, so the race is read again although only the other
    // file changed.
    EXPECT_EQ(readsOfLoad(), (Reads{{raceName, 1}, {driversName, 1}}));
    EXPECT_EQ(raceDriversNote(found.races.at(0)), "Its file of drivers could not be read: car names only.");
    held.clear();
    // Nothing on the disk has changed since the last load; the failure alone is the reason to try
    // again.
    EXPECT_EQ(readsOfLoad(), (Reads{{raceName, 1}, {driversName, 1}}));
    EXPECT_THAT(carsOf(0), ElementsAre("0|Cy||-|0 laps"));

    std::filesystem::resize_file(drivers, 400'000'000);  // sparse, so it takes no room
    settle(drivers);
    EXPECT_EQ(readsOfLoad(), (Reads{{raceName, 1}, {driversName, 1}})) << "once, to find its size";
    // The size is an answer that holds until the file changes, so unlike a refused read it is not
    // tried again.
    EXPECT_EQ(readsOfLoad(), Reads{});
    EXPECT_EQ(raceDriversNote(found.races.at(0)),
              "Its file of drivers, " + driversName + ", is larger than 64 KB, so it is not read: car names only.");
    // The driver known from before is gone as well, since the names must not come from a file that
    // is no longer like that.
    EXPECT_THAT(carsOf(0), ElementsAre("0|-||-|0 laps"));

    removeFile(race);
    removeFile(lap);
    // Files that have gone take their entries with them, and noticing it takes no read.
    EXPECT_EQ(readsOfLoad(), Reads{});
    EXPECT_THAT(found.races, IsEmpty());
    EXPECT_THAT(found.laps, IsEmpty());
}

// A refresh of a folder of many recordings that nobody changed lists and reads nothing, and makes no new lists for the
// page to take; it only looks at what may change in place: a lap that the game may still be writing, and the races.
TEST_F(Recordings, ARefreshThatFindsNothingChangedMakesNoNewLists) {
    const auto settle = [](const Path& file) { setWriteTime(file, FileTime::clock::now() - std::chrono::hours{1}); };
    for (int lap = 1; lap <= 80; ++lap) {
        // The times fall with the lap number, from 89,999 ms to 89,920 ms for lap 80, which is the
        // time that the later lap has to beat.
        settle(putLap(root.path(), {.stamp = "20260101-120000", .course = 7, .lap = lap, .lapTimeMs = 90'000u - lap}));
    }
    const RaceLabLap unfinished{.stamp = "20260102-120000", .course = 7, .lap = 1};
    const Path growing = putLap(root.path(), unfinished);
    const Path race = putRace(root.path(), {.stamp = "20260101-120000", .hasDrivers = true, .cars = {{.role = "ai1"}}});
    // Writing into a folder changes the folder's own time, so it is dated back as well, after the
    // last file is in it.
    for (const Path& file : {growing, race, raceDriversPath(race), root / "racelab-laps"}) settle(file);

    std::vector<FileStep> steps;
    const ScopedFileGate gate(root.path(), [&](FileStep step, const Path&) {
        // Looking at a file's size or time is allowed in a quiet refresh, so those steps are left
        // out of the record.
        if (step != FileStep::Inspect) steps.push_back(step);
        return std::error_code{};
    });
    RecordingsRead kept;
    const auto refresh = [&] {
        steps.clear();
        // What was learned goes in by move and comes back as next. It has to be stored again
        // before the following refresh, or that one would start from nothing.
        auto [news, next] = findRaceLabRecordings(std::move(kept), root.path());
        kept = std::move(next);
        return news;
    };
    const auto lapsOf = [](const RecordingsNews& news) { return news ? news->laps.size() : 0u; };

    // Only the 80 complete laps are listed; the lap without a time is watched but not shown.
    EXPECT_EQ(lapsOf(refresh()), 80u);
    EXPECT_FALSE(refresh().has_value());
    EXPECT_THAT(steps, IsEmpty());

    // The lap that was not complete is now, written in place.
    RaceLabLap completedLap = unfinished;
    completedLap.lapTimeMs = 78'000;
    putLap(root.path(), completedLap);
    settle(growing);
    const RecordingsNews completed = refresh();
    // The finished lap has the newest stamp, so it is first in the list, and its 78,000 ms beat
    // the 89,920 ms of lap 80 on the same course.
    ASSERT_EQ(lapsOf(completed), 81u);
    EXPECT_EQ(completed->laps[0].lapTimeMs, 78'000u);
    EXPECT_TRUE(isBestLap(completed->laps, completed->fastestLaps, 0));
    EXPECT_FALSE(refresh().has_value());

    putRace(root.path(), {.stamp = "20260101-120000", .hasDrivers = true, .cars = {{.role = "ai1", .carName = "Vee"}}});
    settle(race);
    settle(raceDriversPath(race));
    const RecordingsNews raced = refresh();
    ASSERT_TRUE(raced);
    EXPECT_EQ(raced->lastRaceCars[0], "Vee");
    EXPECT_FALSE(refresh().has_value());

    // A new lap changes the folder.
    settle(putLap(root.path(), {.stamp = "20260103-120000", .course = 7, .lap = 1, .lapTimeMs = 99'000}));
    // The new lap gave the folder a fresh time. Dated back from a later moment than before, it
    // still differs from the time that was remembered, yet counts as settled, so the next refresh
    // stays quiet.
    settle(root / "racelab-laps");
    EXPECT_EQ(lapsOf(refresh()), 82u);
    EXPECT_FALSE(refresh().has_value());
}

TEST(RaceResult, JoinsEachCarsLastRowWithItsDriver) {
    // The rows go through these cases: a car that keeps the name from its earlier row, a name with
    // a comma, one whose quote is never closed, cars 8 and -1 that cannot exist, and a last row
    // that was cut off. The second text adds the drivers, and with them car 3, which has no row at
    // all.
    RaceLabRace race{.stamp = "20260114-153000"};
    parseRaceResult(race,
                    "time,a,b,c,course\n"
                    "1,0,0,0,7,9,0,0,1,1,0,1,0,0,60000,60000,0,\"Mine, the red one\"\n"
                    "2,0,0,0,81,2,0,0,1,2,0,2,0,0,54100,114800,1\r\n"
                    "2,0,0,0,81,2,0,1,0,0,0,3,0,0,0,0,0,\"Stranded\n"
                    "2,0,0,0,81,2,0,2,0,1,0,2,0,0,55000,112300,1,\"Winner\"\n"
                    "2,0,0,0,81,2,0,4,0,3,0,2,0,0,56000,112050,1,\"Penalised\"\n"
                    "3,0,0,0,5,5,0,8,0,1,0,2,0,0,1,1,1,\"No such car\"\n"
                    "3,0,0,0,5,5,0,-1,0,1,0,2,0,0,1,1,1,\"No such car\"\n"
                    "3,0,0,0,5,5,0,2,0,4,0,2,0,0,1,1",
                    "car 0\tyou\tRobin\tOther name\ncar 2\tai2\tOwen Brackley\t\ncar 3\tai3\tAda\tNever left\n"
                    "car 5\tai5\tToo short\ncar 8\tai1\tNo\tNo\n");
    // The gaps are taken from the winner's time: 114,800 - 112,300 ms gives +2.500. The car in
    // third place has a shorter time than the winner, so the order follows the position and the
    // gap is negative. Cars without a position come last.
    EXPECT_THAT(resultOf(race),
                ElementsAre("1|Owen Brackley|Winner|0:55.000|1:52.300", "2|You|Mine, the red one|0:54.100|+2.500",
                            "3|(no driver)|Penalised|0:56.000|-0.250", "0|(no driver)|Stranded|-|3 laps",
                            "0|Ada|Never left|-|0 laps"));
    // The rows of cars that cannot exist name course 5, and their best lap of 1 ms would be the
    // fastest; neither may count.
    EXPECT_EQ(race.course, 81u);
    EXPECT_EQ(race.fastestLapMs(), 54'100u);
    EXPECT_EQ(raceSummaryText(race), "14 Jan 15:30 · 5 cars · 2 laps");

    // Without a winner's time there is nothing to measure a gap from, so a car that finished shows
    // its own total.
    race.cars[0].finished = false;
    EXPECT_EQ(raceFinishText(race, race.cars[1]), "1:54.800");
}

TEST(LapTrace, RunsFromOneCrossingOfTheLineToTheNextWithoutImpossibleSamples) {
    // The lap starts where the distance drops from 5200 to 3 m. Rows with numbers that are huge,
    // not finite or missing are skipped one by one, without ending the lap. Falling back from 200
    // to 150 m at negative speed stays within it, while the drop to 99 m ends it, so the last two
    // rows are left out.
    const LapTrace trace = parseLapTrace(
        "# lap 2\ntime,distance\n" + lapRow(9000, 5200, 50) + lapRow(10'000, 3, 10) + lapRow(10'100, 1e30, 10) +
        lapRow(10'200, 5, 1e30) + lapRow(10'300, -1e30, 10) + lapRow(1e300, 6, 10) +
        "10400,nan,0,0,0,inf,0,0,0,0,0,0\n10500,8,0,0,0,10\n" + lapRow(12'000, 200, 20) + lapRow(13'500, 150, -5) +
        lapRow(14'000, 99, 30) + lapRow(15'000, 300, 30));
    EXPECT_THAT(trace.distanceM, ElementsAre(3, 200, 150));
    // Speeds are in m/s in the file and in km/h here: 10 becomes 36, and -5 becomes -18.
    EXPECT_THAT(trace.speedKmh, ElementsAre(36, 72, -18));
    // Time counts from the first sample of the lap, at 10,000 ms, so the sample at 13,500 ms is at
    // 3.5 s.
    EXPECT_THAT(trace.timeS, ElementsAre(0, 2, 3.5));
}

TEST(LapComparison, InterpolatesTheGapEveryFiveMetres) {
    // At 0, 5, ... 20 m the first lap's clock shows 0, 0.5, 1, 1.2, 1.4 and the second's 0, 0.25, 0.7, 1.15, 1.6.
    const LapComparison comparison = compareLaps({{0, 10, 10, 22}, {80, 237, 0, 90}, {0, 1, 1, 1.48f}},
                                                 {{2.5f, 5, 30}, {70, 70, 70}, {0, 0.25f, 2.5f}});
    // A gap is the first lap's clock minus the second's, so at 10 m it is 1 - 0.7 = 0.3. The gaps
    // stop at 20 m, the last full step that the first lap reaches with its 22 m.
    EXPECT_THAT(comparison.gapsS, Pointwise(FloatNear(1e-5f), {0.0f, 0.25f, 0.3f, 0.05f, -0.2f}));
    // The scales are rounded up to leave room: 0.3 s is drawn on 0.5, and 237 km/h on 250.
    EXPECT_EQ(comparison.gapScaleS, 0.5f);
    EXPECT_EQ(comparison.topSpeedKmh, 250);
    EXPECT_EQ(comparison.longestDistanceM, 30);

    const LapComparison alone = compareLaps({{0, 10}, {20, 30}, {0, 1}}, {});
    EXPECT_THAT(alone.gapsS, IsEmpty());
    EXPECT_EQ(alone.topSpeedKmh, 100);
}

// Keeps the laps in the order given, without sorting, so the tests below can refer to them by
// index.
RaceLabLapList listOf(const std::vector<RaceLabLap>& laps) {
    RaceLabLapList list;
    for (const RaceLabLap& lap : laps) list.add(format("lap%d.csv", lap.lap), lap);
    return list;
}

// Many laps, so that the buffer of texts grows while they are added, with a name shared by every other lap.
TEST(LapList, KeepsEachLapsTextsNewestFirst) {
    const Path folder = utf8ToPath("laps für Jörg");
    RaceLabLapList list{folder};
    constexpr int kLaps = 2000;
    for (int index = 0; index < kLaps; ++index) {
        // Two neighbours share a stamp and differ in the lap number, 0 and 1. Sorted by stamp and
        // then by lap, both falling, the list is therefore exactly the order of adding turned
        // round.
        list.add(format("zrv-7-%d-lap1.csv", index),
                 {.stamp = format("2026%04d-120000", index / 2),
                  .course = static_cast<std::uint32_t>(index),
                  .car = index % 2 ? format("A car of a name too long to be kept in place %d", index) : "Shared car",
                  .start = index % 2 ? "grid" : "",
                  .lap = index % 2,
                  .lapTimeMs = static_cast<std::uint32_t>(80'000 + index),
                  .cutShort = index % 3 == 0});
    }
    list.sortNewestFirst();
    ASSERT_EQ(list.size(), std::size_t{kLaps});
    for (std::size_t place = 0; place < list.size(); ++place) {
        const int index = kLaps - 1 - static_cast<int>(place);  // of equal stamps the higher lap comes first
        const LapRow lap = list[place];
        EXPECT_EQ(list.name(place), format("zrv-7-%d-lap1.csv", index));
        EXPECT_EQ(list.path(place), folder / utf8ToPath(format("zrv-7-%d-lap1.csv", index)));
        EXPECT_EQ(lap.stamp, format("2026%04d-120000", index / 2));
        EXPECT_EQ(lap.car, index % 2 ? format("A car of a name too long to be kept in place %d", index) : "Shared car");
        EXPECT_EQ(lap.start, index % 2 ? "grid" : "");
        EXPECT_EQ(std::tuple(lap.course, lap.lap, lap.lapTimeMs, lap.cutShort),
                  std::tuple(static_cast<std::uint32_t>(index), index % 2, static_cast<std::uint32_t>(80'000 + index),
                             index % 3 == 0));
        // One broken text tends to spoil those after it, so the loop stops at the first bad lap
        // and does not report up to 2000 of them.
        if (HasFailure()) break;
    }
}

TEST(LapComparison, TakesTheFirstOfTheFastestOtherLapsOnTheCourse) {
    const RaceLabLapList laps = listOf({{.stamp = "a", .course = 7, .lap = 1, .lapTimeMs = 80'000},
                                        {.stamp = "b", .course = 7, .lap = 2, .lapTimeMs = 79'500},
                                        {.stamp = "c", .course = 7, .lap = 3, .lapTimeMs = 79'500},
                                        {.stamp = "d", .course = 81, .lap = 4, .lapTimeMs = 50'000}});
    const FastestLaps fastest = fastestLapsByCourse(laps);
    const auto otherLegend = [&](std::size_t index) {
        // value() throws where a lap has no other on its course, so this helper is for laps that
        // have one.
        return otherLapLegend(laps[fastestOtherLap(laps, fastest, index).value()], laps[index]);
    };
    // Laps b and c are equally fast and the first in the list is taken. Lap b itself is compared
    // with c, since a lap is not its own rival.
    EXPECT_EQ(otherLegend(0), "1:19.500 · lap 2, b  (you +0.500 s)");
    EXPECT_EQ(otherLegend(1), "1:19.500 · lap 3, c  (you +0.000 s)");
    EXPECT_EQ(otherLegend(2), "1:19.500 · lap 2, b  (you +0.000 s)");
    // The difference is the second lap's time minus the first's, 79,500 - 80,000 ms, so being
    // faster shows a minus.
    EXPECT_EQ(otherLapLegend(laps[0], laps[1]), "1:20.000 · lap 1, a  (you -0.500 s)");
    EXPECT_EQ(fastestOtherLap(laps, fastest, 3), std::nullopt);
    std::vector<bool> best;
    for (std::size_t index = 0; index < laps.size(); ++index) best.push_back(isBestLap(laps, fastest, index));
    // Both laps that share the fastest time are best ones, and so is the only lap on its course.
    EXPECT_THAT(best, ElementsAre(false, true, true, true));

    // The second fastest may come after the fastest in the list.
    const RaceLabLapList later = listOf({{.course = 7, .lap = 1, .lapTimeMs = 90'000},
                                         {.course = 7, .lap = 2, .lapTimeMs = 85'000},
                                         {.course = 7, .lap = 3, .lapTimeMs = 88'000}});
    // Lap 2 is the fastest, so its rival is the 88.0 s lap behind it and not the 90.0 s lap that
    // comes earlier.
    EXPECT_EQ(fastestOtherLap(later, fastestLapsByCourse(later), 1), 2u);
}

TEST(LapComparison, ReadsTheFilesOnlyWhenThePairChanges) {
    const TempFolder root;
    const Path lap = putFile(root / "one.csv", lapRow(0, 10, 1));
    RaceLabLapList laps{root.path()};
    laps.add("one.csv", {});
    laps.add("two.csv", {});  // missing
    ComparedLaps compared;
    EXPECT_EQ(compared.of(laps, 0, std::nullopt, kWithoutWindow).longestDistanceM, 10);
    putFile(lap, lapRow(0, 20, 1));
    // The file holds 20 m by now, but the pair is the same as in the call before, so the earlier
    // comparison is handed out again.
    EXPECT_EQ(compared.of(laps, 0, std::nullopt, kWithoutWindow).longestDistanceM, 10);
    // Another partner makes a new pair, so the first file is read anew. The partner's own file is
    // missing, which counts as a lap without samples and leaves the first one's 20 m as the
    // longest.
    EXPECT_EQ(compared.of(laps, 0, 1, kWithoutWindow).longestDistanceM, 20);
}

}  // namespace
}  // namespace zrvtest
