// The save details' ZR Mode tab: every licence test, mission, coffee break and event with its result.
#include <algorithm>
#include <span>

#include "pages/saves/save_sections.h"
#include "util/text.h"

namespace zrvstock {

using namespace ui;

namespace {

constexpr float kTestRowHeight = 52;
constexpr float kLabelWidth = 170;
// Used for two things that must agree: addTestGroup cuts the tests into rows with it, and
// drawTests divides a row's width by it. A short last row therefore keeps the same column width as
// the full ones.
constexpr std::size_t kTestsInRow = 16;

// The default covers kNoMedal and any other character, so an unexpected value reads as no result.
const char* medalName(char medal) {
    switch (medal) {
        case 'G': return "Gold";
        case 'S': return "Silver";
        case 'B': return "Bronze";
        case kPassedMedal: return "Passed";
        default: return "No result";
    }
}

// Above the cell, and inside `row`.
void drawTestTip(Ui& ui, const TestResult& test, Rectangle cell, Rectangle row) {
    const std::string text = (test.name.empty() ? test.key : test.name) + " · " + medalName(test.medal);
    // The 24 is the 12 of space on each side of the text. The cap at the row's width lets both
    // limits on `x` below be met; a longer text is then fitted into the panel.
    const float width = std::min(ui.measureText(text, 13.5f) + 24, row.width);
    // Centres the tip on the cell, then pushes it back from the right edge and last from the left.
    // In a row from 200 to 1000 with a tip 160 wide, a cell centred at 980 would give 900 and gets
    // 840; one centred at 220 would give 140 and gets 200.
    const float x = std::max(std::min(centreOf(cell).x - width / 2, rightOf(row) - width), row.x);
    // The tip is 28 high and starts 32 above the cell, which leaves a gap of 4. At the top of the
    // visible area it is held at the clip's edge instead, where it may cover the cell.
    const Rectangle tip{x, std::max(cell.y - 32, ui.clip.y), width, 28};
    ui.panel(tip, 7, colour::kHover, colour::kTextDim);
    ui.textFitted(text, tip.x + 12, tip.y + 7, tip.width - 20, 13.5f);
}

// A numbered medal for each test, with its best time below.
void drawTests(Ui& ui, std::span<const TestResult> tests, std::size_t firstNumber, Rectangle row) {
    const auto cellOf = [&](std::size_t index) { return columnOf(row, static_cast<int>(index), kTestsInRow, 4); };
    for (std::size_t index = 0; index < tests.size(); ++index) {
        const TestResult& test = tests[index];
        const Rectangle cell = cellOf(index);
        const float x = centreOf(cell).x;
        ui.nameArea("test-" + test.key, cell);
        ui.fillRounded({cell.x, cell.y, cell.width, 26}, 6, medalColour(test.medal));
        ui.text(std::to_string(firstNumber + index), x, cell.y + 6, 13.5f,
                test.medal == kNoMedal ? colour::kTextDim : colour::kOnAccent, FontStyle::Semibold, Align::Centre);
        // Zero stands for no time. The skip may only come after the medal and number, which every
        // test gets.
        if (test.bestTime == 0) continue;
        ui.textFitted(lapTimeText(test.bestTime), x, cell.y + 30, cell.width + 3, 12, colour::kTextSecondary,
                      FontStyle::Regular, Align::Centre);
    }
    // A second pass, because a tip is usually wider than its cell: drawn in the first loop, it
    // would be painted over by the medals that follow in the row.
    for (std::size_t index = 0; index < tests.size(); ++index) {
        if (ui.hovered(inset(cellOf(index), 0, 0.5f))) drawTestTip(ui, tests[index], cellOf(index), row);
    }
}

// `title` and `tests` only point at text and results owned elsewhere, so a group must not outlive
// the progress it was made from. `state` owns its text because it is formatted on the spot.
struct TestGroup {
    std::string_view title;
    std::string state;
    Color stateColour = colour::kTextSecondary;
    std::span<const TestResult> tests;
};

void addTestGroup(Flow& flow, const TestGroup& group) {
    // Rounds up: 20 tests give (20 + 15) / 16 = 2 rows. With no tests it is 15 / 16 = 0, so the
    // title and state are not drawn either, as they belong to the first row.
    const std::size_t rowCount = (group.tests.size() + kTestsInRow - 1) / kTestsInRow;
    flow.rows(rowCount, kTestRowHeight, [&](std::size_t index, Rectangle row) {
        const auto [label, cells] = splitColumns(row, kLabelWidth, 10);
        if (index == 0) {
            flow.ui.textFitted(group.title, label.x, label.y, label.width, 14.5f, colour::kText, FontStyle::Semibold);
            flow.ui.textFitted(group.state, label.x, label.y + 20, label.width, 13, group.stateColour);
        }
        // For 20 tests, the row with index 1 skips 16, has 4 left and numbers them from 17. The
        // `min` is needed because `first` must not be asked for more results than the span holds.
        const std::span<const TestResult> rest = group.tests.subspan(index * kTestsInRow);
        drawTests(flow.ui, rest.first(std::min(rest.size(), kTestsInRow)), index * kTestsInRow + 1, cells);
    });
}

void addLicences(Flow& flow, const GameProgress& progress) {
    if (progress.licences.empty()) flow.text(kResultsNeedDisc);
    for (const LicenceProgress& licence : progress.licences) {
        // The count of tests done is the state of a licence not yet passed; the block below
        // replaces both the text and its colour once it is passed.
        TestGroup group{.title = licence.name,
                        .state = format("%d of %zu tests", licence.testsDone, licence.tests.size()),
                        .tests = licence.tests};
        if (licence.passed) {
            group.state = licence.allGold ? "All gold"
                                          : format("%d gold, %d silver, %d bronze", licence.golds, licence.silvers,
                                                   licence.bronzes);
            group.stateColour = licence.allGold ? medalColour('G') : colour::kOk;
        }
        addTestGroup(flow, group);
    }
}

void addMissions(Flow& flow, const GameProgress& progress) {
    const SaveView& view = progress.view;
    // The counts come from the save's view and the cells from the progress lists, so the text does
    // not follow from the number of cells drawn.
    addTestGroup(flow, {.title = "Missions",
                        .state = format("%d of %d done", view.missionsDone, view.missionCount),
                        .tests = progress.missions});
    addTestGroup(flow, {.title = "Coffee breaks",
                        .state = format("%d of %d done", view.coffeeBreaksDone, view.coffeeBreakCount),
                        .tests = progress.coffeeBreaks});
}

// The finishing place of each race, as many as there is room for.
void drawPlaces(Ui& ui, std::span<const RaceProgress> races, Rectangle area) {
    // Positions count from 0, so the letters stand in finishing order: position 0 takes 'G', 1
    // takes 'S' and 2 takes 'B'. Everything below 3 is used as an index here, so a position must
    // never be negative.
    constexpr std::string_view kPodium = "GSB";
    // Places are 28 apart until they no longer fit, then share the width evenly. The `max` avoids
    // a division by zero for an event without races. Six sevenths of a step is the box and the
    // rest the gap: 28 gives 24 and 4, while 20 races in a width of 280 give a step of 14 and
    // boxes of 12.
    const float step = std::min(28.0f, area.width / static_cast<float>(std::max<std::size_t>(races.size(), 1)));
    Rectangle cell{area.x, area.y + 5, step * 6 / 7, 24};
    for (const RaceProgress& race : races) {
        const bool onPodium = race.position < std::ssize(kPodium);
        ui.fillRounded(cell, 6, medalColour(onPodium ? kPodium[static_cast<std::size_t>(race.position)] : kNoMedal));
        // A race without a finish keeps its box, so that the boxes after it still stand at their
        // race's place in the event.
        if (race.position != RaceProgress::kNoFinish) {
            ui.text(std::to_string(race.position + 1), centreOf(cell).x, cell.y + 5, 13.5f,
                    onPodium ? colour::kOnAccent : colour::kText, FontStyle::Semibold, Align::Centre);
        }
        cell.x += step;
    }
}

void drawEventRow(Ui& ui, const EventProgress& event, Rectangle row) {
    constexpr float kNameWidth = 320;
    const float y = row.y + 10;
    const bool allWon = event.won == std::ssize(event.races);
    ui.fillRect({row.x, row.y, row.width, 1}, fade(colour::kBorder, 0.7f));
    ui.textFitted(event.name, row.x, y, kNameWidth - 12, 14.5f);
    // The places get what is left between the name's 320 and the 200 at the right, which holds two
    // right-aligned texts that end 100 apart.
    drawPlaces(ui, event.races, {row.x + kNameWidth, row.y, row.width - kNameWidth - 200, row.height});
    ui.text(format("%d of %zu won", event.won, event.races.size()), rightOf(row) - 100, y, 14,
            allWon ? colour::kOk : colour::kTextSecondary, FontStyle::Regular, Align::Right);
    ui.text(format("%s point%s", countText(event.points), plural(event.points)), rightOf(row), y, 14,
            event.points > 0 ? colour::kTextSecondary : colour::kTextDim, FontStyle::Regular, Align::Right);
}

void addEvents(Flow& flow, std::span<const EventProgress> events) {
    if (events.empty()) flow.text(kResultsNeedDisc);
    // Each pass takes the run of events at the front that share a `hallRank`, draws it under one
    // caption and cuts it off. Ranks 0, 0, 1 give a group of two and then one of one. The events
    // must arrive ordered by rank, or a hall would get its caption twice. The first event always
    // matches itself, so every pass removes at least one and the loop ends.
    while (!events.empty()) {
        const EventProgress& first = events.front();
        const auto end =
            std::ranges::find_if(events, [&](const auto& event) { return event.hallRank != first.hallRank; });
        const std::span<const EventProgress> hall{events.begin(), end};
        // The first event speaks for the whole group: if its id leads to no hall, the group is
        // captioned as car makers' events.
        const bool isHall = !eventHallOfId(first.id).empty();
        flow.caption(isHall ? first.hallName : "Car makers' events");
        flow.rows(hall.size(), 34, [&](std::size_t index, Rectangle row) { drawEventRow(flow.ui, hall[index], row); });
        flow.gap(12);
        events = events.subspan(hall.size());
    }
}

}  // namespace

void addZrModeTab(Flow& flow, const GameProgress& progress) {
    flow.cards({{"Licences", progress.licences.empty() ? "" : "Point at a test for its name",
                 [&](Flow& card) { addLicences(card, progress); }}});
    flow.gap(kCardGap);
    // An empty missions list drops the card together with its gap. The licences and events cards
    // stay even when empty, because they then carry the text that results need the disc.
    if (!progress.missions.empty()) {
        flow.cards({{.content = [&](Flow& card) { addMissions(card, progress); }}});
        flow.gap(kCardGap);
    }
    const std::string note =
        format("Your place in each race · %d of %d won", progress.eventRacesWon, progress.eventRaceCount);
    flow.cards(
        {{"Events", progress.events.empty() ? "" : note, [&](Flow& card) { addEvents(card, progress.events); }}});
}

}  // namespace zrvstock
