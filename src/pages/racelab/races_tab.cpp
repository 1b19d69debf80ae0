// The Races tab: the recorded races, and the selected one's result.
#include "pages/racelab/race_lab_sections.h"
#include "racelab/recording_texts.h"
#include "ui/page_widgets.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using namespace ui;

// Rows are 46 high, which leaves 4 between them.
constexpr float kRaceRowPitch = 50;
// One id for keepInView, beginScroll and endScroll, which must all speak of the same scroll area.
constexpr std::string_view kResultScroll = "rl-result";

// The first two columns by their left edge, the times by their right one.
struct ResultColumns {
    // For a card at x 400 and 600 wide, the driver starts at 464 and the car at 464 + 0.36 * 516,
    // about 650; the times end at 850 and 980.
    explicit ResultColumns(Rectangle card)
        : driver{card.x + 64},
          car{driver + 0.36f * (card.width - 84)},
          best{rightOf(card) - 150},
          time{rightOf(card) - 20} {}

    // `driver` must stay declared before `car`: members are initialised in the order of their
    // declaration, and `car` is worked out from `driver`.
    float driver;
    float car;
    float best;
    float time;
};

void drawRaceList(Ui& ui, RaceLabRecordings& recordings, Rectangle card) {
    ui.card(card, "Your races");
    // Nothing returns here: with no races the list below still runs, with a count of 0, and draws
    // no rows.
    if (recordings.races.empty()) {
        ui.textWrapped(
            recordings.loaded
                ? "No races recorded yet: with Settings > Record my laps on, every race is kept with all its cars."
                : "Looking for your races...",
            card.x + 20, card.y + 52, card.width - 40, 13, colour::kTextSecondary);
    }
    const std::vector<RaceLabRace>& races = recordings.races;
    // The path serves as the key, so the selection counts as changed when another race takes its
    // index. An empty list has no path to read.
    const RecordingRows rows{.id = "rl-races",
                             .count = static_cast<int>(races.size()),
                             .pitch = kRaceRowPitch,
                             .firstRow = {2, 4, card.width - 20, 46},
                             .selected = recordings.selectedRace,
                             .selectedKey = races.empty() ? "" : pathToUtf8(races[recordings.selectedRace].path)};
    drawRecordingRows(
        ui, rows, within(card, {8, 44, card.width - 16, card.height - 52}), [&](int index, Rectangle row) {
            const RaceLabRace& race = races[index];
            // The Result card is drawn after this list, so it shows the clicked race in the same
            // frame.
            if (ui.selectable(format("rl-race-%d", index), row, index == recordings.selectedRace)) {
                recordings.selectedRace = index;
            }
            ui.text(raceLabCourseName(race.course), row.x + 12, row.y + 5, 14, colour::kText, FontStyle::Semibold);
            ui.text(raceSummaryText(race), row.x + 12, row.y + 25, 12,
                    race.unreadable ? colour::kWarning : colour::kTextDim);
        });
}

void drawCaptions(Ui& ui, const ResultColumns& columns, float x, float y) {
    drawSpacedCaps(ui, x, y, "Pos");
    drawSpacedCaps(ui, columns.driver, y, "Driver");
    drawSpacedCaps(ui, columns.car, y, "Car");
    ui.text("BEST", columns.best, y, 11, colour::kTextDim, FontStyle::Semibold, Align::Right);
    ui.text("TIME", columns.time, y, 11, colour::kTextDim, FontStyle::Semibold, Align::Right);
}

