/*
 * Checks how the launcher starts the build kit and follows it through its log. "@step" lines in
 * the log become a BuildState, a log without success becomes a reason and the last lines printed,
 * and ticks become times and bar fills. A BuildState is carried from one reading to the next, so
 * what a log does to it depends on the earlier ones.
 */
#include "launch/build_kit.h"

#include <gmock/gmock.h>

#include <ctime>

#include "support/test_files.h"
#include "util/dates.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace testing;

TEST(BuildKit, IsToldItsFoldersAsAbsolutePaths) {
    const TempFolder root;
    const auto in = [&](std::string_view folder) { return pathToUtf8(root / folder); };
    // The relative my.iso is resolved against the current directory, the kit's folders against the
    // root. The last parameter, 1, comes out as 2 jobs, while the 8 below stays 8.
    EXPECT_THAT(
        buildKitLaunchSpec(root.path(), "my.iso", 1).arguments,
        ElementsAre("build", "--iso", pathToUtf8(std::filesystem::current_path() / "my.iso"), "--source",
                    in("build-kit/recomp"), "--config", in("build-kit/config"), "--tools", in("build-kit/tools"),
                    "--work", in("build-kit/work"), "--install", pathToUtf8(root.path()), "--jobs", "2"));

    putFile(root / "build-kit/deps/library", "");
    const std::vector<std::string> arguments = buildKitLaunchSpec(root.path(), "my.iso", 8).arguments;
    EXPECT_THAT(std::span(arguments).last(3), ElementsAre("8", "--deps", in("build-kit/deps")));
}

TEST(BuildKit, OnlyTheLastStepLineCountsAndOnlyWhenItIsSound) {
    // The rows share one BuildState, so an unsound line must leave what earlier rows set. If the
    // last step line is bad, the sound one above it is not used instead: "@step 4 8: Unseen"
    // changes nothing. The tick moves only with the step number, hence "since 2" under a new
    // label.
    const std::pair<const char*, const char*> inTurn[] = {
        {"@step 1 8: The first line", "0/7 '' since 0"},
        {"\n@step 2 8: Old\n@step  3 8: Compiling  \r\nmore", "3/8 'Compiling' since 2"},
        {"\n@step 3 8: Still at it", "3/8 'Still at it' since 2"},
        {"\n@step 4 8: Unseen\n@step 0 8: Bad", "3/8 'Still at it' since 2"},
        {"\n@step 4 0: Bad", "3/8 'Still at it' since 2"},
        {"\n@step 99999999999 8: Bad", "3/8 'Still at it' since 2"},
        {"\n@step 5 8\nnote: not a label", "5/8 'Still at it' since 7"},
    };
    BuildState build;
    std::uint64_t now = 0;
    for (const auto& [log, expected] : inTurn) {
        readBuildProgress(build, log, ++now);
        EXPECT_EQ(format("%d/%d '%s' since %d", build.step, build.stepCount, build.stepLabel, build.stepTick),
                  expected);
    }
}

