// The Layouts tab: one view's boxes on a canvas of its shape.
#include <algorithm>

#include "pages/telemetry/telemetry_tabs.h"
#include "ui/keyboard.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws one view's layout and lets the user change it in place. drawTelemetryEditor sets out a
// work column beside a panel of fixed width, fits a canvas of the view's shape, applies pointer
// and arrow input to the boxes and then draws them. Because editBoxes runs before drawBoxes, a
// moved box shows at its new place in the same frame. The boxes, the picked index and the view
// live in the frame's TeleState; these functions keep nothing between frames.
constexpr float kPanelWidth = 330;

// Width over height.
float shapeOf(TeleView view, const DisplayMonitor* monitor) {
    if (view == TeleView::PhoneUpright) return 9 / 19.5f;
    if (view == TeleView::PhoneSideways) return 19.5f / 9;
    // Without a chosen monitor, or with one that has no size, the canvas is 16:9. The check also
    // keeps the division below from a height of zero.
    if (!monitor || monitor->width <= 0 || monitor->height <= 0) return 16.0f / 9;
    return static_cast<float>(monitor->width) / static_cast<float>(monitor->height);
}

void drawViewSelector(const TeleFrame& frame, Rectangle rect) {
    const PlannedMonitor* monitor = frame.plan.chosenMonitor();
    const std::string label = monitor ? format("Monitor · Display %d", monitor->number) : "Monitor";
    if (frame.ui.segmented("tele-target", rect, {label, "Phone upright", "Phone sideways"}, frame.state.view)) {
        frame.ui.closePopup();
    }
}

void drawCanvas(Ui& ui, Rectangle canvas, bool black) {
    constexpr Color kDarkGrey{18, 25, 32, 255};
    constexpr Color kGrid = fade(colour::kWhite, 0.05f);
    ui.nameArea("tele-canvas", canvas);
    // The border is a rectangle one unit larger on each side; the fill after it leaves only that
    // rim showing.
    ui.fillRect(inset(canvas, -1), colour::kBorder);
    ui.fillRect(canvas, black ? colour::kBlack : kDarkGrey);
    // Draws 19 lines each way, at 5 to 95 percent. The canvas's own edges get none, as the border
    // is there.
    for (float percent = 5; percent < 100; percent += 5) {
        ui.fillRect(within(canvas, {canvas.width * percent / 100, 0, 1, canvas.height}), kGrid);
        ui.fillRect(within(canvas, {0, canvas.height * percent / 100, canvas.width, 1}), kGrid);
    }
}

void editBoxes(const TeleFrame& frame, Rectangle canvas) {
    const Ui& ui = frame.ui;
    const TelePointer pointer{ui.mouse(), ui.input.leftPressed, ui.input.leftDown, ui.inputIsFree() && !frame.busy};
    const ArrowNudge nudge = pointer.allowed && !frame.testMode ? readArrowNudge(ui) : ArrowNudge{};

    TeleBoxes& boxes = frame.state.shownBoxes();
    // The edit works on copies. The boxes are written, and the layouts marked as changed, only
    // when it reports a change. Rectangle i belongs to box i, so the order must stay the same
    // until the copy back.
    std::vector<Rectangle> rects(boxes.size());
    std::ranges::transform(boxes, rects.begin(), &TeleBox::rect);
    if (!frame.state.shownEdit().edit(rects, canvas, pointer, nudge, {.snap = frame.state.snap ? kTeleGridStep : 0})) {
        return;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i].place(rects[i]);
    frame.markLayoutsChanged();
}

void drawHandle(Ui& ui, Rectangle handle) {
    ui.fillRect(handle, colour::kAccent);
    ui.line(handle.x + 4, handle.y + 10, handle.x + 10, handle.y + 4, 1.5f, colour::kWhite);
}

void drawBoxes(Ui& ui, const TeleBoxes& boxes, int picked, Rectangle canvas) {
    for (int index = 0; const TeleBox& box : boxes) {
        // The index is compared before it is counted up. A picked value outside the list marks no
        // box.
        const bool isPicked = index++ == picked;
        const Rectangle rect = onCanvas(box.rect(), canvas);
        const TeleKindInfo& kind = teleKindInfo(box.kind);
        ui.nameArea(std::string(kTeleBoxIdPrefix).append(kind.key), rect).describe(kind.label, isPicked);
        drawTelemetrySample(ui, box, rect, isPicked);
        if (isPicked) drawHandle(ui, cornerHandle(rect));
    }
}

// Below the canvas and its hint where there is room, as beside a monitor's; else beside it, as beside an upright
// phone's. So it never moves the canvas, its boxes or the panel's check boxes while it shows.
void drawNoticeBeside(const TeleFrame& frame, Rectangle work, Rectangle canvas, float hintBottom) {
    constexpr float kGap = 14;
    constexpr float kNarrowest = 150;
    Ui& ui = frame.ui;
    const std::string_view text = frame.fileNotice;
    // On a canvas that fills its room this leaves only 18 units less the hint's line height, which
    // can be below zero; the notice then counts as not fitting.
    const Rectangle below{work.x, hintBottom + kGap, work.width, bottomOf(work) - hintBottom - kGap};
    const float belowHeight = fileNoticeHeight(ui, text, below.width);
    const Rectangle beside{rightOf(canvas) + kGap + 6, canvas.y, rightOf(work) - rightOf(canvas) - kGap - 6,
                           canvas.height};
    // If the space beside the canvas is too narrow or too low as well, the notice still goes
    // below, even where it overruns.
    if (belowHeight > below.height && beside.width >= kNarrowest) {
        const float besideHeight = fileNoticeHeight(ui, text, beside.width);
        if (besideHeight <= beside.height)
            return drawFileNotice(ui, text, {beside.x, beside.y, beside.width, besideHeight});
    }
    drawFileNotice(ui, text, {below.x, below.y, below.width, belowHeight});
}

}  // namespace

void drawTelemetryEditor(const TeleFrame& frame, Rectangle area) {
    Ui& ui = frame.ui;
    TeleState& state = frame.state;
    // An area 1200 wide gives 850 to the work column, 20 to the gap and 330 to the panel.
    const auto [work, panel] = splitColumns(area, area.width - kPanelWidth - 20, 20);
    drawViewSelector(frame, {work.x, work.y, std::min(work.width, 560.0f), 32});

    // Keeps 44 units above for the view selector and its gap, and 44 below for the hint.
    const Rectangle room{work.x, work.y + 44, work.width, work.height - 88};
    Rectangle canvas = fittedIn(room, shapeOf(state.view, frame.plan.chosenMonitor()));
    // Sets the canvas against the top of the room wherever the fit put it, so the hint follows
    // close under it.
    canvas.y = room.y;
    drawCanvas(ui, canvas, state.layouts.bgBlack);
    editBoxes(frame, canvas);
    drawBoxes(ui, state.shownBoxes(), state.shownEdit().picked, canvas);
    constexpr float kHintSize = 12.5f;
    const float hintTop = bottomOf(canvas) + 12;
    ui.textFitted(
        "Drag a box to move it, its corner to resize it. Arrows move the picked box, Shift + arrows resize it.", work.x,
        hintTop, work.width, kHintSize, colour::kTextDim);
    if (!frame.fileNotice.empty()) drawNoticeBeside(frame, work, canvas, hintTop + lineHeight(kHintSize));

    drawTelemetryBoxPanel(frame, panel);
}

}  // namespace zrvstock
