/*
 * Plays mouse gestures on the layout editors and writes a report line for what each one did. A
 * shot's name selects a test from a table; the test reads a box's place from the last drawn frame,
 * feeds the gesture to the canvas frame by frame, and reads the place again after a frame of rest.
 * Boxes must therefore have been drawn before a test starts, and a place read earlier is out of
 * date once a gesture has run.
 */
#include "reports/shots/drag_tests.h"

#include <algorithm>
#include <array>
#include <span>

#include "app/app.h"
#include "reports/shots/shot_canvas.h"
#include "settings/hud_values.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using ui::centreOf;

// Positions are logical units, so that a gesture goes equally far at every size. Each step draws a frame.
struct Mouse {
    const ui::Ui& ui;
    ShotCanvas& canvas;

    // Turns logical units into pixels: at a scale of 1.5 the point 100,50 becomes 150,75.
    ui::FrameInput at(Vector2 point) const {
        return {.valid = true, .mouse = {point.x * ui.scale, point.y * ui.scale}};
    }

    void drag(Vector2 from, Vector2 by) const {
        constexpr float kMoves = 6;
        // Seven frames hold the button, the first at the starting point and the seventh at the
        // full distance, and an eighth releases it there. Only the first counts as the press. A
        // drag by -60 thus goes 10 units a frame.
        for (float move = 0; move <= kMoves; ++move) {
            ui::FrameInput held = at({from.x + by.x * move / kMoves, from.y + by.y * move / kMoves});
            held.leftPressed = move == 0;
            held.leftDown = true;
            canvas.rehearse(held);
        }
        ui::FrameInput release = at({from.x + by.x, from.y + by.y});
        release.leftReleased = true;
        canvas.rehearse(release);
    }

    void wheel(Vector2 point, float notches) const {
        ui::FrameInput turn = at(point);
        turn.wheel = notches;
        canvas.rehearse(turn);
    }

    // A frame after the gesture, so that the rectangles read next show its result.
    void rest() const { canvas.rehearse(); }
};

std::string_view pickedName(const App& app) {
    const std::optional<HudItem>& picked = app.hudPage.hudLayoutSelection;
    return picked ? picked->key() : "";
}

std::string moveText(HudItem item, Vector2 from, Vector2 to, Vector2 asked) {
    return format("drag %s: centre %.0f,%.0f -> %.0f,%.0f dp (asked %+.0f,%+.0f)", item.key(), from.x, from.y, to.x,
                  to.y, asked.x, asked.y);
}

Vector2 boxCentre(const App& app, HudSlot box) { return centreOf(app.hudPage.hudBoxScreenRects[boxItem(box).row]); }

// Returns the beginning of the drag's report line.
std::string dragBox(App& app, Mouse mouse, HudSlot box, Vector2 by) {
    const Vector2 from = boxCentre(app, box);
    mouse.drag(from, by);
    mouse.rest();
    return moveText(boxItem(box), from, boxCentre(app, box), by);
}

// Away from the nearer edges, so that none stops the box.
Vector2 stepInwards(Vector2 from, Vector2 middle) {
    // With the middle at 580,280, a box centred at 900,100 goes by -60,40. One exactly in the
    // middle goes right and down.
    return {from.x > middle.x ? -60.0F : 60.0F, from.y > middle.y ? -40.0F : 40.0F};
}

// Splits the table between two tests: the first takes rows 0 to 4, the other the rest. A row
// inserted among the first five shifts the split.
constexpr std::size_t kFirstBoxCount = 5;  // the rows of `hudBoxes` up to the start lights

void dragFirstBoxes(App& app, Mouse mouse) {
    for (const HudBoxRow& box : std::span(hudBoxes).first(kFirstBoxCount)) {
        // The start lights go down where the other boxes go up.
        const std::string move = dragBox(app, mouse, box.slot, {-60, box.slot == kStartLightsSlot ? 40.0F : -40.0F});
        app.addReportLine(format("%s; picked %s", move, pickedName(app)));
    }
}

void dragNewerBoxes(App& app, Mouse mouse) {
    for (const HudBoxRow& row : std::span(hudBoxes).subspan(kFirstBoxCount)) {
        // Every row after the first five must name a box, as the slot is read without a test.
        const HudBox box = *row.slot;
        const std::string move = dragBox(app, mouse, box, stepInwards(boxCentre(app, box), {580, 280}));
        // The centre is read anew, because the drag has moved the box from under the old one.
        mouse.wheel(boxCentre(app, box), -1);
        mouse.rest();
        app.addReportLine(format("%s; picked %s; then a wheel step: ZRV_HUD_%s=%s", move, pickedName(app),
                                 kHudBoxInfo[box].keyName, hudBoxText(box, app.settings.hudBoxes[box], 16.0F / 9)));
    }
}

