// The sidebar: the product's mark, the list of pages and the state of the install.
#include <algorithm>
#include <array>
#include <optional>

#include "app/app.h"
#include "app/hover_text.h"
#include "app/product_mark.h"
#include "util/format.h"
#include "util/product.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

// A row without a heading follows straight on from the one above. Any heading, even an empty one,
// takes kHeadingHeight, which rowPitch and drawRows must both count.
struct SidebarRow {
    Page page;
    Icon icon;
    std::string_view label;
    std::optional<std::string_view> heading;  // above the row; an empty one is a rule
};

// The order here is the order on screen. A heading is drawn with its row, so a row that isOffered
// drops would take its heading along; the pages that can be dropped carry none.
constexpr std::array sidebarRows{
    SidebarRow{Page::Play, Icon::Play, "Play"},
    SidebarRow{Page::Display, Icon::Monitor, "Display", "PICTURE AND SOUND"},
    SidebarRow{Page::Sound, Icon::Speaker, "Sound"},
    SidebarRow{Page::MultiScreen, Icon::Screens, "Multi-screen"},
    SidebarRow{Page::Controllers, Icon::Gamepad, "Controllers", "DRIVING"},
    SidebarRow{Page::RaceHud, Icon::Eye, "Race HUD"},
    SidebarRow{Page::Telemetry, Icon::Screens, "Telemetry screen"},
    SidebarRow{Page::Cheats, Icon::Sparkle, "Cheats"},
    SidebarRow{Page::Saves, Icon::MemoryCard, "Saves", "YOUR GAME"},
    SidebarRow{Page::Garage, Icon::Car, "Garage"},
    SidebarRow{Page::RaceLab, Icon::Trophy, "Race Lab", "RACING TOGETHER"},
    SidebarRow{Page::Network, Icon::Network, "Network/Online"},
    SidebarRow{Page::About, Icon::Info, "About", ""},
};

constexpr float kRowsTop = 100;
constexpr float kHeadingHeight = 24;
constexpr float kStatusHeight = 142;  // from the first status line to the window's bottom edge
constexpr float kStateLinePitch = 24;
// The settings' place among the state lines, counted from 0. drawSettingsWarnings uses it to find
// the line that drawInstallState drew.
constexpr int kSettingsLine = 3;

// Decides which rows the list holds. While the features are unchecked every page is offered; after
// that only the three pages tested here can be missing. rowPitch, drawRows and drawSidebar all ask
// here, so that spacing, rows and the page on view agree.
bool isOffered(const App& app, Page page) {
    if (app.featuresUnchecked) return true;
    if (page == Page::MultiScreen) return app.programFeatures.threeScreens;
    if (page == Page::RaceHud || page == Page::Telemetry)
        return app.programFeatures.ok && app.programFeatures.ownRaceHud;
    return true;
}

// A click in the sidebar shows a page from its start, with fresh data.
void enterPage(App& app, Page page) {
    app.page = page;
    switch (page) {
        case Page::Cheats: app.refreshSaveDay(true); break;
        case Page::Saves:
            app.savesPage.cardsView = CardsView::Cards;
            app.savesPage.saveOpen = false;
            app.savesPage.progressView = false;
            app.scanCards();
            break;
        // An unforced refresh starts a look only when one is due, so the look is asked for first.
        // While work on a card runs, refreshSave returns at once.
        case Page::Garage:
            app.lookAtSaveNow();
            app.refreshSave(false);
            break;
        case Page::About: app.docsPage.aboutView = AboutView::About; break;
        case Page::RaceHud: app.hudPage.graphics.picture.retryFailedFiles(); break;
        default: break;
    }
}

