// The monitors drawn to scale, as they stand on the desktop.
#include <algorithm>

#include "pages/telemetry/telemetry_tabs.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws the desktop to scale, with a tile for each planned monitor, and reports a click on one.
// drawMonitorMap takes the bounds of all monitors from desktopOf, fits a map of the same shape
// into the area and turns desktop pixels into tiles with one scale. Each tile gets its ground,
// then its texts, then its hit area. The pointer returned leads into the plan's own list, so it is
// good only as long as that list stays as it is.
constexpr float kTileRadius = 8;

Rectangle rectOf(const DisplayMonitor& m) {
    return {static_cast<float>(m.x), static_cast<float>(m.y), static_cast<float>(m.width),
            static_cast<float>(m.height)};
}

// Around all of them, and never without an area.
Rectangle desktopOf(const std::vector<PlannedMonitor>& monitors) {
    // Needs at least one monitor; drawYourMonitorsCard checks for an empty list before it draws
    // the map.
    Rectangle desktop = rectOf(monitors.front());
    for (const PlannedMonitor& monitor : monitors) {
        const Rectangle rect = rectOf(monitor);
        const float left = std::min(desktop.x, rect.x);
        const float top = std::min(desktop.y, rect.y);
        // The right and bottom edges are held while left and top move out. Monitors at x -1920
        // (1920 wide) and x 0 (2560 wide) give left -1920 and width 4480. The + 1 keeps both sides
        // at 1 or more, since drawMonitorMap divides by them.
        desktop = {left, top, std::max({rightOf(desktop), rightOf(rect), left + 1}) - left,
                   std::max({bottomOf(desktop), bottomOf(rect), top + 1}) - top};
    }
    return desktop;
}

void drawHatching(Ui& ui, Rectangle tile) {
    // A negative offset starts a line on the left edge, a positive one on the top edge. In a tile
    // 200 by 100, offset -86 starts 86 down the left edge and runs 14 units, to the bottom.
    for (float offset = -tile.height; offset < tile.width; offset += 14) {
        const float x = tile.x + std::max(offset, 0.0f);
        const float y = tile.y + std::max(-offset, 0.0f);
        const float length = std::min(rightOf(tile) - x, bottomOf(tile) - y);
        if (length > 0) ui.line(x, y, x + length, y + length, 2, fade(colour::kTextDim, 0.18f));
    }
}

void drawTileGround(Ui& ui, const PlannedMonitor& monitor, Rectangle tile, bool hovered) {
    // The game's use goes before the telemetry window's for the ground, as it does for the badge;
    // the outline below follows the telemetry window alone.
    if (!monitor.gameLabel.empty()) {
        ui.fillRounded(tile, kTileRadius, fade(colour::kHover, 0.7f));
        drawHatching(ui, tile);
    } else if (monitor.showsTelemetry) {
        ui.fillRounded(tile, kTileRadius, fade(colour::kAccent, 0.22f));
    } else {
        ui.fillRounded(tile, kTileRadius, hovered ? colour::kHover : colour::kControl);
    }
    ui.strokeRounded(tile, kTileRadius, monitor.showsTelemetry ? 2.5f : 1,
                     monitor.showsTelemetry ? colour::kAccent : colour::kBorder);
}

void drawUseBadge(Ui& ui, const PlannedMonitor& monitor, float x, float y, float maxWidth) {
    const std::string label = ui.ellipsize(monitor.useLabel(), maxWidth, 12);
    if (!monitor.gameLabel.empty()) {
        ui.badge(x, y, label, colour::kControl, colour::kTextSecondary);
    } else if (monitor.showsTelemetry) {
        ui.badge(x, y, label, colour::kAccent, colour::kWhite);
    } else {
        ui.badge(x, y, label, colour::kHover, colour::kTextSecondary);
    }
}

// A small tile leaves out the mode, and then the name.
void drawTileTexts(Ui& ui, const PlannedMonitor& monitor, Rectangle tile) {
    const float x = tile.x + 12;
    const float width = tile.width - 24;
    const float numberSize = std::clamp(0.28f * tile.height, 16.0f, 44.0f);
    ui.text(format("%d", monitor.number), x, tile.y + 8, numberSize,
            monitor.showsTelemetry ? colour::kAccent : colour::kText, FontStyle::Bold);

    float y = tile.y + 12 + numberSize;
    if (tile.height > 70) {
        ui.textFitted(monitor.friendlyName, x, y, width, 13.5f, colour::kText, FontStyle::Semibold);
        y += 19;
    }
    if (tile.height > 92) {
        ui.textFitted(format("%dx%d · %d Hz", monitor.width, monitor.height, monitor.refreshRate), x, y, width, 12.5f,
                      colour::kTextSecondary);
        y += 18;
    }
    // Stays 26 units above the tile's bottom, however many texts came before. A tile 100 high has
    // its texts end at 77, so the badge goes to 74 and not 79.
    drawUseBadge(ui, monitor, x, std::min(bottomOf(tile) - 26, y + 2), width - 12);
    if (monitor.primary && tile.width > 120) {
        ui.text("main", rightOf(tile) - 12, tile.y + 12, 12, colour::kTextDim, FontStyle::Regular, Align::Right);
    }
}

}  // namespace

const PlannedMonitor* drawMonitorMap(Ui& ui, const MonitorPlan& plan, Rectangle area, bool enabled) {
    const Rectangle desktop = desktopOf(plan.monitors);
    const Rectangle map = fittedIn(area, desktop.width / desktop.height);
    const float scale = map.width / desktop.width;

    const PlannedMonitor* clicked = nullptr;
    for (const PlannedMonitor& monitor : plan.monitors) {
        // Moves the desktop's top left corner to zero, as monitors left of or above the main one
        // have negative positions.
        const Rectangle rect = moved(rectOf(monitor), -desktop.x, -desktop.y);
        const Rectangle tile =
            inset(within(map, {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale}), 3);
        drawTileGround(ui, monitor, tile, enabled && ui.hovered(tile));
        drawTileTexts(ui, monitor, tile);
        if (ui.hitArea(format("tele-monitor-%d", monitor.number), tile, enabled)) clicked = &monitor;
    }
    return clicked;
}

}  // namespace zrvstock
