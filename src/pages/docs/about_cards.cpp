// The About page's lower cards: the launcher, the install, the game's keys and the notice. Nothing scrolls here, so
// their rows move closer together in a short window.
#include <algorithm>
#include <cmath>
#include <span>

#include "app/app.h"
#include "docs/install_facts.h"
#include "pages/docs/docs_pages.h"
#include "platform/path_looks.h"
#include "platform/shell.h"
#include "util/format.h"
#include "util/product.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

// Fills three columns with cards whose row spacing follows one roominess factor, worked out from
// the area's height. The launcher and install cards turn their facts into AboutRow values, which a
// shared routine draws from the top down. The install card looks at its paths in one batch first,
// so that a row knows whether its Open button can be used. In the third column the keys card is
// drawn before the notice, which gets the height that is left and shrinks its text to suit.
constexpr float kPadding = 18;
constexpr float kRowsTop = 50;
// Measured against the window's logical height, not the card's; below it the key rows take their
// closest spacing.
constexpr float kTallWindow = 900;
constexpr float kBadgeGap = 2;  // between the key badges of two rows

// An empty openPath means that the row has no Open button, and canOpen then has no effect.
struct AboutRow {
    std::string_view label;
    std::string value;
    bool middleEllipsis = false;  // for a path, whose two ends say most; other values wrap
    Path openPath;
    bool canOpen = false;  // the last look found something at openPath
};

float aboutLabelWidth(Ui& ui, std::initializer_list<std::string_view> labels) {
    float widest = 0;
    for (const std::string_view label : labels) widest = std::max(widest, ui.measureText(label, 12.5f));
    // The 14 is the gap between the labels and the values. Rounding up starts the values a whole
    // number of units in.
    return std::ceil(widest + 14);
}

// `roominess` runs from 0 in a short window to 1 in a tall one. Returns the step to the next row.
float drawAboutRow(Ui& ui, const AboutRow& row, Rectangle card, float y, float labelWidth, float roominess) {
    const float x = card.x + kPadding + labelWidth;
    float width = rightOf(card) - kPadding - x;
    float step = 21 + 4 * roominess;
    ui.text(row.label, card.x + kPadding, y + 1, 12.5f, colour::kTextDim);
    if (!row.openPath.empty()) {
        // The id comes from the label, so two rows with a button must not share a label. The
        // button's right edge is 74 - 56 = 18 from the card's, the same as kPadding.
        if (ui.button(format("open-%s", row.label), {rightOf(card) - 74, y - 3, 56, 22}, "Open", ButtonKind::Secondary,
                      row.canOpen, 12)) {
            shellOpen(row.openPath);
        }
        // The button's 56 and a gap of 8.
        width -= 64;
        // The button is 22 high, so these rows need a larger step than plain ones, even at no
        // roominess.
        step = 25 + 3 * roominess;
    }
    // Paths stay on one line whatever their length, and so do other values that fit. Only a long
    // value that is no path goes on to wrap.
    if (row.middleEllipsis || ui.measureText(row.value, 13.5f) <= width) {
        ui.text(ui.ellipsize(row.value, width, 13.5f, FontStyle::Regular, Cut::Middle), x, y, 13.5f);
        return step;
    }
    // The step already allows for one line, so one line's height, 13.5 * 1.3 = 17.55, is taken off
    // the wrapped height. A value of three such lines adds 35.1 to the step.
    return step + ui.textWrapped(row.value, x, y, width, 13.5f, colour::kText, FontStyle::Regular, 1.3f) - 13.5f * 1.3f;
}

void drawRows(Ui& ui, std::initializer_list<AboutRow> rows, Rectangle card, float labelWidth, float roominess) {
    float y = card.y + kRowsTop;
    for (const AboutRow& row : rows) y += drawAboutRow(ui, row, card, y, labelWidth, roominess);
}

void drawLauncherCard(App& app, Rectangle card, float roominess) {
    Ui& ui = app.ui;
    ui.card(card, product::kName);
    const float labelWidth = aboutLabelWidth(
        ui, {"Edition", "Version", "Built", "Source", "Compiler", "Libraries", "Graphics", "Scanline preview"});
    drawRows(ui,
             {{"Version", std::string{product::kVersion}},
              {"Built", std::string{product::kBuildTime}},
              {"Source", std::string{product::kBuildMark}},
              {"Libraries", "raylib " RAYLIB_VERSION " with GLFW; DirectInput 8"},
              {"Graphics", app.launch.gpuReportRead ? gameGpuLabel(app.gpuReport) : "not read yet"},
              {"Picture preview", app.displayPage.shader.loaded() ? "the preview shader (compiled)"
                                                                  : "plain picture (the shader did not compile)"}},
             card, labelWidth, roominess);
}

