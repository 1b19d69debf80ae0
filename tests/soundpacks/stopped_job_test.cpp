// A job that is stopped takes along what its Python started.
#include <gmock/gmock.h>

#include "platform/files.h"
#include "soundpacks/pack_actions.h"
#include "support/manual_clock.h"
#include "support/sample/sample_install.h"
#include "support/sound_files.h"
#include "support/stand_ins.h"

namespace zrvtest {
namespace {

TEST(StoppedJob, EndsTheProgramsThatItsPythonStarted) {
    const ManualClock clock;
    const TempFolder root;
    const Path packs = root / "sound-packs";
    addSampleSoundPacks(root.path());
    SoundPackLibrary library{.folder = packs};
    library.refreshSoundPacks(true, kWithoutWindow);
    SoundPackRunner runner{.pythonLookedUp = true, .tempFolder = root.path()};
    runner.pythonPath = standInPython(packs, kPythonHangsWithAHelper);

    checkSoundPack(runner, packs, library.soundPacks.at(0));
    ASSERT_TRUE(runner.soundPackJob.running) << runner.soundPackLog.lines.front();
    // The helper's id is read from this file, so the test has to wait until it exists.
    ASSERT_TRUE(eventually([&] { return isFile(packs / "helper-id.txt"); }));
    // Both ids are noted while the job runs, so the check at the end does not depend on what the
    // job keeps once it is stopped.
    const std::uint32_t python = runner.soundPackJob.process.processId;
    const std::uint32_t helper = standInHelperId(packs);
    EXPECT_TRUE(processRuns(helper));

    // Just past the limit of 120 seconds. The clock is moved by hand, so nothing is really waited
    // for, and the next poll stops the job.
    clock.advance(120.01);
    runner.pollSoundPackJob(library);
    EXPECT_FALSE(runner.soundPackJob.running);
    EXPECT_THAT(runner.soundPackLog.lines, testing::ElementsAre("Python took more than two minutes and was stopped."));
    // Processes may take a moment to end, hence the repeated tries. Each try polls the exit first,
    // because on POSIX an ended child keeps its id until its parent collects its status.
    EXPECT_TRUE(eventually([&] {
        int exitCode = 0;
        runner.soundPackJob.process.pollExit(exitCode);
        return !processRuns(python) && !processRuns(helper);
    }));
}

}  // namespace
}  // namespace zrvtest
