// The Settings tab: the game's two switches, and the Race Lab in the browser.
#include "pages/racelab/race_lab_sections.h"
#include "platform/shell.h"
#include "racelab/folders.h"

namespace zrvstock {
namespace {

using namespace ui;

// Draws the tab from top to bottom: one card for each entry of a constant table of switches, then
// a card that starts the Race Lab program or opens its data folder. drawRaceLabSettingsTab moves
// its own copy of the area down by the height each switch card returns, so cards stack correctly
// however many lines their notes wrap to. The switches change the settings held by the context,
// while the browser card reads the program's state in each frame to choose its label, its message
// and which buttons are enabled.
constexpr float kNoteSize = 12.5f;
constexpr Color kNoteColour = fade(colour::kTextDim, 0.9f);

// The field is a pointer to a bool member of Settings, so one table and one drawing function serve
// every switch; a new switch needs only a new entry with an id of its own.
struct SwitchCard {
    std::string_view title;
    std::string_view label;
    std::string_view id;
    bool Settings::*field;
    std::string_view note;
};

constexpr SwitchCard kSwitchCards[] = {
    {"Record laps for the Race Lab", "Record my laps", "racelab-record", &Settings::driveLog,
     "Every lap you drive goes to its own file, with ZRV's lap time, and every race to one file with all the cars and "
     "their drivers. F10 in a race stops and starts the recording; a red REC shows top right while it records."},
    {"Drivers' names in ZRV", "Give ZRV's AI cars the Race Lab's drivers", "racelab-drivers", &Settings::aiDriverNames,
     "ZRV's AI cars carry the names you send from AI drivers (or the Race Lab page's Send to AI cars): the timing "
     "tower with Driver names, the telemetry and phone pages, and the races recorded. Off: they keep their car names."},
};

constexpr std::string_view kBrowserNote =
    "The whole Race Lab in your browser, served from this PC only (127.0.0.1): racing lines on ZRV's course maps, "
    "braking points, the AI cars and drivers, laps under Laps > \"Add laps from the game\". It saves beside "
    "zrv-start.env, in racelab-data, the same files this tab uses.";

// At the top of the area; returns its height.
float drawSwitchCard(Ui& ui, const SwitchCard& card, const RaceLabContext& context, Rectangle area) {
    const float textWidth = area.width - 40;
    // The incoming height is overwritten. The note starts 90 below the top, so 106 leaves 16 under
    // it; width and size must match the textWrapped call below, or the box no longer fits its
    // text.
    area.height = ui.wrappedHeight(card.note, textWidth, kNoteSize) + 106;
    ui.card(area, card.title);
    ui.text(card.label, area.x + 20, area.y + 52, 14);
    context.settings.toggle(ui, card.id, rightOf(area) - 60, area.y + 48, (*context.settings).*card.field,
                            !context.gameBusy);
    ui.textWrapped(card.note, area.x + 20, area.y + 90, textWidth, kNoteSize, kNoteColour);
    return area.height;
}

void drawBrowserCard(Ui& ui, RaceLabProgram& program, const RaceLabContext& context, Rectangle area) {
    const float x = area.x + 20;
    const float textWidth = area.width - 40;
    const float noteHeight = ui.wrappedHeight(kBrowserNote, textWidth, kNoteSize);
    // Only a message adds the extra 22. Its line starts 96 plus the note's height below the top,
    // which is 12 above the bottom of a card without that room.
    area.height = noteHeight + 108 + (program.raceLabMessage.empty() ? 0 : 22);
    ui.card(area, "The Race Lab page in your browser");
    if (ui.button("racelab-open", {x, area.y + 48, 240, 34},
                  program.running() ? "The Race Lab page is open" : "Open in browser", ButtonKind::Secondary,
                  program.canStart())) {
        startRaceLab(program, context.root);
    }
    // The shell tells nothing back, so neither does the page.
    if (ui.button("racelab-folder", {x + 252, area.y + 48, 200, 34}, "Open racelab-data", ButtonKind::Link,
                  !context.testMode)) {
        makeAndOpenFolder(raceLabDataFolder(context.root));
    }
    if (program.missing()) {
        ui.text("zrvRaceLab.exe is not beside this program.", x + 470, area.y + 57, 13, colour::kWarning);
    }
    ui.textWrapped(kBrowserNote, x, area.y + 92, textWidth, kNoteSize, kNoteColour);
    ui.textFitted(program.raceLabMessage, x, area.y + 96 + noteHeight, textWidth, 13, colour::kTextSecondary);
}

}  // namespace

void drawRaceLabSettingsTab(Ui& ui, RaceLabProgram& program, const RaceLabContext& context, Rectangle area) {
    for (const SwitchCard& card : kSwitchCards) area.y += drawSwitchCard(ui, card, context, area) + 16;
    drawBrowserCard(ui, program, context, area);
}

}  // namespace zrvstock
