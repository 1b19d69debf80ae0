// The tabs and cards of the Race Lab page. Each fills the rectangle that it is given.
#pragma once

#include <algorithm>
#include <cmath>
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
// What became of a save that the card made, if it made one.
std::optional<RosterSave> drawRosterCard(ui::Ui& ui, RaceLabState& state, const RaceLabContext& context,
                                         Rectangle card);

void drawRaceLabLapsTab(ui::Ui& ui, RaceLabState& state, bool recording, Rectangle area);
void drawLapCharts(ui::Ui& ui, const LapComparison& comparison, Rectangle card);

void drawRaceLabRacesTab(ui::Ui& ui, RaceLabRecordings& recordings, Rectangle area);

void drawRaceLabSettingsTab(ui::Ui& ui, RaceLabProgram& program, const RaceLabContext& context, Rectangle area);

}  // namespace zrvstock
