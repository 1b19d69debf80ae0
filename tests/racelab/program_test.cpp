#include "racelab/program.h"

#include <gmock/gmock.h>

#include <chrono>

#include "platform/background_task.h"
#include "platform/environment.h"
#include "support/manual_clock.h"
#include "support/patience.h"
#include "support/stand_ins.h"
#include "support/test_files.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

// Watches until a look at the program's file that began after the call has come back.
void watchAfterLooking(RaceLabProgram& program, const Path& game, const ManualClock& clock) {
    clock.advance(PathLooks::kPeriod);
    for (int look = 0; look < 2; ++look) {
        watchRaceLab(program, game);
        ASSERT_TRUE(waitForBackgroundTasks(kPatience));
    }
    watchRaceLab(program, game);
}

// Starts it beside the caller, and takes what came of it once that is known.
void startAndWatch(RaceLabProgram& program, const Path& root, const Path& game) {
    startRaceLab(program, root);
    EXPECT_FALSE(program.canStart()) << "while it starts";
    ASSERT_TRUE(waitForBackgroundTasks(kPatience));
    watchRaceLab(program, game);
}

// The stand-in game serves here too: it records how it was started and runs until it is closed.
TEST(RaceLabProgram, StartsFromAFolderWithSpacesAndItsEndIsReported) {
    const TempFolder root;
    const ManualClock clock;
    const Path game = root / "my build/ZRV.exe";
    writeStandInScript(root.path(), {.exitCode = 3});
    RaceLabProgram program;
    watchRaceLab(program, game);
    EXPECT_FALSE(program.canStart() || program.missing());  // until the look has come back
    watchAfterLooking(program, game, clock);
    EXPECT_TRUE(program.missing());
    EXPECT_FALSE(program.canStart());
    startAndWatch(program, root.path(), game);
    EXPECT_THAT(program.raceLabMessage, testing::StartsWith("could not start "));

    copyFile(testProgram("stand_in_game"), root / "my build/zrvRaceLab.exe");
    watchAfterLooking(program, game, clock);
    ASSERT_TRUE(program.canStart());
    startAndWatch(program, root.path(), game);
    const StandInRecord record = takeStandInRecord(root.path());
    EXPECT_THAT(record.arguments, testing::ElementsAre("--root", pathToUtf8(root.path()), "--recordings",
                                                       pathToUtf8(root.path() / "racelab-laps"), "--parent",
                                                       std::to_string(currentProcessId())));
    watchRaceLab(program, game);
    EXPECT_FALSE(program.canStart());
    EXPECT_EQ(program.raceLabMessage, "Opening the Race Lab page in your browser...");

    program.raceLabChild.closeWindows();
    ASSERT_TRUE(eventually([&] {
        watchRaceLab(program, game);
        return program.canStart();
    }));
    EXPECT_EQ(program.raceLabMessage, "The Race Lab page closed.");
    EXPECT_THAT(textOf(root / "logs/racelab.log"), testing::HasSubstr("stand-in output"));
}

}  // namespace
}  // namespace zrvtest
