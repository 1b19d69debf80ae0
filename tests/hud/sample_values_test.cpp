// What the samples show: the tower's names, the radar's cars, and the outlines that they are drawn with.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "hud/polygon.h"
#include "hud/radar_cars.h"
#include "hud/tower.h"
#include "platform/background_task.h"
#include "support/file_faults.h"
#include "support/manual_clock.h"
#include "support/test_files.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(TowerDrivers, ReadsCarLinesAfterTheHeader) {
    // The header may follow comments and blank lines. A name's place in the list is its car
    // number, so 0 and 8 are left out and car 1, without a name, stays empty. The second line for
    // car 2 replaces the first; spaces inside a name stay and those after it go.
    EXPECT_THAT(
        parseTowerDriverNames("# sent\r\n\r\nzrv-ai-drivers 1\r\ncar 0 Me\r\ncar 8 Far\r\ncar 1\r\ncar 2 First\r\n"
                              "style 2 calm\r\ncar 2 Ana  Lind  \r\ncar 7 Bo"),
        ElementsAre("", "", "Ana  Lind", "", "", "", "", "Bo"));
    // A car line ahead of the header spoils the whole file, as car 2 is not read either. A header
    // without its number does the same.
    EXPECT_EQ(parseTowerDriverNames("car 1 Early\nzrv-ai-drivers 1\ncar 2 Bo"), DriverNames{});
    EXPECT_EQ(parseTowerDriverNames("zrv-ai-drivers \ncar 2 Bo"), DriverNames{});
}

// The names once the look that the last call started, beside the frames, has come back: the next call takes it.
std::vector<std::string> namesLookedAt(TowerDrivers& drivers, const Path& root) {
    EXPECT_TRUE(waitForBackgroundTasks(kPatience));
    loadTowerDriverNames(drivers, root, true, false);
    return drivers.namesInUse();
}

TEST(TowerDrivers, LooksAtTheFileEveryThreeSecondsButNotInATestMode) {
    const ManualClock clock;
    const TempFolder root;
    TowerDrivers drivers;
    // The first call may start a look, and the helper then waits and calls again to collect it.
    // That second call is never in a test mode, so it can start a look itself when one is due.
    const auto namesAfter = [&](double seconds, bool testMode) {
        clock.advance(seconds);
        loadTowerDriverNames(drivers, root.path(), true, testMode);
        return namesLookedAt(drivers, root.path());
    };
    EXPECT_THAT(namesAfter(0, false), IsEmpty());
    putFile(root / "racelab-data/ai-lines/zrv-drivers.txt", "zrv-ai-drivers 1\ncar 3 Bo\n");
    EXPECT_THAT(namesAfter(2.9, false), IsEmpty());
    // At 3.1 seconds the test mode call starts nothing. The helper's own call then starts the
    // look, and its result shows in the next step.
    EXPECT_THAT(namesAfter(0.2, true), IsEmpty());
    EXPECT_THAT(namesAfter(0, false), ElementsAre("Bo"));

    setTowerNamesSampleMode(drivers, true);
    EXPECT_EQ(namesAfter(0, true).size(), 5U);
    // Leaving the sample mode brings back the names read from the file.
    setTowerNamesSampleMode(drivers, false);
    EXPECT_THAT(namesAfter(0, true), ElementsAre("Bo"));
}

// A look at the file's size and time costs next to nothing, so only a change is read, and at most what a names file
// can be. Another program's hold is told, and tried again at the next look.
TEST(TowerDrivers, ReadOnlyWhatChangedAndNoMoreThanANamesFile) {
    const ManualClock clock;
    const TempFolder root;
    const Path file = root / "racelab-data/ai-lines/zrv-drivers.txt";
    const auto putSettled = [&](std::string_view text, std::chrono::hours age) {  // too long ago to pass for a rewrite
        putFile(file, text);
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - age);
    };
    CountedReads reads{file};
    TowerDrivers drivers;
    const FullHudWidget tower{.towerNames = TowerNames::Driver};
    const auto namesAfterLooks = [&](int looks) {
        for (int look = 0; look < looks; ++look) {
            // 3.1 seconds is just past the interval, so each round makes one look.
            clock.advance(3.1);
            loadTowerDriverNames(drivers, root.path(), true, false);
            namesLookedAt(drivers, root.path());
        }
        return drivers.namesInUse();
    };

    putSettled("zrv-ai-drivers 1\ncar 3 Bo\n", std::chrono::hours{2});
    EXPECT_THAT(namesAfterLooks(4), ElementsAre("Bo"));
    EXPECT_EQ(reads.opened, 1);
    // With the size unchanged, the write time alone, an hour later, gives the change away.
    putSettled("zrv-ai-drivers 1\ncar 3 Al\n", std::chrono::hours{1});  // the same size
    EXPECT_THAT(namesAfterLooks(2), ElementsAre("Al"));
    EXPECT_EQ(reads.opened, 2);

    reads.held = true;
    putSettled("zrv-ai-drivers 1\ncar 3 Ida\n", std::chrono::hours{1});
    EXPECT_THAT(namesAfterLooks(1), IsEmpty());
    EXPECT_EQ(drivers.towerNamesFile.problem, "zrv-drivers.txt cannot be read (" + kInjectedError.message() + ")");
    // The file has not changed since the failed read, so a failure must not be remembered as a
    // finished one.
    reads.held = false;
    EXPECT_THAT(namesAfterLooks(1), ElementsAre("Ida"));
    EXPECT_EQ(drivers.towerNamesFile.problem, "");

    std::filesystem::resize_file(file, 400'000'000);  // sparse, so it takes no room
    // Resizing sets the write time to now, and a file that fresh would be opened again at each
    // look.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours{1});
    reads.opened = 0;
    EXPECT_THAT(namesAfterLooks(3), IsEmpty());
    EXPECT_EQ(reads.opened, 1) << "once, to find its size";
    EXPECT_EQ(drivers.towerNamesFile.problem, "zrv-drivers.txt cannot be read (it is larger than 64 KB)");
    EXPECT_THAT(towerNamesNote(tower, drivers).text,
                HasSubstr("Driver needs drivers sent from the Race Lab, and zrv-drivers.txt cannot be read (it is "
                          "larger than 64 KB): ZRV's AI cars show their car names here"));
}

