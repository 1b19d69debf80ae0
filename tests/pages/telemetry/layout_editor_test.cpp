/*
 * Drives the telemetry layout editor with simulated clicks, drags, keys and restarts, and checks
 * the outcome in the drawn widgets, in the launcher's state and in telemetry-layout.json. The
 * fixture turns percentages of the canvas into screen points by asking for the canvas widget, so
 * the Layouts tab has to be open before a point or a shape is asked for. Damaged files and another
 * launcher's layouts are put at the very path the editor saves to, which is how the tests reach
 * the notices and the .bad copy.
 */
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/file_faults.h"
#include "support/outside_tools.h"
#include "telemetry/layout_json.h"
#include "telemetry_fixture.h"

namespace zrvtest {
namespace {

class LayoutEditor : public TelemetryPage {
protected:
    // A point given in percent of the canvas.
    Vector2 at(float x, float y) const {
        // A box of no size goes through onCanvas, so its corner is the point. The canvas is looked
        // up at each call because a resize or another view changes its rectangle; a point kept
        // from before would be stale.
        const Rectangle point = onCanvas({x, y, 0, 0}, launcher.widget("tele-canvas").rect);
        return {point.x, point.y};
    }

    float canvasShape() const {
        const Rectangle canvas = launcher.widget("tele-canvas").rect;
        return canvas.width / canvas.height;
    }

    const Path file = launcher.install / "telemetry-layout.json";
};

TEST_F(LayoutEditor, PointerAndKeysReachTheFileAtAnyScale) {
    // The chained calls before drag are sequenced before its arguments, so both points are worked
    // out on the canvas as it is after the resize.
    openTab("Layouts").resize(2560, 1440).drag(at(10, 10), at(19, 20));
    EXPECT_THAT(savedLayouts(), HasSubstr(R"({"k":"tower","x":10,"y":12.5,"w":31.8,"h":33,)"));

    // The saved tower ends at 10 + 31.8 = 41.8 across and 12.5 + 33 = 45.5 down, so (41, 45) lies
    // just inside its bottom right corner and the drag enlarges the box instead of moving it. With
    // snapping switched, the Down key then takes y from 12.5 to 13.
    launcher.click("tele-front").drag(at(41, 45), at(49, 60)).click("tele-snap").key(KEY_DOWN);
    // Shift turns the arrow from moving to sizing: x is still 10 after the Left key.
    launcher.held.keysDown.set(KEY_LEFT_SHIFT);
    launcher.key(KEY_LEFT);
    // The closing bracket is part of the expected text because it proves that the tower is now the
    // last box of its list. Being at the front already, it leaves the button disabled below.
    EXPECT_THAT(savedLayouts(),
                HasSubstr(R"({"k":"tower","x":10,"y":13,"w":39.5,"h":47.5,"name":"car","cols":["gap","int","best"]})"
                          "\n  ],"));
    EXPECT_FALSE(launcher.widget("tele-front").enabled);
}

TEST_F(LayoutEditor, OptionsSurviveARestartAndSoDoesADamagedFile) {
    putFile(file, "{ \"version\": 1, cut off");
    openTab("Layouts").choose("tele-target", "Phone sideways").click("tele-clear");
    EXPECT_FALSE(launcher.widget("tele-clear").enabled);
    launcher.click("tele-item-tower").choose("tele-o-name", "Driver").click("tele-o-col0").click("tele-o-col3");
    launcher.click("tele-item-map").choose("tele-o-detail", "Simple").choose("tele-o-style", "Rotating");
    launcher.click("tele-o-names").click("tele-item-speed").choose("tele-bg", "Black (OLED)");
    savedLayouts();
    // The speed box's sample figure stands alone on a line, hence the line breaks on both sides.
    // In mph it becomes 158 / 1.609 = 98.2, shown as 98.
    EXPECT_THAT(launcher.text(), HasSubstr("\n158\n"));
    EXPECT_THAT(launcher.choose("tele-o-units", "mph").text(), HasSubstr("\n98\n"));

    launcher.restart();
    // Boxes keep the order in which they were ticked after the clear: tower, map, speed. Index 2
    // is therefore the speed box, read back from the file by the restarted launcher.
    EXPECT_EQ(launcher->teleState().layouts[TeleView::PhoneSideways].at(2).units, TeleSpeedUnits::Mph);
    // A default tower saves gap, int and best, as the first test shows; from there the click on
    // column 0 takes gap out and the one on column 3 puts last in.
    EXPECT_THAT(textOf(file), HasSubstr(R"("name":"driver","cols":["int","best","last"])"));
    EXPECT_THAT(textOf(file), HasSubstr(R"("style":1,"detail":"simple","names":false)"));
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("\nZRV_TELE_BG=black"));
    EXPECT_EQ(textOf(launcher.install / "telemetry-layout.json.bad"), "{ \"version\": 1, cut off");
    // What follows has an outside JSON parser read the file, through python3 and a POSIX shell's
    // quoting, so it is left out on Windows.
    if (kOnWindows) return;