void drawInstallCard(App& app, Rectangle card, float roominess) {
    Ui& ui = app.ui;
    const InstallPaths& install = app.install;
    // The folders that the rows open, and the program, whose size the card gives.
    enum Looked { kRoot, kSettings, kLogs, kCards, kBackups, kPhotos, kProgram };
    // In the order of Looked, whose values index both this list and the looks. A new folder has to
    // go into the same place in both.
    const std::vector<Path> paths{install.root,
                                  install.settingsPath.parent_path(),
                                  gameLogPath(install).parent_path(),
                                  install.gameFolder,
                                  app.backupsFolder(),
                                  app.photosFolder() / "ZRV",
                                  install.programPath};
    const std::span<const PathInfo> looks = app.docsPage.installLooks.look(paths);
    // Shows the path relative to the install's root but opens the full one.
    const auto folderRow = [&](std::string_view label, Looked looked) {
        return AboutRow{label, relativePathUtf8(paths[looked], install.root), true, paths[looked],
                        isPresent(looks[looked])};
    };
    ui.card(card, "This ZRV");
    const float labelWidth = aboutLabelWidth(
        ui, {"Layout", "Folder", "Program", "CORE.elf", "Disc", "Settings", "Logs", "Cards", "Backups", "Photos"});
    // The Settings row shows the file but opens its folder. Program is cut in the middle like a
    // path, yet has no openPath and so no button.
    drawRows(ui,
             {{"Layout", layoutFact(install)},
              {"Folder", pathToUtf8(install.root), true, install.root, isPresent(looks[kRoot])},
              {"Program", programFact(install, looks[kProgram]), true},
              {"CORE.elf", coreElfFact(install, product::kCoreElfCrc)},
              {"Disc", discFact(app.disc)},
              {"Settings", relativePathUtf8(install.settingsPath, install.root), true, paths[kSettings],
               isPresent(looks[kSettings])},
              folderRow("Logs", kLogs),
              folderRow("Cards", kCards),
              folderRow("Backups", kBackups),
              folderRow("Photos", kPhotos)},
             card, labelWidth, roominess);
}

// The text starts 12 after the badge and ends 18 before the card's right edge, however wide the
// badge is.
void drawKeyRow(Ui& ui, std::string_view key, std::string_view text, Rectangle card, float y) {
    const float keyWidth = ui.badge(card.x + kPadding, y - 3, key, colour::kHover, colour::kText);
    ui.textFitted(text, card.x + 30 + keyWidth, y, card.width - 48 - keyWidth, 13, colour::kTextSecondary);
}

// Returns the card's height.
float drawKeysCard(App& app, Rectangle card, float roominess) {
    std::vector<std::pair<std::string_view, std::string_view>> keys{
        {"Esc", "Leaves full screen (Alt+Enter: back)"},
        {"Close", "The PS2 power button: ZRV quits cleanly"},
        {"Options", "ZRV's own: units, force strength"}};
    if (app.gameFeatures.inGameCard) {
        // Goes in front of the fixed keys. The list holds views, not copies, so the key's text
        // must stay unchanged until the rows are drawn.
        keys.emplace(keys.begin(), app.settings.cheats.cardKey, "The cheat card, when it is on (Cheats page)");
    }
    // A short window takes the rows as close together as their badges allow, with a little air between them.
    const float closest = std::ceil(app.ui.badgeHeight() + kBadgeGap);
    // A tall window gives 26 to 30 a row, but never less than the badges need.
    const float step = app.ui.logicalHeight < kTallWindow ? closest : std::max(closest, 26 + 4 * roominess);
    // Three rows with a step of 26 make 3 * 26 + 56 = 134, four make 160.
    card.height = std::floor(static_cast<float>(keys.size()) * step + 56);
    app.ui.card(card, "In the game");
    float y = card.y + kRowsTop;
    for (const auto& [key, text] : keys) {
        drawKeyRow(app.ui, key, text, card, y);
        y += step;
    }
    return card.height;
}

void drawNoticeCard(Ui& ui, Rectangle card) {
    constexpr std::string_view kNotice = "Zorvane and all other trademarks belong to their owners. This project is not "
                                         "affiliated with or endorsed by them.";
    constexpr float kSpacing = 1.3f;
    const Rectangle column = inset(card, kPadding, 0);
    const std::string credit = format("Designed by %s · a work in progress (WIP)", product::kDesigner);
    // The credit keeps to one line, shortened if need be; the notice wraps below it.
    const auto creditHeight = [&](float size) { return (size + 1) * kSpacing; };
    // The 68 is made of the 48 above the credit, the 6 between the two texts and 14 below the
    // notice. It has to follow the positions used for drawing.
    const auto fits = [&](float size) {
        const float notice = ui.wrappedHeight(kNotice, column.width, size, FontStyle::Regular, kSpacing);
        return creditHeight(size) + notice + 68 <= card.height;
    };
    // Tries 12.5, 12 and so on down to 10, and stops at 10 whether or not the text fits.
    float size = 12.5f;
    while (size > 10 && !fits(size)) size -= 0.5f;

    ui.card(card, "Notice and credits");
    // Only at size 10 can the text still be too tall here; it then starts 8 higher to win some
    // room.
    const float y = card.y + (fits(size) ? 48.0f : 40.0f);
    ui.textFitted(credit, column.x, y, column.width, size + 1, colour::kAccent, FontStyle::Semibold);
    ui.textWrapped(kNotice, column.x, y + creditHeight(size) + 6, column.width, size, colour::kText, FontStyle::Regular,
                   kSpacing);
}

}  // namespace

void drawAboutCards(App& app, Rectangle area) {
    // A height of 330 or less gives 0, 410 gives 0.5, and 490 or more gives 1.
    const float roominess = std::clamp((area.height - 330) / 160, 0.0f, 1.0f);
    // The 32 leaves room for two gaps of 16 between the three columns.
    const float width = std::floor((area.width - 32) / 3);
    const auto [first, others] = splitColumns(area, width);
    const auto [second, third] = splitColumns(others, width);
    drawLauncherCard(app, first, roominess);
    drawInstallCard(app, second, roominess);
    // The inner call draws the keys card and returns its height, which must be known before the
    // notice can be placed.
    drawNoticeCard(app.ui, splitRows(third, drawKeysCard(app, third, roominess)).second);
}

}  // namespace zrvstock
