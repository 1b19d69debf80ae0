// The memory-cards page: the two slots, the backups, the Garage's card and the photo folder.
#include <cmath>

#include "app/app.h"
#include "cards/card_texts.h"
#include "pages/saves/save_header.h"
#include "pages/saves/save_sections.h"
#include "platform/shell.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

// Lays out the memory-cards page and handles the buttons of its banner, Garage card and photo
// card. App::drawCardsPage first gives way to an opened save; otherwise it puts the two slots in a
// top row, with the backups on the left below and the Garage and photo cards stacked on the right.
// What the page tells of photos and backups comes from app.cardScan, so setPhotoFolder and
// showMemoryCards both ask for a new scan after they change the state.
constexpr float kSlotCardHeight = 312;
constexpr float kGarageCardHeight = 124;

void drawCutOffBanner(App& app, Rectangle banner) {
    Ui& ui = app.ui;
    ui.panel(banner, 8, fade(colour::kWarning, 0.12f), fade(colour::kWarning, 0.5f));
    ui.icon(Icon::WarningSign, within(banner, {10, 7, 18, 18}), colour::kWarning);
    ui.text("A Garage change was cut off", banner.x + 36, banner.y + 9, 14, colour::kWarning, FontStyle::Semibold);
    // This affects the label alone: "Restore..." and "Details..." both lead to
    // checkPendingGarageChange, and the dialog there decides again whether the backup can be
    // restored.
    const bool restorable = canRestoreItsBackup(app.pendingChange, app.cardScan.backups);
    if (ui.button("cut-off-show", {rightOf(banner) - 104, banner.y + 2, 102, 28},
                  restorable ? "Restore..." : "Details...", ButtonKind::Link)) {
        app.checkPendingGarageChange();
    }
}

void drawGarageCard(App& app, Rectangle card) {
    Ui& ui = app.ui;
    ui.card(card, "The Garage's card");
    ui.textFitted("The Garage and the save details show its save.", card.x + 20, card.y + 44, card.width - 40, 13,
                  colour::kTextSecondary);
    const Rectangle row{card.x + 20, card.y + 72, card.width - 40, 34};
    drawGarageCardChoice(app, columnOf(row, 0, 2, 10));
    if (ui.buttonEx("save-details", columnOf(row, 1, 2, 10), Icon::Trophy, "Save details")) {
        // Asks for the view of the save's details, the flag that showMemoryCards clears again.
        app.savesPage.progressView = true;
        app.lookAtSaveNow();
    }
}

void setPhotoFolder(App& app, std::string folder) {
    // The setting is stored before the scan is asked for, because app.cardScan.photos still
    // describes the former folder until then.
    app.editSettings().set(app.settings.usbRoot, std::move(folder));
    app.scanCards();
}

void drawPhotoButtons(App& app, Rectangle row) {
    Ui& ui = app.ui;
    // Enabled only if the scan found the folder, so the shell is not asked to open one that was
    // missing then.
    if (ui.button("photos-open", columnOf(row, 0, 3, 8), "Open folder", ButtonKind::Secondary,
                  app.cardScan.photos.exists)) {
        shellOpen(app.cardScan.photos.path);
    }
    if (ui.button("photos-change", columnOf(row, 1, 3, 8), "Change...")) {
        const Path chosen = pickFolder(GetWindowHandle(), "The folder for ZRV's photos", app.photosFolder());
        // An empty path means that no folder was picked, and the setting stays as it is.
        if (!chosen.empty()) setPhotoFolder(app, pathToUtf8(chosen));
    }
    // There is something to reset only while a folder of the user's own is set.
    if (ui.button("photos-default", columnOf(row, 2, 3, 8), "Default", ButtonKind::Secondary,
                  !app.settings.usbRoot.empty())) {
        setPhotoFolder(app, "");
    }
}

void drawPhotosCard(App& app, Rectangle card) {
    Ui& ui = app.ui;
    // Inset at the sides only, so the column keeps the card's top and bottom while its contents
    // line up 20 from either edge.
    const Rectangle column = inset(card, 20, 0);
    ui.card(card, "Photos");
    app.editSettings().toggle(ui, "photos-usb", rightOf(column) - 40, card.y + 15, app.settings.usb);
    ui.text(app.settings.usb ? "USB stick plugged in" : "No USB stick: ZRV exports none", rightOf(column) - 50,
            card.y + 19, 13, colour::kTextSecondary, FontStyle::Regular, Align::Right);

    const PhotoFolderInfo& photos = app.cardScan.photos;
    const Rectangle folder{column.x, card.y + 52, column.width, 34};
    ui.fillRounded(folder, 8, colour::kControl);
    ui.icon(Icon::Usb, within(folder, {10, 8, 18, 18}), colour::kTextSecondary);
    // A long path is cut in the middle, which keeps both its start and the folder's own name in
    // view. The 46 is the 36 taken up by the icon plus 10 at the right end.
    ui.text(ui.ellipsize(relativePathUtf8(photos.path, app.install.root), folder.width - 46, 14, FontStyle::Regular,
                         Cut::Middle),
            folder.x + 36, folder.y + 9, 14);
    ui.textFitted(app.cardsLooking() ? "Looking for photos..." : photosText(photos), column.x, card.y + 98,
                  column.width, 13.5f, colour::kTextSecondary);
    // With buttons 34 high, starting 52 above the bottom leaves 18 under them.
    drawPhotoButtons(app, {column.x, bottomOf(card) - 52, column.width, 34});
}

}  // namespace

// Puts the page back to its card view, whichever save or details were showing, and then scans, so
// that whoever opens it sees the cards as they are now.
void showMemoryCards(App& app) {
    app.savesPage.cardsView = CardsView::Cards;
    app.savesPage.saveOpen = false;
    app.savesPage.progressView = false;
    app.scanCards();
}

void App::drawCardsPage() {
    if (savesPage.showsOpenedSave()) return drawOpenedSave(*this);

    drawPageTitle("Saves", "Your memory cards, their backups and your photos. Nothing here is ever deleted.");
    const Rectangle area = savesPageArea(ui, 100);
    // Drawn beside the page title, above the area of the cards, so it moves nothing else. Only a
    // half-done change gets it; a note that cannot be read is told in the Backups card instead.
    if (pendingChange.state == PendingState::Half) drawCutOffBanner(*this, {rightOf(area) - 340, 28, 340, 32});

    const auto [slots, lower] = splitRows(area, kSlotCardHeight);
    drawSlotCard(*this, 1, columnOf(slots, 0, 2));
    drawSlotCard(*this, 2, columnOf(slots, 1, 2));

    // Rounded down to keep the edge between the columns on a whole pixel: 1101 wide gives 682 for
    // the backups, not 682.62.
    const auto [backups, side] = splitColumns(lower, std::floor(lower.width * 0.62f));
    const auto [garage, photos] = splitRows(side, kGarageCardHeight);
    drawBackupsCard(*this, backups);
    drawGarageCard(*this, garage);
    drawPhotosCard(*this, photos);
}

}  // namespace zrvstock
