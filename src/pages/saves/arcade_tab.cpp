// The save details' Arcade tab: records and favourites.
#include <array>
#include <span>

#include "pages/saves/save_sections.h"

namespace zrvstock {

using namespace ui;

namespace {

// Lays out the Arcade tab in a Flow: four figures, a table of course records, the same kind of
// table for machine records, and two lists of favourites side by side. Both tables go through
// addRecords, which turns a record into an array of strings and draws them at positions summed up
// from the column shares. Cells and columns are matched by index alone, so the order in cellsOf
// must follow the order in kColumns.
struct RecordColumn {
    std::string_view heading;
    float share;  // of the table's width
};

// The shares add up to 1. In a row 1000 wide, "Best time" starts at 260 and "Car" at 370.
constexpr std::array<RecordColumn, 7> kColumns{{
    {"Course", 0.26f},
    {"Best time", 0.11f},
    {"Car", 0.25f},
    {"Driver", 0.12f},
    {"Date", 0.11f},
    {"Entries", 0.08f},
    {"Score", 0.07f},
}};

using RecordCells = std::array<std::string, kColumns.size()>;

RecordCells cellsOf(const CourseRecordRow& record) {
    // The array takes its size from kColumns: a cell too many does not compile, but one too few
    // leaves an empty string, which is drawn as "-". A score of 0 is left empty for that same
    // dash.
    return {record.courseName,
            lapTimeText(record.bestTime),
            record.carName,
            record.entryName,
            record.date,
            countText(record.entryCount),
            record.bestScore == 0 ? "" : countText(record.bestScore)};
}

void drawHeadings(Ui& ui, Rectangle row) {
    float x = row.x;
    for (const RecordColumn& column : kColumns) {
        // Headings are drawn at their full length, without the fitting that the cells get, so a
        // narrower share needs a heading that still fits.
        ui.text(column.heading, x, row.y, 13, colour::kTextDim, FontStyle::Semibold);
        x += column.share * row.width;
    }
}

void drawRecord(Ui& ui, const RecordCells& cells, Rectangle row) {
    ui.fillRect({row.x, row.y, row.width, 1}, fade(colour::kBorder, 0.7f));
    float x = row.x;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        // The text gets 10 less than its column, which keeps a gap to the next one: a share of
        // 0.11 in a row 1000 wide gives 100 for the text.
        const float width = kColumns[index].share * row.width;
        const bool leading = index < 2;
        ui.textFitted(cells[index].empty() ? "-" : cells[index], x, row.y + 9, width - 10, 14,
                      leading ? colour::kText : colour::kTextSecondary,
                      leading ? FontStyle::Semibold : FontStyle::Regular);
        x += width;
    }
}

void addRecords(Flow& flow, std::span<const CourseRecordRow> records) {
    // Returning here leaves out the headings as well, so an empty table shows just this sentence.
    if (records.empty()) return flow.text("No record set yet.");
    // The flow may hand back no row, in which case the headings are skipped but the record rows
    // are still passed on.
    if (const auto row = flow.next(22)) drawHeadings(flow.ui, *row);
    flow.rows(records.size(), 32,
              [&](std::size_t index, Rectangle row) { drawRecord(flow.ui, cellsOf(records[index]), row); });
}

void addFavourites(Flow& flow, std::span<const std::string> names) {
    if (names.empty()) flow.text("None chosen yet.");
    for (const std::string& name : names) flow.bullet(name.empty() ? "Not on this disc" : name);
}

}  // namespace

void addArcadeTab(Flow& flow, const GameProgress& progress) {
    addFigures(flow, {{countText(progress.arcadeCarCount), "Cars available"},
                      {countText(progress.arcadeCourseCount), "Courses available"},
                      {countText(std::ssize(progress.arcadeCourses)), "Courses with a record"},
                      {countText(progress.courseScoreTotal), "Course scores in all"}});
    flow.gap(kCardGap);
    flow.cards({{"Course records", "", [&](Flow& card) { addRecords(card, progress.arcadeCourses); }}});
    flow.gap(kCardGap);
    flow.cards({{"Machine records", "", [&](Flow& card) { addRecords(card, progress.machineRecords); }}});
    flow.gap(kCardGap);
    // The height left is read after the gap above has been taken, so these two cards are given
    // just what remains of the tab.
    flow.cards({{"Favourite cars", "", [&](Flow& card) { addFavourites(card, progress.favouriteCars); }},
                {"Favourite courses", "", [&](Flow& card) { addFavourites(card, progress.favouriteCourses); }}},
               flow.heightLeft());
}

}  // namespace zrvstock