// The subtitle shrinks from 18 in steps of a half until it is at most 134 wide or the size reaches
// 13. Both lines of the name then use that size, and the second is placed 1.25 times the size
// below the first.
void drawName(Ui& ui) {
    drawProductMark(ui, 24, 26);
    float size = 18;
    while (size > 13 && ui.measureText(product::kSubtitle, size, FontStyle::Bold) > 134) size -= 0.5f;
    ui.text(product::kShortName, 84, 26, size, colour::kText, FontStyle::Bold);
    ui.text(product::kSubtitle, 84, 26 + 1.25f * size, size, colour::kText, FontStyle::Bold);
}

// Shares the height between the rows' top and the state lines among the offered rows, after taking
// off the headings. With all 13 rows, 5 headings and a logical height of 900, the room is 900 -
// 142 - 24 - 100 - 120 = 514, so the pitch is about 39.5. Counting at least 8 rows keeps a short
// list from spreading out and rules out a division by zero.
float rowPitch(const App& app) {
    float rows = 0;
    float room = app.ui.logicalHeight - kStatusHeight - 24 - kRowsTop;
    for (const SidebarRow& row : sidebarRows) {
        if (!isOffered(app, row.page)) continue;
        ++rows;
        if (row.heading) room -= kHeadingHeight;
    }
    return std::clamp(room / std::max(rows, 8.0f), 32.0f, 46.0f);
}

void drawHeading(Ui& ui, std::string_view heading, float y) {
    if (heading.empty()) {
        ui.fillRect({28, y + 12, 176, 1}, colour::kBorder);
    } else {
        ui.text(heading, 32, y + 8, 11.5f, colour::kTextDim, FontStyle::Semibold);
    }
}

// Draws one row and passes on what its hit area reports, which drawRows takes as the click. The id
// is built from the page's value, so it stays the same when other rows are dropped.
bool drawRow(Ui& ui, const SidebarRow& row, Rectangle rect, bool current) {
    const float middle = centreOf(rect).y;
    if (current) {
        ui.fillRounded(rect, 10, colour::kControl);
        ui.fillRounded({12, middle - 12, 4, 24}, 2, colour::kAccent);
    } else if (ui.hovered(rect)) {
        ui.fillRounded(rect, 10, fade(colour::kControl, 0.6f));
    }
    const Color ink = current ? colour::kText : colour::kTextSecondary;
    ui.icon(row.icon, {32, middle - 11, 22, 22}, ink);
    ui.text(row.label, 66, middle - 10, 15.5f, ink, current ? FontStyle::Semibold : FontStyle::Regular);
    return ui.hitArea(format("page-%d", row.page), rect);
}

// Must skip rows and add heading heights just as rowPitch does, or the list would not fit the room
// worked out for it. The rectangle is 4 shorter than the pitch, which leaves a gap between rows. A
// click changes the page after its row is drawn, so that row is highlighted from the next frame
// on.
void drawRows(App& app) {
    const float pitch = rowPitch(app);
    float y = kRowsTop;
    for (const SidebarRow& row : sidebarRows) {
        if (!isOffered(app, row.page)) continue;
        if (row.heading) {
            drawHeading(app.ui, *row.heading, y);
            y += kHeadingHeight;
        }
        if (drawRow(app.ui, row, {12, y, 208, pitch - 4}, row.page == app.page)) enterPage(app, row.page);
        y += pitch;
    }
}

// A line that is not good gets a red dot, whatever countsWarnings says. A good one is amber when
// it counts warnings and green otherwise.
struct StateLine {
    bool good;
    std::string text;
    bool countsWarnings = false;
};

// The settings' line also counts the warnings of the file until it is saved without them; they show on hover.
StateLine settingsState(const App& app) {
    // A test mode needs no file on disk to count as good, but a failed save is bad in any mode.
    // The first text that applies wins, so the warnings are counted only when nothing is unread,
    // unsaved or failed.
    const bool good = (app.settingsFile.onDisk || app.testMode) && !app.settingsFile.saveFailed;
    if (app.settingsFile.unreadable) return {good, "Settings not read"};
    if (app.settingsUnsaved() && !app.settingsFile.saveFailed) return {good, "Saving settings..."};
    if (app.settingsFile.saveFailed) return {good, "Settings not saved"};
    const std::size_t warnings = app.settingsFile.warnings.size();
    if (warnings == 0) return {good, "Settings saved"};
    return {good, format("Settings: %zu warning%s", warnings, plural(warnings)), true};
}

