// The rig from above, and the angles that follow from it.
#include <algorithm>

#include "display/rig.h"
#include "pages/display/display_sections.h"

namespace zrvstock {

using namespace ui;

namespace {

constexpr float kScreensTop = 70;  // below the card's top
constexpr float kTextsGap = 40;    // below the drawing
constexpr float kDetailTop = 30;   // below the headline
constexpr float kDetailSize = 13.5f;

// `origin` is the middle of the middle screen. Returns the drawing's lowest y.
float drawRig(Ui& ui, const RigPlan& plan, Vector2 origin, double scale) {
    // Maps the plan's own units to the card: x runs to both sides of the middle screen's centre,
    // and y grows from that screen towards the viewer, which is downwards here.
    const auto at = [&](double x, double y) {
        return Vector2{origin.x + static_cast<float>(x * scale), origin.y + static_cast<float>(y * scale)};
    };
    const auto line = [&](Vector2 from, Vector2 to, float thickness, Color tone) {
        ui.line(from.x, from.y, to.x, to.y, thickness, tone);
    };
    const Vector2 eye = at(0, plan.eyeY);
    // The thin sight lines come first, so the thick screens drawn afterwards cover their ends. The
    // sides 1 and -1 mirror one set of numbers to the right and the left.
    for (const int side : {1, -1}) line(eye, at(side * plan.sideEndX, plan.sideEndY), 1, fade(colour::kAccent, 0.4f));
    line(at(-plan.pictureWidth / 2, 0), at(plan.pictureWidth / 2, 0), 5, colour::kAccent);
    for (const int side : {1, -1}) {
        line(at(side * plan.sideStartX, 0), at(side * plan.sideEndX, plan.sideEndY), 5,
             mix(colour::kAccent, colour::kTextSecondary, 0.3f));
    }
    ui.circle(eye.x, eye.y, 6, colour::kText);
    ui.text("you", eye.x, eye.y + 10, 12, colour::kTextSecondary, FontStyle::Regular, Align::Centre);
    // Side screens can reach further down than the eye, so the lower of the two counts. The "you"
    // label below the eye is not included; the gap before the texts makes room for it.
    return std::max(eye.y, at(0, plan.sideEndY).y);
}

}  // namespace

void drawRigCard(Ui& ui, const Settings& settings, Rectangle card) {
    ui.card(card, settings.screensMode == ScreensMode::ThreeScreens ? "ZRV's view across your screens"
                                                                    : "Your rig from above");
    const RigPlan plan = rigPlan(settings);
    // The texts are measured before the rig is drawn, because the drawing gets only the height
    // they leave over.
    const RigTexts texts = rigTexts(settings);
    // Counted from the headline's top: a detail text 40 high puts the advice at 30 + 40 + 6 = 76.
    // The same offset is used for measuring and for drawing.
    const float adviceTop = kDetailTop + ui.wrappedHeight(texts.detail, innerWidth(card), kDetailSize) + 6;
    const float textsHeight = kTextsGap + adviceTop + cardNoteHeight(ui, card, texts.advice) + kCardInset;
    // A card 700 wide and 400 high allows min(425, 640) = 425. The floor of 40 keeps the width
    // positive on a very small card.
    const float width = std::max(std::min((card.height - 150) * 1.7f, card.width - 60), 40.0f);
    const double scale = plan.scaleToFit(width, card.height - kScreensTop - textsHeight);

    // The texts hang from the lowest point really drawn, not from the card's bottom, so a flat rig
    // leaves no hole above them.
    const float y = drawRig(ui, plan, {centreOf(card).x, card.y + kScreensTop}, scale) + kTextsGap;
    ui.text(texts.headline, innerLeft(card), y, 18, colour::kText, FontStyle::Bold);
    ui.textWrapped(texts.detail, innerLeft(card), y + kDetailTop, innerWidth(card), kDetailSize,
                   colour::kTextSecondary);
    drawCardNote(ui, card, y + adviceTop, texts.advice);
}

}  // namespace zrvstock
