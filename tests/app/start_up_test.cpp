// The start, on an install whose every file may answer slowly: the window's thread reads the settings file and
// nothing else of the install before its first frame, and a program of many exports is read within a bound.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

#include "app/app.h"
#include "app/start_report.h"
#include "launch/probe.h"
#include "support/file_faults.h"
#include "support/sample/sample_install.h"
#include "support/ui/test_window.h"
#include "support/ui/ui_driver.h"
#include "ui/pictures.h"
#include "ui/theme.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

// The files and folders of an install that one thread reads or lists, but for one file. Its looks at where the
// install's files are (the root, the programs, the game files), by which start-up finds them, are not counted.
class ReadsOfThisThread {
public:
    ReadsOfThisThread(const Path& install, Path except)
        : install_{pathToUtf8(install)}, except_{std::move(except)}, gate_{[this](FileStep step, const Path& path) {
              const bool reads = step == FileStep::Read || step == FileStep::List;
              // A settings file that is missing is looked for among its folder's names, for a copy that a cut-off
              // save left: that listing is part of reading it.
              const bool ofExcept = path == except_ || (step == FileStep::List && path == except_.parent_path());
              if (reads && std::this_thread::get_id() == thread_ && !ofExcept &&
                  pathToUtf8(path).starts_with(install_)) {
                  const std::scoped_lock lock{mutex_};
                  reads_.push_back(pathToUtf8(path.lexically_relative(install_)));
              }
              return std::error_code{};
          }} {}

    std::vector<std::string> reads() const {
        const std::scoped_lock lock{mutex_};
        return reads_;
    }

private:
    std::string install_;
    Path except_;
    std::thread::id thread_ = std::this_thread::get_id();
    mutable std::mutex mutex_;
    std::vector<std::string> reads_;
    ScopedFileGate gate_;
};

TEST(StartUp, ReadsOnlyTheSettingsFileBeforeItsFirstFrame) {
    openTestWindow();
    const TempFolder install = sampleInstall();
    putFile(install / "build-kit" / "zrvsetup.exe", "a kit");
    putFile(install / "build-kit" / "build.job", "process 1\nstarted 1\n");
    std::vector<std::string> reads;
    {
        App app;
        const ReadsOfThisThread window{install.path(), install / "zrv-start.env"};
        app.startUp({.root = install.path()});
        app.loadForWindow();
        ui::RenderTarget target{640, 400};
        app.pollBackgroundWork();
        app.prepareFrame();
        target.paint(ui::colour::kBackground, [&] { app.drawFrame(640, 400, {}); });
        reads = window.reads();
        waitForBackgroundTasks(std::chrono::seconds{30});
    }
    EXPECT_THAT(reads, IsEmpty());
}

// A re-read of the settings that names another program: the frames read nothing of it, and what it reads and which
// adapter it gets follow.
TEST(StartUp, AnotherProgramThatTheSettingsNameIsReadBesideTheFrames) {
    UiDriver launcher{sampleInstall()};
    const Path other = launcher.install / "other" / "ZRV.exe";
    std::filesystem::create_directories(other.parent_path());
    std::filesystem::copy_file(launcher->install.programPath, other);
    launcher->gpuReport = {};
    launcher->launch.gpuReportRead = false;
    const ReadsOfThisThread window{other.parent_path(), {}};
    putFile(launcher->install.settingsPath, "ZRVL_EXE=" + pathToUtf8(other) + "\r\n");
    for (int second = 0; second < 6 && launcher->install.programPath != other; ++second) launcher.wait(1.1).settle();
    launcher.settle();
    EXPECT_EQ(launcher->install.programPath, other);
    EXPECT_FALSE(launcher->programProbing());
    EXPECT_TRUE(launcher->launch.gpuReportRead);
    EXPECT_THAT(window.reads(), IsEmpty());
}

// The start's report lines tell what the look at the game program found, in their place among the report's lines, once
// it has come in; a window closed before that says that the program was not read yet.
TEST(StartUp, ReportsWhatTheProgramReadsOnceItsLookIsIn) {
    openTestWindow();
    const TempFolder install = sampleInstall();
    const auto featuresLine = [](const App& app) {
        const auto line = std::ranges::find_if(
            app.reportLines, [](const std::string& text) { return text.starts_with("ZRV program reads"); });
        return line == app.reportLines.end() ? std::string("none") : *line;
    };
    for (const bool closedFirst : {false, true}) {
        App app;
        app.startUp({.root = install.path()});
        app.pollProgramProbe(true);
        std::promise<void> release;
        app.gameProgram.probe.start(
            [done = release.get_future().share(), read = app.gameProgram.found.stamp()](const std::stop_token&) {
                done.wait();
                return Stamped<ProgramProbe>{read, probeProgram(Path())};
            });
        app.loadForWindow();
        app.addReportLine("a later line");
        app.pollBackgroundWork();
        EXPECT_EQ(featuresLine(app), "none");
        if (closedFirst) addHeldStartReport(app, true);
        release.set_value();
        app.pollProgramProbe(true);
        EXPECT_EQ(featuresLine(app), closedFirst ? "ZRV program reads (its strings, read only): not read yet"
                                                 : "ZRV program reads (its strings, read only): not read (cannot "
                                                   "open the file)");
        EXPECT_THAT(app.reportLines.front(), StartsWith("ZRV Vedezorivavar launcher"));
        EXPECT_EQ(app.reportLines.back(), "a later line");
        waitForBackgroundTasks(std::chrono::seconds{30});
    }
}

}  // namespace
}  // namespace zrvtest
