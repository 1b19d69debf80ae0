/*
 * Checks how a drop-down opens, scrolls, picks and closes, and that its clicks do not leak to the
 * widgets around it. The fixture shows one page whose box, options and chosen value are members,
 * so a test changes them and the next frame follows. One hit area is drawn before the list and one
 * after it, because a press could escape to either side. Row positions follow from 14 visible rows
 * of 27 units with a margin of 4 above and below.
 */
#include <gmock/gmock.h>

#include "support/ui/ui_canvas.h"

namespace zrvtest {
namespace {

using namespace ui;
using testing::FieldsAre;

// A drop-down of 30 entries between two hit areas that cover the window and count what reaches them.
struct Dropdown : testing::Test {
    Dropdown() {
        for (int i = 0; i < 30; ++i) options.add("Entry " + std::to_string(i));
        canvas.show([this] {
            pressesBefore += ui.hitArea("before", ui.window());
            changes += ui.dropdown("list", box, options, selected);
            pressesAfter += ui.hitArea("after", ui.window());
        });
    }

    // The canvas has to be declared before the reference into it.
    UiCanvas canvas;
    Ui& ui = canvas.ui;
    Labels options;
    Rectangle box{100, 100, 200, 32};
    int selected = 15;
    int changes = 0;
    int pressesBefore = 0;
    int pressesAfter = 0;
};

TEST_F(Dropdown, OpensAroundItsValueAndAPickReachesNothingElse) {
    canvas.click("list");
    // The chosen row is put in the middle of the view: 15 - 7 = 8.
    EXPECT_EQ(ui.popupFirstRow, 8);
    EXPECT_EQ(pressesAfter, 0);
    // Nothing was open yet when the area before the list saw the opening press, so its count
    // starts again here.
    pressesBefore = 0;

    canvas.click("list", 20);
    EXPECT_EQ(selected, 20);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ui.openPopupId, "");
    EXPECT_EQ(pressesBefore + pressesAfter, 0);
}

TEST_F(Dropdown, ClosesWithoutAChangeOnItsBoxItsOwnRowOrOutside) {
    // The second point is on the chosen row: the list starts at 134, so row 15, the eighth in
    // view, covers 327 to 354.
    for (const Vector2 at : {centreOf(box), Vector2{200, 340}, Vector2{900, 700}}) {
        canvas.click("list");
        pressesBefore = 0;
        canvas.click(at);
        EXPECT_EQ(ui.openPopupId, "");
        EXPECT_EQ(changes + pressesBefore + pressesAfter, 0);
    }
}

TEST_F(Dropdown, TheWheelMovesThreeRowsANotchWithinTheList) {
    canvas.click("list");
    // Part of a notch counts as a whole one: 8 - 3 = 5. The far turns stop at 0 and at 30 - 14 =
    // 16.
    for (const auto& [notches, firstRow] : {std::pair{0.2f, 5}, {-1.0f, 8}, {9.0f, 0}, {-9.0f, 16}}) {
        canvas.wheel({200, 300}, notches);
        EXPECT_EQ(ui.popupFirstRow, firstRow);
    }
}

TEST_F(Dropdown, ALongListHasABarThatReachesItsEndWithoutPicking) {
    constexpr int kCount = 20'000;
    for (int i = 30; i < kCount; ++i) options.add("Entry " + std::to_string(i));
    canvas.click("list");
    const auto rowsDrawn = [&] {
        // The box has the same id as its rows, so it is taken off the count.
        return std::ranges::count_if(ui.record.widgets, [](const DrawnWidget& row) { return row.id == "list"; }) - 1;
    };
    EXPECT_EQ(rowsDrawn(), 14);

    const Rectangle thumb = canvas.widget("list#bar").rect;
    const Rectangle list = ui.popupRect().rect;
    // The drag goes on below the list, where it must neither run past the last row nor close the
    // list on release.
    canvas.press(centreOf(thumb)).dragTo({centreOf(thumb).x, bottomOf(list) + 200});
    EXPECT_EQ(ui.popupFirstRow, kCount - 14);
    canvas.release();
    EXPECT_EQ(ui.openPopupId, "list");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(rowsDrawn(), 14);
    EXPECT_EQ(canvas.widget("list#bar").rect.y + thumb.height, bottomOf(list) - 4);

    canvas.click("list", kCount - 1);
    EXPECT_EQ(selected, kCount - 1);
}

TEST_F(Dropdown, AValueThatMovesWhileTheListIsOpenStaysInView) {
    canvas.click("list");
    // Row 29 moves the view from 8 to 16 and row 0 moves it to 0. Row 13 is then the last one in
    // view.
    for (const int moved : {29, 0, 13}) {
        selected = moved;
        canvas.frame();
        EXPECT_TRUE(canvas.widget("list", moved).selected) << moved;
    }
    EXPECT_EQ(ui.popupFirstRow, 0) << "a value that is in view moves nothing";
}

TEST_F(Dropdown, TheListLiesBelowElseAboveElseAtTheBottomEdge) {
    // A list of 386 fits below the first box, at 100 + 32 + 2. Below the second it would pass 800,
    // so it ends 2 above the box. The third has room on neither side, and the list ends 4 above
    // the window's edge.
    for (const auto& [boxTop, listTop] : {std::pair{100.0f, 134.0f}, {700.0f, 312.0f}, {385.0f, 410.0f}}) {
        box.y = boxTop;
        // In the last case the list opens under the mouse, which must not pick.
        canvas.click({200, boxTop + 31});
        EXPECT_THAT(ui.popupRect(), FieldsAre(FieldsAre(100, listTop, 200, 386), 14, 27));
        EXPECT_EQ(ui.openPopupId, "list");
        EXPECT_EQ(changes, 0);
        ui.closePopup();
    }
}

TEST_F(Dropdown, AnOpenListFollowsOptionsThatShrink) {
    canvas.click("list");
    options = {"Only"};
    canvas.frame();
    // The value 15 has no entry any more, so the box shows a dash and the value itself waits for a
    // pick.
    EXPECT_EQ(canvas.widget("list").label, "-");
    canvas.click("list", 0);
    EXPECT_EQ(selected, 0);
}

TEST_F(Dropdown, DoesNotOpenWhereItIsScrolledOutOfView) {
    canvas.show([&] {
        ui.beginScroll("area", {0, 0, 400, 110});
        ui.dropdown("list", box, options, selected);
        ui.endScroll("area", 500);
    });
    // The box reaches down to 132 but the area ends at 110, so only the second click falls on a
    // part that shows.
    canvas.click({200, 120});
    EXPECT_EQ(ui.openPopupId, "");
    canvas.click({200, 105});
    EXPECT_EQ(ui.openPopupId, "list");
}

}  // namespace
}  // namespace zrvtest
