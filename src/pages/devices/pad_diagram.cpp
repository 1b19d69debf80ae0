// A DualShock 2 whose buttons light up and whose sticks move.
#include <algorithm>
#include <array>

#include "pages/devices/devices_sections.h"

namespace zrvstock {

using namespace ui;

namespace {

// Every position in this file is in a box of this size.
constexpr float kBoxWidth = 520;
// Together with the width this sets an aspect ratio of about 2.43, which the constructor passes to
// `fittedIn`. Change either number and the drawing keeps its shape only if the coordinates below
// change with it.
constexpr float kBoxHeight = 214;

constexpr Color kIdle{60, 70, 88, 255};
constexpr Color kRim{70, 80, 98, 255};
constexpr Color kShell{46, 54, 70, 255};
constexpr Color kRecess{33, 39, 51, 255};

// A button drawn as a rectangle, in box units. For a front key an empty label means that no text
// is drawn; the D-pad keys rely on this.
struct Key {
    Ps2Button button;
    Rectangle rect;
    std::string_view label = {};
};

// The order matters because the keys overlap: L2 covers y 4 to 26 and L1 starts at 24, so L1,
// drawn later, hides the lower edge of L2. The body starts at y 40 and in turn hides the last 4
// units of L1.
constexpr std::array kShoulders{Key{Ps2Button::L2, {92, 4, 78, 22}, "L2"}, Key{Ps2Button::L1, {92, 24, 78, 20}, "L1"},
                                Key{Ps2Button::R2, {350, 4, 78, 22}, "R2"},
                                Key{Ps2Button::R1, {350, 24, 78, 20}, "R1"}};
// The four D-pad arms leave a 20 by 20 hole at {120, 84}, which `drawBody` fills. Moving an arm
// means moving that square too.
constexpr std::array kFrontKeys{
    Key{Ps2Button::Up, {120, 58, 20, 26}},
    Key{Ps2Button::Right, {140, 84, 26, 20}},
    Key{Ps2Button::Down, {120, 104, 20, 26}},
    Key{Ps2Button::Left, {94, 84, 26, 20}},
    Key{Ps2Button::Select, {222, 78, 22, 9}, "SELECT"},
    Key{Ps2Button::Start, {276, 78, 26, 9}, "START"},
};

struct FaceButton {
    Ps2Button button;
    Vector2 centre;
    Color tint;
};

constexpr float kFaceRadius = 13;
// The centres lie 28 units from {390, 92} in the four directions. With a radius of 13 that leaves
// room for the pressure rings, which reach out to 18.
constexpr std::array kFaceButtons{FaceButton{Ps2Button::Triangle, {390, 64}, {90, 211, 182, 255}},
                                  FaceButton{Ps2Button::Circle, {418, 92}, {255, 107, 107, 255}},
                                  FaceButton{Ps2Button::Cross, {390, 120}, {122, 167, 255, 255}},
                                  FaceButton{Ps2Button::Square, {362, 92}, {228, 139, 216, 255}}};

// Draws one frame of the pad. The drawing methods take box units and convert them through `at`, so
// that one scale governs positions, sizes and radii. The object keeps references to its `Ui` and
// `LivePad` and must not outlive them; `drawPadDiagram` makes a temporary one for each call.
class Diagram {
public:
    Diagram(Ui& ui, Rectangle rect, const LivePad& pad)
        : ui_(ui), pad_(pad), box_(fittedIn(rect, kBoxWidth / kBoxHeight)), scale_(box_.width / kBoxWidth) {}

    // Later shapes cover earlier ones: the shoulders go first so that the body overlaps them, and
    // the keys, face buttons and sticks go last so that they lie on the shell.
    void draw() {
        for (const Key& key : kShoulders) drawShoulder(key);
        drawBody();
        for (const Key& key : kFrontKeys) drawFrontKey(key);
        for (const FaceButton& face : kFaceButtons) drawFaceButton(face);
        drawStick({198, 152}, StickAxis::LeftX, StickAxis::LeftY, Ps2Button::L3);
        drawStick({322, 152}, StickAxis::RightX, StickAxis::RightY, Ps2Button::R3);
    }

private:
    // With `box_` 260 wide the scale is 0.5, so a point at x 390 lands 195 to the right of the
    // box's left edge.
    Vector2 at(Vector2 point) const { return {box_.x + point.x * scale_, box_.y + point.y * scale_}; }
    Rectangle at(Rectangle r) const {
        return within(box_, {r.x * scale_, r.y * scale_, r.width * scale_, r.height * scale_});
    }

    void fill(Rectangle rect, float radius, Color tint) const { ui_.fillRounded(at(rect), radius * scale_, tint); }
    void disc(Vector2 centre, float radius, Color tint) const {
        ui_.circle(at(centre).x, at(centre).y, radius * scale_, tint);
    }
    void ring(Vector2 centre, float inner, float outer, Color tint) const {
        ui_.ring(at(centre).x, at(centre).y, inner * scale_, outer * scale_, tint);
    }
    // Looks at the held state alone; a light press that counts only as pressure does not change
    // this colour.
    Color keyColour(Ps2Button button) const { return pad_.buttons[button] ? colour::kAccent : kIdle; }

