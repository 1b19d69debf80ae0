// Every control that a page offers, pressed once, while each look at a file, each listing and each read takes 200 ms,
// as on a share that answers slowly, and while every rename and removal is refused, as another program's hold refuses
// them: no frame takes a step of its own on a file, whatever the press set going, and so none waits for one. The
// controls of a dialog that a press opens are pressed too, each in a dialog opened afresh.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/file_faults.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using namespace std::chrono_literals;
using namespace ui;

// A click that leads from a page's row in the sidebar to the view: a tab, or a button that opens a page of its own.
struct Step {
    const char* id = nullptr;
    int part = DrawnWidget::kWhole;
};

struct View {
    const char* name;
    Page page;
    Step step{};
};

constexpr View kViews[] = {
    {"Play", Page::Play},
    {"DisplayPicture", Page::Display, {"display-tabs", 0}},
    {"DisplayResolution", Page::Display, {"display-tabs", 1}},
    {"DisplayGraphics", Page::Display, {"display-tabs", 2}},
    {"DisplayCameras", Page::Display, {"display-tabs", 3}},
    {"DisplayTexturePacks", Page::Display, {"display-tabs", 4}},
    {"SoundBass", Page::Sound, {"sound-tabs", 0}},
    {"SoundPacks", Page::Sound, {"sound-tabs", 1}},
    {"MultiScreen", Page::MultiScreen},
    {"Controllers", Page::Controllers, {"ctl-tab", 0}},
    {"ControllersWheel", Page::Controllers, {"ctl-tab", 1}},
    {"ControllersCamera", Page::Controllers, {"ctl-tab", 2}},
    {"RaceHudLayout", Page::RaceHud, {"racehud-tabs", 0}},
    {"RaceHudRadar", Page::RaceHud, {"racehud-tabs", 1}},
    {"RaceHudStartLights", Page::RaceHud, {"racehud-tabs", 2}},
    {"RaceHudTiming", Page::RaceHud, {"racehud-tabs", 3}},
    {"TelemetryMonitor", Page::Telemetry, {"tele-tabs", 0}},
    {"TelemetryPhone", Page::Telemetry, {"tele-tabs", 1}},
    {"TelemetryLayouts", Page::Telemetry, {"tele-tabs", 2}},
    {"Cheats", Page::Cheats},
    {"Saves", Page::Saves},
    {"SaveDetails", Page::Saves, {"save-details"}},
    {"GarageMine", Page::Garage, {"garage-tabs", 0}},
    {"GarageCompare", Page::Garage, {"garage-tabs", 1}},
    {"GarageDealers", Page::Garage, {"garage-tabs", 2}},
    {"GaragePrizes", Page::Garage, {"garage-tabs", 3}},
    {"RaceLabDrivers", Page::RaceLab, {"racelab-tabs", 0}},
    {"RaceLabLaps", Page::RaceLab, {"racelab-tabs", 1}},
    {"RaceLabRaces", Page::RaceLab, {"racelab-tabs", 2}},
    {"RaceLabSettings", Page::RaceLab, {"racelab-tabs", 3}},
    {"Network", Page::Network},
    {"About", Page::About},
    {"Roadmap", Page::About, {"roadmap-open"}},
    {"HowItWorks", Page::About, {"how-open"}},
};

struct Unpressed {
    const char* id;
    const char* why;
};

// Controls that the sweep leaves alone. The tabs and the sidebar's rows lead to the views, which are swept each.
constexpr Unpressed kUnpressed[] = {
    {"play", "starts the game and leaves the window minimised"},
    {"browse-disc", "opens the system's dialog, which holds the window until the user answers it"},
    {"hud-own", "opens the system's dialog"},
    {"photos-change", "opens the system's dialog"},
    {"racelab-browser", "starts the Race Lab program and the browser"},
};

// Presses that take a file step in their frame on purpose: each opens the system's dialog, which holds the window until
// the user answers it, and looks first at the folder that the dialog starts in.
struct KnownWait {
    const char* view;
    const char* press;
};

constexpr KnownWait kKnownWaits[] = {
    // "Card file" of a slot that has none yet asks for one.
    {"Saves", "card-kind-1[1]"},
    {"Saves", "card-kind-2[1]"},
};

bool isKnownWait(std::string_view view, std::string_view press) {
    return std::ranges::any_of(kKnownWaits,
                               [&](const KnownWait& wait) { return view == wait.view && press == wait.press; });
}

struct Control {
    std::string id;
    int part = DrawnWidget::kWhole;
    std::string label;  // for a chip, which is known by it
    WidgetKind kind = WidgetKind::Press;

    std::string name() const {
        const std::string whole = kind == WidgetKind::List ? id + "[list]" : id;
        return part == DrawnWidget::kWhole ? whole : format("%s[%d]", id, part);
    }
};

