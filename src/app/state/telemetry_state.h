// What the Telemetry screen page keeps between frames, made once its layouts' file has been read.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/background_task.h"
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

// The page's first frame reads the layouts' file beside the frames, and the page shows once it is in; a caller that
// needs the state at once (App::teleState) reads the file then.
struct TelemetryState {
    std::shared_ptr<TeleState> loaded;  // empty until then
    BackgroundTask<std::shared_ptr<TeleState>> load;
};

// The states that the test shots show.
enum class TeleShot { MonitorTab = 0, PhoneTab = 1, MonitorLayout = 2, UprightLayout = 3, SidewaysLayout = 4 };

}  // namespace zrvstock