void drawCar(Ui& ui, const RaceLabRace& race, const RaceLabRaceCar& car, const ResultColumns& columns, Rectangle row) {
    // A car that is neither the player's nor named keeps its text from raceDriverText, but dimmed.
    const bool named = car.isPlayer || !car.driverName.empty();
    // A best lap of 0 means that there is none and must not be marked, even if the race's fastest
    // is 0 too. Cars that share the fastest time are all marked.
    const bool fastest = car.bestLapMs != 0 && car.bestLapMs == race.fastestLapMs();
    ui.fillRounded(row, 6, car.isPlayer ? fade(kRaceLabOwnColour, 0.14f) : colour::kControl);
    ui.text(car.position == 0 ? "-" : format("%d", car.position), row.x + 16, row.y + 10, 15, colour::kText,
            FontStyle::Bold);
    ui.textFitted(raceDriverText(race, car), columns.driver, row.y + 10, columns.car - columns.driver - 10, 14,
                  named ? colour::kText : colour::kTextDim, FontStyle::Semibold);
    // The best time is aligned to the right and so reaches left from its column; the 70 keeps the
    // car's name clear of it.
    ui.textFitted(car.carName, columns.car, row.y + 11, columns.best - columns.car - 70, 13, colour::kTextSecondary);
    ui.text(raceLabTimeText(car.bestLapMs), columns.best, row.y + 11, 13,
            fastest ? kRaceLabBestTimeColour : colour::kText, FontStyle::Regular, Align::Right);
    ui.text(raceFinishText(race, car), columns.time, row.y + 11, 13, colour::kText, FontStyle::Regular, Align::Right);
}

void drawUnreadableRace(Ui& ui, const RaceLabRace& race, Rectangle card) {
    const float width = card.width - 40;
    const float y = card.y + 80;
    // The height returned by the wrapped text places the file's name right below it, however many
    // lines a narrow card makes.
    const float height =
        ui.textWrapped("The file of this race could not be read, so its cars cannot be shown:", card.x + 20, y, width,
                       13, colour::kWarning);
    ui.text(ui.ellipsize(pathToUtf8(race.path.filename()), width, 13, FontStyle::Regular, Cut::Middle), card.x + 20,
            y + height, 13, colour::kTextDim);
}

// Under the captions, the rows and the note scroll when the window is too short for them. Another race's result
// starts at its top.
void drawResult(Ui& ui, const RaceLabRace& race, Rectangle card) {
    const float x = card.x + 20;
    const ResultColumns columns{card};
    ui.text(format("%s · %s", raceLabCourseName(race.course), raceDateText(race.stamp)), x, card.y + 48, 14,
            colour::kTextSecondary);
    // The course and the date are drawn before this, so an unreadable race shows them too.
    if (race.unreadable) return drawUnreadableRace(ui, race, card);
    drawCaptions(ui, columns, x, card.y + 76);

    // The view starts below the captions, which therefore stay in place, and ends 8 above the
    // card's bottom: 94 + (height - 102) = height - 8.
    const Rectangle view = within(card, {8, 94, card.width - 16, card.height - 102});
    // The range from 0 to 0 is the top of the content, and the path as key makes it count anew for
    // another race. It must come before beginScroll, which gives the offset for this frame.
    ui.keepInView(kResultScroll, view.height, pathToUtf8(race.path), 0, 0);
    const float offset = ui.beginScroll(kResultScroll, view);
    Rectangle row{card.x + 10, view.y + 4 - offset, card.width - 20, 38};
    for (const RaceLabRaceCar& car : race.cars) {
        // A car out of view is not drawn but still moves row.y on, as the rows below it, the note
        // and the content's height depend on it.
        if (ui.inView(row)) drawCar(ui, race, car, columns, row);
        row.y += 42;
    }
    const float noteHeight = ui.textWrapped(raceDriversNote(race), x, row.y + 8, card.width - 40, 12, colour::kTextDim);
    // row.y includes the scroll, so view.y - offset is taken off to get a height that stays the
    // same while scrolling. With 20 cars and a note 15 high: 4 + 840 + 8 + 15 + 4 = 871.
    ui.endScroll(kResultScroll, row.y + 8 + noteHeight + 4 - (view.y - offset));
}

}  // namespace

void drawRaceLabRacesTab(Ui& ui, RaceLabRecordings& recordings, Rectangle area) {
    const auto [list, card] = splitRaceLabCards(area, 0.34f, 360);
    drawRaceList(ui, recordings, list);
    ui.card(card, "Result");
    // selectedRace is read after the list has handled its clicks, and only when there is a race
    // for it to index.
    if (!recordings.races.empty()) drawResult(ui, recordings.races[recordings.selectedRace], card);
}

}  // namespace zrvstock