// A control, after those that opened its dialog.
struct Press {
    std::vector<Control> before;
    Control control;

    std::string name() const {
        std::string name;
        for (const Control& step : before) name += step.name() + " > ";
        return name + control.name();
    }
};

bool unpressed(std::string_view id) {
    return id.starts_with("page-") ||
           std::ranges::any_of(kUnpressed, [&](const Unpressed& control) { return id == control.id; });
}

// Controls alike, such as the rows of a list or the swatches of a colour: the same id but for its end, the same kind
// and the same size.
std::string familyOf(const DrawnWidget& widget) {
    const std::size_t dash = widget.id.rfind('-');
    return format("%s/%d/%.0fx%.0f", dash == std::string::npos ? widget.id : widget.id.substr(0, dash),
                  static_cast<int>(widget.kind), widget.rect.width, widget.rect.height);
}

// Whatever takes a press and is not behind a dialog: a button, a toggle, a tick box, a chip, a row, one segment of each
// control that is not chosen and one entry of each drop-down, but of three or more alike only the first. The tabs of
// the view are its own, and not pressed. A slider sets a value as a segment does, and is left alone.
std::vector<Control> controlsOf(const std::vector<DrawnWidget>& widgets) {
    std::set<std::string> tabs;
    for (const DrawnWidget& widget : widgets)
        if (widget.part != DrawnWidget::kWhole && (widget.id.ends_with("tabs") || widget.id == "ctl-tab"))
            tabs.insert(widget.id);
    std::map<std::string, int> alike;
    for (const DrawnWidget& widget : widgets)
        if (widget.part == DrawnWidget::kWhole) ++alike[familyOf(widget)];
    constexpr int kManyAlike = 3;
    std::set<std::string> pressedFamilies;
    std::set<std::string> pressedSegments;
    std::vector<Control> controls;
    for (const DrawnWidget& widget : widgets) {
        const bool takesPress =
            widget.kind == WidgetKind::Press || (widget.kind == WidgetKind::List && widget.part == DrawnWidget::kWhole);
        // A chosen segment, tab or chip takes no press; a ticked box or a toggle that is on does.
        const bool chosen = widget.selected && (widget.part != DrawnWidget::kWhole || widget.id == "chip");
        if (!takesPress || !widget.enabled || widget.blocked || chosen) continue;
        if (unpressed(widget.id) || tabs.contains(widget.id)) continue;
        if (widget.part != DrawnWidget::kWhole && !pressedSegments.insert(widget.id).second) continue;
        if (widget.part == DrawnWidget::kWhole && alike[familyOf(widget)] >= kManyAlike &&
            !pressedFamilies.insert(familyOf(widget)).second)
            continue;
        controls.push_back({widget.id, widget.part, widget.label, widget.kind});
    }
    return controls;
}

// What the widgets of a frame are, without what they show: a page that draws the same ones again is fresh.
std::string shapeOf(const std::vector<DrawnWidget>& widgets) {
    std::string shape;
    for (const DrawnWidget& widget : widgets)
        shape += format("%s/%d/%d/%d\n", widget.id, widget.part, widget.enabled, widget.blocked);
    return shape;
}

struct Seam {
    const char* name;
    // A hold is waited out by the program's clock, which runs in real time here, as in the window.
    bool clockRuns;
    // How long a press is watched; work on a memory card is watched to its end, whose result a frame takes.
    std::chrono::milliseconds watched;
    // Runs the work with the file seam made to act in its way.
    std::function<void(const std::function<void()>& work)> acting;
};

const Seam kSeams[] = {
    // A look or a read that the press set going has come round by then, once.
    {"slowed", false, 250ms,
     [](const std::function<void()>& work) {
         const ScopedFileGate slow = slowSteps({FileStep::Read, FileStep::List, FileStep::Inspect}, 200ms);
         work();
     }},
    {"held", true, 120ms,
     [](const std::function<void()>& work) {
         const ScopedFileGate held = holdFiles(5000ms);
         work();
     }},
};

constexpr auto kLongestCardWork = 10s;

// Presses the controls of one view, each on the view drawn afresh: in the same launcher when the last press left the
// view as it was drawn first, in a new one otherwise.
class Sweep {
public:
    Sweep(const View& view, const Seam& seam) : view_{view}, seam_{seam} {}

    std::vector<Press> presses() {
        fresh();
        std::vector<Press> presses;
        for (Control& control : controlsOf(launcher_->app().ui.record.widgets)) presses.push_back({{}, control});
        return presses;
    }

