// The Races tab: the recorded races, and the selected one's result.
#include "pages/racelab/race_lab_sections.h"
#include "racelab/recording_texts.h"
#include "ui/page_widgets.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace ui;

// The first two columns by their left edge, the times by their right one.
struct ResultColumns {
    explicit ResultColumns(Rectangle card)
        : driver{card.x + 64},
          car{driver + 0.36f * (card.width - 84)},
          best{rightOf(card) - 150},
          time{rightOf(card) - 20} {}

    float driver;
    float car;
    float best;
    float time;
};

void drawRaceList(Ui& ui, RaceLabRecordings& recordings, Rectangle card) {
    ui.card(card, "Your races");
    if (recordings.races.empty()) {
        ui.textWrapped(
            "No races recorded yet: with Settings > Record my laps on, every race is kept with all its cars.",
            card.x + 20, card.y + 52, card.width - 40, 13, colour::kTextSecondary);
    }
    Rectangle row = within(card, {10, 48, card.width - 20, 46});
    for (int index = 0; index < std::ssize(recordings.races) && row.y < bottomOf(card) - 50; ++index, row.y += 50) {
        const RaceLabRace& race = recordings.races[index];
        if (ui.selectable(format("rl-race-%d", index), row, index == recordings.selectedRace)) {
            recordings.selectedRace = index;
        }
        ui.text(raceLabCourseName(race.course), row.x + 12, row.y + 5, 14, colour::kText, FontStyle::Semibold);
        ui.text(raceSummaryText(race), row.x + 12, row.y + 25, 12, colour::kTextDim);
    }
}

void drawCaptions(Ui& ui, const ResultColumns& columns, float x, float y) {
    drawSpacedCaps(ui, x, y, "Pos");
    drawSpacedCaps(ui, columns.driver, y, "Driver");
    drawSpacedCaps(ui, columns.car, y, "Car");
    ui.text("BEST", columns.best, y, 11, colour::kTextDim, FontStyle::Semibold, Align::Right);
    ui.text("TIME", columns.time, y, 11, colour::kTextDim, FontStyle::Semibold, Align::Right);
}

void drawCar(Ui& ui, const RaceLabRace& race, const RaceLabRaceCar& car, const ResultColumns& columns, Rectangle row) {
    const bool named = car.isPlayer || !car.driverName.empty();
    const bool fastest = car.bestLapMs != 0 && car.bestLapMs == race.fastestLapMs();
    ui.fillRounded(row, 6, car.isPlayer ? fade(kRaceLabOwnColour, 0.14f) : colour::kControl);
    ui.text(car.position == 0 ? "-" : format("%d", car.position), row.x + 16, row.y + 10, 15, colour::kText,
            FontStyle::Bold);
    ui.textFitted(raceDriverText(race, car), columns.driver, row.y + 10, columns.car - columns.driver - 10, 14,
                  named ? colour::kText : colour::kTextDim, FontStyle::Semibold);
    ui.textFitted(car.carName, columns.car, row.y + 11, columns.best - columns.car - 70, 13, colour::kTextSecondary);
    ui.text(raceLabTimeText(car.bestLapMs), columns.best, row.y + 11, 13,
            fastest ? kRaceLabBestTimeColour : colour::kText, FontStyle::Regular, Align::Right);
    ui.text(raceFinishText(race, car), columns.time, row.y + 11, 13, colour::kText, FontStyle::Regular, Align::Right);
}

void drawResult(Ui& ui, const RaceLabRace& race, Rectangle card) {
    const float x = card.x + 20;
    const ResultColumns columns{card};
    ui.text(format("%s · %s", raceLabCourseName(race.course), raceDateText(race.stamp)), x, card.y + 48, 14,
            colour::kTextSecondary);
    drawCaptions(ui, columns, x, card.y + 76);
    Rectangle row = within(card, {10, 98, card.width - 20, 38});
    for (const RaceLabRaceCar& car : race.cars) {
        drawCar(ui, race, car, columns, row);
        row.y += 42;
    }
    ui.textWrapped(race.hasDrivers ? "Drivers as the Race Lab named them for this race (AI car 1 is the first car that "
                                     "isn't yours, and so on)."
                                   : "Recorded before drivers were kept with each race: car names only.",
                   x, row.y + 8, card.width - 40, 12, colour::kTextDim);
}

}  // namespace

void drawRaceLabRacesTab(Ui& ui, RaceLabRecordings& recordings, Rectangle area) {
    const auto [list, card] = splitRaceLabCards(area, 0.34f, 360);
    drawRaceList(ui, recordings, list);
    ui.card(card, "Result");
    if (!recordings.races.empty()) drawResult(ui, recordings.races[recordings.selectedRace], card);
}

}  // namespace zrvstock
