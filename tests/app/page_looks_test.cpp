// A page that shows in every frame whether a file is there: with each look at that file taking 200 ms, as on a share
// that answers slowly, no frame looks at it, and the page follows the file once the looks have come back.
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/background_task.h"
#include "platform/path_looks.h"
#include "support/file_faults.h"
#include "support/sample/sample_install.h"
#include "support/test_files.h"
#include "support/ui/ui_driver.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace std::chrono_literals;

struct LookedFile {
    const char* name;
    Page page;
    const char* tabs;
    int tab;
    const char* file;    // in the install
    const char* part;    // of its path, by which the seam knows it
    const char* button;  // which the page offers only while the file is there
};

class FileLookedAt : public testing::TestWithParam<LookedFile> {};

TEST_P(FileLookedAt, BesideTheFrames) {
    const LookedFile& looked = GetParam();
    UiDriver launcher{sampleInstall(), {.demo = true}};
    const Path file = launcher.install / looked.file;
    std::filesystem::remove_all(file);
    putFile(file, "there");
    // A tab kept in the settings is saved a moment after the click; that save is not the page's look.
    launcher.open(looked.page);
    if (looked.tabs) launcher.click(looked.tabs, looked.tab);
    launcher.wait(1).settle();
    const std::thread::id frames = std::this_thread::get_id();
    std::atomic<int> looksInAFrame = 0;
    const ScopedFileGate slow{[&](FileStep step, const Path& path) {
        if (step == FileStep::Inspect && pathToUtf8(path).find(looked.part) != std::string::npos) {
            if (std::this_thread::get_id() == frames) ++looksInAFrame;
            std::this_thread::sleep_for(200ms);
        }
        return std::error_code{};
    }};
    for (int step = 0; step < 4; ++step) launcher.wait(0.25);
    EXPECT_TRUE(launcher.settle().widget(looked.button).enabled);

    std::filesystem::remove(file);
    EXPECT_FALSE(launcher.wait(PathLooks::kPeriod).settle().widget(looked.button).enabled);
    EXPECT_EQ(looksInAFrame, 0);
}

constexpr LookedFile kLookedFiles[] = {
    {"PlayLog", Page::Play, nullptr, 0, "logs/zrv.log", "zrv.log", "open-log"},
    {"AboutPhotos", Page::About, nullptr, 0, "game/usb0/ZRV", "usb0", "open-Photos"},
    {"RaceLabProgram", Page::RaceLab, "racelab-tabs", 3, "zrvRaceLab.exe", "zrvRaceLab.exe", "racelab-open"},
};

INSTANTIATE_TEST_SUITE_P(Pages, FileLookedAt, testing::ValuesIn(kLookedFiles),
                         [](const testing::TestParamInfo<LookedFile>& info) { return std::string(info.param.name); });

// An idle page looks at its files every second, each look a task of its own; they do not start a thread each.
TEST(PageLooks, ComeAgainOnTheThreadsOfTheLastOnes) {
    UiDriver launcher{sampleInstall(), {.demo = true}};
    launcher.open(Page::Play).wait(1).settle();
    const unsigned long long tasksBefore = backgroundTasksStarted();
    const unsigned long long threadsBefore = backgroundThreadsStarted();
    for (int second = 0; second < 20; ++second) launcher.wait(1).settle();
    EXPECT_GE(backgroundTasksStarted() - tasksBefore, 40U) << "the looks came";
    EXPECT_LE(backgroundThreadsStarted() - threadsBefore, 4U);
}

}  // namespace
}  // namespace zrvtest
