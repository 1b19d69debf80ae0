// The cards below the banner: the disc image with the install, the settings' rows, and the last session.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "pages/play/play_sections.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "settings/settings.h"
#include "ui/page_widgets.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

constexpr float kPadding = 20;
constexpr float kTitleHeight = 52;
// Must equal the number of link() calls in drawSettingsCard, because playSettingRow divides the
// card's height by it. A row added there without a change here makes the rows too high for the
// card.
constexpr int kSettingRows = 7;
// A value that is too long at the first size takes the first smaller one at which it is whole; only one too long at
// the last is cut.
constexpr std::array kValueSizes{14.0f, 13.5f, 13.0f, 12.5f, 12.0f};

// The padding is taken from the left and right only; the area runs down to the card's bottom edge.
Rectangle contentOf(Rectangle card) {
    return {card.x + kPadding, card.y + kTitleHeight, card.width - 2 * kPadding, card.height - kTitleHeight};
}

struct DiscVerdict {
    Icon icon;
    Color colour;
    const char* text;
};

// The order matters: while a check is running, exists and the image test are not consulted, so a
// result that is not in yet is not shown as "Not found". The expected image is asked about only
// for a file that exists.
DiscVerdict verdictOn(const DiscCheck& disc) {
    if (disc.checking) return {Icon::Disc, colour::kTextSecondary, "Checking the disc image ..."};
    if (!disc.exists) return {Icon::Cross, colour::kError, "Not found"};
    if (disc.isExpectedImage()) return {Icon::Check, colour::kOk, "Zorvane (USA)"};
    return {Icon::WarningSign, colour::kWarning, "Found, but not the expected image"};
}

void drawDiscFacts(Ui& ui, Rectangle area, const DiscCheck& disc) {
    const DiscVerdict verdict = verdictOn(disc);
    ui.icon(verdict.icon, {area.x, area.y, 20, 20}, verdict.colour);
    ui.text(verdict.text, area.x + 28, area.y + 1, 15, colour::kText, FontStyle::Semibold);

    // File name and folder are drawn on separate lines, so a long folder cannot push the name out
    // of sight. With no image chosen, the first line says so.
    const Path image = utf8ToPath(disc.path);
    ui.textFitted(image.empty() ? "(none chosen)" : pathToUtf8(image.filename()), area.x, area.y + 30, area.width,
                  13.5f);
    ui.textFitted(pathToUtf8(image.parent_path()), area.x, area.y + 52, area.width, 12.5f, colour::kTextDim);
    // Size and volume come from the file, so a missing one ends here.
    if (!disc.exists) return;
    ui.textFitted(
        format("%s bytes · volume %s", formatThousands(disc.size), disc.volumeId.empty() ? "?" : disc.volumeId), area.x,
        area.y + 74, area.width, 12.5f, disc.isExpectedImage() ? colour::kTextSecondary : colour::kWarning);
}

void playStatusRow(Ui& ui, Rectangle row, bool found, std::string_view label, std::string_view value) {
    ui.dot(row.x + 6, row.y + 9, found ? colour::kOk : colour::kError);
    ui.text(label, row.x + 20, row.y, 13, colour::kTextSecondary);
    // The value is aligned to the right edge and gets the row's width less 110, which keeps it
    // clear of the dot and the label on the left.
    ui.textFitted(value, rightOf(row), row.y, row.width - 110, 13, colour::kText, FontStyle::Regular, Align::Right);
}

// Returns the height that it took.
float drawLastEnding(Ui& ui, Rectangle area, const Settings& settings) {
    // With no session there is one line, and 30 is returned in place of 54; the caller adds the
    // result to its y, so the log button moves up to match.
    if (settings.lastPlayed.empty()) {
        ui.text("Not played from here yet.", area.x, area.y, 14, colour::kTextSecondary);
        return 30;
    }
    ui.textFitted(lastPlayedText(settings.lastPlayed), area.x, area.y, area.width, 15, colour::kText,
                  FontStyle::Semibold);
    ui.textFitted(lastExitText(settings), area.x, area.y + 24, area.width, 13,
                  settings.lastExit == 0 ? colour::kTextSecondary : colour::kWarning);
    return 54;
}

// The sizes run from large to small, so the first that fits is the largest that does. No value
// means that the text is too wide even at 12.
std::optional<float> wholeValueSize(Ui& ui, std::string_view value, float width) {
    for (const float size : kValueSizes) {
        if (ui.measureText(value, size) <= width) return size;
    }
    return std::nullopt;
}

// shown owns its text, but whole is a view into the SettingRow given to fittedValue. That row must
// stay alive as long as this is used, as it does within playSettingRow.
struct FittedValue {
    std::string shown;
    std::string_view whole;  // the form that it shortens
    float size;
};

