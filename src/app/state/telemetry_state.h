// What the Telemetry screen page keeps between frames. App::teleState makes it, and loads the layouts, on first use.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/displays.h"
#include "platform/process.h"
#include "telemetry/box_editing.h"
#include "telemetry/layout_store.h"
#include "telemetry/phone_access.h"
#include "ui/interval_timer.h"

namespace zrvstock {

enum class TeleTab { Monitor = 0, Phone = 1, Layouts = 2 };

struct TeleState : TeleLayoutStore {
    TeleTab tab = TeleTab::Monitor;

    std::vector<DisplayMonitor> monitors;
    ui::IntervalTimer monitorsListedAt;
    ChildProcess browser;
    std::string message;  // takes the place of the status under the monitor map

    PhoneAccess phone;
    ui::IntervalTimer lanCheckedAt;

    TeleView view = TeleView::Monitor;
    std::array<TeleEditState, kTeleViews.size()> edit;
    bool snap = true;

    // Of the view on show.
    TeleBoxes& shownBoxes() { return layouts[view]; }
    TeleEditState& shownEdit() { return edit[static_cast<std::size_t>(view)]; }
};

// The states that the test shots show.
enum class TeleShot { MonitorTab = 0, PhoneTab = 1, MonitorLayout = 2, UprightLayout = 3, SidewaysLayout = 4 };

}  // namespace zrvstock
