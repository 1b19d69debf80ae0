// The tabs of the Telemetry screen page and the pieces they are made of.
#pragma once

#include <string_view>

#include "app/settings_editor.h"
#include "app/state/telemetry_state.h"
#include "telemetry/monitor_plan.h"
#include "ui/ui.h"

namespace zrvstock {

// What every tab works on during one frame.
struct TeleFrame {
    ui::Ui& ui;
    TeleState& state;
    SettingsEditor settings;
    MonitorPlan plan;
    bool busy = false;  // the game runs and has read its settings, so they are locked
    bool testMode = false;
    std::string_view fileNotice;  // what became of the layouts' file, when there is news of it

    // The layouts are written along with the settings.
    void markLayoutsChanged() const {
        state.dirty = true;
        settings.markChanged();
    }
};

// True when the user asks for the telemetry window.
bool drawTelemetryMonitorTab(const TeleFrame& frame, Rectangle area);
void drawTelemetryPhoneTab(const TeleFrame& frame, Rectangle area);
void drawTelemetryEditor(const TeleFrame& frame, Rectangle area);

// A tinted strip that tells what became of the layouts' file: the height that it needs at `width`, and the strip.
float fileNoticeHeight(ui::Ui& ui, std::string_view text, float width);
void drawFileNotice(ui::Ui& ui, std::string_view text, Rectangle strip);

// Returns the monitor that was clicked, or null.
const PlannedMonitor* drawMonitorMap(ui::Ui& ui, const MonitorPlan& plan, Rectangle area, bool enabled);
void gameMirrorRow(const TeleFrame& frame, float x, float y, float width);
void drawTelemetryBoxPanel(const TeleFrame& frame, Rectangle panel);
void drawTelemetrySample(ui::Ui& ui, const TeleBox& box, Rectangle rect, bool picked);

// Follows every change of the views in use, or of the kinds that a view holds.
void updateTelemetryMirror(const SettingsEditor& settings, const TeleLayouts& layouts);

// The editor enters each box in the frame's record under this and its kind's key.
inline constexpr std::string_view kTeleBoxIdPrefix = "tele-box-";

}  // namespace zrvstock
