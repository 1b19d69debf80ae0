// The test shots' catalogue, and the run's choices and failures. The run on the sample install is among the e2e tests.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "platform/files.h"
#include "reports/shots/catalogue.h"
#include "support/sample/sample_install.h"
#include "support/sample/sample_saves.h"
#include "support/ui/ui_driver.h"

namespace zrvtest {
namespace {

using namespace testing;

constexpr ShotSize kSmall{640, 400};

// The install is a new, empty folder and the pictures go to a second one, so a test can tell them
// apart. The order of the members matters: output comes before launcher, whose options are built
// from its path, and report comes last because it refers to the launcher's own list.
struct TestShotRun : Test {
    // Returns the exit code.
    int run(std::string only, std::vector<ShotSize> sizes) {
        launcher->options.only = std::move(only);
        launcher->options.sizes = std::move(sizes);
        return launcher->runFullTestShots();
    }

    TempFolder output;
    UiDriver launcher{TempFolder{}, {.testShots = output / "shots", .cheatFiles = output / "cheats"}};
    // The lines of one run stay when the next begins, so counts taken after several runs add up,
    // while back() is the summary of the last run.
    const std::vector<std::string>& report = launcher->reportLines;
};

TEST_F(TestShotRun, DrawsEveryShotWithoutGameDiscOrSaves) {
    EXPECT_EQ(run("", {kSmall}), 0);

    EXPECT_EQ(report.back(), "test shots: 208 written, 0 failed");
    // One picture for each shot at the one size. A shot added to the catalogue changes 208 here,
    // in the summary above and in the list of names that a wrong prefix brings up.
    EXPECT_EQ(snapshotOf(output / "shots").size(), 208U);
    EXPECT_THAT(report, Contains(StartsWith("names from the disc: none (")));
    EXPECT_THAT(report, Contains(StartsWith("car data from the disc: none (")));
    EXPECT_THAT(report, Not(Contains(HasSubstr("ZR Mode prizes"))));
    EXPECT_THAT(report, Contains(EndsWith("its strings): no ZRV program")));
    // The install began empty and must still be: the run writes nothing into it.
    EXPECT_THAT(snapshotOf(launcher.install.path()), IsEmpty());
}

TEST_F(TestShotRun, RepeatsOnlyThePlayLinesAtFurtherSizes) {
    for (const char* prefix : {"F02g", "F10b", "F17l", "F12b"}) EXPECT_EQ(run(prefix, {kSmall, {800, 600}}), 0);

    // Four prefixes with one shot each at two sizes give 4 x 2 = 8 shot lines. The summary at the
    // end is that of F12b alone, with its 2 pictures.
    EXPECT_THAT(report, Contains(StartsWith("shot ")).Times(8));
    EXPECT_THAT(report, Contains(HasSubstr(": Play passes ")).Times(2));
    EXPECT_THAT(report, Contains(HasSubstr(": progress: ")).Times(1));
    EXPECT_THAT(report, Contains(HasSubstr("the Garage can change the save: no (")).Times(1));
    EXPECT_THAT(report, Contains(HasSubstr("six-card sheet (A4)")).Times(1));
    EXPECT_EQ(report.back(), "test shots: 2 written, 0 failed");
}

TEST_F(TestShotRun, NamesAPrefixThatMatchesNoShotAndListsTheShots) {
    EXPECT_EQ(run("f01", {kSmall}), 1);  // the names are compared with case

    const auto failure = std::ranges::find(report, "FAIL: no shot's name begins with \"f01\" (--only); the shots are:");
    // Stops here if the line is missing, since failure[1] would then read past the end.
    ASSERT_NE(failure, report.end());
    EXPECT_EQ(report.end() - failure, 1 + 208 + 1);  // then the names and the summary
    EXPECT_EQ(failure[1], "  F01-play");
    EXPECT_EQ(report.back(), "test shots: 0 written, 1 failed");
    EXPECT_FALSE(isPresent(output / "shots"));
}

TEST_F(TestShotRun, FailsWithoutASize) {
    EXPECT_EQ(run("", {}), 1);
    EXPECT_THAT(report, Contains("FAIL: no valid size in --sizes"));
}

TEST_F(TestShotRun, GoesOnAfterASizeThatHasNoRenderTarget) {
    // A size that fails counts once, not once for each shot: F13 matches three shots, so kSmall
    // gives 3 written beside 1 failed, and the exit code is still 1.
    EXPECT_EQ(run("F13", {{100'000, 400}, kSmall}), 1);
    EXPECT_THAT(report, Contains("FAIL: no 100000x400 render target"));
    EXPECT_EQ(report.back(), "test shots: 3 written, 1 failed");
}

TEST_F(TestShotRun, CountsEveryPictureThatCannotBeWritten) {
    // A folder with a file in it takes the picture's name, and a plain file stands where the
    // folder of the sheets belongs. One shot and two sheet pictures make 3 failed, and the other
    // F12 shot is still written.
    putFile(output / "shots/F12-cheats-640x400.png/in the way", "");
    putFile(output / "cheats", "not a folder");

    EXPECT_EQ(run("F12", {kSmall}), 1);
    EXPECT_THAT(report, Contains(AllOf(StartsWith("FAIL: shot "), EndsWith("F12-cheats-640x400.png"))));
    EXPECT_THAT(report, Contains(StartsWith("FAIL: sheet picture ")).Times(2));
    EXPECT_EQ(report.back(), "test shots: 1 written, 3 failed");
}

struct Catalogue : Test {
    // What the shot shows, a line for each text.
    std::string show(std::string_view name) {
        const TestShot* shot = catalogue.find(name);
        // A misspelt name ends the test and is named, where going on would dereference null.
        if (!shot) throw std::runtime_error{"no shot " + std::string{name}};
        catalogue.show(*shot, canvas);
        return launcher.text();
    }

    static LaunchOptions optionsFor(const TempFolder& install) {
        return {.testShots = install / "shots", .demo = true, .saveCopies = {install / kSampleCleanCopy}};
    }

    // Built in this order: options takes its paths from folder before launcher moves it away, and
    // catalogue and canvas need the launcher's app.
    TempFolder folder = sampleInstall();
    LaunchOptions options = optionsFor(folder);
    UiDriver launcher{std::move(folder), options};
    ShotCatalogue catalogue{launcher.app()};
    ShotCanvas canvas{launcher.app(), kSmall};
};

// Takes the text of four plain shots, stages and restores the whole catalogue, and takes the same
// texts again. The checks in the loop name the shot that left something behind; the texts at the
// end also catch what is kept outside the settings.
TEST_F(Catalogue, NoStagingOutlastsItsShot) {
    const std::vector<std::string_view> plainShots{"F01-play", "F02-display-picture", "F23-race-hud-layout",
                                                   "F10-saves"};
    std::map<std::string_view, std::string> before;
    for (const std::string_view name : plainShots) before[name] = show(name);
    const Settings settings = launcher->settings;

    for (const TestShot& shot : catalogue.shots()) {
        catalogue.stage(shot);
        catalogue.restore();
        EXPECT_TRUE(launcher->settings == settings) << shot.name;
        EXPECT_FALSE(launcher->launch.pretendBuildKit) << shot.name;
    }
    for (const std::string_view name : plainShots) EXPECT_EQ(show(name), before[name]) << name;
}

TEST_F(Catalogue, ShotsShowWhatTheyAreNamedFor) {
    // The save copy and the card's own save are on different days, 85 and 84, so a shot that reads
    // the wrong one fails.
    const std::pair<std::string_view, std::string> kCases[] = {
        {"F01d-play-building", "recompiling ZRV's game code"},
        {"F01e-play-build-stopped", "D:\\Games\\ZRV.iso"},
        {"F02i-display-picture-colour-cube-60", "film look.cube"},
        {"F23s-race-hud-lights-scrolled", "Reaction: 0.231 s"},
        {"F24-telemetry-monitors", "27-inch monitor"},
        {"F10b-progress-overview", "Day 85"},  // the save copy
        {"F11-garage-my-garage", "Day 84"},    // the card's own save
        {"F17h-garage-done", "ZRV-mc0-2026-10-08_0315-07-before-edit.zip"},
        {"F17m-garage-change-cut-off", "A Garage change was cut off"},
        {"F20e-save-details-clean", "Test copy (clean save)"},
        {"F20g-save-rename-too-long", "Aaa Racing1"},
    };
    for (const auto& [name, text] : kCases) EXPECT_THAT(show(name), HasSubstr(text)) << name;
}

}  // namespace
}  // namespace zrvtest
