// The card that stands in for PLAY until the game program has been built.
#include <algorithm>
#include <ctime>
#include <iterator>

#include "pages/play/play_sections.h"
#include "platform/clock.h"
#include "util/text.h"

namespace zrvstock {

using namespace ui;

namespace {

// The height is fixed, so the text has to fit it: the body starts at 48 and a failure may use at
// most kErrorLines rows before the line about the log.
constexpr float kCardHeight = 132;
constexpr float kButtonWidth = 160;
constexpr float kBodyTop = 48;
constexpr float kBodyTextSize = 13;
constexpr std::size_t kErrorLines = 3;
constexpr int kMostSegments = 64;  // more would be narrower than the gaps between them

void drawHeading(Ui& ui, Rectangle content, std::string_view heading, Color colour) {
    ui.text(heading, content.x, content.y + 18, 17, colour, FontStyle::Semibold);
}

// Returns the height of the wrapped text, which drawFailure needs to place its last line below a
// body of one to three rows.
float drawBody(Ui& ui, Rectangle content, std::string_view text, Color colour = colour::kTextSecondary) {
    return ui.textWrapped(text, content.x, content.y + kBodyTop, content.width, kBodyTextSize, colour);
}

void drawProgress(Ui& ui, Rectangle content, const BuildState& build) {
    const std::uint64_t now = tickMilliseconds();
    drawHeading(ui, content, "Building ZRV from your disc", colour::kText);
    // startTick must come from the same tick clock as now; the difference is unsigned, so it is
    // only meaningful while startTick is not later than now.
    ui.text(format("%s so far", durationText(now - build.startTick)), rightOf(content), content.y + 20, 13,
            colour::kTextSecondary, FontStyle::Regular, Align::Right);

    // The lower bound gives one segment while the step count is still 0, so columnOf is never
    // asked to divide the width into no columns.
    const int segments = std::clamp(build.stepCount, 1, kMostSegments);
    for (int i = 0; i < segments; ++i) {
        Rectangle segment = columnOf({content.x, content.y + 54, content.width, 8}, i, segments, 6);
        ui.fillRounded(segment, 4, colour::kHover);
        // The full-width track is already drawn, so the same rectangle can be narrowed for the
        // part that is done: a fill of 0.5 covers its left half. Steps count from 1, hence i + 1,
        // and a step with no progress draws nothing over its track.
        segment.width *= buildSegmentFill(build, i + 1, now);
        if (segment.width > 0) ui.fillRounded(segment, 4, colour::kAccent);
    }

    // A step below 1 means that no step has begun, so there is no number or label to show yet.
    const std::string step =
        build.step < 1 ? "Starting..." : format("Step %d of %d: %s", build.step, build.stepCount, build.stepLabel);
    ui.textFitted(step, content.x, content.y + 76, content.width, 14);
    // The recorded start is divided by 1000 to bring it to whole seconds, the unit of std::time,
    // before the two are handed over together.
    const std::string note =
        build.startedElsewhere
            ? startedElsewhereNote(static_cast<std::int64_t>(build.record.startTime / 1000), std::time(nullptr))
            : "About 5 to 10 minutes the first time. It runs in the background; you can keep using the launcher.";
    ui.textFittedShowingWhole(note, content.x, content.y + 102, content.width, 12.5f, colour::kTextSecondary);
}

// As many of the kit's last lines as the room holds, after "It last printed:", which starts a line of its own. Their
// end tells the most, so it is their beginning that goes.
std::vector<std::string> lastPrintedLines(Ui& ui, const std::vector<std::string>& printed, float width,
                                          std::size_t room) {
    constexpr std::string_view kLead = "It last printed: ";
    // Each pass drops one more line from the front and wraps the rest again, so the first text
    // that fits is the longest. With four printed lines of one row each and room for two rows,
    // from = 0 and 1 give too many rows and from = 2 fits, marked with "..." for what was left
    // out.
    for (std::size_t from = 0; from < printed.size(); ++from) {
        const std::string text =
            std::string(kLead) + (from > 0 ? "... " : "") +
            join(std::vector(printed.begin() + static_cast<std::ptrdiff_t>(from), printed.end()), "\n");
        std::vector<std::string> lines = ui.wrapLines(text, width, kBodyTextSize);
        if (lines.size() <= room) {
            // A word wider than the card, such as a long path, keeps its beginning and its end.
            for (std::string& line : lines)
                line = ui.ellipsize(line, width, kBodyTextSize, FontStyle::Regular, Cut::Middle);
            return lines;
        }
    }
    // Reached when even the last printed line alone wraps to more rows than there is room for. It
    // becomes a single row, cut in the middle. The list must not be empty, since back() is taken
    // here; drawFailure checks that before it calls.
    const std::string last = std::string(kLead) + (printed.size() > 1 ? "... " : "") + printed.back();
    return {ui.ellipsize(last, width, kBodyTextSize, FontStyle::Regular, Cut::Middle)};
}

// The reason comes first and whole; what the kit printed fills what room is left.
void drawFailure(Ui& ui, Rectangle content, const BuildState& build) {
    drawHeading(ui, content, "The build stopped", colour::kError);
    // An empty error gets a general sentence, so the card does not show a heading with no reason
    // under it.
    std::vector<std::string> lines =
        ui.wrapLines(build.error.empty() ? "Something went wrong." : build.error, content.width, kBodyTextSize);
    if (lines.size() > kErrorLines) {  // a kit's error line may be of any length
        lines.resize(kErrorLines);
        // The dots are added before the row is fitted, so the cut is marked even when the third
        // row is short and would have fitted as it was.
        lines.back() = ui.ellipsize(lines.back() + " ...", content.width, kBodyTextSize);
    }
    // The check comes before the subtraction because the sizes are unsigned: with more than three
    // rows, kErrorLines - lines.size() would wrap to a huge number. Inside the branch the room is
    // at least one row; a reason of one row leaves two.
    if (lines.size() < kErrorLines && !build.lastPrinted.empty()) {
        std::ranges::move(lastPrintedLines(ui, build.lastPrinted, content.width, kErrorLines - lines.size()),
                          std::back_inserter(lines));
    }
    // The rows were wrapped at this same width and text size, so joining them with line breaks
    // keeps the rows that were counted above.
    const float height = drawBody(ui, content, join(lines, "\n"), colour::kText);
    ui.text("Everything it printed is in build-kit\\build.log next to the launcher.", content.x,
            content.y + kBodyTop + height + 8, 12.5f, colour::kTextSecondary);
}

void drawSuccess(Ui& ui, Rectangle content, const BuildState& build) {
    drawHeading(ui, content, "ZRV is built", colour::kOk);
    drawBody(ui, content,
             format("Made from your disc in %s. ZRV.exe and the game files are next to the launcher; your memory cards "
                    "were left as they were.",
                    durationText(build.endTick - build.startTick)));
}

void drawInvitation(Ui& ui, Rectangle content, bool discExists) {
    drawHeading(ui, content, "Build ZRV from your disc", colour::kText);
    // content is this function's own copy, so narrowing it by 176 leaves the caller's rectangle
    // alone, and drawBuildPage can still align the button to the full right edge.
    content.width -= kButtonWidth + 16;  // the button reaches down to the first line
    drawBody(ui, content,
             discExists
                 ? "This download has no game code in it. Build ZRV turns the game code on your own disc into a "
                   "Windows program on this PC. Nothing is sent anywhere, and the first build takes about 5 to 10 "
                   "minutes."
                 : "This download has no game code in it: ZRV is built on this PC from your own disc. Choose the "
                   "disc image below first.");
}

}  // namespace

// The states are tested in a fixed order: building wins over failed, and failed over built, so a
// new attempt shows its progress even if an older result is still set. With none of them set, the
// card invites to a first build.
bool drawBuildPage(Ui& ui, Vector2 corner, float width, const BuildState& build, BuildConditions conditions) {
    const Rectangle card{corner.x, corner.y, width, kCardHeight};
    // Only the sides are inset. content.y is still the card's top, which is why the helpers add
    // their own offsets to it.
    const Rectangle content = inset(card, 24, 0);
    ui.panel(card, 12, colour::kCard);
    if (build.building) {
        drawProgress(ui, content, build);
    } else if (build.failed) {
        drawFailure(ui, content, build);
    } else if (build.built) {
        drawSuccess(ui, content, build);
    } else {
        drawInvitation(ui, content, conditions.discExists);
    }
    // While a build runs and after it has succeeded there is no button at all, so a second build
    // cannot be asked for from this card.
    if (build.building || build.built) return false;
    // A first build and a retry share one button and one id; only the label differs. It spans 12
    // to 48 below the card's top, ending where the body text begins.
    return ui.button("build-zrv", {rightOf(content) - kButtonWidth, card.y + 12, kButtonWidth, 36},
                     build.failed ? "Try again" : "Build ZRV", ButtonKind::Primary,
                     conditions.discExists && !conditions.gameBusy);
}

}  // namespace zrvstock