float stateLineTop(const Ui& ui, int line) { return ui.logicalHeight - kStatusHeight + kStateLinePitch * line; }

void drawInstallState(App& app) {
    Ui& ui = app.ui;
    ui.fillRect({20, stateLineTop(ui, 0) - 14, 192, 1}, colour::kBorder);
    const auto addLine = [&](int line, const StateLine& state) {
        const float y = stateLineTop(ui, line);
        const bool plain = state.good && !state.countsWarnings;
        ui.dot(30, y + 9, !state.good ? colour::kError : plain ? colour::kOk : colour::kWarning);
        ui.text(state.text, 44, y, 13, plain ? colour::kTextSecondary : colour::kText);
    };
    const InstallPaths& install = app.install;
    // While the install is being looked for, its flags say nothing yet, so both lines count as
    // good instead of showing red.
    if (install.looking) {
        addLine(0, {true, "Looking for ZRV"});
        addLine(1, {true, "Looking for the game files"});
    } else {
        addLine(0, {install.programFound, install.programFound ? "ZRV program found" : "ZRV program missing"});
        addLine(1, {install.coreElfFound, install.coreElfFound ? "Game files found" : "game\\CORE.elf missing"});
    }
    // A disc image still being checked counts as good, and its text comes before found or missing.
    addLine(2, {app.disc.exists || app.disc.checking, app.disc.checking ? "Checking the disc image"
                                                      : app.disc.exists ? "Disc image found"
                                                                        : "No disc image"});
    const StateLine settings = settingsState(app);
    addLine(kSettingsLine, settings);
    // When the line's text tells of something else, such as a save in progress, the number of
    // warnings would be lost. The badge shows it then, with its right edge at 212.
    if (!settings.countsWarnings && !app.settingsFile.warnings.empty()) {
        const std::string count = format("%zu", app.settingsFile.warnings.size());
        ui.badge(212 - ui.badgeWidth(count), stateLineTop(ui, kSettingsLine) - 3, count, fade(colour::kWarning, 0.18f),
                 colour::kWarning);
    }

    const std::string version =
        format("%s%s", product::kVersion, app.featuresUnchecked && !app.programProbing() ? "  ·  test build" : "");
    ui.text(version, 20, ui.logicalHeight - 30, 12, colour::kTextDim);
}

}  // namespace

void App::drawSidebar() {
    // The page on view can stop being offered once the features are known. This comes before the
    // rows are drawn, so that one of them is the current page.
    if (!isOffered(*this, page)) page = Page::Play;

    ui.fillRect({0, 0, kSidebarWidth, ui.logicalHeight}, colour::kPanel);
    ui.fillRect({kSidebarWidth - 1, 0, 1, ui.logicalHeight}, colour::kBorder);
    drawName(ui);
    drawRows(*this);
    drawInstallState(*this);
}

// Shows the settings file's path and its warnings, one to a line, while the pointer is over the
// settings line. The hit area's result is not used.
void App::drawSettingsWarnings() {
    if (settingsFile.warnings.empty()) return;
    const float y = stateLineTop(ui, kSettingsLine);
    const Rectangle line{20, y - 4, 200, kStateLinePitch};
    ui.hitArea("settings-state", line);  // a click does nothing
    if (!ui.hovered(line)) return;
    const std::string text =
        relativePathUtf8(install.settingsPath, install.root) + "\n" + join(settingsFile.warnings, "\n");
    drawWholeTextAbove(ui, text, {44, y}, 13, colour::kWarning);
}

}  // namespace zrvstock
