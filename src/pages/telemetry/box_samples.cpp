// A still picture of what each kind of box shows in a race, so that the user arranges something recognisable.
#include <algorithm>
#include <cmath>
#include <string>

#include "pages/telemetry/telemetry_tabs.h"

namespace zrvstock {

using namespace ui;

namespace {

// The colours of the game's live pages.
constexpr Color kGround{16, 20, 26, 255};
constexpr Color kMapGround{7, 9, 12, 255};
constexpr Color kFrame{35, 42, 51, 255};
constexpr Color kInk{238, 241, 245, 255};
constexpr Color kPurple{182, 124, 240, 255};
constexpr Color kGreen{62, 207, 142, 255};
constexpr Color kYellow{247, 214, 74, 255};
constexpr Color kAmber{242, 179, 61, 255};
constexpr Color kBlue{79, 139, 214, 255};
constexpr Color kRedLine{229, 72, 77, 255};
constexpr Color kTrack{201, 209, 219, 255};
constexpr Color kCyan{88, 196, 220, 255};
constexpr Color kTagText{141, 151, 166, 255};
constexpr float kTagHeight = 16;
constexpr float kTagSize = 11;

float shorterSide(Rectangle r) { return std::min(r.width, r.height); }

// A part of `r` given in shares of its width and height.
Rectangle shareOf(Rectangle r, Rectangle share) {
    // In a box of 100 by 200, the shares {0.56, 0.3, 0.32, 0.64} give a part 32 by 128 that starts
    // 56 across and 60 down.
    return within(r, {share.x * r.width, share.y * r.height, share.width * r.width, share.height * r.height});
}

void bigValue(Ui& ui, Rectangle r, std::string_view text, float factor, Color tone) {
    // Estimates the size at which the text fills the width, so the text must not be empty. "LAP
    // 2/3" in a box of 140 by 60 gets 140 / 7 * 1.1 = 22, which is below the 0.4 * 60 = 24 that
    // the height allows.
    const float fitting = r.width / static_cast<float>(text.size()) * 1.1f;
    const float size = std::clamp(std::min(fitting, factor * r.height), 8.0f, 90.0f);
    // In a low box the value gives way to the tag, as far as the box lets it.
    const float underTag = std::min(r.y + kTagHeight, bottomOf(r) - 1.15f * size);
    // In a box 30 high, a "3" of size 18.6 would start 3.5 down when centred. It moves to 8.6 and
    // not to 16, where its foot would leave the box.
    ui.text(text, centreOf(r).x, std::max(centreOf(r).y - 0.62f * size, underTag), size, tone, FontStyle::Bold,
            Align::Centre);
}

// The first row has the fastest time, and the third is the player's.
void drawTimingRows(Ui& ui, Rectangle r, bool withCarDots) {
    // About one row for each 16 of height. A box below 48 has two rows, so the player's row is
    // missing there.
    const int rows = std::clamp(static_cast<int>(r.height / 16), 2, 9);
    // One pitch more than there are rows keeps the top free for the tag: a height of 160 gives
    // nine rows with a pitch of 16, the first starting 19.2 down.
    const float pitch = r.height / static_cast<float>(rows + 1);
    // Keeps the bars visible where the rows are close together.
    const float bar = std::max(0.18f * pitch, 1.5f);
    for (int row = 1; row <= rows; ++row) {
        const bool player = row == 3;
        const float top = r.y + (static_cast<float>(row) + 0.2f) * pitch;
        const float barTop = top + 0.25f * pitch;
        if (withCarDots) ui.circle(r.x + 0.6f * pitch, top + 0.35f * pitch, 0.3f * pitch, player ? kAmber : kBlue);
        ui.fillRect({r.x + 1.2f * pitch, barTop, 0.35f * r.width, bar}, player ? kAmber : fade(kInk, 0.55f));
        ui.fillRect({r.x + 0.62f * r.width, barTop, 0.3f * r.width, bar}, row == 1 ? kPurple : fade(kInk, 0.35f));
    }
}

void drawTrackMap(Ui& ui, Rectangle r) {
    constexpr int kSegments = 48;
    const auto [cx, cy] = centreOf(r);
    const Vector2 reach{0.36f * r.width, 0.34f * r.height};
    // Point 48 is a full turn from point 0, so the last segment closes the outline. The bulge
    // stays below 1.26, which keeps the track within 0.46 of the width and 0.43 of the height from
    // the centre.
    const auto point = [&, centre = centreOf(r)](int index) {
        const float t = static_cast<float>(index) / kSegments * 6.2832f;
        const float bulge = 1 + 0.18f * std::sin(3 * t) + 0.08f * std::cos(2 * t);
        return Vector2{centre.x + bulge * reach.x * std::cos(t), centre.y + bulge * reach.y * std::sin(t)};
    };
    const float side = shorterSide(r);
    for (int i = 0; i < kSegments; ++i) {
        const Vector2 from = point(i);
        const Vector2 to = point(i + 1);
        ui.line(from.x, from.y, to.x, to.y, std::max(0.025f * side, 2.0f), kTrack);
    }
    // Sits by point 0, where the outline is 1.08 times `reach.x` from the centre.
    ui.circle(cx + 1.05f * reach.x, cy, std::max(0.035f * side, 3.0f), kAmber);
    ui.circle(cx - 0.6f * reach.x, cy - 0.9f * reach.y, std::max(0.03f * side, 3.0f), kBlue);
}

// The sectors stand right of the tag in a box too low to hold them below it.
void drawSplits(Ui& ui, Rectangle r, Rectangle tag) {
    const float top = 0.18f * r.height;
    // The tag ends 18 below the top of the box, so the sectors move beside it in boxes under 100
    // high: at 80 they would start at 14.4. Without a tag they start at the left edge.
    const float left = tag.width > 0 && r.y + top < bottomOf(tag) ? rightOf(tag) - r.x + 4 : 4;
    const float pitch = (r.width - left - 4) / 3;
    // Each sector is 4 narrower than its pitch, so nothing would be left to draw.
    if (pitch <= 4) return;
    Rectangle sector = within(r, {left, top, pitch - 4, 0.64f * r.height});
    for (const Color verdict : {kPurple, kGreen, kYellow}) {
        ui.fillRect(sector, fade(kInk, 0.07f));
        ui.fillRect({sector.x, sector.y, std::max(0.05f * sector.width, 2.0f), sector.height}, verdict);
        // The next sector starts a full pitch on, which leaves the gap of 4.
        sector.x += pitch;
    }
}

void drawMirror(Ui& ui, Rectangle r) {
    constexpr Color kSky{70, 96, 130, 255};
    constexpr Color kHaze{40, 44, 48, 255};
    constexpr Color kRoad{52, 55, 60, 255};
    constexpr Color kCar{90, 92, 96, 255};
    const auto [cx, cy] = centreOf(r);
    const Rectangle glass = inset(r, 3);
    ui.gradientV(glass, kSky, kHaze);
    // Covers the lower half of the gradient, so it has to be drawn after it; the edge between them
    // is the horizon on which the car stands.
    ui.fillRect({glass.x, cy, glass.width, glass.height / 2}, kRoad);
    ui.triangle({cx - 0.06f * r.width, cy}, {cx + 0.06f * r.width, cy}, {cx, cy - 0.05f * r.height}, kCar);
}

void drawDial(Ui& ui, Rectangle r) {
    constexpr int kLastTick = 16;
    constexpr int kFirstRedTick = 14;
    // A unit vector, so the factor at the drawing call is the needle's length in radii. It points
    // up and to the right, close to tick 10 and short of the red ones.
    constexpr Vector2 kNeedle{0.535459f, -0.844561f};
    const auto [cx, cy] = centreOf(r);
    const float radius = 0.42f * shorterSide(r);
    for (int tick = 0; tick <= kLastTick; ++tick) {
        // Starts at 135 degrees and sweeps 270. As y grows downwards, tick 0 is at the lower left,
        // tick 8 at the top and tick 16 at the lower right.
        const float angle = 2.356f + static_cast<float>(tick) / kLastTick * 4.712f;
        const float dx = radius * std::cos(angle);
        const float dy = radius * std::sin(angle);
        ui.line(cx + 0.8f * dx, cy + 0.8f * dy, cx + dx, cy + dy, 1.5f,
                tick >= kFirstRedTick ? kRedLine : fade(kInk, 0.7f));
    }
    ui.line(cx, cy, cx + 0.85f * radius * kNeedle.x, cy + 0.85f * radius * kNeedle.y, 2.5f, kAmber);
}

void drawRevLights(Ui& ui, Rectangle r) {
    // The lights are a tenth of the width apart and at most a twelfth across, so they never touch.
    const float radius = std::min(0.3f * r.height, r.width / 24);
    for (int light = 0; light < 10; ++light) {
        const Color tone = light < 4 ? kGreen : light < 6 ? kYellow : fade(kInk, 0.12f);
        ui.circle(r.x + (static_cast<float>(light) + 0.5f) * r.width / 10, centreOf(r).y, radius, tone);
    }
}

void drawRadar(Ui& ui, Rectangle r, bool square) {
    const auto [cx, cy] = centreOf(r);
    const float radius = 0.46f * shorterSide(r);
    // drawTelemetrySample paints no ground for the radar, so each shape brings its own: nearly
    // opaque for the square, faint for the circle.
    if (square) {
        ui.fillRounded(centredIn(r, 2 * radius, 2 * radius), 3, withAlpha(kGround, 235));
    } else {
        ui.circle(cx, cy, radius, fade(colour::kWhite, 0.05f));
    }
    for (const float share : {0.32f, 0.65f}) {
        ui.ring(cx, cy, share * radius, share * radius + 1, fade(colour::kWhite, 0.2f));
    }
    const Rectangle player = centredIn(r, 0.12f * radius, 0.28f * radius);
    ui.fillRect(player, kAmber);
    ui.fillRect({cx + 0.25f * radius, cy - 0.5f * radius, player.width, player.height}, kInk);
}

void drawPedals(Ui& ui, Rectangle r) {
    for (const float left : {0.12f, 0.56f}) {
        ui.fillRect(shareOf(r, {left, 0.06f, 0.32f, 0.88f}), fade(colour::kWhite, 0.1f));
    }
    // Shares its foot with the right-hand ground, as 0.3 + 0.64 = 0.06 + 0.88, and so reads as a
    // pedal pressed about 73%. The left one stays empty.
    ui.fillRect(shareOf(r, {0.56f, 0.3f, 0.32f, 0.64f}), kGreen);
}

void drawGMeter(Ui& ui, Rectangle r) {
    const auto [cx, cy] = centreOf(r);
    const float radius = 0.45f * shorterSide(r);
    for (const float share : {0.33f, 0.66f, 1.0f}) {
        // The ring's thickness goes inwards, so the outermost one ends exactly at the radius.
        ui.ring(cx, cy, share * radius - 1, share * radius, fade(colour::kWhite, 0.15f));
    }
    ui.circle(cx + 0.3f * radius, cy - 0.2f * radius, std::max(0.08f * radius, 2.0f), kCyan);
}

// The tag's rectangle matters to the splits alone; the other kinds are drawn without regard to it.
void drawContent(Ui& ui, const TeleBox& box, Rectangle r, Rectangle tag) {
    switch (box.kind) {
        case TeleKind::Tower: return drawTimingRows(ui, r, true);
        case TeleKind::LapBox: return bigValue(ui, r, box.style == 0 ? "LAP 2/3" : "2/3  1'24.6", 0.4f, kInk);
        case TeleKind::LapTimes: return drawTimingRows(ui, r, false);
        case TeleKind::Map: return drawTrackMap(ui, r);
        case TeleKind::Splits: return drawSplits(ui, r, tag);
        case TeleKind::Mirror: return drawMirror(ui, r);
        // The same speed in both units: 158 km/h is about 98 mph. Any choice other than mph shows
        // the first.
        case TeleKind::Speed: return bigValue(ui, r, box.units == TeleSpeedUnits::Mph ? "98" : "158", 0.5f, kInk);
        case TeleKind::Gear: return bigValue(ui, r, "3", 0.62f, kAmber);
        case TeleKind::Tacho: return box.style == 0 ? drawDial(ui, r) : drawRevLights(ui, r);
        case TeleKind::Position: return bigValue(ui, r, "3/6", 0.5f, kAmber);
        case TeleKind::Delta: return bigValue(ui, r, "-0.284", 0.4f, kGreen);
        case TeleKind::Radar: return drawRadar(ui, r, box.style == 1);
        case TeleKind::Pedals: return drawPedals(ui, r);
        case TeleKind::GMeter: return drawGMeter(ui, r);
    }
}

struct Tag {
    std::string text;
    Rectangle rect{};  // empty where the box has no room for a tag
};

Tag tagOf(Ui& ui, std::string_view label, Rectangle r) {
    // The empty tag has a width of 0, which drawSplits and drawTelemetrySample both take to mean
    // that there is none.
    if (r.height <= kTagHeight || r.width <= 30) return {};
    std::string text = ui.ellipsize(label, r.width - 8, kTagSize, FontStyle::Semibold);
    // Measured after the label is cut, with 4 of padding on either side, which drawTag relies on
    // when it places the text.
    const float width = ui.measureText(text, kTagSize, FontStyle::Semibold) + 8;
    return {std::move(text), within(r, {2, 2, width, kTagHeight})};
}

void drawTag(Ui& ui, const Tag& tag, Color tone) {
    ui.fillRounded(tag.rect, 3, fade(colour::kBlack, 0.55f));
    ui.text(tag.text, tag.rect.x + 4, tag.rect.y + 1, kTagSize, tone, FontStyle::Semibold);
}

}  // namespace

void drawTelemetrySample(Ui& ui, const TeleBox& box, Rectangle rect, bool picked) {
    if (box.kind != TeleKind::Radar) ui.fillRounded(rect, 4, box.kind == TeleKind::Map ? kMapGround : kGround);
    ui.strokeRounded(rect, 4, picked ? 2 : 1, picked ? colour::kAccent : kFrame);
    // Worked out before the content, because drawSplits lays its sectors out around it, but drawn
    // last so that it lies on top.
    const Tag tag = tagOf(ui, teleKindInfo(box.kind).label, rect);
    drawContent(ui, box, rect, tag.rect);
    if (tag.rect.width > 0) drawTag(ui, tag, picked ? kInk : kTagText);
}

}  // namespace zrvstock
