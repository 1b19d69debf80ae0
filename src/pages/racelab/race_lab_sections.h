// The tabs and cards of the Race Lab page. Each fills the rectangle that it is given.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "app/settings_editor.h"
#include "app/state/race_lab_state.h"
#include "ui/ui.h"

namespace zrvstock {

// What the tabs need to know of the App.
struct RaceLabContext {
    const Path& root;
    SettingsEditor settings;
    bool gameBusy = false;
    bool testMode = false;
};

inline constexpr Color kRaceLabOwnColour{242, 179, 61, 255};     // the selected lap, and the player's car
inline constexpr Color kRaceLabOtherColour{110, 160, 255, 255};  // the lap that it is compared with
inline constexpr Color kRaceLabBestTimeColour{198, 150, 250, 255};

// Two cards: the left one takes a share of the width, up to a limit.
inline std::pair<Rectangle, Rectangle> splitRaceLabCards(Rectangle area, float share, float widest) {
    return ui::splitColumns(area, std::floor(std::min(share * area.width, widest)));
}

void drawAiCarsCard(ui::Ui& ui, RaceLabState& state, const RaceLabContext& context, Rectangle card);
// True when the roster changed, to be saved.
bool drawRosterCard(ui::Ui& ui, RaceLabState& state, const RaceLabContext& context, Rectangle card);

// A list card's scroll area of equal rows, which keeps the selected row in view whenever the selection, or the
// recording that it stands on, changes. Only the rows in view are drawn.
struct RecordingRows {
    std::string_view id;
    int count = 0;
    float pitch = 0;
    Rectangle firstRow{};  // within the view, before scrolling; the content is `pitch` x `count` high
    int selected = -1;
    std::string selectedKey;  // what the selected row shows, such as its file
};
void drawRecordingRows(ui::Ui& ui, const RecordingRows& rows, Rectangle view,
                       const std::function<void(int index, Rectangle row)>& drawRow);

void drawRaceLabLapsTab(ui::Ui& ui, RaceLabState& state, bool recording, bool testMode, Rectangle area);
void drawLapCharts(ui::Ui& ui, const LapComparison& comparison, Rectangle card);

void drawRaceLabRacesTab(ui::Ui& ui, RaceLabRecordings& recordings, Rectangle area);

void drawRaceLabSettingsTab(ui::Ui& ui, RaceLabProgram& program, const RaceLabContext& context, Rectangle area);

}  // namespace zrvstock
