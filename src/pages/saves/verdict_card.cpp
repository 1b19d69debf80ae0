// The card that heads a save: whether the game loads it, what is wrong with it, and the two changes that it offers.
#include "app/app.h"
#include "pages/saves/save_sections.h"

namespace zrvstock {

using namespace ui;

namespace {

struct VerdictLook {
    Icon symbol;
    Color tone;
};

// The order matters: an empty verdict is caught first and gets the neutral look, since not knowing
// is no failure. The last line takes every value not named above, so a verdict added to
// SaveVerdict shows the red cross until it gets a line of its own.
VerdictLook lookOf(std::optional<SaveVerdict> verdict) {
    if (!verdict) return {Icon::Info, colour::kTextSecondary};
    if (verdict == SaveVerdict::Loads) return {Icon::Check, colour::kOk};
    if (verdict == SaveVerdict::LoadsWithNote) return {Icon::WarningSign, colour::kWarning};
    return {Icon::Cross, colour::kError};
}

void drawHeading(App& app, const SaveView& view, bool changeable, Rectangle row) {
    Ui& ui = app.ui;
    const auto [symbol, tone] = lookOf(view.verdict);
    ui.circle(row.x + 22, row.y + 22, 22, fade(tone, 0.16f));
    ui.icon(symbol, within(row, {11, 11, 22, 22}), tone);

    // The 210 is the 58 before the text, the 140 of the button and a gap of 12.
    const float textWidth = row.width - 210;
    ui.textFitted(view.saveName.empty() ? "ZRV save" : view.saveName, row.x + 58, row.y, textWidth, 22, colour::kText,
                  FontStyle::Bold);
    ui.textFitted(view.verdict ? saveVerdictText(*view.verdict) : "The launcher cannot tell whether ZRV loads it",
                  row.x + 58, row.y + 27, row.width - 58, 14.5f, tone, FontStyle::Semibold);

    const Rectangle button{rightOf(row) - 140, row.y + 5, 140, 34};
    // If `view.ok` is false the button is not drawn at all; if only `changeable` is false it is
    // still drawn, but passed as disabled. The present name goes into `newName` before the modal
    // is set, so renaming starts from what the save is called now.
    if (view.ok && ui.button("save-rename", button, "Change name...", ButtonKind::Secondary, changeable)) {
        app.garageChange.newName = view.saveName;
        app.modal = Modal::Rename;
    }
}

void addIssue(Flow& flow, const SaveIssueLine& issue) {
    flow.rule();
    flow.text(issue.title, 15, issue.kind == SaveIssueKind::StopsLoading ? colour::kError : colour::kWarning,
              FontStyle::Semibold);
    flow.gap(2);
    flow.text(issue.text);
}

void addRepairButton(Flow& flow, App& app, bool changeable) {
    flow.gap(10);
    // Without a row, the button and its note are left out together and no click can be taken.
    const std::optional<Rectangle> row = flow.next(34);
    if (!row) return;
    if (app.ui.button("save-repair", {row->x, row->y, 140, 34}, "Repair...", ButtonKind::Primary, changeable)) {
        app.requestGarageChange(GarageChange::repair(), app.openSavesPageSaveForChange());
    }
    app.ui.textFitted("You see what changes first, and the card is backed up.", row->x + 154, row->y + 10,
                      row->width - 154, 13, colour::kTextDim);
}

}  // namespace

void addVerdictCard(Flow& flow, App& app, const SaveView& view) {
    // An empty reason means that changes are allowed. A save that is not `ok` gets an empty reason
    // too, so `blocked` alone does not prove that the save can be changed; drawHeading checks
    // `view.ok` itself before it offers the new name.
    const std::string blocked = view.ok ? app.changeBlockedReason(app.openSavesPageSaveForChange()) : "";
    const auto content = [&](Flow& card) {
        if (const auto row = card.next(48)) drawHeading(app, view, blocked.empty(), *row);
        for (const SaveIssueLine& issue : view.issues) {
            addIssue(card, issue);
            // This compares addresses, not contents, so the loop must keep `issue` as a reference
            // into `view.issues`. A copy would have another address, and the repair button would
            // never appear. A null result matches no issue.
            if (&issue == repairableIssue(view)) addRepairButton(card, app, blocked.empty());
        }
        if (blocked.empty()) return;
        card.rule();
        card.marked(Icon::Info, colour::kTextDim, blocked);
    };
    flow.cards({{.content = content}});
}

void drawUnreadSave(App& app, const SaveView& view, Rectangle area) {
    Flow flow{app.ui, area};
    addVerdictCard(flow, app, view);
    flow.gap(kCardGap);
    // Asks for the whole height that the verdict card and the gap left over, so it has to come
    // after both.
    const std::optional<Rectangle> rest = flow.next(flow.heightLeft());
    if (!rest) return;
    app.ui.card(*rest);
    drawEmptyState(app.ui, *rest, Icon::MemoryCard, "Its figures, cars and progress cannot be shown",
                   "Back up and Restore work all the same: they copy the card's files as they are.");
}

void addDiscNotice(Flow& flow, const App& app) {
    const DiscDataState& disc = app.discData;
    // Loaded names need no notice, and then the closing gap is left out too, so that nothing
    // shifts the cards below.
    if (disc.names) return;
    if (disc.namesLoading()) {
        flow.marked(Icon::Disc, colour::kAccent, "Reading the names of cars and events from your disc image...");
    } else {
        flow.marked(Icon::Disc, colour::kWarning,
                    "No names or results without the disc image (" + disc.namesStatus + "): see the Play page.");
    }
    flow.gap(kCardGap);
}

}  // namespace zrvstock
