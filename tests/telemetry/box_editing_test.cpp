/*
 * Steps the box editor with a made-up pointer and arrow keys, and compares the boxes in percent of
 * the canvas. The fixture keeps the boxes, the edit state and the options between steps, so the
 * checks in a test build on one another.
 */
#include "telemetry/box_editing.h"

#include <gtest/gtest.h>

#include "support/test_paths.h"
#include "telemetry/layouts.h"
#include "util/format.h"

namespace zrvtest {
namespace {

std::string shown(Rectangle r) { return format("%.5g,%.5g %.5gx%.5g", r.x, r.y, r.width, r.height); }

class BoxEditing : public testing::Test {
protected:
    static constexpr Rectangle kCanvas{100, 50, 1000, 500};

    // Points are in percent of the canvas.
    static Vector2 at(float x, float y) { return {kCanvas.x + x * 10, kCanvas.y + y * 5}; }

    bool step(const TelePointer& pointer, ArrowNudge nudge = {}) {
        return state.edit(rects, kCanvas, pointer, nudge, options);
    }
    // Only a press sets the first flag; dragTo leaves it out and so goes on with what the press
    // began.
    bool press(float x, float y) { return step({at(x, y), true, true, true}); }
    bool dragTo(float x, float y, ArrowNudge nudge = {}) { return step({at(x, y), false, true, true}, nudge); }

    std::vector<Rectangle> rects{{10, 10, 30, 30}, {30, 30, 30, 30}};
    TeleEditState state;
    TeleEditOptions options;
};

TEST_F(BoxEditing, APressPicksTheTopmostBox) {
    EXPECT_FALSE(press(39.5f, 39.5f));  // also on the lower box's handle
    EXPECT_EQ(state.picked, 1);
    EXPECT_FALSE(state.resizing);

    step({});
    press(-1, 20);
    EXPECT_EQ(state.picked, 1) << "outside the canvas";
    step({at(20, 20), true, true, false});
    EXPECT_EQ(state.picked, 1) << "not allowed";
    press(60, 45);
    EXPECT_EQ(state.picked, -1) << "the right edge is outside";
}

TEST_F(BoxEditing, ADragMovesOnTheGridAndStopsAtTheEdges) {
    press(20, 20);
    // The press took hold 10 right of and 10 below the box's corner, so the corner is led to 16,7,
    // and the grid of 2.5 makes that 15,7.5.
    EXPECT_TRUE(dragTo(26, 17));
    EXPECT_EQ(shown(rects[0]), "15,7.5 30x30");
    EXPECT_FALSE(dragTo(26.1f, 17, {1, 1, false})) << "the keys wait for the end of the drag";
    EXPECT_TRUE(dragTo(500, -500));
    EXPECT_EQ(shown(rects[0]), "70,0 30x30");

    options.snap = 0;
    // The hold from the press still counts after the stop at the edge: 21.23 less 10 is 11.23,
    // which goes to tenths without a grid.
    dragTo(21.23f, 20);
    EXPECT_EQ(shown(rects[0]), "11.2,10 30x30");
    step({});
    EXPECT_FALSE(dragTo(50, 50));
    EXPECT_EQ(state.picked, 0);
}

TEST_F(BoxEditing, TheHandleSnapsTheFarCorner) {
    rects = {{1.2f, 10, 31.8f, 30}};
    // The right edge is at 33 and snaps to 32.5, so the width becomes 31.3 while the left edge
    // stays off the grid.
    EXPECT_TRUE(press(32.5f, 39));
    EXPECT_EQ(shown(rects[0]), "1.2,10 31.3x30");
    dragTo(500, -500);
    EXPECT_EQ(shown(rects[0]), "1.2,10 98.8x3");

    rects = {{99, 10, 1, 10}};
    press(99.5f, 19);
    EXPECT_EQ(shown(rects[0]), "97,10 3x10");
}

TEST_F(BoxEditing, ArrowsStepThePickedBox) {
    const struct {
        Rectangle from;
        float snap;
        ArrowNudge nudge;
        // Arrows put the size itself on the grid, unlike the handle: 31.8 and a step of 2.5 make
        // 34.3, which goes to 35. The last case is held by the canvas, 100 - 91 = 9, and by the
        // least height of 3.
        const char* to;
    } cases[] = {{{1.2f, 5, 20, 20}, 0, {1, 0, false}, "1.7,5 20x20"},
                 {{1.2f, 5, 20, 20}, 2.5f, {1, -1, false}, "2.5,2.5 20x20"},
                 {{0, 80, 20, 20}, 2.5f, {-1, 1, false}, "0,80 20x20"},
                 {{1.2f, 5, 31.8f, 33}, 2.5f, {1, 0, true}, "1.2,5 35x32.5"},
                 {{91, 5, 8, 3}, 2.5f, {1, -1, true}, "91,5 9x3"}};
    state.picked = 0;
    for (const auto& [from, snap, nudge, to] : cases) {
        rects = {from};
        options.snap = snap;
        EXPECT_TRUE(step({}, nudge));
        EXPECT_EQ(shown(rects[0]), to);
    }
    rects.clear();
    EXPECT_FALSE(step({}, {1, 0, false}));
    EXPECT_EQ(state.picked, -1);
}

TEST(NewTeleBox, SuitsItsView) {
    // Centred, then put on the grid: a width of 42.5 leaves 28.75 at each side, which goes to 30.
    EXPECT_EQ(shown(newTeleBox(TeleKind::Mirror, TeleView::Monitor).rect()), "30,35 42.5x29");
    EXPECT_EQ(shown(newTeleBox(TeleKind::Splits, TeleView::PhoneUpright).rect()), "2.5,47.5 94x5");
    EXPECT_EQ(shown(newTeleBox(TeleKind::Tower, TeleView::PhoneSideways).rect()), "27.5,37.5 44.8x26.4");
    EXPECT_EQ(newTeleBox(TeleKind::Tower, TeleView::PhoneUpright).name, TeleTowerName::Short);
}

}  // namespace
}  // namespace zrvtest
