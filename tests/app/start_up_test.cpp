// The start, on an install whose every file may answer slowly: the window's thread reads the settings file and
// takes no other step on the install before its first frame, and a program of many exports is read within a bound.
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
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

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The steps that one thread takes on the files and folders of an install, looks at whether they are there included, but
// for those of one file. A file that is missing is looked for among its folder's names, for a copy that a cut-off save
// left: with `copiesLookedFor`, that listing and its looks at the names are part of reading it. With `holdOthers`, the
// other threads' steps on the install wait until release(), as on a share that does not answer.
class StepsOfThisThread {
public:
    StepsOfThisThread(const Path& install, Path except, bool copiesLookedFor = false, bool holdOthers = false)
        : install_{pathToUtf8(install)}, except_{std::move(except)}, gate_{[=, this](FileStep step, const Path& path) {
              if (!pathToUtf8(path).starts_with(install_)) return std::error_code{};
              if (std::this_thread::get_id() != thread_) {
                  if (holdOthers) holdThisStep([this] { return released_.load(); });
                  return std::error_code{};
              }
              const bool inFolder = path.parent_path() == except_.parent_path();
              const bool ofCopies = copiesLookedFor && ((step == FileStep::List && path == except_.parent_path()) ||
                                                        (step == FileStep::Inspect && inFolder));
              if (path != except_ && !ofCopies) {
                  const std::scoped_lock lock{mutex_};
                  steps_.push_back(std::string(fileStepName(step)) + " " +
                                   pathToUtf8(path.lexically_relative(install_)));
              }
              return std::error_code{};
          }} {}
    ~StepsOfThisThread() { release(); }

    std::vector<std::string> steps() const {
        const std::scoped_lock lock{mutex_};
        return steps_;
    }
    void release() { released_ = true; }

private:
    std::string install_;
    Path except_;
    std::thread::id thread_ = std::this_thread::get_id();
    mutable std::mutex mutex_;
    std::vector<std::string> steps_;
    std::atomic<bool> released_{false};
    ScopedFileGate gate_;
};

void drawFirstFrame(App& app) {
    ui::RenderTarget target{1280, 800};
    app.pollBackgroundWork();
    app.prepareFrame();
    target.paint(ui::colour::kBackground, [&] { app.drawFrame(1280, 800, {}); });
}

// Until the looks at the install are in, the frames say that it is being looked for, never that it is missing.
TEST(StartUp, TakesNoStepOnTheInstallButTheSettingsFileBeforeItsFirstFrame) {
    openTestWindow();
    for (const bool settingsThere : {true, false}) {
        const TempFolder install = sampleInstall();
        putFile(install / "build-kit" / "zrvsetup.exe", "a kit");
        putFile(install / "build-kit" / "build.job", "process 1\nstarted 1\n");
        if (settingsThere) putFile(install / "zrv-start.env", "HVR_FULLSCREEN=0\r\n");
        const std::string with = settingsThere ? "with a settings file" : "without a settings file";
        App app;
        app.ui.record.keepTexts = true;
        {
            StepsOfThisThread window{install.path(), install / "zrv-start.env", !settingsThere, true};
            app.startUp({.root = install.path()});
            app.loadForWindow();
            app.launch.buildKitThere = true;  // the Play page's look at the kit may come in first
            drawFirstFrame(app);
            EXPECT_THAT(window.steps(), IsEmpty()) << with;
            const std::string shown = app.ui.record.allText();
            EXPECT_THAT(shown, HasSubstr("Looking for ZRV")) << with;
            EXPECT_THAT(shown, HasSubstr("Looking for the ZRV program ...")) << with;
            for (const char* untrue :
                 {"missing", "not found", "no ZRV install", "No disc image", "test build", "Build ZRV"}) {
                EXPECT_THAT(shown, Not(HasSubstr(untrue))) << with;
            }
            window.release();
            waitForBackgroundTasks(std::chrono::seconds{30});
        }
        drawFirstFrame(app);
        EXPECT_THAT(app.ui.record.allText(), HasSubstr("ZRV program found")) << with;
        waitForBackgroundTasks(std::chrono::seconds{30});
    }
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
    const StepsOfThisThread window{other.parent_path(), {}};
    putFile(launcher->install.settingsPath, "ZRVL_EXE=" + pathToUtf8(other) + "\r\n");
    for (int second = 0; second < 6 && launcher->install.programPath != other; ++second) launcher.wait(1.1).settle();
    launcher.settle();
    EXPECT_EQ(launcher->install.programPath, other);
    EXPECT_FALSE(launcher->programProbing());
    EXPECT_TRUE(launcher->launch.gpuReportRead);
    EXPECT_THAT(window.steps(), IsEmpty());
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
