/*
 * Checks how scroll areas answer the wheel, a dragged bar, offsets set by code and a selection
 * that must stay visible. A page gets its offset from beginScroll, subtracts it from the positions
 * of its content and reports the content's height to endScroll. As that height arrives last, a
 * change of it takes effect in a later frame, and some tests draw extra frames for this. The view
 * is 400 high throughout, so content of 1000 can scroll by 600.
 */
#include <gmock/gmock.h>

#include <array>

#include "support/ui/ui_canvas.h"

namespace zrvtest {
namespace {

using namespace ui;

struct Scroll : testing::Test {
    void show(float contentHeight) {
        canvas.show([this, contentHeight] {
            offset = ui.beginScroll("area", {0, 100, 300, 400});
            // The button's place in the content is fixed; the offset moves it up into the view,
            // which ends at 500.
            presses += ui.button("last", {10, 580 - offset, 100, 40}, "Last");
            ui.endScroll("area", contentHeight);
        });
    }

    UiCanvas canvas;
    Ui& ui = canvas.ui;
    float offset = 0;
    int presses = 0;
};

TEST_F(Scroll, TheWheelMovesWithinTheContent) {
    show(400);
    canvas.wheel({50, 200}, -1);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(ui.record.find("area#bar"), nullptr);

    show(1000);
    // A notch moves 56 units, and the offset stops at 0 and 600.
    for (const auto& [notches, expected] : {std::pair{-2.0f, 112}, {1.0f, 56}, {-50.0f, 600}, {50.0f, 0}}) {
        canvas.wheel({50, 200}, notches);
        EXPECT_EQ(offset, expected);
    }
    // The pointer is to the right of the area, so the wheel does not reach it.
    canvas.wheel({350, 200}, -1);
    EXPECT_EQ(offset, 0);
}

// The wheel is aimed at the column, not at whichever slider the scrolling brings under the pointer.
TEST_F(Scroll, AnAreaThatCanScrollKeepsTheWheelFromTheSlidersInIt) {
    int first = 50;
    int last = 50;
    int outside = 50;
    float content = 1000;
    canvas.show([&] {
        offset = ui.beginScroll("area", {0, 100, 300, 400});
        ui.slider("first", {20, 140 - offset, 200, 20}, first, {0, 100, 5});
        ui.slider("last", {20, 940 - offset, 200, 20}, last, {0, 100, 5});
        ui.endScroll("area", content);
        ui.slider("outside", {400, 300, 200, 20}, outside, {0, 100, 5});
    });
    // The first turn cannot scroll up any further, yet it must not fall through to the slider
    // under the pointer.
    canvas.frame().wheel({120, 150}, 1).wheel({120, 150}, -1);
    EXPECT_EQ(offset, 56);
    ui.setScroll("area", kScrollToEnd);
    // The same holds at the lower end, where the last slider lies at 340 to 360, under the
    // pointer.
    for (int notch = 0; notch < 4; ++notch) canvas.wheel({120, 350}, -1);
    EXPECT_EQ(offset, 600);
    EXPECT_EQ(canvas.widget("last").rect.y, 340);
    canvas.wheel({120, 350}, 1);
    EXPECT_EQ(offset, 544);
    EXPECT_THAT((std::array{first, last}), testing::Each(50));

    // Outside any area, and in one whose content fits, a slider still steps with the wheel.
    canvas.wheel({500, 310}, -1);
    EXPECT_EQ(outside, 45);
    content = 400;
    // The first frame reports the new height and the second draws with it, which takes the offset
    // back to 0. Only then does the wheel belong to the slider.
    canvas.frame().frame().wheel({120, 150}, 1);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(first, 55);
}

TEST_F(Scroll, AnOffsetSetBeforeTheFirstFrameIsKeptAndThenLimited) {
    EXPECT_EQ(ui.scrollOffset("area"), 0);
    // Asking for the offset of an unknown area must not create a state for it.
    EXPECT_TRUE(ui.scrollStates.empty());
    ui.setScroll("area", kScrollToEnd);
    show(1000);
    canvas.frame();
    // The content's height was unknown when the offset was set, so the limit of 600 could be
    // applied only after a frame.
    EXPECT_EQ(offset, 600);
    ui.setScroll("area", -5);
    EXPECT_EQ(ui.scrollOffset("area"), 0);
}

TEST_F(Scroll, AButtonAnswersOnlyOnItsVisiblePart) {
    ui.setScroll("area", 100);
    show(1000);
    EXPECT_EQ(canvas.widget("last").scrollArea, "area");
    // At an offset of 100 the button covers 480 to 520, and its part below 500 is cut off.
    canvas.click({50, 510});
    EXPECT_EQ(presses, 0);
    canvas.click({50, 490});
    EXPECT_EQ(presses, 1);
}

TEST_F(Scroll, TheThumbIsDraggedFromWhereItWasGrabbedOrJumpsToThePress) {
    ui.setScroll("area", 300);
    show(1000);
    const Rectangle thumb = canvas.widget("area#bar").rect;
    // The track runs from 104 to 496, so the thumb is 392 * 400 / 1000 = 156.8 high and has 235.2
    // to travel. Half of the scroll range is half of that, 117.6.
    EXPECT_FLOAT_EQ(thumb.y, 104 + 117.6f);
    EXPECT_FLOAT_EQ(thumb.height, 156.8f);

    // Moving up 58.8, a quarter of the travel, takes 150 off the offset. The drag holds although
    // the pointer leaves the bar sideways.
    canvas.press({295, thumb.y + 5}).dragTo({800, thumb.y + 5 - 58.8f}).release().hover({295, 400});
    EXPECT_NEAR(offset, 150, 0.01);
    // This press is below the thumb, which therefore jumps to centre itself on it.
    canvas.click({295, 400});
    EXPECT_NEAR(centreOf(canvas.widget("area#bar").rect).y, 400, 0.01);

    show(100000);
    // By proportion it would be under 2 high, too small to grab.
    EXPECT_EQ(canvas.widget("area#bar").rect.height, 28);
}

TEST_F(Scroll, ASelectionIsBroughtIntoViewWhenItOrItsPlaceChanges) {
    // The view is 400 high; the selection is a row 40 high, in content units.
    std::string key;
    float top = 0;
    canvas.show([&] {
        // This comes before beginScroll so that the new offset already holds in the same frame.
        ui.keepInView("area", 400, key, top, top + 40);
        offset = ui.beginScroll("area", {0, 100, 300, 400});
        ui.endScroll("area", 1000);
    });
    const auto select = [&](std::string_view selected, float at) {
        key = selected;
        top = at;
        canvas.frame();
        return offset;
    };
    EXPECT_EQ(select("near the top", 120), 0) << "already in view";
    // 940 - 400 = 540 is the smallest move that shows the whole row.
    EXPECT_EQ(select("far down", 900), 540) << "its bottom at the view's bottom";
    EXPECT_EQ(select("far down", 900), 540);
    canvas.wheel({50, 200}, 3);
    EXPECT_EQ(offset, 372) << "the user's wheel is not undone while nothing changes";
    EXPECT_EQ(select("far down", 900), 372);
    EXPECT_EQ(select("far down", 200), 200) << "sorted anew: its top at the view's top";
    // 1040 - 400 = 640 passes the old limit of 600 and is still kept, since the content may have
    // grown with the new row.
    EXPECT_EQ(select("a row just added", 1000), 640) << "beyond the content of the last frame";
}

}  // namespace
}  // namespace zrvtest
