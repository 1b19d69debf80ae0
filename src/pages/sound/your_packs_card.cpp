/*
 * Draws the card for the user's own sound packs and acts on its buttons in the same pass, so a
 * click takes effect during the call that draws the button. The sections run from top to bottom,
 * and the log gets the height that is left. They share SoundState: its library holds the packs and
 * the selected folder, its runner the current job, the log and the preview. A clicked row changes
 * the selected folder, while the buttons work on the pack the caller passes in. A running job or
 * demo mode disables what would start another job.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "pages/sound/sound_sections.h"
#include "platform/file_changes.h"
#include "platform/shell.h"
#include "ui/page_widgets.h"
#include "util/format.h"
#include "util/unicode.h"

// Each section draws at `y` within the card's text column and returns the y at which the next one starts.

namespace zrvstock {
namespace {

using namespace ui;

constexpr float kGap = 8;
constexpr float kButtonHeight = 34;
// The three sections of controls take 42 + 58 + 46 = 146 of this. The other 184 hold the log's
// title, about nine rows of 17 and the bottom margin, so a taller section shrinks the log unless
// this grows too.
constexpr float kControlsHeight = 330;  // kept free below the list for the buttons and the log
constexpr float kPackRowHeight = 44;
// A row and the 4 between it and the next.
constexpr float kPackRowPitch = 48;
constexpr float kPackListGap = 8;  // between the list's last row and the buttons
constexpr float kScrollbarRoom = 12;
// The same id has to go to keepInView, beginScroll and endScroll, since it ties the three calls to
// one scroll area.
constexpr std::string_view kPackListScroll = "sound-packs";
constexpr std::string_view kLogScroll = "sound-pack-log";

bool canStartJob(const SoundState& state) { return !state.runner.soundPackJob.running && !state.library.demo; }

// Demo mode is tested first, so it shows a path even where no Python was found. The warning wraps,
// so its height is measured; the normal line is cut to fit and takes a fixed 22.
float drawPythonLine(Ui& ui, const SoundState& state, Rectangle column, float y) {
    if (!state.library.demo && state.runner.pythonPath.empty()) {
        return y + 8 +
               ui.textWrapped("Python is not installed: Add sounds, Check and Preview need Python 3 (free, from "
                              "python.org). Packs you already have still work without it.",
                              column.x, y, column.width, 12.5f, colour::kWarning);
    }
    const std::string text = state.library.demo
                                 ? R"(Python 3 found: C:\Users\you\AppData\Local\Programs\Python\Python314\python.exe)"
                                 : "Python: " + pathToUtf8(state.runner.pythonPath);
    ui.icon(Icon::Check, {column.x, y + 1, 14, 14}, colour::kOk);
    ui.textFitted(text, column.x + 20, y, column.width - 24, 12, colour::kTextDim);
    return y + 22;
}

float drawIntroduction(Ui& ui, const SoundState& state, Rectangle column, float y) {
    y +=
        8 + ui.textWrapped("Your own engine sounds: recordings of a car at several revs, on and off the throttle, from "
                           "a free sound pack, a real car or audio you made. ZRV plays them for the car you drive, "
                           "crossfading with the revs, with pops when you lift off. Put the recordings of one car in a "
                           "folder and choose Add sounds.",
                           column.x, y, column.width, 13, colour::kTextSecondary);
    y = drawPythonLine(ui, state, column, y);
    ui.textFitted("Packs in " + pathToUtf8(state.library.folder), column.x, y, column.width, 12, colour::kTextDim);
    return y + 22;
}

void drawPackRow(Ui& ui, SoundState& state, const SoundPackInfo& pack, Rectangle row) {
    // The selection is kept as a folder and not as an index, so it still names the same pack when
    // the list changes order or length.
    const bool selected = pack.folder == state.library.selectedSoundPack;
    // Rows are disabled during a job, which keeps the selection from moving under it. `selected`
    // was read before the click, so the row's text takes its new colour on the next frame.
    if (ui.selectable("pack-" + pack.folder, row, selected, !state.runner.soundPackJob.running)) {
        state.library.selectedSoundPack = pack.folder;
    }
    ui.textFitted(pack.name, row.x + 14, row.y + 5, row.width - 30, 14,
                  selected ? colour::kText : colour::kTextSecondary, FontStyle::Semibold);
    // Cut in the middle, so that what is wrong with a loop shows after however long a name.
    const Cut cut = pack.usable ? Cut::End : Cut::Middle;
    ui.text(ui.ellipsize(describeSoundPack(pack), row.width - 30, 12, FontStyle::Regular, cut), row.x + 14, row.y + 25,
            12, pack.usable ? colour::kTextDim : colour::kWarning);
}

float drawPackList(Ui& ui, SoundState& state, Rectangle column, float y) {
    // With the column ending at 900 and y at 300, the list ends at 570 and is 262 high: five rows
    // and part of a sixth. In a low card it still keeps 100, gap included, at the cost of the log.
    const float listBottom = std::max(bottomOf(column) - kControlsHeight, y + 100);
    const std::vector<SoundPackInfo>& packs = state.library.soundPacks;
    if (packs.empty()) {
        const std::string_view text = state.library.looking()
                                          ? "Looking for your packs..."
                                          : "No packs yet. Choose Add sounds and pick the folder that holds one "
                                            "car's recordings.";
        ui.textWrapped(text, column.x, y, column.width, 13, colour::kTextSecondary);
        // The bottom is the same as for a filled list, so the buttons stay in place when the
        // search finds packs.
        return std::max(listBottom, y + 46);
    }

    const Rectangle list{column.x - 10, y, column.width + 20, listBottom - kPackListGap - y};
    // The stored folder may match no pack, for instance when nothing is selected; then the list is
    // left where it is.
    const auto selected = std::ranges::find(packs, state.library.selectedSoundPack, &SoundPackInfo::folder);
    if (selected != packs.end()) {
        const float top = kPackRowPitch * static_cast<float>(selected - packs.begin());
        // The range is measured from the top of the content, not of the screen: the pack at index
        // 3 spans 144 to 188.
        ui.keepInView(kPackListScroll, list.height, selected->folder, top, top + kPackRowHeight);
    }
    // The last row has no gap after it: ten packs make 480 - 4 = 476.
    const float total = kPackRowPitch * static_cast<float>(packs.size()) - (kPackRowPitch - kPackRowHeight);
    const float offset = ui.beginScroll(kPackListScroll, list);
    const float width = list.width - (total > list.height ? kScrollbarRoom : 0);
    // Starts at the first row that is at least partly in view: an offset of 100 gives index 2,
    // whose top is at 96. The cast needs an offset of zero or more.
    for (auto index = static_cast<std::size_t>(offset / kPackRowPitch); index < packs.size(); ++index) {
        const Rectangle row{list.x, list.y - offset + kPackRowPitch * static_cast<float>(index), width, kPackRowHeight};
        if (row.y >= bottomOf(list)) break;
        drawPackRow(ui, state, packs[index], row);
    }
    // Takes the height of the whole list, since the loop draws just the rows in view.
    ui.endScroll(kPackListScroll, total);
    return listBottom;
}

void askForSoundsFolder(SoundState& state) {
    const Path folder =
        pickFolder(GetWindowHandle(), "The folder with one car's recordings (on_3000.wav, 4500_off.wav, ...)",
                   state.library.folder);
    // An empty path means that no folder was picked. Both folders have the same type, so a swap
    // would compile: the packs folder goes first, the recordings second.
    if (!folder.empty()) addSoundsFromFiles(state.runner, state.library.folder, folder);
}

void askForRecording(SoundState& state, const SoundPackInfo* chosen) {
    const Path recording = openFileDialog(
        GetWindowHandle(), "One recording: a slow rev-up on the throttle, or a coast-down off it",
        {{"Sound files (*.wav;*.ogg;*.mp3;*.flac;*.m4a)", "*.wav;*.ogg;*.mp3;*.flac;*.m4a"}, {"All files", "*.*"}},
        state.library.folder);
    if (recording.empty()) return;
    // Has to agree with the hint in drawSweepChoices: with a pack chosen, its folder goes along
    // and the loops are added to it; without one, a new pack is made.
    addSoundsFromRecording(state.runner, state.library.folder, recording, chosen ? chosen->folder : "", state.sweep);
}

float drawBuildButtons(Ui& ui, SoundState& state, const SoundPackInfo* chosen, Rectangle column, float y) {
    const bool enabled = canStartJob(state);
    // Rounded down to whole pixels and used for both buttons: a column of 501 gives two of 246,
    // the second starting 254 further right.
    const Rectangle left{column.x, y, std::floor((column.width - kGap) / 2), kButtonHeight};
    if (ui.button("pack-add", left, "Add sounds...", ButtonKind::Primary, enabled, kControlTextSize)) {
        askForSoundsFolder(state);
    }
    if (ui.button("pack-sweep", moved(left, left.width + kGap, 0), "From a recording...", ButtonKind::Secondary,
                  enabled, kControlTextSize)) {
        askForRecording(state, chosen);
    }
    return y + kButtonHeight + kGap;
}

float drawSweepChoices(Ui& ui, SoundState& state, const SoundPackInfo* chosen, Rectangle column, float y) {
    const bool enabled = canStartJob(state);
    SweepChoices& sweep = state.sweep;
    ui.text("The recording:", column.x, y + 8, 12.5f, colour::kTextDim);
    ui.segmented("pack-sweep-load", {column.x + 100, y, 220, 30}, {"On throttle", "Off throttle"},
                 sweep.recordingOffThrottle, enabled, 12.5f);
    ui.text("Cylinders", column.x + 336, y + 8, 12.5f, colour::kTextDim);
    // The dropdown edits this field in place, so it is first set from cylinderIndex(). What is
    // shown is then also what askForRecording hands over with the other choices.
    sweep.recordingCylinders = sweep.cylinderIndex();
    // 90 wide from a column of 500 up, and narrower below that: 470 leaves 60. The column has to
    // be wider than 410.
    ui.dropdown("pack-sweep-cyl", {column.x + 410, y, std::min(column.width - 410, 90.0f), 30}, kCylinderCounts,
                sweep.recordingCylinders, enabled, 12.5f);

    const std::string hint = chosen ? format("From a recording adds its loops to %s.", chosen->name)
                                    : "From a recording makes a new pack named after the file.";
    ui.textFitted(hint, column.x, y + 36, column.width, 11.5f, colour::kTextDim);
    return y + 58;
}

float drawPackButtons(Ui& ui, SoundState& state, const SoundPackInfo* chosen, Rectangle column, float y) {
    const float room = column.width - 3 * kGap;
    float x = column.x;
    // Each call moves x on, so the order of the calls is the order on the screen.
    const auto button = [&](const char* id, float width, const char* label, ButtonKind kind, bool enabled) {
        const Rectangle rect{x, y, width, kButtonHeight};
        x += width + kGap;
        return ui.button(id, rect, label, kind, enabled, kControlTextSize);
    };

    const Path& packsFolder = state.library.folder;
    // Tests the pointer first, so `ready && chosen->usable` below never follows a null one. Check
    // stays available for a pack that is not usable; Preview does not.
    const bool ready = chosen && canStartJob(state);
    if (button("pack-check", std::floor(room * 0.22f), "Check", ButtonKind::Secondary, ready)) {
        checkSoundPack(state.runner, packsFolder, *chosen);
    }
    if (button("pack-preview", std::floor(room * 0.26f), "Preview", ButtonKind::Secondary, ready && chosen->usable)) {
        previewSoundPack(state.runner, packsFolder, *chosen);
    }
    // Depends on the preview alone, so a sound can be stopped even while a job runs.
    if (button("pack-stop", std::floor(room * 0.20f), "Stop", ButtonKind::Link, state.runner.soundPreviewPlaying)) {
        state.runner.stopPreview();
    }
    // Takes what the others leave, including what rounding cut off: in a column of 524 they get
    // 110, 130 and 100, and this one 160.
    if (button("pack-folder", rightOf(column) - x, "Open folder", ButtonKind::Link, !state.library.demo)) {
        // The folder may not exist before the first pack is made, so it is created before it is
        // opened.
        createFolders(packsFolder);
        shellOpen(packsFolder);
    }
    return y + 46;
}

// Sample report for demo mode, used by drawLog while the runner has kept no lines.
SoundPackLog demoLog() {
    return {.title = "Checked starter-v6",
            .lines = {"  note: starter_idle.wav: rpm 900 was guessed from the pitch, check it",
                      "  note: no pops: backfires will use the built-in ones", "  OK"}};
}

constexpr float kLogTextSize = 12;
constexpr float kLogRowHeight = 17;

// One line of the log as rows within the column: broken between words and, where a word such as a path is wider
// than the column, inside it. Rows after the first stand under the line's text, clear of its indent.
struct LogLine {
    std::vector<std::string> rows;
    // Width of the leading spaces. The first row contains those spaces itself, so this is added to
    // the later rows alone.
    float indent = 0;
};

// Size and style must match those used for wrapping and drawing in this log, or rows would be
// broken at the wrong place.
float logWidth(Ui& ui, std::string_view text) { return ui.measureText(text, kLogTextSize, FontStyle::Mono); }

// The bytes of the longest start of `text` that fits, and at least its first character.
std::size_t fittingStart(Ui& ui, std::string_view text, float width) {
    std::size_t fits = 0;
    for (std::size_t end = 1; end <= text.size(); ++end) {
        // An end before a continuation byte would split a character, so a two-byte letter is taken
        // whole or not at all.
        if (end < text.size() && isUtf8Continuation(text[end])) continue;
        // The first character is accepted whatever its width; otherwise a very narrow column would
        // yield 0 and logLine would cut nothing from its row.
        if (fits > 0 && logWidth(ui, text.substr(0, end)) > width) break;
        fits = end;
    }
    return fits;
}

LogLine logLine(Ui& ui, std::string_view line, float width) {
    // A line that is empty or all spaces has no such position, and the minimum turns that into its
    // length.
    const std::size_t textStart = std::min(line.find_first_not_of(' '), line.size());
    LogLine laid{.indent = logWidth(ui, line.substr(0, textStart))};
    const float room = width - laid.indent;
    // Wrapping breaks between words; the inner loop then cuts a row that is still too wide. With
    // characters 7 wide and room for 30, it takes four at a time.
    for (std::string row : ui.wrapLines(line.substr(textStart), room, kLogTextSize, FontStyle::Mono)) {
        while (logWidth(ui, row) > room) {
            const std::size_t cut = fittingStart(ui, row, room);
            laid.rows.push_back(row.substr(0, cut));
            row.erase(0, cut);
        }
        laid.rows.push_back(std::move(row));
    }
    // The spaces return after the cutting, because `room` already leaves them out. front() relies
    // on wrapLines giving at least one row, also for a line without text.
    laid.rows.front().insert(0, line.substr(0, textStart));
    return laid;
}

void drawLog(Ui& ui, const SoundState& state, Rectangle column, float y) {
    const SoundPackLog& kept = state.runner.soundPackLog;
    const SoundPackLog log = state.library.demo && kept.lines.empty() ? demoLog() : kept;
    if (log.lines.empty()) return;

    // The title holds names of any length; what is cut from it must not be the sign that the job still runs.
    const std::string title = log.title + (state.runner.soundPackJob.running ? "  (working)" : "");
    ui.text(ui.ellipsize(title, column.width, 12.5f, FontStyle::Semibold, Cut::Middle), column.x, y, 12.5f,
            log.isError ? colour::kWarning : colour::kTextDim, FontStyle::Semibold);
    // A long report scrolls, and its long lines wrap, so that nothing of it is out of reach. Whenever the report
    // grows, or a new one starts, its end is brought into view: a job prints its outcome and its error last.
    const Rectangle view{column.x, y + 20, column.width + 10, std::max(bottomOf(column) - 8 - (y + 20), 0.0f)};
    const Color ink = log.isError ? colour::kWarning : colour::kTextSecondary;
    std::vector<LogLine> lines;
    std::size_t rows = 0;
    // The lines are laid out before scrolling starts, since keepInView needs the total height: 12
    // rows make 204, and the last spans 187 to 204.
    for (const std::string& text : log.lines) {
        lines.push_back(logLine(ui, text, column.width));
        rows += lines.back().rows.size();
    }
    const float height = kLogRowHeight * static_cast<float>(rows);
    ui.keepInView(kLogScroll, view.height, format("%s\n%zu", log.title, log.lines.size()), height - kLogRowHeight,
                  height);
    const float offset = ui.beginScroll(kLogScroll, view);
    float top = view.y - offset;
    for (const LogLine& line : lines) {
        // `top` moves on in the loop's header, so rows skipped as out of view still take up their
        // height.
        for (std::size_t row = 0; row < line.rows.size(); ++row, top += kLogRowHeight) {
            if (top + kLogRowHeight <= view.y || top >= bottomOf(view)) continue;
            ui.text(line.rows[row], column.x + (row == 0 ? 0 : line.indent), top, kLogTextSize, ink, FontStyle::Mono);
        }
    }
    ui.endScroll(kLogScroll, height);
}

}  // namespace

// `chosen` may be null. It stays the same throughout the call, even if drawPackList has just
// stored another selection.
void drawYourPacksCard(Ui& ui, SoundState& state, const SoundPackInfo* chosen, Rectangle card) {
    drawLevelBadges(ui, card, "Your sound packs", {BuildLevel::Full, BuildLevel::Experimental});
    const Rectangle column = inset(card, 20, 0);
    float y = drawIntroduction(ui, state, column, card.y + 50);
    y = drawPackList(ui, state, column, y);
    y = drawBuildButtons(ui, state, chosen, column, y);
    y = drawSweepChoices(ui, state, chosen, column, y);
    y = drawPackButtons(ui, state, chosen, column, y);
    drawLog(ui, state, column, y);
}

}  // namespace zrvstock
