// The Compare card's charts: speed along the lap, and the time gained or lost.
#include <optional>

#include "pages/racelab/race_lab_sections.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace ui;

// Joins points given as shares of a plot's width and height, from its bottom left. It keeps them inside the plot and
// passes over those too close to the last to be seen, so that a very long lap costs no more than a short one.
class Curve {
public:
    Curve(const Ui& ui, Rectangle plot) : ui_{ui}, plot_{plot} {}

    void lineTo(float across, float up, Color colour) {
        // The distance is measured as across plus down, in the units of the plot, not of the
        // shares.
        constexpr float kShortestStep = 0.5f;
        // Shares grow upwards while y grows downwards, so height is taken off the bottom: in a
        // plot from y 100 to 300, a share of 0.25 lands at 250.
        const Vector2 point{plot_.x + std::clamp(across, 0.0f, 1.0f) * plot_.width,
                            bottomOf(plot_) - std::clamp(up, 0.0f, 1.0f) * plot_.height};
        // A skipped point leaves last_ as it was, so small steps add up: at 0.2 each, the first
        // two are passed over and the third, 0.6 away, is drawn. Moving last_ here would lose a
        // slow curve altogether.
        if (begun_ && std::abs(point.x - last_.x) + std::abs(point.y - last_.y) < kShortestStep) return;
        if (begun_) ui_.line(last_.x, last_.y, point.x, point.y, 1.6f, colour);
        last_ = point;
        begun_ = true;
    }

private:
    const Ui& ui_;
    Rectangle plot_;
    Vector2 last_{};
    bool begun_ = false;
};

void drawAxisLabel(Ui& ui, std::string_view text, float right, float y) {
    ui.text(text, right, y, 11, colour::kTextDim, FontStyle::Regular, Align::Right);
}

void drawSpeedGrid(Ui& ui, int topSpeedKmh, Rectangle plot) {
    ui.fillRounded(inset(plot, -4), 6, colour::kControl);
    for (int speed = 0; speed <= topSpeedKmh; speed += kSpeedGridKmh) {
        const float y = bottomOf(plot) - static_cast<float>(speed) * plot.height / static_cast<float>(topSpeedKmh);
        ui.line(plot.x, y, rightOf(plot), y, 1, fade(colour::kBorder, 0.8f));
        drawAxisLabel(ui, format("%d", speed), plot.x - 8, y - 7);
    }
    drawAxisLabel(ui, "km/h", plot.x - 8, plot.y + 6);
}

void drawSpeedCurve(Ui& ui, const LapComparison& comparison, const LapTrace& trace, Color colour, Rectangle plot) {
    Curve curve{ui, plot};
    // Both laps are divided by the same distance and top speed, so equal places on the course
    // stand above each other and a shorter trace ends before the right edge.
    for (std::size_t i = 0; i < trace.size(); ++i) {
        curve.lineTo(trace.distanceM[i] / comparison.longestDistanceM,
                     trace.speedKmh[i] / static_cast<float>(comparison.topSpeedKmh), colour);
    }
}

void drawGapChart(Ui& ui, const LapComparison& comparison, Rectangle plot) {
    ui.fillRounded(inset(plot, -4), 6, colour::kControl);
    ui.text("Time against the other lap (up: you lose time)", plot.x, plot.y - 24, 12, colour::kTextDim);
    drawAxisLabel(ui, format("%.0f m", comparison.longestDistanceM), rightOf(plot), bottomOf(plot) + 8);
    if (!comparison.hasBothTraces()) return;

    ui.line(plot.x, centreOf(plot).y, rightOf(plot), centreOf(plot).y, 1, colour::kBorder);
    drawAxisLabel(ui, format("+%.2f s", comparison.gapScaleS), plot.x - 8, plot.y - 6);
    drawAxisLabel(ui, format("-%.2f s", comparison.gapScaleS), plot.x - 8, bottomOf(plot) - 8);
    Curve curve{ui, plot};
    float metres = 0;
    // The gaps carry no distance of their own: each stands kGapStepM after the one before,
    // starting at 0.
    for (const float gap : comparison.gapsS) {
        // No gap lies on the middle line, and gapScaleS either way reaches an edge: with a scale
        // of 2 s, a gap of 0.5 s gives (1 + 0.25) / 2 = 0.625 of the height.
        curve.lineTo(metres / comparison.longestDistanceM, (1 + gap / comparison.gapScaleS) / 2,
                     gap > 0 ? colour::kError : colour::kOk);
        metres += kGapStepM;
    }
}

}  // namespace

void drawLapCharts(Ui& ui, const LapComparison& comparison, Rectangle card) {
    const Rectangle speeds = within(card, {56, 100, card.width - 76, std::max((card.height - 100) * 0.58f, 120.0f)});
    drawSpeedGrid(ui, comparison.topSpeedKmh, speeds);
    // The curves divide by this distance, so without one the grid stands alone.
    if (comparison.longestDistanceM == 0) return;
    // The other lap goes first, so that the selected one lies on top where they cross.
    drawSpeedCurve(ui, comparison, comparison.otherTrace, kRaceLabOtherColour, speeds);
    drawSpeedCurve(ui, comparison, comparison.selectedTrace, kRaceLabOwnColour, speeds);

    // The room between the charts holds the gap chart's caption, which is drawn 24 above its plot.
    const float top = bottomOf(speeds) + 34;
    // In a card 500 high the speeds end at 332, so this chart starts at 366 and gets 94, with 40
    // left below for its distance label.
    drawGapChart(ui, comparison, {speeds.x, top, speeds.width, std::max(bottomOf(card) - top - 40, 70.0f)});
}

}  // namespace zrvstock
