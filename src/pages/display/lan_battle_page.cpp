// The Network/Online page: how the game's network adapter is used for a LAN Battle.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/app.h"
#include "pages/display/display_sections.h"
#include "ui/choice_list.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws the Network/Online page: the network mode with its settings on the left, the steps for a
// LAN Battle and a note on online play on the right. The chosen mode decides which extra controls
// appear, and each group of them returns the y below itself, so what follows moves up or down.
// Picks are written to the settings at once, and the summary of what the game gets is made after
// the controls, so it includes them. Without a network adapter in the game program the controls
// stay visible but disabled, with a warning.
constexpr int kMostWindows = 16;

struct NetModeRow {
    NetMode mode;
    std::string_view label;
    std::string_view hint;
};

// The order here is only the order on the card. What is stored, and the id of each row, come from
// the mode field.
constexpr std::array kNetModes{
    NetModeRow{NetMode::Off, "Off", "no network adapter in ZRV (the default)"},
    NetModeRow{NetMode::Lan, "This network (other PCs)", "ZRV on PCs on your home network"},
    NetModeRow{NetMode::Loop, "ZRV windows on this PC", "two or more ZRV windows, linked"},
};

// These two return the y below what they drew.
float drawWindowNumbers(Ui& ui, const SettingsEditor& settings, Rectangle card, float y, bool enabled) {
    const auto row = [&](std::string_view id, float top, std::string_view label, int& field) {
        ChoiceList<int> numbers;
        for (int number = 1; number <= kMostWindows; ++number) numbers.add(std::to_string(number), number);
        // A stored number outside 1 to 16 is shown as the nearest one, so 0 shows as 1 and 40 as
        // 16. The setting itself changes only when a number is picked.
        numbers.choose(std::clamp(field, 1, kMostWindows));
        ui.text(label, innerLeft(card), top + 8, 14);
        if (const auto picked = numbers.dropdown(ui, id, {rightOf(card) - 140, top, 120, 32}, enabled)) {
            settings.set(field, *picked);
        }
    };
    row("net-index", y, "This window's number", settings->netIndex);
    row("net-peers", y + 42, "ZRV windows on this PC", settings->netPeers);
    constexpr std::string_view kNote =
        "Each ZRV window gets its own number; start them from separate ZRV folders, each with its own memory card.";
    // The note starts at 84, below the second row, and 10 is left free under it: 84 + 10 = 94.
    return y + 94 + drawCardNote(ui, card, y + 84, kNote);
}

float drawAddressChoice(Ui& ui, const SettingsEditor& settings, std::span<const LanAddress> addresses, Rectangle card,
                        float y, bool enabled) {
    const std::string& stored = settings->netAddress;
    ChoiceList list;
    // Automatic is stored as an empty address, so that is also the test for marking it.
    list.add("Automatic", "", stored.empty());
    for (const LanAddress& row : addresses) {
        list.add(row.address + " (" + row.adapterName + ")", row.address, row.address == stored);
    }
    // When the stored address belongs to no adapter found now, it gets an entry of its own. The
    // list then still shows what is set, and not another address or nothing.
    list.addIfNoneChosen(stored + " (not on this PC now)", stored);

    ui.text("This PC's address", innerLeft(card), y + 8, 14);
    if (const auto picked = list.dropdown(ui, "net-ip", {card.x + 200, y, card.width - 220, 32}, enabled, kNoteSize)) {
        settings.set(settings->netAddress, *picked);
    }
    constexpr std::string_view kNote =
        "Automatic: the adapter with a private address and a router. Choose one when this PC has several.";
    return y + 52 + drawCardNote(ui, card, y + 42, kNote);
}