TEST(BuildKit, TheErrorIsTheLastErrorLineOrHowFarTheKitGot) {
    constexpr std::string_view kLog = "error: first\nlink error: missing tool \r\nbye\n";
    EXPECT_EQ(buildErrorText(kLog), "Missing tool.");
    EXPECT_THAT(buildLastPrinted(kLog), IsEmpty()) << "the reason says it all";
    constexpr std::string_view kEnded = "The build kit ended before it was done, ";
    // Long output is expected as its last 400 characters hold it. The second row has 401 with its
    // newline and loses just the "a". The third has 440, so the cut falls among the dashes; the
    // rest of that broken word goes too, and "unit_38;" comes first.
    const struct {
        std::string log;
        std::string reason;
        std::vector<std::string> lastPrinted;
    } withoutAReason[] = {
        {"", "before its first step.", {}},
        {"a" + std::string(399, 'b') + "\n", "before its first step.", {"... " + std::string(399, 'b')}},
        {std::string(380, '-') + "compiled unit_38; compiled unit_39; compiled unit_40\nKilled\n",
         "before its first step.",
         {"... unit_38; compiled unit_39; compiled unit_40", "Killed"}},
        {"stand-in build kit\n@step 1 3: Reading the disc\n@step 2 3: Compiling\n",
         "during step 2 of 3: Compiling.",
         {}},
        {"kit\n@step 2 3: Compiling\r\nSegmentation fault\r\n\n@done? no\n  at unit 7\n",
         "during step 2 of 3: Compiling.",
         {"Segmentation fault", "at unit 7"}},
        {"kit\n@step 4 9\n", "during step 4 of 9.", {}},
    };
    for (const auto& [log, reason, lastPrinted] : withoutAReason) {
        EXPECT_EQ(buildErrorText(log), std::string(kEnded) + reason) << log;
        EXPECT_EQ(buildLastPrinted(log), lastPrinted) << log;
    }
    EXPECT_EQ(buildFailureText({.error = "The build kit ended.", .lastPrinted = {"one", "two"}}),
              "The build kit ended. It last printed: one\ntwo");
    EXPECT_FALSE(buildLogSaysDone("not @done yet"));

    const TempFolder folder;
    EXPECT_EQ(readBuildLog(folder / "none"), "");
    // Of these 65,541 bytes the last 65,536 are kept, so "early" is lost.
    EXPECT_EQ(readBuildLog(putFile(folder / "log", "early" + std::string(65536, 'x'))), std::string(65536, 'x'));
}

TEST(BuildKit, ShowsItsTimeAndProgress) {
    EXPECT_EQ(durationText(59'999), "59 s");
    EXPECT_EQ(durationText(187'000), "3 min 07 s");
    // At 31,000 the step has run for 30 s, which fills half of step 3 but a tenth of step 7: the
    // pace depends on the step. However long a step runs, its fill stops at 0.9.
    const BuildState middle{.step = 3, .stepTick = 1000};
    EXPECT_EQ(buildSegmentFill(middle, 2, 31'000), 1);
    EXPECT_FLOAT_EQ(buildSegmentFill(middle, 3, 31'000), 0.5F);
    EXPECT_FLOAT_EQ(buildSegmentFill(middle, 3, 999'000), 0.9F);
    EXPECT_EQ(buildSegmentFill(middle, 4, 31'000), 0);
    EXPECT_FLOAT_EQ(buildSegmentFill({.step = 7}, 7, 30'000), 0.1F);
}

// The launcher's tick count begins near 1,000 s at its start, long after a kit that was left running began.
TEST(BuildKit, AKitStartedElsewhereCountsItsTimeFromItsOwnStart) {
    constexpr std::uint64_t kThirtyMinutes = 30 * 60'000;
    // The kit began 1,800,000 ms ago but the tick count is at 1,000,000, so its start lies 800,000
    // below zero. Holding it at 0 would show 16 min 45 s below.
    const BuildState build =
        buildStartedElsewhere({.processId = 7, .startTime = 5'000'000}, "log", 1'000'000, 5'000'000 + kThirtyMinutes);
    EXPECT_TRUE(build.building && build.startedElsewhere);
    EXPECT_EQ(durationText(1'005'000 - build.startTick), "30 min 05 s");
    EXPECT_EQ(build.step, 0);
    EXPECT_EQ(buildSegmentFill(build, 1, 1'005'000), 0);

    // Months count from 0 and years from 1900, so this is 5 March 2024, in local time. The date is
    // shown once the day differs.
    std::tm march{.tm_min = 7, .tm_hour = 9, .tm_mday = 5, .tm_mon = 2, .tm_year = 124, .tm_isdst = -1};
    const std::int64_t start = std::mktime(&march);
    EXPECT_EQ(startedElsewhereNote(start, start + 3600),
              "Started at 09:07 by another launcher; its log is build-kit\\build.log next to the launcher.");
    EXPECT_EQ(clockTimeText(start, start + 2 * 86'400), "5 Mar 09:07");
}

}  // namespace
}  // namespace zrvtest
