// "Compare cars": up to four of the garage's cars side by side, with the stats and the units that the user chose.
#include <algorithm>
#include <utility>

#include "pages/garage/garage_tabs.h"
#include "pages/garage/garage_widgets.h"
#include "save/garage/garage_list.h"
#include "ui/page_widgets.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace ui;
using Stats = std::vector<const CarStat*>;

constexpr float kLabelWidth = 164;
constexpr float kHeadHeight = 146;
constexpr float kSectionHeight = 34;
constexpr float kRowHeight = 34;
constexpr float kChoiceHeight = 30;

// The width is divided by the most cars possible, not by the number chosen, so columns keep their
// place as cars come and go. The head and the rows line up because both call this with the same
// left edge and width.
Rectangle carColumn(Rectangle row, std::size_t index) {
    return columnOf(splitColumns(row, kLabelWidth, 0).second, static_cast<int>(index), kMaxCompareCars, 12);
}

std::vector<CarSheet> comparedCars(const GarageFrame& frame) {
    std::vector<CarSheet> cars;
    for (const int slot : frame.settings->compareCars) {
        // A slot in which no car is found is passed over, and the cars after it close up to the
        // left.
        const GarageView::Car* car = frame.garage.findCar(slot);
        if (car && cars.size() < kMaxCompareCars) cars.push_back(carSheet(*car));
    }
    return cars;
}

void drawUnits(Ui& ui, const SettingsEditor& settings, Rectangle bar) {
    // Laid out from the right edge: the torque switch, 76 of room for its label, then the power
    // switch. Each label ends 10 before its switch.
    const Rectangle torque{rightOf(bar) - 190, bar.y, 190, bar.height};
    const Rectangle power{torque.x - 76 - 160, bar.y, 160, bar.height};
    for (const auto& [label, rect] : {std::pair{"Power", power}, {"Torque", torque}}) {
        ui.text(label, rect.x - 10, centredTextTop(bar, 13), 13, colour::kTextSecondary, FontStyle::Regular,
                Align::Right);
    }
    settings.segmented(ui, "compare-power", power, {"PS", "hp", "kW"}, settings->powerUnit, true, 13);
    settings.segmented(ui, "compare-torque", torque, {"Nm", "kgfm", "lb-ft"}, settings->torqueUnit, true, 13);
}

// `car` is null for a free column.
void drawCarChoice(Ui& ui, GarageFrame& frame, std::size_t column, const GarageView::Car* car, Rectangle rect) {
    const SortedGarage& sorted = frame.state.sorted;
    // Entry 0 is the free column, so each car's entry is its place in the sorted list plus one.
    // With the order {2, 0, 1}, car 0 is at place 1 and has entry 2; choosing entry 2 leads back
    // through order[1] to car 0.
    int entry = 0;
    if (car) {
        // Works by pointer distance, so `car` has to point into frame.garage.cars and not at a
        // copy.
        const auto index = static_cast<std::size_t>(car - frame.garage.cars.data());
        entry = static_cast<int>(std::ranges::find(sorted.order, index) - sorted.order.begin()) + 1;
    }
    if (!ui.dropdown(format("compare-car-%zu", column), rect, sorted.choices, entry, true, 13)) return;
    // Stays empty for entry 0, which frees the column.
    std::optional<int> slot;
    if (entry > 0) slot = frame.garage.cars[sorted.order[static_cast<std::size_t>(entry - 1)]].slot;
    frame.settings.set(frame.settings->compareCars, withComparedCar(frame.settings->compareCars, column, slot));
}

void drawHead(Ui& ui, GarageFrame& frame, const std::vector<CarSheet>& cars, Rectangle head) {
    ui.text("Side by side", head.x + 8, head.y + 4, 16.5f, colour::kText, FontStyle::Semibold);
    ui.textWrapped("The best figure of a row is lit. Estimates are the launcher's own: ZRV stores none.", head.x + 8,
                   head.y + 32, kLabelWidth - 28, 12, colour::kTextDim);
    for (std::size_t column = 0; column < kMaxCompareCars; ++column) {
        // The head's 146 are shared out as 106 for the picture, a gap of 8 and 32 for the
        // dropdown.
        const auto [stage, choice] = splitRows(carColumn(head, column), head.height - 40, 8);
        const GarageView::Car* car = column < cars.size() ? cars[column].owned : nullptr;
        if (car) {
            drawCarStage(ui, frame.pictures, {car->label, car->colourIndex}, paintOf(*car), stage);
        } else {
            ui.strokeRounded(stage, 10, 1, colour::kBorder);
            ui.text("Choose a car below", centreOf(stage).x, centredTextTop(stage, 12.5f), 12.5f, colour::kTextDim,
                    FontStyle::Regular, Align::Centre);
        }
        drawCarChoice(ui, frame, column, car, choice);
    }
}

void drawStatRow(Ui& ui, const CarStat& stat, const std::vector<ComparedValue>& values, Rectangle row) {
    const float y = centredTextTop(row, 13.5f);
    ui.fillRect({row.x + 8, row.y, row.width - 8, 1}, fade(colour::kBorder, 0.7f));
    ui.text(stat.label, row.x + 8, y, 13.5f, colour::kTextSecondary);
    for (std::size_t column = 0; column < values.size(); ++column) {
        // A value without a share has no bar. With one, the text moves up by 2 to make room for
        // the bar along the bottom of the cell.
        const auto& [text, share, best] = values[column];
        const Rectangle cell = inset(carColumn(row, column), 12, 0);
        ui.textFitted(text, cell.x, share ? y - 2 : y, cell.width + 12, 13.5f, best ? colour::kAccent : colour::kText,
                      best ? FontStyle::Semibold : FontStyle::Regular);
        if (!share) continue;
        ui.progressBar({cell.x, bottomOf(cell) - 8, cell.width, 3}, static_cast<float>(*share),
                       best ? colour::kAccent : colour::kTextDim);
    }
}