// The first form of the value that is whole at one of the sizes; only the one with the fewest words is ever cut, and
// then before its whole end.
FittedValue fittedValue(Ui& ui, const SettingRow& row, float width) {
    // Wording is kept before size: the full value at 12 is chosen over a shorter one at 14. The
    // shorter forms are then tried in their given order, so they should run from most words to
    // fewest.
    if (const std::optional<float> size = wholeValueSize(ui, row.value, width)) return {row.value, row.value, *size};
    for (const std::string& shorter : row.shorterValues) {
        if (const std::optional<float> size = wholeValueSize(ui, shorter, width)) return {shorter, shorter, *size};
    }
    const float size = kValueSizes.back();
    const std::string_view fewest = row.shorterValues.empty() ? row.value : row.shorterValues.back();
    const std::string_view end = row.wholeEnd;
    const float endWidth = ui.measureText(end, size);
    // Without a usable end the text is cut plainly. That covers no end given, an end that the text
    // does not really finish with, and an end that fills the row by itself, which would leave no
    // width for the start.
    if (end.empty() || !fewest.ends_with(end) || endWidth >= width)
        return {ui.ellipsize(fewest, width, size), fewest, size};
    const std::string_view start = fewest.substr(0, fewest.size() - end.size());
    // Only the start is cut, to what the end leaves over. In a row 200 wide with an end of 60, the
    // start is shortened to 140 and the end follows it whole.
    return {ui.ellipsize(start, width - endWidth, size) + std::string(end), fewest, size};
}

}  // namespace

bool drawDiscCard(Ui& ui, Rectangle card, const InstallPaths& install, const DiscCheck& disc, bool canBrowse) {
    ui.card(card, "Disc image");
    const Rectangle area = contentOf(card);
    drawDiscFacts(ui, area, disc);

    const Rectangle buttons{area.x, area.y + 104, area.width, 34};
    // The press is kept and returned later, so the rest of the card is still drawn in the frame in
    // which the button is pressed.
    const bool browse =
        ui.button("browse-disc", columnOf(buttons, 0, 2, 10), "Browse...", ButtonKind::Secondary, canBrowse);
    if (ui.button("open-disc", columnOf(buttons, 1, 2, 10), "Open folder", ButtonKind::Secondary, disc.exists)) {
        // The path is made absolute first because a bare file name has an empty parent path, which
        // would give no folder to open.
        shellOpen(absolutePath(utf8ToPath(disc.path)).parent_path());
    }

    ui.fillRect({area.x, area.y + 154, area.width, 1}, colour::kBorder);
    // Until the search is over the two found flags say nothing, so the rows that would show them
    // in red are replaced by a waiting line.
    if (install.looking) {
        readingLine(ui, area.x, area.y + 166, area.width, "Looking for the ZRV program and the game files...");
        return browse;
    }
    playStatusRow(ui, moved(area, 0, 166), install.programFound, "Program",
                  install.programFound ? pathToUtf8(install.programPath.filename()) : "not found");
    // Three cases: not found, found and read with its size, and found but not read, where the size
    // is left out.
    playStatusRow(ui, moved(area, 0, 190), install.coreElfFound, "Game files",
                  !install.coreElfFound ? "missing"
                  : install.coreElfRead ? "game\\CORE.elf, " + formatBytes(install.coreElfSize)
                                        : std::string("game\\CORE.elf"));
    return browse;
}

bool playSettingRow(Ui& ui, Rectangle card, int position, const SettingRow& row) {
    const Rectangle area = contentOf(card);
    // The rows share the height in whole pixels, held between 40 and 52. A card 400 high gives
    // floor(344 / 7) = 49; one 460 high gives 57, which is held to 52.
    const float height = std::clamp(std::floor((card.height - 56) / kSettingRows), 40.0f, 52.0f);
    const float y = area.y + static_cast<float>(position) * height;
    // The id is made from the label, so two rows in the card must not have the same label.
    const bool pressed =
        ui.selectable(format("sum-%s", row.label), {card.x + 10, y - 6, card.width - 20, height - 2}, false);
    ui.icon(row.icon, {area.x, y + 2, 20, 20}, colour::kTextSecondary);
    ui.text(row.label, area.x + 32, y - 2, 12.5f, colour::kTextDim);
    const float width = area.width - 32;
    const FittedValue value = fittedValue(ui, row, width);
    ui.textShowingWhole(value.shown, value.whole, area.x + 32, y + 16, value.size, row.colour);
    return pressed;
}

void drawLastSessionCard(Ui& ui, Rectangle card, const Settings& settings, const GameLog& log,
                         std::string_view cheatCardKey) {
    ui.card(card, "Last session");
    const Rectangle area = contentOf(card);
    float y = area.y + drawLastEnding(ui, area, settings);
    if (ui.button("open-log", {area.x, y, area.width, 32}, "Open the log", ButtonKind::Secondary, log.present))
        shellOpen(log.path);
    ui.text("In the game", area.x, y + 48, 13, colour::kTextDim, FontStyle::Semibold);

    y += 70;
    // Moves y down by the wrapped height and a gap of 4, so a hint that takes two rows pushes the
    // later ones down and the order of calls is the order on the card.
    const auto hint = [&](std::string_view text) {
        y += ui.textWrapped(text, area.x, y, area.width, 13, colour::kTextSecondary) + 4;
    };
    if (!cheatCardKey.empty()) hint(format("%s  the cheat card (the cards you ticked)", cheatCardKey));
    hint("Closing the window = the PS2 power button: a clean quit. Esc leaves full screen");
    hint("Units and the wheel's own force strength are in ZRV's Options");
}

}  // namespace zrvstock