    // The file steps that the frames took from the press on; nothing when the control is not drawn. A press that leaves
    // a dialog open adds the dialog's controls to `opened`.
    std::optional<std::vector<std::string>> fileStepsOf(const Press& press, std::vector<Press>* opened = nullptr) {
        if (!launcher_ || !press.before.empty() || shapeOf(launcher_->app().ui.record.widgets) != shape_) fresh();
        UiDriver& launcher = *launcher_;
        for (const Control& step : press.before) {
            if (!act(step)) return std::nullopt;
            launcher.settle();
        }
        std::optional<std::vector<std::string>> steps;
        seam_.acting([&] {
            launcher.takeFileStepsInFrames();
            if (!act(press.control)) return;
            watch();
            steps = launcher.takeFileStepsInFrames();
        });
        // What the press set going may go on beside the next press, which is drawn on a page as fresh as this one was.
        if (launcher->modal != Modal::None) {
            if (opened && press.before.empty()) {
                launcher.settle();
                for (const Control& control : controlsOf(launcher->ui.record.widgets))
                    opened->push_back({{press.control}, control});
            }
            launcher_.reset();
        } else if (shapeOf(launcher->ui.record.widgets) != shape_) {
            reopen();
        }
        return steps;
    }

private:
    bool act(const Control& control) {
        UiDriver& launcher = *launcher_;
        const DrawnWidget* widget = find(control);
        if (!widget) return false;
        switch (control.kind) {
            case WidgetKind::List: {
                launcher.clickAt(centreOf(widget->rect));
                for (const DrawnWidget& entry : launcher->ui.record.widgets) {
                    if (entry.id == control.id && entry.part != DrawnWidget::kWhole && !entry.selected) {
                        launcher.clickAt(centreOf(entry.rect));
                        return true;
                    }
                }
                return true;
            }
            default: launcher.clickAt(centreOf(widget->rect)); return true;
        }
    }

    void watch() {
        UiDriver& launcher = *launcher_;
        const auto started = std::chrono::steady_clock::now();
        const auto watched = [&] { return std::chrono::steady_clock::now() - started; };
        while (watched() < seam_.watched || (launcher->cardWorkRunning() && watched() < kLongestCardWork)) {
            std::this_thread::sleep_for(15ms);
            launcher.wait(0.1);
        }
        launcher.wait(0.1);
    }

    void fresh() {
        launcher_.reset();
        launcher_ = std::make_unique<UiDriver>(sampleInstall(), LaunchOptions{.demo = true});
        if (seam_.clockRuns) launcher_->clock.letRun();
        reopen();
        shape_ = shapeOf(launcher_->app().ui.record.widgets);
    }

    void reopen() {
        UiDriver& launcher = *launcher_;
        launcher.open(view_.page == Page::Play ? Page::About : Page::Play).open(view_.page);
        if (view_.step.id) launcher.click(view_.step.id, view_.step.part).settle();
    }

    // Scrolled into view, as a user would.
    const DrawnWidget* find(const Control& control) {
        UiDriver& launcher = *launcher_;
        const auto look = [&] {
            const FrameRecord& record = launcher->ui.record;
            return control.id == "chip" ? record.findLabelled(control.id, control.label)
                                        : record.find(control.id, control.part);
        };
        const DrawnWidget* widget = look();
        if (!widget || widget->scrollArea.empty()) return widget;
        const ScrollState& area = launcher->ui.scrollStates.at(widget->scrollArea);
        if (contains(area.view, centreOf(widget->rect))) return widget;
        launcher->ui.setScroll(widget->scrollArea, area.offset + centreOf(widget->rect).y - centreOf(area.view).y);
        launcher.frame();
        return look();
    }

    const View& view_;
    const Seam& seam_;
    std::unique_ptr<UiDriver> launcher_;
    std::string shape_;
};

class EveryPress : public testing::TestWithParam<View> {};

TEST_P(EveryPress, WaitsForNoFileInAFrame) {
    const View& view = GetParam();
    for (const Seam& seam : kSeams) {
        SCOPED_TRACE(seam.name);
        Sweep sweep{view, seam};
        std::vector<Press> presses = sweep.presses();
        for (std::size_t next = 0; next < presses.size(); ++next) {
            const Press press = presses[next];
            const std::optional<std::vector<std::string>> steps = sweep.fileStepsOf(press, &presses);
            ASSERT_TRUE(steps) << press.name() << " is not drawn on the view drawn afresh";
            if (!steps->empty())
                std::printf("%s %s %s takes %zu file steps in its frames, the first: %s\n", seam.name, view.name,
                            press.name().c_str(), steps->size(), steps->front().c_str());
            if (!isKnownWait(view.name, press.name())) {
                EXPECT_THAT(*steps, testing::IsEmpty()) << press.name();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WithSlowOrHeldFiles, EveryPress, testing::ValuesIn(kViews),
                         [](const testing::TestParamInfo<View>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zrvtest
