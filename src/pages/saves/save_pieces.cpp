// Small pieces that several views of a save share.
#include <algorithm>
#include <vector>

#include "pages/saves/save_sections.h"
#include "save/change/change_texts.h"
#include "ui/page_widgets.h"
#include "util/format.h"
#include "util/numbers.h"

namespace zrvstock {

using namespace ui;

namespace {

constexpr float kBarRowHeight = 48;

void drawLicenceSummaryRow(Ui& ui, const SaveLicenceRow& licence, Rectangle row) {
    // All gold is asked first, as it would otherwise show as merely passed. A licence with neither
    // has no text.
    const char* state = licence.allGold ? "All gold" : licence.passed ? "Passed" : "";
    // Drawn before the name, because its width decides how much room the name gets.
    const float stateWidth = ui.text(state, rightOf(row), row.y, 13, licence.allGold ? medalColour('G') : colour::kOk,
                                     FontStyle::Semibold, Align::Right);
    ui.textFitted(licence.name, row.x, row.y, row.width - stateWidth - 10, 14, colour::kTextSecondary);

    const int tests = static_cast<int>(licence.medals.size());
    // One strip for each test, side by side over the row's width with gaps of 3. A licence without
    // medals draws none.
    for (int test = 0; test < tests; ++test) {
        ui.fillRounded(columnOf({row.x, row.y + 21, row.width, 6}, test, tests, 3), 2,
                       medalColour(licence.medals[static_cast<std::size_t>(test)]));
    }
}

}  // namespace

void addFigures(Flow& flow, std::initializer_list<Figure> figures) {
    // The 70 are taken even if the row is out of view and nothing is drawn.
    const std::optional<Rectangle> row = flow.next(70);
    if (!row) return;
    int index = 0;
    for (const Figure& figure : figures) {
        const Rectangle tile = columnOf(*row, index++, static_cast<int>(figures.size()), kCardGap);
        flow.ui.card(tile);
        flow.ui.textFitted(figure.value, tile.x + 20, tile.y + 13, tile.width - 30, 22, colour::kText, FontStyle::Bold);
        flow.ui.textFitted(figure.label, tile.x + 20, tile.y + 42, tile.width - 30, 13, colour::kTextSecondary);
    }
}

// A dash keeps credits that are not known apart from a balance of 0.
Figure creditsFigure(const SaveView& view) { return {view.hasCredits ? formatCredits(view.credits) : "-", "Credits"}; }

Figure dayFigure(const SaveView& view) {
    return {"Day " + countText(view.day), view.dateText.empty() ? "In the game" : view.dateText};
}

std::string countText(std::int64_t count) {
    // formatThousands() is given an unsigned number, in which -5 would turn into a huge count. A
    // negative one is therefore written plainly, without separators.
    return count < 0 ? std::to_string(count) : formatThousands(static_cast<std::uint64_t>(count));
}

// Divided as a double to keep the fraction: 1500 metres become 1.5, where whole numbers would give
// 1.
std::string kilometresText(std::int64_t metres) { return formatKm(static_cast<double>(metres) / 1000); }

void addProgressBar(Flow& flow, std::string_view label, int done, int total, std::string_view value) {
    const std::optional<Rectangle> row = flow.next(kBarRowHeight);
    if (!row) return;
    Ui& ui = flow.ui;
    ui.text(label, row->x, row->y, 14, colour::kTextSecondary);
    ui.text(value.empty() ? format("%d of %d", done, total) : value, rightOf(*row), row->y, 14, colour::kText,
            FontStyle::Semibold, Align::Right);
    // The total counts as at least 1, so that 0 of 0 gives an empty bar rather than a division by
    // zero. 3 of 8 fills 0.375 of it.
    ui.progressBar({row->x, row->y + 21, row->width, 6},
                   static_cast<float>(done) / static_cast<float>(std::max(total, 1)));
}

void addTestProgress(Flow& flow, const SaveView& view) {
    // No licences at all is taken as the sign that the results are missing, so missions and coffee
    // breaks are held back too. The championship below does not depend on it.
    if (view.licences.empty()) {
        flow.text(kResultsNeedDisc);
        flow.gap(12);
    } else {
        addProgressBar(flow, "Licences passed",
                       static_cast<int>(std::ranges::count(view.licences, true, &SaveLicenceRow::passed)),
                       static_cast<int>(view.licences.size()));
        addProgressBar(flow, "Missions", view.missionsDone, view.missionCount);
        addProgressBar(flow, "Coffee breaks", view.coffeeBreaksDone, view.coffeeBreakCount);
    }
    if (view.championshipText.empty()) return;
    flow.caption("Championship in progress");
    flow.text(view.championshipText, 14, colour::kText);
}

// Any other character gets the neutral tone. `kPassedMedal` must differ from the three letters, or
// the switch would not compile.
Color medalColour(char medal) {
    switch (medal) {
        case 'G': return rgb(0xE8BC46);
        case 'S': return rgb(0xC2CBD6);
        case 'B': return rgb(0xC98350);
        case kPassedMedal: return colour::kAccent;
        default: return colour::kHover;
    }
}

void addLicenceSummary(Flow& flow, const SaveView& view) {
    // The text takes the place of the rows, as an empty list makes the rows() call below draw
    // nothing.
    if (view.licences.empty()) flow.text(kResultsNeedDisc);
    flow.rows(view.licences.size(), kBarRowHeight,
              [&](std::size_t index, Rectangle row) { drawLicenceSummaryRow(flow.ui, view.licences[index], row); });
}

void addPrizeCars(Flow& flow, const SaveView& view) {
    // Unlike the licences, an empty list here is taken at its word, as no prize car won.
    if (view.prizeCars.empty()) flow.text("No prize car won yet.");
    flow.rows(view.prizeCars.size(), 26, [&](std::size_t index, Rectangle row) {
        flow.ui.icon(Icon::Trophy, {row.x, row.y, 16, 16}, medalColour('G'));
        flow.ui.textFitted(view.prizeCars[index], row.x + 26, row.y, row.width - 26, 14);
    });
}

void addTechnicalNotes(Flow& flow, const SaveView& view) {
    if (view.notes.empty()) flow.text("The launcher's checks found nothing to note.");
    for (const std::string& note : view.notes) flow.bullet(note, 13.5f, colour::kTextSecondary);
}

void drawEmptyState(Ui& ui, Rectangle area, Icon symbol, std::string_view title, std::string_view text) {
    constexpr float kTextSize = 14;
    // Wrapped first, since the number of lines decides where the block starts. Lines are at most
    // 440 wide, and in a narrow area they leave 20 free at each side.
    const std::vector<std::string> lines = ui.wrapLines(text, std::min(area.width - 40, 440.0f), kTextSize);
    const float x = centreOf(area).x;
    // Centres symbol, title and text as one block. The first two take 72, so two lines of 20 would
    // make it 112 high and start it 56 above the centre.
    float y = centreOf(area).y - (72 + lineHeight(kTextSize) * static_cast<float>(lines.size())) / 2;
    ui.icon(symbol, {x - 17, y, 34, 34}, colour::kTextDim);
    ui.text(title, x, y + 46, 16.5f, colour::kText, FontStyle::Semibold, Align::Centre);
    y += 72;
    for (const std::string& line : lines) {
        ui.text(line, x, y, kTextSize, colour::kTextSecondary, FontStyle::Regular, Align::Centre);
        y += lineHeight(kTextSize);
    }
}

}  // namespace zrvstock
