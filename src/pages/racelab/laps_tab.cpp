// The Laps tab: the recorded laps, and the selected one beside the fastest other lap of its course.
#include "pages/racelab/race_lab_sections.h"
#include "racelab/recording_texts.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using namespace ui;

constexpr float kRowPitch = 44;
constexpr float kNoteSize = 12.5f;
constexpr float kNoteNameHeight = 18;
constexpr float kNotePadding = 12;  // below the name, above the card's edge
constexpr Color kBestMarkColour{182, 124, 240, 255};

void drawLap(Ui& ui, const LapRow& lap, bool best, Rectangle row) {
    if (best) ui.circle(row.x + 12, row.y + 20, 4, kBestMarkColour);
    ui.text(raceLabTimeText(lap.lapTimeMs), row.x + 24, row.y + 4, 15, best ? kRaceLabBestTimeColour : colour::kText,
            FontStyle::Semibold);
    // The text starts at 120 and stops 110 short of the row's right edge, which leaves that room
    // to the date and the mark.
    ui.textFitted(lapSummaryText(lap), row.x + 120, row.y + 5, row.width - 230, 12.5f, colour::kTextSecondary);
    ui.textFitted(lap.car, row.x + 120, row.y + 22, row.width - 230, 12, colour::kTextDim);
    // A file cut short is marked under the date.
    ui.text(raceDateText(lap.stamp), rightOf(row) - 10, row.y + (lap.cutShort ? 5 : 12), 12, colour::kTextDim,
            FontStyle::Regular, Align::Right);
    if (lap.cutShort) {
        ui.text(kLapCutShortMark, rightOf(row) - 10, row.y + 22, 12, colour::kWarning, FontStyle::Regular,
                Align::Right);
    }
}

// At the foot of the card: how many lap files could not be read, and the first one's name. Returns its height.
float drawUnreadableLaps(Ui& ui, const UnreadableFiles& files, Rectangle card) {
    const std::string text = unreadableLapsText(files);
    // A height of 0 gives the list the whole card.
    if (text.empty()) return 0;
    const float width = card.width - 40;
    const float textHeight = ui.wrappedHeight(text, width, kNoteSize);
    // The height is needed before anything is drawn, because the note is placed up from the card's
    // bottom: text 15 high makes 15 + 18 + 12 = 45, so the name starts 30 above the edge.
    const float height = textHeight + kNoteNameHeight + kNotePadding;
    const float y = bottomOf(card) - height;
    ui.textWrapped(text, card.x + 20, y, width, kNoteSize, colour::kWarning);
    // The cut falls in the middle, so a long name keeps both its start and its end.
    ui.text(ui.ellipsize(files.first, width, kNoteSize, FontStyle::Regular, Cut::Middle), card.x + 20, y + textHeight,
            kNoteSize, colour::kTextDim);
    return height;
}

void drawLapList(Ui& ui, RaceLabRecordings& recordings, bool recording, Rectangle card) {
    const RaceLabLapList& laps = recordings.laps;
    ui.card(card, format("Your laps (%zu)", laps.size()));
    // This comes before the list, whose view is shortened by the height returned here.
    const float noteHeight = drawUnreadableLaps(ui, recordings.unreadableLaps, card);
    if (laps.empty()) {
        std::string_view text = recording ? "No laps yet: drive a race in ZRV (F10 stops and starts the recording)."
                                          : "No laps yet. Turn on Settings > Record my laps, then drive a race in ZRV.";
        // An empty list means that there are no laps only once the recordings are loaded, so this
        // text replaces either of the others until then.
        if (!recordings.loaded) text = "Looking for your laps...";
        ui.textWrapped(text, card.x + 20, card.y + 52, card.width - 40, 13, colour::kTextSecondary);
    }
    // The key is the selected lap's name, which changes when another lap comes to stand at the
    // same index. It is read only when there are laps, since selectedLap stands for none in an
    // empty list.
    const RecordingRows rows{.id = "rl-laps",
                             .count = static_cast<int>(laps.size()),
                             .pitch = kRowPitch,
                             .firstRow = {4, 0, card.width - 24, 40},
                             .selected = recordings.selectedLap,
                             .selectedKey = laps.empty() ? "" : std::string{laps.name(recordings.selectedLap)}};
    drawRecordingRows(ui, rows, within(card, {8, 44, card.width - 16, card.height - 52 - noteHeight}),
                      [&](int index, Rectangle row) {
                          // The row's data is fetched inside the callback, so laps out of view
                          // cost nothing here.
                          const LapRow lap = laps[index];
                          // A click changes the selection at once, while `rows` keeps the old one.
                          // Rows drawn after it compare with the new index, and the list's scroll
                          // follows at the next drawing.
                          if (ui.selectable(format("rl-lap-%d", index), row, index == recordings.selectedLap)) {
                              recordings.selectedLap = index;
                          }
                          drawLap(ui, lap, isBestLap(laps, recordings.fastestLaps, index), row);
                      });
}

void drawLegend(Ui& ui, const LapRow& selected, const std::optional<LapRow>& other, Rectangle card) {
    ui.fillRect(within(card, {20, 55, 14, 3}), kRaceLabOwnColour);
    ui.text(selectedLapLegend(selected), card.x + 40, card.y + 48, 13.5f, colour::kText, FontStyle::Semibold);
    // The second line is always filled, by the other lap or by the reason that there is none, so
    // the legend keeps its height above the charts.
    if (other) {
        ui.fillRect(within(card, {20, 77, 14, 3}), kRaceLabOtherColour);
        ui.text(otherLapLegend(*other, selected), card.x + 40, card.y + 70, 13.5f, colour::kTextSecondary);
    } else {
        ui.text("No other lap on this course to compare with yet.", card.x + 40, card.y + 70, 13, colour::kTextDim);
    }
}

}  // namespace

void drawRaceLabLapsTab(Ui& ui, RaceLabState& state, bool recording, bool testMode, Rectangle area) {
    const auto [list, card] = splitRaceLabCards(area, 0.48f, 560);
    // The list is drawn first because a click in it changes selectedLap, which the Compare card
    // then reads in the same frame.
    drawLapList(ui, state.recordings, recording, list);

    ui.card(card, "Compare");
    const RaceLabRecordings& recordings = state.recordings;
    const RaceLabLapList& laps = recordings.laps;
    // Past this point selectedLap is used as an index, which an empty list could not serve. The
    // Compare card stays, with its title alone.
    if (laps.empty()) return;
    const std::size_t selected = recordings.selectedLap;
    const std::optional<std::size_t> other = fastestOtherLap(laps, recordings.fastestLaps, selected);
    // `other` is an index that may be absent; it becomes a row here, so that the legend need not
    // know the list.
    drawLegend(ui, laps[selected], other ? std::optional{laps[*other]} : std::nullopt, card);
    // The last argument is zero milliseconds in normal running and kWithoutWindow in a test mode,
    // the same value that the page passes when it takes its loads there.
    drawLapCharts(ui,
                  state.comparedLaps.of(laps, selected, other, testMode ? kWithoutWindow : std::chrono::milliseconds{}),
                  card);
}

}  // namespace zrvstock
