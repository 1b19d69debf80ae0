// What the App keeps about the programs that run beside the game, and what it learns along with the game program.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "launch/build_kit.h"
#include "launch/gpu_report.h"
#include "launch/install.h"
#include "launch/secondary_games.h"
#include "platform/background_task.h"
#include "platform/job_record.h"
#include "platform/kept_file.h"
#include "platform/network.h"
#include "platform/path_looks.h"
#include "platform/process.h"
#include "soundpacks/chosen_packs.h"
#include "ui/interval_timer.h"

namespace zrvstock {

// What Play pressed has come to.
enum class PlayStep {
    None,
    Looking,   // for the game program, which may have gone since start-up, and for the webcams
    Saving,    // the settings, which ZRV reads as it starts
    Starting,  // ZRV, once the map of the packs by car has been written: the chosen packs are read, and it starts
};

// A start of the game beside the frames, with the copies of Multi Monitor Mode.
struct PlayStarted {
    bool started = false;
    ChildProcess game;
    std::string error;                                  // why it did not start
    std::optional<std::vector<UnusablePack>> unusable;  // the chosen packs, as read for it
    SecondaryGames copies;
    std::size_t screens = 0;  // of the Multi Monitor rig; none without one
    std::string copyFailures;
};

// The game program started out of sight to prepare its shaders, beside the frames.
struct ShaderStart {
    bool started = false;
    ChildProcess process;
    std::string error;  // why it did not start
};

// What a look at the install found: where the game program is, whether the root, its files and the build kit are there.
struct InstallLook {
    InstallPaths install;
    bool buildKitThere = false;
};

struct LaunchState {
    SecondaryGames secondaryGames;

    // The install is looked at beside the frames as the window starts, and again whenever the settings may name another
    // program; a look that began before the last change of the settings is stale.
    BackgroundTask<Stamped<InstallLook>> installLook;
    Generation installLooks;

    BackgroundTask<ShaderStart> shaderStart;
    ChildProcess shaderProcess;
    std::string shaderStatus;  // the run's last progress or result text

    bool pretendBuildKit = false;  // for test shots: the kit counts as present

    // Play was pressed. The game starts once the settings' save has landed, or has failed since. A save that waits
    // for an edit made outside to settle is waited for, from `savingSince` on, for a while.
    PlayStep playStep = PlayStep::None;
    BackgroundTask<bool> programLook;  // whether the program is there
    BackgroundTask<PlayStarted> playStart;
    int saveFailuresBeforePlay = 0;
    std::optional<KeptFileNews> saveFailure;  // the last save of the settings that failed
    double savingSince = 0;
    bool saveWaitsForEdit = false;

    PathLooks gameLogLook;      // for the Play page's "Open the log"
    PathLooks programFileLook;  // for the stamp of the game program

    // Another ZRV, looked for every 2 seconds; a listing that began before the launcher's own game started or ended
    // tells nothing.
    ui::IntervalTimer lastOtherGameCheck;
    BackgroundTask<Stamped<bool>> otherGameLook;
    bool ownGameSeen = false;
    Generation ownGameChanges;  // the launcher's own game started or ended

    // The build kit: looked at beside the frames, and for a build that another launcher started.
    ui::IntervalTimer lastRunningBuildLook;
    BackgroundTask<BuildLook> buildLook;
    BackgroundTask<BuildStart> buildStart;
    PathLooks buildKitLook;
    bool buildKitThere = false;
    JobNote buildNote;  // build-kit/build.job as last read

    std::vector<LanAddress> lanAddresses;
    bool lanListed = false;

    // The size and checksum of the install's game files, as a look at the CORE.elf that it names read them.
    BackgroundTask<Stamped<InstallPaths, Path>> coreElfLook;

    // Which graphics adapter the game gets: the program's export names are read beside the frames, as its probe is.
    BackgroundTask<GpuPreferenceReport> gpuLook;
    bool gpuLookOutdated = false;  // it began before another program was found
    bool gpuReportRead = false;    // the App's report is one that a look made

    // The start's report lines wait for what the program's file tells, in the place where they belong.
    struct HeldStartReport {
        std::size_t at = 0;  // of the report's lines
        bool shaderCompiled = false;
    };
    std::optional<HeldStartReport> startReport;
};

}  // namespace zrvstock