    void drawShoulder(const Key& key) {
        const bool held = pad_.buttons[key.button];
        // A held button gets the full accent colour whatever its pressure, so a pad without
        // pressure readings still lights up. Otherwise the pressure sets the blend: 0.25 gives a
        // quarter of the way from idle to accent.
        fill(key.rect, 6, mix(kIdle, colour::kAccent, held ? 1 : pad_.pressureOf(key.button)));
        // The text stops shrinking at a scale of 0.8, which is a size of 9.2, to stay readable in
        // a small box.
        const float size = 11.5f * std::max(scale_, 0.8f);
        ui_.text(key.label, centreOf(at(key.rect)).x, centredTextTop(at(key.rect), size), size,
                 held ? colour::kWhite : colour::kTextSecondary, FontStyle::Semibold, Align::Centre);
    }

    void drawBody() const {
        // The whole outline is drawn in the rim colour first, then again 2 units smaller in the
        // shell colour, which leaves a 2-unit rim. Finishing one shape before the next would leave
        // rim lines across the places where the grips and the middle join.
        for (const auto& [margin, tint] : {std::pair{0.0f, kRim}, std::pair{2.0f, kShell}}) {
            disc({130, 150}, 60 - margin, tint);
            disc({390, 150}, 60 - margin, tint);
            fill(inset({58, 40, 404, 114}, margin), 44 - margin, tint);
        }
        fill({196, 64, 128, 60}, 14, kRecess);
        fill({120, 84, 20, 20}, 2, kIdle);        // the middle of the D-pad
        disc({260, 112}, 5, {120, 40, 40, 255});  // the analog light
    }

    void drawFrontKey(const Key& key) {
        fill(key.rect, 4, keyColour(key.button));
        if (key.label.empty()) return;
        // The label goes at y 92, just under the key, whose lower edge is at 78 + 9 = 87.
        const Vector2 top = at(Vector2{centreOf(key.rect).x, 92});
        ui_.text(key.label, top.x, top.y, 8.5f * std::max(scale_, 0.9f), colour::kTextDim, FontStyle::Semibold,
                 Align::Centre);
    }

    // The disc shows whether the button is held and the ring around it how hard, so the two can
    // differ.
    void drawFaceButton(const FaceButton& face) const {
        const bool held = pad_.buttons[face.button];
        disc(face.centre, kFaceRadius, held ? fade(face.tint, 0.9f) : kIdle);
        // Pressure of 0.01 or less draws no ring, which avoids a speck at the top from a tiny
        // reading.
        if (const float pressure = pad_.pressureOf(face.button); pressure > 0.01f) {
            const Vector2 centre = at(face.centre);
            // `DrawRing` is called directly in raylib and not through `ui_`, so the interface
            // scale has to be applied here by hand to the centre and to both radii.
            const float pixels = scale_ * ui_.scale;
            // raylib counts the angle in degrees from the right, and -90 is the top. A pressure of
            // 0.25 runs from -90 to 0, a quarter turn clockwise, and 1 closes the circle.
            DrawRing({centre.x * ui_.scale, centre.y * ui_.scale}, 15.5f * pixels, 18 * pixels, -90,
                     pressure * 360 - 90, 40, face.tint);
        }
        drawSymbol(face, held ? colour::kWhite : face.tint);
    }

    // The strokes are given in multiples of `reach`, about 6.2 box units from the centre, with
    // negative y pointing up. The symbol therefore grows with the button's radius.
    void drawSymbol(const FaceButton& face, Color tint) const {
        const Vector2 centre = at(face.centre);
        const float reach = 0.48f * kFaceRadius * scale_;
        const float thickness = 1.8f * scale_;
        const auto stroke = [&](Vector2 from, Vector2 to) {
            ui_.line(centre.x + from.x * reach, centre.y + from.y * reach, centre.x + to.x * reach,
                     centre.y + to.y * reach, thickness, tint);
        };
        switch (face.button) {
            case Ps2Button::Triangle:
                stroke({0, -1}, {-0.95f, 0.6f});
                stroke({-0.95f, 0.6f}, {0.95f, 0.6f});
                return stroke({0.95f, 0.6f}, {0, -1});
            case Ps2Button::Cross: stroke({-0.8f, -0.8f}, {0.8f, 0.8f}); return stroke({-0.8f, 0.8f}, {0.8f, -0.8f});
            case Ps2Button::Circle: return ui_.ring(centre.x, centre.y, 0.85f * reach, 0.85f * reach + thickness, tint);
            // Of the buttons in `kFaceButtons` only Square gets here. The empty rectangle at the
            // centre serves as the anchor around which the square's outline is placed.
            default:
                return ui_.strokeRounded(centredIn({centre.x, centre.y, 0, 0}, 1.5f * reach, 1.5f * reach), scale_,
                                         thickness, tint);
        }
    }

    void drawStick(Vector2 well, StickAxis across, StickAxis down, Ps2Button press) const {
        // The knob's radius of 19 plus this throw makes 30, the radius of the well: a reading of 1
        // on one axis brings the knob just to the edge.
        constexpr float kThrow = 11;
        disc(well, 30, kRecess);
        ring(well, 29, 31, kRim);
        // Screen y grows downwards, so a positive `down` reading lowers the knob without a change
        // of sign.
        const Vector2 knob{well.x + kThrow * pad_.sticks[across], well.y + kThrow * pad_.sticks[down]};
        disc(knob, 19, keyColour(press));
        ring(knob, 15, 16.5f, pad_.buttons[press] ? colour::kWhite : Color{80, 92, 112, 255});
    }

    Ui& ui_;
    const LivePad& pad_;
    // Must stay declared before `scale_`: members are initialised in the order of declaration, and
    // `scale_` is computed from this width.
    Rectangle box_;
    float scale_;
};

}  // namespace

void drawPadDiagram(Ui& ui, Rectangle rect, const LivePad& pad) { Diagram{ui, rect, pad}.draw(); }

}  // namespace zrvstock
