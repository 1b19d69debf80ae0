#include <algorithm>
#include <cmath>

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
constexpr float kControlsHeight = 330;  // kept free below the list for the buttons and the log
constexpr float kPackRowHeight = 44;
constexpr float kPackRowPitch = 48;
constexpr float kPackListGap = 8;  // between the list's last row and the buttons
constexpr float kScrollbarRoom = 12;
constexpr std::string_view kPackListScroll = "sound-packs";
constexpr std::string_view kLogScroll = "sound-pack-log";
constexpr float kLogLineSpacing = 17.0f / 12;  // a line every 17
constexpr float kLogLineHeight = 17;

bool canStartJob(const SoundState& state) { return !state.runner.soundPackJob.running && !state.library.demo; }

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
    const bool selected = pack.folder == state.library.selectedSoundPack;
    if (ui.selectable("pack-" + pack.folder, row, selected, !state.runner.soundPackJob.running)) {
        state.library.selectedSoundPack = pack.folder;
    }
    ui.textFitted(pack.name, row.x + 14, row.y + 5, row.width - 30, 14,
                  selected ? colour::kText : colour::kTextSecondary, FontStyle::Semibold);
    ui.textFitted(describeSoundPack(pack), row.x + 14, row.y + 25, row.width - 30, 12,
                  pack.usable ? colour::kTextDim : colour::kWarning);
}

float drawPackList(Ui& ui, SoundState& state, Rectangle column, float y) {
    const float listBottom = std::max(bottomOf(column) - kControlsHeight, y + 100);
    const std::vector<SoundPackInfo>& packs = state.library.soundPacks;
    if (packs.empty()) {
        ui.textWrapped("No packs yet. Choose Add sounds and pick the folder that holds one car's recordings.", column.x,
                       y, column.width, 13, colour::kTextSecondary);
        return std::max(listBottom, y + 46);
    }

    const Rectangle list{column.x - 10, y, column.width + 20, listBottom - kPackListGap - y};
    const auto selected = std::ranges::find(packs, state.library.selectedSoundPack, &SoundPackInfo::folder);
    if (selected != packs.end()) {
        const float top = kPackRowPitch * static_cast<float>(selected - packs.begin());
        ui.keepInView(kPackListScroll, list.height, selected->folder, top, top + kPackRowHeight);
    }
    const float total = kPackRowPitch * static_cast<float>(packs.size()) - (kPackRowPitch - kPackRowHeight);
    const float offset = ui.beginScroll(kPackListScroll, list);
    const float width = list.width - (total > list.height ? kScrollbarRoom : 0);
    for (auto index = static_cast<std::size_t>(offset / kPackRowPitch); index < packs.size(); ++index) {
        const Rectangle row{list.x, list.y - offset + kPackRowPitch * static_cast<float>(index), width, kPackRowHeight};
        if (row.y >= bottomOf(list)) break;
        drawPackRow(ui, state, packs[index], row);
    }
    ui.endScroll(kPackListScroll, total);
    return listBottom;
}

void askForSoundsFolder(SoundState& state) {
    const Path folder =
        pickFolder(GetWindowHandle(), "The folder with one car's recordings (on_3000.wav, 4500_off.wav, ...)",
                   state.library.folder);
    if (!folder.empty()) addSoundsFromFiles(state.runner, state.library.folder, folder);
}

void askForRecording(SoundState& state, const SoundPackInfo* chosen) {
    const Path recording = openFileDialog(
        GetWindowHandle(), "One recording: a slow rev-up on the throttle, or a coast-down off it",
        {{"Sound files (*.wav;*.ogg;*.mp3;*.flac;*.m4a)", "*.wav;*.ogg;*.mp3;*.flac;*.m4a"}, {"All files", "*.*"}},
        state.library.folder);
    if (recording.empty()) return;
    addSoundsFromRecording(state.runner, state.library.folder, recording, chosen ? chosen->folder : "", state.sweep);
}

float drawBuildButtons(Ui& ui, SoundState& state, const SoundPackInfo* chosen, Rectangle column, float y) {
    const bool enabled = canStartJob(state);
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
    sweep.recordingCylinders = sweep.cylinderIndex();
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
    const auto button = [&](const char* id, float width, const char* label, ButtonKind kind, bool enabled) {
        const Rectangle rect{x, y, width, kButtonHeight};
        x += width + kGap;
        return ui.button(id, rect, label, kind, enabled, kControlTextSize);
    };

    const Path& packsFolder = state.library.folder;
    const bool ready = chosen && canStartJob(state);
    if (button("pack-check", std::floor(room * 0.22f), "Check", ButtonKind::Secondary, ready)) {
        checkSoundPack(state.runner, packsFolder, *chosen);
    }
    if (button("pack-preview", std::floor(room * 0.26f), "Preview", ButtonKind::Secondary, ready && chosen->usable)) {
        previewSoundPack(state.runner, packsFolder, *chosen);
    }
    if (button("pack-stop", std::floor(room * 0.20f), "Stop", ButtonKind::Link, state.runner.soundPreviewPlaying)) {
        state.runner.stopPreview();
    }
    if (button("pack-folder", rightOf(column) - x, "Open folder", ButtonKind::Link, !state.library.demo)) {
        createFolders(packsFolder);
        shellOpen(packsFolder);
    }
    return y + 46;
}

SoundPackLog demoLog() {
    return {.title = "Checked starter-v6",
            .lines = {"  note: starter_idle.wav: rpm 900 was guessed from the pitch, check it",
                      "  note: no pops: backfires will use the built-in ones", "  OK"}};
}

void drawLog(Ui& ui, const SoundState& state, Rectangle column, float y) {
    const SoundPackLog& kept = state.runner.soundPackLog;
    const SoundPackLog log = state.library.demo && kept.lines.empty() ? demoLog() : kept;
    if (log.lines.empty()) return;

    // The title holds names of any length; what is cut from it must not be the sign that the job still runs.
    const std::string title = log.title + (state.runner.soundPackJob.running ? "  (working)" : "");
    ui.text(ui.ellipsize(title, column.width, 12.5f, FontStyle::Semibold, Cut::Middle), column.x, y, 12.5f,
            log.isError ? colour::kWarning : colour::kTextDim, FontStyle::Semibold);

    // A long report scrolls, and its long lines wrap, so that nothing of it is out of reach. Each new report is
    // shown from its first line.
    const Rectangle view{column.x, y + 20, column.width + 10, std::max(bottomOf(column) - 8 - (y + 20), 0.0f)};
    const Color ink = log.isError ? colour::kWarning : colour::kTextSecondary;
    ui.keepInView(kLogScroll, view.height, format("%s\n%zu", log.title, log.lines.size()), 0, kLogLineHeight);
    const float offset = ui.beginScroll(kLogScroll, view);
    float line = view.y - offset;
    for (const std::string& text : log.lines) {
        // A line that fits keeps its indent, which wrapping would drop.
        const bool fits = ui.measureText(text, 12, FontStyle::Mono) <= column.width;
        const float height =
            fits ? kLogLineHeight : ui.wrappedHeight(text, column.width, 12, FontStyle::Mono, kLogLineSpacing);
        if (line + height > view.y && line < bottomOf(view)) {
            if (fits) {
                ui.text(text, column.x, line, 12, ink, FontStyle::Mono);
            } else {
                ui.textWrapped(text, column.x, line, column.width, 12, ink, FontStyle::Mono, kLogLineSpacing);
            }
        }
        line += height;
    }
    ui.endScroll(kLogScroll, line + offset - view.y);
}

}  // namespace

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