void dragTimingBoxes(App& app, Mouse mouse) {
    const auto drag = [&](HudBox box, Vector2 by) {
        const std::string move = dragBox(app, mouse, box, by);
        const FullHudWidget& stored = app.settings.hudBoxes[box];
        app.addReportLine(format("timing %s; now at %.1f,%.1f %%", move, stored.x, stored.y));
    };
    drag(HudBox::Splits, {0, -40});
    drag(HudBox::Tower, {-80, 30});
}

void dragGamePart(App& app, Mouse mouse, HudItem part) {
    const Rectangle before = app.hudPage.gameHudBoxRects[part.row];
    // A part without width was not drawn, so there is nothing to take hold of; the report says so
    // and the test goes on to the next part.
    if (before.width <= 0) return app.addReportLine(format("drag %s: not drawn in this set's view", part.key()));

    const Vector2 from = centreOf(before);
    // Moves towards the point 700,330: a part centred at 900,200 goes by -60,40.
    const Vector2 by{from.x < 700 ? 60.0F : -60.0F, from.y < 330 ? 40.0F : -40.0F};
    mouse.drag(from, by);
    // The wheel turns where the drag let go, with no frame of rest between, so the second
    // rectangle shows the move and the resizing together.
    mouse.wheel({from.x + by.x, from.y + by.y}, 1);
    mouse.rest();

    const Rectangle after = app.hudPage.gameHudBoxRects[part.row];
    app.addReportLine(format("%s, %.0fx%.0f -> %.0fx%.0f dp after one wheel step; picked %s",
                             moveText(part, from, centreOf(after), by), before.width, before.height, after.width,
                             after.height, pickedName(app)));
}

void dragGameParts(App& app, Mouse mouse) {
    for (const GameHudPart& part : gameHudParts) dragGamePart(app, mouse, partItem(part.element));
    app.addReportLine("ZRV_HUD_MOVE=" + hudMoveText(app.settings.hudElements));
}

Rectangle firstTeleBox(const App& app) {
    const std::vector<Rectangle> boxes = app.teleEditorBoxes();
    return boxes.empty() ? Rectangle{} : boxes.front();
}

void teleDrag(App& app, Mouse mouse, Vector2 from, Vector2 by, std::string_view name) {
    const Rectangle before = firstTeleBox(app);
    mouse.drag(from, by);
    mouse.rest();
    const Rectangle after = firstTeleBox(app);
    app.addReportLine(format("tele %s: %.0f,%.0f %.0fx%.0f -> %.0f,%.0f %.0fx%.0f dp (asked %+.0f,%+.0f)", name,
                             before.x, before.y, before.width, before.height, after.x, after.y, after.width,
                             after.height, by.x, by.y));
}

void dragTelemetryBox(App& app, Mouse mouse) {
    if (app.teleEditorBoxes().empty()) return;
    Rectangle box = firstTeleBox(app);
    // Takes hold 5 units inside the lower right corner, which resizes; the later drag starts 30%
    // into the box, which moves it. The box is read again in between because the first drag
    // changed its size.
    teleDrag(app, mouse, {ui::rightOf(box) - 5, ui::bottomOf(box) - 5}, {-40, 30}, "resize tower");
    box = firstTeleBox(app);
    teleDrag(app, mouse, {box.x + 0.3F * box.width, box.y + 0.3F * box.height}, {30, 40}, "move tower");
}

struct DragTest {
    std::string_view shotName;
    void (*run)(App&, Mouse);
};

// Names must equal the shots' full names. After a shot is renamed here or in its list alone, it is
// still drawn, but without its drags.
constexpr std::array kDragTests{
    DragTest{"F23g-race-hud-dragged", dragFirstBoxes},
    DragTest{"F23i-race-hud-zrv-dragged", dragGameParts},
    DragTest{"F23l-race-hud-new-dragged", dragNewerBoxes},
    DragTest{"F23z-race-hud-timing-dragged", dragTimingBoxes},
    DragTest{"F24g-telemetry-layout-dragged", dragTelemetryBox},
};

}  // namespace

void runDragTest(App& app, std::string_view shotName, ShotCanvas& canvas) {
    const auto test = std::ranges::find(kDragTests, shotName, &DragTest::shotName);
    if (test == kDragTests.end()) return;
    canvas.rehearse();  // the editors tell where their boxes are only once they have drawn them
    test->run(app, Mouse{app.ui, canvas});
}

}  // namespace zrvstock