void drawLanPlayCard(Ui& ui, const SettingsEditor& settings, std::span<const LanAddress> addresses, Rectangle card,
                     bool enabled) {
    drawLevelBadges(ui, card, "LAN play", {BuildLevel::Experimental});
    float top = 48;
    for (const NetModeRow& row : kNetModes) {
        if (radioRow(ui, format("net-%d", static_cast<int>(row.mode)), radioRowAt(card, top, 34),
                     settings->netMode == row.mode, row.label, row.hint, enabled)) {
            settings.set(settings->netMode, row.mode);
        }
        top += 36;
    }

    const float left = innerLeft(card);
    // After the three rows top is 48 + 3 * 36 = 156, so the controls of the mode start 166 below
    // the card's top.
    float y = card.y + top + 10;
    // The mode is read again after the rows, so a click brings up its controls in the same
    // drawing. With Off neither group is drawn and y stays where it is.
    if (settings->netMode == NetMode::Loop) y = drawWindowNumbers(ui, settings, card, y, enabled);
    if (settings->netMode == NetMode::Lan) y = drawAddressChoice(ui, settings, addresses, card, y, enabled);
    if (!enabled) {
        // y moves on by the height of the warning too, so that the rule and the summary below do
        // not run into it.
        y += 8 + ui.textWrapped("This ZRV program has no network adapter: LAN play is off.", left, y, innerWidth(card),
                                13, colour::kWarning);
    }

    drawCardRule(ui, card, y + 6);
    ui.text("What ZRV gets", left, y + 20, kNoteSize, colour::kTextDim, FontStyle::Semibold);
    ui.textFitted(netSummary(*settings), left, y + 42, innerWidth(card), 13, colour::kTextSecondary, FontStyle::Mono);
    drawCardNote(
        ui, card, y + 68,
        "Your PC's network is only used for ZRV's own LAN messages, on this network; nothing goes to the internet.");
}

void drawHowToCard(Ui& ui, Rectangle card) {
    ui.card(card, "How to start a LAN Battle");
    float y = card.y + 50;
    for (const char* step : {"1. Every PC (or window) with LAN play on, each with its own ZRV and memory card.",
                             "2. In ZRV: Arcade > LAN Battle. One player hosts, the others join.",
                             "3. ZRV's own LAN settings (console name, host) are in ZRV's Options.",
                             "Up to 6 players; LAN Battle has no AI cars."}) {
        // Each step starts below the wrapped height of the one before, with a gap of 8, so a
        // narrow card makes the list longer and does not overlap the lines.
        y += ui.textWrapped(step, innerLeft(card), y, innerWidth(card), 13, colour::kTextSecondary) + 8;
    }
}

void drawOnlineCard(Ui& ui, Rectangle card) {
    constexpr std::string_view kText =
        "Online multiplayer is coming soon: fully hosted servers and reworked net code, so you can race ZRV over the "
        "internet, not only on your home network.";
    // The height given by the caller is replaced: 50 above the text and 18 below it make 68,
    // rounded down to a whole number.
    card.height = std::floor(ui.wrappedHeight(kText, innerWidth(card), 13) + 68);
    ui.card(card, "Online");
    ui.textWrapped(kText, innerLeft(card), card.y + 50, innerWidth(card), 13);
}

}  // namespace

void App::drawLanBattlePage() {
    drawPageTitle("Network/Online",
                  "ZRV's LAN Battle (Arcade): ZRV on other PCs on this network, or several ZRV windows on this PC. Off "
                  "by default.");
    const Rectangle area{kPageLeft, 104, ui.logicalWidth - kPageLeft - kPageMargin, ui.logicalHeight - 152};
    // The left column gets 55% of the width, but at most 560: an area 900 wide gives 495, one 1200
    // wide gives 560 instead of 660.
    const auto [left, right] = splitColumns(area, std::floor(std::min(area.width * 0.55f, 560.0f)));
    drawLanPlayCard(ui, editSettings(), launch.lanAddresses, left, !programFeatures.lacks(&GameProgramFeatures::lan));

    // The steps have a fixed height of 290, so more steps need a larger number here. The online
    // card takes its place below and sets its own height.
    const auto [howTo, online] = splitRows(right, 290);
    drawHowToCard(ui, howTo);
    drawOnlineCard(ui, online);
}

}  // namespace zrvstock
