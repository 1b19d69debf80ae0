/*
 * Checks how the command line becomes launch options, and where the window is placed for a
 * monitor's area and scale. The parsing tests go through `parse`, which puts a program name in
 * front of the arguments.
 */
#include "app/launch_options.h"

#include <gmock/gmock.h>

#include "app/window.h"
#include "support/test_paths.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;

CommandLine parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "launcher");
    return parseCommandLine(arguments);
}

TEST(CommandLine, AValueIsTheNextArgumentWhateverItLooksLike) {
    // `--settings` takes "--demo" as its value, so demo stays off. The later `--page` wins, each
    // `--save-copy` adds to the list, and a closing `--root` without a value is no error.
    const CommandLine line = parse({"--settings", "--demo", "--report", "für.txt", "--page", "a", "--page", "how",
                                    "--save-copy", "a", "--save-copy", "b", "--root"});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.options.settings, "--demo");
    EXPECT_FALSE(line.options.demo);
    EXPECT_EQ(pathToUtf8(line.options.report), "für.txt");
    EXPECT_EQ(line.options.page, "how");
    EXPECT_THAT(line.options.saveCopies, ElementsAre("a", "b"));
    EXPECT_TRUE(line.options.root.empty());
    EXPECT_FALSE(line.wantsConsole);
}

TEST(CommandLine, KeepsTheUsableSizesOfTheLastList) {
    // The second list replaces 700x700. Of its entries, 100x100 is too small, 3000x8193 is one
    // pixel too high, and abc, the empty one and 1x2x3 are no sizes; a capital X is accepted.
    const CommandLine line =
        parse({"--sizes", "700x700", "--sizes", "1920X1080,abc,100x100,640x400,,3000x8193,8192x8192,1x2x3"});
    EXPECT_THAT(line.options.sizes, ElementsAre(ShotSize{1920, 1080}, ShotSize{640, 400}, ShotSize{8192, 8192}));
}

TEST(CommandLine, StopsAtTheFirstUnknownOption) {
    // Options are matched by case, and the error names only the first argument that fails, not
    // "word".
    const CommandLine line = parse({"--Demo", "word"});
    EXPECT_EQ(line.error, "ZRVZizazuvirudoz: unknown option --Demo");
    EXPECT_TRUE(line.wantsConsole);
}

TEST(CommandLine, ReportingModesWantTheConsole) {
    for (const char* mode : {"--dry-run", "--test-shots", "--scanline-shot", "--edit-test", "--build-test"}) {
        EXPECT_TRUE(parse({mode, "--demo", "--demo"}).wantsConsole) << mode;
    }
    EXPECT_FALSE(parse({"--save-settings"}).wantsConsole);
}

TEST(WindowPlacement, GrowsWithTheMonitorAndStaysOnIt) {
    EXPECT_EQ(windowPlacement({100, 0, 1920, 1080}, 1), (PixelArea{420, 120, 1280, 800}));
    // 1587 is 62% of 2560; on the 1920 wide monitor that share would be 1190, so 1280 holds there.
    EXPECT_EQ(windowPlacement({0, 0, 2560, 1440}, 1), (PixelArea{486, 204, 1587, 992}));
    EXPECT_EQ(windowPlacement({0, 0, 1366, 768}, 1), (PixelArea{43, 30, 1280, 668}));
    // At 1.5 the window would be 1920x1200, so it is cut to 40 less than the monitor's width and
    // 100 less than its height.
    EXPECT_EQ(windowPlacement({0, 0, 1920, 1080}, 1.5f), (PixelArea{20, 30, 1880, 980}));
}

}  // namespace
}  // namespace zrvtest