    const std::string list = R"(python3 -c 'import json; file = json.load(open("telemetry-layout.json")); )"
                             R"(print(file["bg"], *(box["k"] for box in file["phone_sideways"]))')";
    EXPECT_EQ(outputOf(list, launcher.install.path()), "black tower map speed\n");
}

TEST_F(LayoutEditor, AFileThatIsNotUsedIsToldFromTheStartAndWhereItIsKeptAfterAChange) {
    putFile(file, "{ \"version\": 1, cut off");
    EXPECT_THAT(openTab("Layouts").text(), HasSubstr("telemetry-layout.json is not used: it is cut short, or is not "
                                                     "JSON. These are the default layouts;"));
    EXPECT_THAT(openTab("Monitor").text(), HasSubstr("telemetry-layout.json is not used"));
    // Any change will do to make the launcher write the file; this one unticks Gear, which the
    // default monitor view has.
    openTab("Layouts").click("tele-item-gear");
    savedLayouts();
    EXPECT_THAT(launcher.text(),
                testing::AllOf(HasSubstr("telemetry-layout.json could not be used before this save, so the file "
                                         "as it was is kept as telemetry-layout.json.bad beside it."),
                               Not(HasSubstr("is not used"))));
    EXPECT_TRUE(isFile(launcher.install / "telemetry-layout.json.bad"));
}

// Where each of the tab's controls lies: the canvas, its boxes, the views and the panel's check boxes and buttons.
std::map<std::string, std::array<float, 4>> controlsOf(const UiDriver& launcher) {
    std::map<std::string, std::array<float, 4>> controls;
    for (const ui::DrawnWidget& widget : launcher->ui.record.widgets) {
        if (!widget.id.starts_with("tele-") || widget.id == "tele-tabs") continue;
        // The part belongs in the key because widgets can share an id, as the three views of
        // tele-target do; by id alone they would overwrite one another in the map.
        controls[widget.id + "/" + std::to_string(widget.part)] = {widget.rect.x, widget.rect.y, widget.rect.width,
                                                                   widget.rect.height};
    }
    return controls;
}

// A notice of the file, which shows for as long as the file is not used, lies beside the editor in every view and at
// every size: no box and no check box moves while it shows, nor does it lie over one.
TEST_F(LayoutEditor, ANoticeOfTheFileMovesNoControl) {
    constexpr std::pair<int, int> kSizes[] = {{1280, 800}, {960, 600}};
    // Two sizes times three views give six maps, taken while no notice shows. The second pass must
    // loop in the same order, since it walks this list with an iterator.
    std::vector<std::map<std::string, std::array<float, 4>>> plain;
    openTab("Layouts");
    for (const auto& [width, height] : kSizes) {
        for (int view = 0; view < 3; ++view)
            plain.push_back(controlsOf(launcher.resize(width, height).click("tele-target", view)));
    }
    putFile(file, "{ \"version\": 1, cut off");
    for (int look = 0; look < 4; ++look) launcher.wait(1.1).settle();  // until it has settled, and then been read

    auto expected = plain.begin();
    for (const auto& [width, height] : kSizes) {
        for (int view = 0; view < 3; ++view) {
            SCOPED_TRACE(testing::Message() << width << " x " << height << ", view " << view);
            const auto controls = controlsOf(launcher.resize(width, height).click("tele-target", view));
            // Comparing whole maps catches a control that appears or vanishes as well as one that
            // moves, and the floats have to match exactly.
            EXPECT_EQ(controls, *expected++);
            const auto notice = std::ranges::find_if(launcher->ui.record.texts, [](const ui::DrawnText& text) {
                return text.text.find("telemetry-layout.json is not used") != std::string::npos;
            });
            // An assertion rather than an expectation, as the loop below dereferences the
            // iterator.
            ASSERT_NE(notice, launcher->ui.record.texts.end());
            for (const auto& [id, at] : controls) {
                const Rectangle control{at[0], at[1], at[2], at[3]};
                EXPECT_FALSE(CheckCollisionRecs(control, notice->rect)) << id;
            }
        }
    }
}

// Two launchers on one install: one ticks Radar, and the other, with nothing to save, shows it before it adds Pedals.
TEST_F(LayoutEditor, AnotherLaunchersLayoutsAreShownAndKeptByTheNextChange) {
    openTab("Layouts").click("tele-pick-map");
    // The other launcher is played by writing the defaults plus a Radar box straight to the file.
    TeleLayouts radar = defaultTeleLayouts();
    radar[TeleView::Monitor].push_back({.kind = TeleKind::Radar, .x = 60, .y = 60, .w = 20, .h = 35});
    putFile(file, teleLayoutsJson(radar));
    for (int look = 0; look < 3; ++look) launcher.wait(1.1).settle();  // until it has settled
    EXPECT_THAT(launcher.wait(1.1).settle().text(),
                HasSubstr("telemetry-layout.json was changed outside the launcher: its layouts are shown now."));
    // The default monitor view has 11 boxes, and Radar makes 12.
    EXPECT_EQ(launcher->teleEditorBoxes().size(), 12U);
    EXPECT_FALSE(launcher.widget("tele-box-map").selected) << "the pick was of the layouts before";

    launcher.click("tele-item-pedals");
    EXPECT_THAT(savedLayouts(), testing::AllOf(HasSubstr(R"({"k":"radar","x":60,"y":60,"w":20,"h":35,"style":0})"),
                                               HasSubstr(R"({"k":"pedals",)")));
    // The file that was replaced could be read, so no copy of it is set aside.
    EXPECT_TRUE(isMissing(launcher.install / "telemetry-layout.json.bad"));
}

TEST_F(LayoutEditor, ResetBringsBackOnlyTheViewOnShow) {
    openTab("Layouts").click("tele-item-gear").choose("tele-target", "Phone upright").click("tele-item-radar");
    // Seven default boxes of the upright phone plus Radar; the reset below brings the count back
    // to 7.
    EXPECT_EQ(launcher->teleEditorBoxes().size(), 8U);
    EXPECT_THAT(launcher.text(), HasSubstr("Tap it on the screen to zoom."));
    EXPECT_THAT(launcher.click("tele-reset").text(), HasSubstr("Click a box, or a ticked item"));
    EXPECT_EQ(launcher->teleEditorBoxes().size(), 7U);
    // Gear was unticked here at the start, so 10 of the 11 default boxes show that the reset left
    // this view alone.
    EXPECT_EQ(launcher.choose("tele-target", "Monitor")->teleEditorBoxes().size(), 10U);
    EXPECT_TRUE(launcher.open(Page::Play)->teleEditorBoxes().empty());
}

TEST_F(LayoutEditor, TheCanvasTakesTheViewsShape) {
    openTab("Layouts");
    EXPECT_FLOAT_EQ(canvasShape(), 16.0f / 9);
    openTab("Monitor").click("tele-monitor-2");
    openTab("Layouts").choose("tele-target", "Monitor · Display 2");
    // Once a monitor is picked, its view takes that monitor's resolution, 2560 x 1080 or about
    // 2.37, in place of the 16:9 used before.
    EXPECT_FLOAT_EQ(canvasShape(), 2560.0f / 1080);
    launcher.choose("tele-target", "Phone upright");
    EXPECT_FLOAT_EQ(canvasShape(), 9 / 19.5f);
}

TEST_F(LayoutEditor, NothingChangesWhileTheGameRuns) {
    openTab("Layouts");
    startAnotherGame();
    // Picking a box still works during a game, as the selection checked below shows. The drag, the
    // key and the other clicks must have no effect, and comparing the whole layouts with the
    // defaults covers them together.
    launcher.drag(at(10, 10), at(30, 30)).click("tele-pick-map").key(KEY_RIGHT);
    for (const char* id : {"tele-item-radar", "tele-o-names", "tele-front", "tele-reset", "tele-clear"}) {
        launcher.click(id);
    }
    launcher.click("tele-o-detail", 1).click("tele-bg", 1);
    EXPECT_TRUE(launcher.widget("tele-box-map").selected);
    EXPECT_EQ(launcher->teleState().layouts, defaultTeleLayouts());
    EXPECT_FALSE(launcher->teleState().dirty);
}

TEST_F(LayoutEditor, AFailedWriteIsReportedAndTriedAgainAtExit) {
    {
        // The fault is tied to this object, so the block has to end before the restart; otherwise
        // the write at exit would fail too.
        const auto diskFull = failSteps({FileStep::Write}, "telemetry-layout");
        EXPECT_THAT(openTab("Layouts").click("tele-clear").wait(0.5).settle().text(),
                    HasSubstr("Could not save the telemetry layouts: "));
    }
    launcher.restart();
    // The empty monitor list comes from the click on clear, so it can be in the file only if the
    // failed save was repeated.
    EXPECT_THAT(textOf(file), HasSubstr(R"("monitor": [],)"));
}

TEST_F(LayoutEditor, AStagedShotPicksItsBoxAndSavesNothing) {
    launcher->testMode = true;
    openTab("Layouts").click("tele-clear");
    // The clear has changed the layouts, yet even a direct call to save leaves no file in test
    // mode.
    launcher->saveTelemetryLayouts();
    EXPECT_TRUE(isMissing(file));

    launcher->settings.lanPages = true;
    launcher->resetTelemetryForShot(TeleShot::UprightLayout);
    EXPECT_FALSE(launcher->settingsFile.dirty);
    EXPECT_TRUE(launcher->settings.telemetryMirror);
    // The monitor view was emptied above, so this also shows that staging a shot starts again from
    // the default layouts.
    EXPECT_EQ(launcher->teleState().layouts, defaultTeleLayouts());
    EXPECT_TRUE(launcher.frame().widget("tele-box-tower").selected);
    EXPECT_FLOAT_EQ(canvasShape(), 9 / 19.5f);
}

}  // namespace
}  // namespace zrvtest
