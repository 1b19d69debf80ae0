// Every page that reads a file beside the frames, as it shows from its first frame while that reading is held back: no
// frame says that the file is missing, empty or unreadable, the page says that it reads once its first frames have
// passed, and it shows what the file holds once the reading lands.
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/file_faults.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr int kHeldFrames = 8;

// Each read, listing and look at a path that contains one of `parts` waits, off the frames' thread, until the frames
// have reached `until`: a frame that took such a step itself would never end.
class HeldReads {
public:
    HeldReads(std::vector<std::string> parts, int heldUntil)
        : until{heldUntil}, parts_{std::move(parts)}, gate_{[this](FileStep step, const Path& path) {
              if (step != FileStep::Read && step != FileStep::List && step != FileStep::Inspect)
                  return std::error_code{};
              if (std::this_thread::get_id() == frames_ || !concerns(path)) return std::error_code{};
              // Given up after a while, so that a page that waited for its reading in a frame fails rather than hangs.
              holdThisStep([this, giveUp = std::chrono::steady_clock::now() + 20s] {
                  return frames >= until || std::chrono::steady_clock::now() > giveUp;
              });
              return std::error_code{};
          }} {}

    std::atomic<int> frames = 0;
    std::atomic<int> until;

private:
    bool concerns(const Path& path) const {
        const std::string text = pathToUtf8(path);
        for (const std::string& part : parts_) {
            if (text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> parts_;
    std::thread::id frames_ = std::this_thread::get_id();
    ScopedFileGate gate_;
};

struct FirstVisit {
    const char* name;
    const char* startPage;  // as the command line names it; none: opened from the sidebar once the launcher runs
    Page page;
    std::vector<std::string> files;  // parts of the paths that the page reads
    std::vector<std::string> falseStates;
    const char* reading;           // what the page says meanwhile
    const char* read;              // what it shows of the sample's files once they are in
    const char* steady = nullptr;  // a control that keeps its place when the reading lands
    // The disc's data, once loaded, has the save read again at once, which the tests have before the first frame:
    // without a disc image the page's own reading is the only one.
    bool withoutDisc = false;
};

void PrintTo(const FirstVisit& visit, std::ostream* out) { *out << visit.name; }

class PageBeforeItsReading : public testing::TestWithParam<FirstVisit> {};

TEST_P(PageBeforeItsReading, ShowsNoFalseState) {
    const FirstVisit& visit = GetParam();
    HeldReads held{visit.files, visit.startPage ? kHeldFrames : 0};
    std::vector<std::string> shown;  // by frame, until the readings were let go
    std::vector<Rectangle> steadyAt;
    const auto watch = [&](const UiDriver& launcher) {
        if (launcher->page != visit.page) return;
        if (held.frames++ < held.until) shown.push_back(launcher.text());
        if (visit.steady && launcher.has(visit.steady)) steadyAt.push_back(launcher.widget(visit.steady).rect);
    };
    LaunchOptions options{.demo = true};
    if (visit.startPage) options.page = visit.startPage;
    UiDriver launcher{sampleInstall(), options, [&](UiDriver& driver) {
                          if (visit.withoutDisc) std::filesystem::remove(sampleDiscPath(driver.install.path()));
                          if (visit.startPage) driver.eachFrame = watch;
                      }};
    if (!visit.startPage) {
        held.until = held.frames + kHeldFrames;
        launcher.eachFrame = watch;
        launcher.open(visit.page);
    }
    launcher.settle();

    ASSERT_EQ(shown.size(), kHeldFrames);
    for (std::size_t frame = 0; frame < shown.size(); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        for (const std::string& falseState : visit.falseStates) EXPECT_THAT(shown[frame], Not(HasSubstr(falseState)));
        // Nothing is said of a reading that lands within the first two frames, as on an idle disk.
        if (frame < 2) {
            EXPECT_THAT(shown[frame], Not(HasSubstr(visit.reading)));
        }
    }
    EXPECT_THAT(shown.back(), HasSubstr(visit.reading));
    EXPECT_THAT(launcher.text(), HasSubstr(visit.read));
    EXPECT_THAT(launcher.text(), Not(HasSubstr(visit.reading)));
    for (const Rectangle& at : steadyAt) {
        EXPECT_EQ(at.y, steadyAt.back().y);
        EXPECT_EQ(at.x, steadyAt.back().x);
    }
}

const FirstVisit kVisits[] = {
    {"Garage",
     "garage",
     Page::Garage,
     {"mc0"},
     {"cannot tell whether", "cannot be shown", "No ZRV save", "has no cars"},
     "Reading the save...",
     "Day 84",
     nullptr,
     true},
    {"SaveDetails",
     "progress",
     Page::Saves,
     {"mc0"},
     {"cannot tell whether", "cannot be shown", "No ZRV save"},
     "Reading the save...",
     "Cars in the garage",
     nullptr,
     true},
    {"Cheats",
     "cheats",
     Page::Cheats,
     {"mc0"},
     {"No ZRV save yet", "starts at Day 1", "could not be read"},
     "Reading the save...",
     "Day 84"},
    {"RaceHud",
     "racehud",
     Page::RaceHud,
     {"hud-pictures"},
     {"No race picture yet"},
     "Reading the picture...",
     "The latest race"},
    {"Telemetry",
     "telemetry",
     Page::Telemetry,
     {"telemetry-layout"},
     {"is not used"},
     "Reading telemetry-layout.json...",
     "Layouts"},
    {"RaceLab",
     nullptr,
     Page::RaceLab,
     {"zrv-drivers.txt", "racelab"},
     {"ZRV picks its car", "ZRV has: no drivers"},
     "Reading zrv-drivers.txt...",
     "ZRV has:",
     "rl-send"},
};

INSTANTIATE_TEST_SUITE_P(Pages, PageBeforeItsReading, testing::ValuesIn(kVisits),
                         [](const testing::TestParamInfo<FirstVisit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zrvtest
