// The dialog of work on a memory card while it runs: what it does, and what it waits for.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "platform/clock.h"
#include "ui/page_widgets.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws the box shown while a job on a memory card runs. App::drawCardWorkDialog takes one look at
// what the job is waiting for, builds its texts from that, measures them to size the box and then
// draws them in the same order. It only reads cardWork: the box has no buttons, and nothing here
// starts, stops or ends the job.
constexpr float kWidth = 560;
// Leaves a margin of 28 on both sides, so the text is 504 wide.
constexpr float kTextWidth = kWidth - 56;
// Work that ends sooner than this shows no box, only the dimmed window.
constexpr double kShownAfter = 0.3;

std::string titleOf(const CardJob& job) {
    switch (job.kind) {
        case CardJobKind::Change: return "Changing your save";
        case CardJobKind::Backup: return format("Backing up memory card slot %d", job.slot);
        case CardJobKind::Restore: return format("Restoring memory card slot %d", job.slot);
        // Breaks out to the title after the switch, which also gives the function a return value
        // on its last path.
        case CardJobKind::NoteCheck: break;
    }
    return "Looking at the Garage change that was cut off";
}

std::string waitText(const WaitNow& wait) {
    if (wait.kind == WaitNow::Kind::Lock) return "Waiting for another launcher to finish with this memory card ...";
    return "Another program has " + pathToUtf8(wait.path.filename()) + " open: waiting for it to let go ...";
}

std::string secondsText(const WaitNow& wait) {
    // The max keeps the count at 0 if the wait began after this reading of the clock. Time waited
    // is rounded down and the limit up: 3.7 s of 9.5 s reads "3 s of at most 10 s".
    const auto waited = static_cast<int>(std::floor(std::max(clockSeconds() - wait.since, 0.0)));
    return format("%d s of at most %d s", waited, static_cast<int>(std::ceil(wait.longest)));
}

}  // namespace

void App::drawCardWorkDialog() {
    // Looked up once per frame, so that the text, its colour and the box's height all describe the
    // same wait. A job without a waits object counts as not waiting.
    const std::optional<WaitNow> wait = cardWork.waits ? cardWork.waits->now() : std::nullopt;
    // A wait or a request to close shows the box at once; only plain work is held back. At 0.2 s
    // nothing is drawn, at 0.3 s the box is.
    if (!wait && !cardWork.closeAsked && clockSeconds() - cardWork.startedAt < kShownAfter) return;

    const std::string what = wait ? waitText(*wait) : "The launcher is working on the card; this takes a moment.";
    // The work runs beside the frames, so the window is not stuck meanwhile.
    constexpr std::string_view kMeanwhile = "The launcher is not stuck: this closes by itself once the work is done.";
    const std::string more = wait ? secondsText(*wait) + ". " + std::string(kMeanwhile) : std::string(kMeanwhile);
    constexpr std::string_view kClosing =
        "The launcher closes once this has finished: it never cuts off its work on a memory card.";
    // Widths and sizes here must match the textWrapped calls below, or the box will not fit its
    // text. The 76 is where the first text starts, each 10 is a gap, and 28 is the bottom margin.
    float height = 76 + ui.wrappedHeight(what, kTextWidth, 14) + 10 + ui.wrappedHeight(more, kTextWidth, 13) + 28;
    if (cardWork.closeAsked) height += ui.wrappedHeight(kClosing, kTextWidth, 13) + 10;

    const Rectangle box = drawDialogFrame(ui, kWidth, std::max(height, 180.0f));
    ui.icon(Icon::MemoryCard, within(box, {28, 28, 26, 26}), colour::kAccent);
    ui.text(titleOf(cardWork.current), box.x + 66, box.y + 28, 20, colour::kText, FontStyle::Bold);
    float y = box.y + 76;
    y += ui.textWrapped(what, box.x + 28, y, kTextWidth, 14, wait ? colour::kWarning : colour::kText) + 10;
    y += ui.textWrapped(more, box.x + 28, y, kTextWidth, 13, colour::kTextSecondary) + 10;
    if (cardWork.closeAsked) ui.textWrapped(kClosing, box.x + 28, y, kTextWidth, 13, colour::kTextSecondary);
}

}  // namespace zrvstock