TEST(TowerNames, ShortenUntilTheyFit) {
    TowerDrivers drivers;
    // The sample's first row is car 3, so it shows this name.
    drivers.towerDriverNames[3] = "Émile de Straße";
    const auto nameOf = [&](std::size_t row, std::size_t room) {
        return towerNameText(TowerNames::Driver, towerSampleRows[row], drivers,
                             [&](const std::string& text) { return text.size() <= room; });
    };
    // The name is turned into plain letters before it is measured: 15 letters, two spaces and the
    // code make exactly 20. Then the first name shrinks to an initial, and then it goes.
    EXPECT_EQ(nameOf(0, 20), "Emile de Strase  HS5");
    EXPECT_EQ(nameOf(0, 19), "E. Strase  HS5");
    EXPECT_EQ(nameOf(0, 13), "Strase  HS5");
    // Not even the 11 characters of the surname with the code fit here. The fallback is the full
    // name without the code, although it is longer than the room.
    EXPECT_EQ(nameOf(0, 10), "Emile de Strase");
    EXPECT_EQ(nameOf(1, 20), towerSampleRows[1].carName);
    drivers.towerDriversOn = false;
    EXPECT_EQ(nameOf(0, 20), towerSampleRows[0].carName);
    // The player's own row does not depend on the drivers being on.
    EXPECT_EQ(nameOf(2, 20), "You  FKA");
    // An unknown character gives one question mark however many bytes it has, and so does a stray
    // byte.
    EXPECT_EQ(transliterate("×÷ÿ €ő©🏁\x80\xC3"), "x/y ??????");
}

TEST(RadarCars, AreThoseWithinTheShapesRange) {
    EXPECT_EQ(radarSampleCars(RadarShape::Round, 10).size(), 2U);
    // At the same range the square takes in one car more, as its corners reach further than the
    // circle.
    EXPECT_EQ(radarSampleCars(RadarShape::Round, 41).size(), 4U);
    EXPECT_EQ(radarSampleCars(RadarShape::Square, 41).size(), 5U);
}

TEST(Polygons, GetMorePointsWithTheirRadius) {
    // Below half a pixel the corners stay sharp, with one point each. Above, the points are shared
    // by four corners: 16 is 4 each and 100 is 25 each.
    for (const auto& [radius, points] : {std::pair{0.4F, 4U}, {0.5F, 16U}, {10.0F, 36U}, {40.0F, 100U}})
        EXPECT_EQ(roundedRectPolygon({0, 0, 100, 100}, radius).count, points) << radius;
    // The count stays between 16 and 160, so a huge radius does not overflow it.
    for (const auto& [radius, points] : {std::pair{3.0F, 16U}, {101.0F, 102U}, {1e20F, 160U}})
        EXPECT_EQ(circlePolygon({}, radius).count, points) << radius;
    // The radius of 50 is cut to 5, and 20 - 5 is 15.
    EXPECT_NEAR(roundedRectPolygon({0, 0, 20, 10}, 50).points[0].x, 15, 1e-4) << "at most half the shorter side";
}

TEST(Polygons, MitersPointOutwardsWhicheverWayTheOutlineRuns) {
    EXPECT_THAT(polygonMiters({{0, 0}, {4, 0}, {4, 4}, {0, 4}})[0], FieldsAre(-1, -1));
    EXPECT_THAT(polygonMiters({{0, 0}, {0, 4}, {4, 4}, {4, 0}})[0], FieldsAre(-1, -1));
    // Points 0 and 1 coincide, so the edge between them has no direction. The offset at point 1
    // comes from the next edge alone and points straight out from it.
    EXPECT_THAT(polygonMiters({{0, 0}, {0, 0}, {4, 0}, {4, 4}, {0, 4}})[1], FieldsAre(0, -1));
}

}  // namespace
}  // namespace zrvtest
