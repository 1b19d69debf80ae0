// The mouse wheel over every scrolling column of every page: it scrolls, and changes no setting on its way.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "every_feature.h"
#include "settings/settings_file.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"
#include "util/format.h"
#include "util/text.h"

namespace zrvtest {
namespace {

using namespace ui;
using testing::HasSubstr;
using testing::IsEmpty;

// Every way a page offers to other tabs.
constexpr std::array kTabStrips{"display-tabs", "ctl-tab",      "garage-tabs", "sound-tabs",
                                "racelab-tabs", "racehud-tabs", "tele-tabs"};
constexpr float kNotch = 56;
constexpr int kLongestColumn = 200;  // views of it, a safeguard against an area that never reaches its end

// The settings lines of `after` that `before` lacks; comments, which tell when the file was written, aside.
std::vector<std::string> newLines(const std::string& before, const std::string& after) {
    const std::vector<std::string> old = split(before, '\n');
    std::vector<std::string> added;
    for (std::string& line : split(after, '\n')) {
        if (!line.starts_with('#') && std::ranges::find(old, line) == old.end()) added.push_back(std::move(line));
    }
    return added;
}

std::string settingsText(const App& app) { return writeSettingsText(app.settings, ""); }

bool canScroll(const ScrollState& state) { return state.contentHeight > state.view.height + 0.5f; }

std::vector<std::string> scrollingAreas(const Ui& ui) {
    std::vector<std::string> areas;
    for (const DrawnWidget& widget : ui.record.widgets) {
        const std::string& area = widget.scrollArea;
        if (!area.empty() && std::ranges::find(areas, area) == areas.end() && canScroll(ui.scrollStates.at(area))) {
            areas.push_back(area);
        }
    }
    return areas;
}

std::vector<DrawnWidget> controlsInView(const Ui& ui, const std::string& area) {
    const Rectangle view = ui.scrollStates.at(area).view;
    std::vector<DrawnWidget> shown;
    for (const DrawnWidget& widget : ui.record.widgets) {
        if (widget.scrollArea == area && !widget.blocked && contains(view, centreOf(widget.rect))) {
            shown.push_back(widget);
        }
    }
    return shown;
}

// In a window of each size that the column was seen in.
struct ScrollWheel : testing::TestWithParam<std::pair<int, int>> {
    ScrollWheel() {
        offerEveryFeature(launcher.app());
        launcher.frame();
    }

    // Every control of the area gets a notch down while it is in view, and one up while the area is at its top.
    // At the end every control then in view gets three notches more, as a user does who keeps turning.
    void turnTheWheelThrough(const std::string& place, const std::string& area) {
        Ui& ui = launcher->ui;
        const std::string before = settingsText(launcher.app());
        std::set<std::pair<std::string, int>> turned;
        const auto turn = [&](const DrawnWidget& control, float notches) {
            const float from = ui.scrollOffset(area);
            launcher.wheel(centreOf(control.rect), notches);
            if (const std::vector<std::string> changed = newLines(before, settingsText(launcher.app()));
                !changed.empty()) {
                ADD_FAILURE() << place << ": the wheel over \"" << control.id << "\" (part " << control.part
                              << ") in \"" << area << "\" at " << from << " gave " << join(changed, " ");
                return false;
            }
            // The area scrolls by whole notches, and no further than its ends.
            const ScrollState& state = ui.scrollStates.at(area);
            const float expected = std::clamp(from - notches * kNotch, 0.0f, state.contentHeight - state.view.height);
            EXPECT_NEAR(state.offset, expected, 0.01f)
                << place << ": the wheel over \"" << control.id << "\" in \"" << area << "\" at " << from;
            return true;
        };

        areasTurned.insert(area);
        float offset = 0;
        for (int view = 0; view < kLongestColumn; ++view) {
            ui.setScroll(area, offset);
            launcher.frame();
            const ScrollState& state = ui.scrollStates.at(area);
            offset = state.offset;
            const bool atEnd = offset >= state.contentHeight - state.view.height - 0.5f;
            for (const DrawnWidget& control : controlsInView(ui, area)) {
                if (view == 0 && !turn(control, 1)) return;
                const bool firstTime = turned.insert({control.id, control.part}).second;
                for (int notch = 0; notch < (atEnd ? 3 : firstTime ? 1 : 0); ++notch) {
                    if (!turn(control, -1)) return;
                }
                ui.setScroll(area, offset);  // for the next control, drawn where it was
            }
            if (atEnd) return;
            offset += state.view.height / 2;
        }
        ADD_FAILURE() << place << ": " << area << " never came to its end";
    }

    void turnTheWheelEverywhereShown(const std::string& place) {
        const std::string saved = launcher.wait(1).settingsFile();
        for (const std::string& area : scrollingAreas(launcher->ui)) turnTheWheelThrough(place, area);
        EXPECT_THAT(newLines(saved, launcher.wait(1).settingsFile()), IsEmpty()) << place;
    }

    void turnTheWheelOnEveryTab() {
        for (int number = 0; number < kPageCount; ++number) {
            const auto page = static_cast<Page>(number);
            if (!launcher.has(format("page-%d", number))) continue;
            launcher.open(page);
            turnTheWheelEverywhereShown(format("page %d", number));
            for (const std::string_view strip : kTabStrips) {
                for (int tab = 0; launcher->page == page && launcher->ui.record.find(strip, tab); ++tab) {
                    launcher.click(strip, tab);
                    turnTheWheelEverywhereShown(format("page %d, %s %d", number, strip, tab));
                }
            }
        }
    }

    std::vector<std::string> shownIds(std::string_view prefix) const {
        std::vector<std::string> ids;
        for (const DrawnWidget& widget : launcher->ui.record.widgets) {
            if (widget.id.starts_with(prefix)) ids.push_back(widget.id);
        }
        return ids;
    }

    UiDriver launcher{sampleInstall()};
    std::set<std::string> areasTurned;
};

INSTANTIATE_TEST_SUITE_P(TwoSizes, ScrollWheel, testing::Values(std::pair{1280, 800}, std::pair{1920, 1080}));

TEST_P(ScrollWheel, ScrollingAColumnToItsEndAndBeyondChangesNoSetting) {
    launcher.resize(GetParam().first, GetParam().second);
    turnTheWheelOnEveryTab();

    // Columns that grow with a choice: an own colour file, and the details of the item picked on the HUD.
    launcher.open(Page::Display).click("display-tabs", 0).click("lut", 2);
    turnTheWheelEverywhereShown("an own colour file");
    launcher.open(Page::RaceHud).choose("racehud-tabs", "HUD layout");
    std::vector<std::string> picks = shownIds("hud-row-");
    picks.emplace_back("hud-zrv-row-mirror");  // of ZRV's own parts, the one with the most to set
    for (const std::string& row : picks) {
        launcher.click(row);
        turnTheWheelEverywhereShown(row + " picked");
    }

    // Where the user saw it: the side column with the Radar picked, three notches beyond its end over "Background".
    launcher.click("hud-row-radar");
    ASSERT_EQ(launcher.widget("hud-w-see").scrollArea, "racehud-col");
    const std::string saved = launcher.wait(1).settingsFile();
    turnTheWheelThrough("the Radar picked", "racehud-col");
    EXPECT_THAT(newLines(saved, launcher.wait(1).settingsFile()), IsEmpty());
    EXPECT_THAT(saved, HasSubstr("ZRV_RADAR_BG=35"));

    EXPECT_THAT(areasTurned, testing::IsSupersetOf({"pic-left", "racehud-col", "lights-form", "timing-col"}));
}

}  // namespace
}  // namespace zrvtest