void drawTable(Ui& ui, const GarageFrame& frame, const std::vector<CarSheet>& cars, const Stats& stats,
               Rectangle table) {
    // The top is moved up by the scroll offset. The difference between the last row's end and this
    // top is the content height that endScroll needs.
    const float top = table.y - ui.beginScroll("compare-table", table);
    Rectangle row{table.x, top, table.width - kGarageBarRoom, kRowHeight};
    // Starts empty, so that the first stat differs from it and gets a section title.
    std::optional<StatSection> section;
    for (const CarStat* stat : stats) {
        // Stores the new section and compares the old one in a single step. The stats have to come
        // grouped by section, or a title would be repeated.
        if (std::exchange(section, stat->section) != stat->section) {
            drawSpacedCaps(ui, row.x + 8, row.y + 13, statSectionTitle(stat->section));
            row.y += kSectionHeight;
        }
        // Values are worked out just for rows in view, but row.y advances for each row, so the
        // scroll length does not depend on the position.
        if (ui.inView(row)) drawStatRow(ui, *stat, compareStat(*stat, cars, frame.units()), row);
        row.y += kRowHeight;
    }
    ui.endScroll("compare-table", row.y - top);
}

void drawStatChoices(Ui& ui, const SettingsEditor& settings, const Stats& chosen, StatSection section,
                     Rectangle column) {
    drawSpacedCaps(ui, column.x, column.y, statSectionTitle(section));
    float y = column.y + 26;
    for (const CarStat& stat : carStats()) {
        if (stat.section != section) continue;
        // Looks for the stat by address: the chosen list points at the entries of carStats()
        // themselves.
        bool ticked = std::ranges::count(chosen, &stat) > 0;
        // The last tick stays: an empty list would mean all.
        if (ui.checkbox(format("stat-%s", stat.key), column.x, y, ticked, stat.label, !ticked || chosen.size() > 1)) {
            settings.set(settings->compareStats, withStatChosen(settings->compareStats, stat, ticked));
        }
        y += kChoiceHeight;
    }
}

// False once the user has closed it.
bool drawStatsChooser(Ui& ui, const SettingsEditor& settings, const Stats& chosen, Rectangle button) {
    const Rectangle panel{button.x, bottomOf(button) + 4, 760, 312};
    ui.fillRounded(moved(panel, 3, 6), 12, fade(colour::kBlack, 0.45f));
    ui.panel(panel, 12, mix(colour::kCard, colour::kControl, 0.4f), mix(colour::kBorder, colour::kTextDim, 0.5f));
    for (int index = 0; const StatSection section : kStatSections) {
        const Rectangle column = columnOf(inset(panel, kGaragePadding), index++, std::size(kStatSections), 8);
        drawStatChoices(ui, settings, chosen, section, column);
    }

    const Rectangle last{rightOf(panel) - 136, bottomOf(panel) - 50, 120, 34};
    // There is nothing to add once all stats are chosen, so the link is then disabled.
    if (ui.button("stats-all", moved(last, -128, 0), "Show all", ButtonKind::Link, chosen.size() < carStats().size(),
                  13)) {
        settings.set(settings->compareStats, "");
    }
    const bool done = ui.button("stats-done", last, "Done", ButtonKind::Primary, true, 13);
    // The button that opens the panel does not count as outside. The click that opened it is still
    // current when the panel is first drawn in the same frame, and would close it at once.
    const bool outside = ui.clicked(ui.window()) && !contains(panel, ui.mouse()) && !contains(button, ui.mouse());
    return !done && !outside && !ui.keyPressed(KEY_ESCAPE);
}

}  // namespace

void drawCompareTab(Ui& ui, GarageFrame& frame, Rectangle area) {
    const auto [bar, card] = splitRows(area, 34, 12);
    const Stats stats = chosenStats(frame.settings->compareStats);
    // A reference into the garage's state, so the panel stays open from frame to frame.
    bool& chooserOpen = frame.state.statsChooserOpen;
    const Rectangle button{bar.x, bar.y, 210, bar.height};
    // Drawn before input is blocked, so that it can also close the open panel.
    if (ui.button("compare-stats", button, format("Stats to show (%zu of %zu)", stats.size(), carStats().size()),
                  ButtonKind::Secondary, true, 13)) {
        chooserOpen = !chooserOpen;
    }
    drawUnits(ui, frame.settings, bar);

    // While the panel is open, the cars and the table below it must not react to clicks meant for
    // it. A block that was already set is kept.
    const bool blockedBefore = std::exchange(ui.inputBlocked, ui.inputBlocked || chooserOpen);
    const std::vector<CarSheet> cars = comparedCars(frame);
    ui.card(card);
    const auto [head, table] = splitRows({card.x + 12, card.y + 14, card.width - 18, card.height - 22}, kHeadHeight, 4);
    // Narrowed by the scrollbar's room as the table's rows are, which keeps the cars above their
    // figures.
    drawHead(ui, frame, cars, {head.x, head.y, head.width - kGarageBarRoom, head.height});
    drawTable(ui, frame, cars, stats, table);
    // Has to come before the panel is drawn, or the panel's own controls would be blocked as well.
    ui.inputBlocked = blockedBefore;

    // Drawn last, so that it lies on top of the table.
    if (chooserOpen) chooserOpen = drawStatsChooser(ui, frame.settings, stats, button);
}

}  // namespace zrvstock
