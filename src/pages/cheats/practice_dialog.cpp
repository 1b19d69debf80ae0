// The big view of one code, in which it can be practised.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "cheats/code_texts.h"
#include "pages/cheats/pen.h"
#include "pages/cheats/practice.h"
#include "platform/clock.h"
#include "ui/page_widgets.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;
using zrvcheats::Code;
using zrvcheats::Flash;
using zrvcheats::kSeparator;

namespace {

// kNoCurrentPress stands for no practice: drawCode then leaves out the progress section and passes
// it on as the current press.
struct Progress {
    int done = kNoCurrentPress;
    Flash flash = Flash::None;
};

Progress shownProgress(const App& app, const Code& code) {
    const CheatsState& state = app.cheatsPage;
    if (!state.practiceOn) return {};
    // In test mode the progress is a set number, capped at the length of the code, and there is no
    // flash. The picture then does not depend on the clock or on a pad.
    if (app.testMode) return {std::min(state.practiceShotProgress, code.pressCount())};
    return {state.practiceProgress,
            zrvcheats::shownFlash(state.practiceFlash, clockSeconds() - state.practiceFlashTime)};
}

void drawHead(Ui& ui, const Code& code, const CheatSettings& switches, Rectangle content) {
    const float x = content.x + 64;
    // Of the 154 units, 64 are the icon and its gap on the left; the other 90 keep the title clear
    // of the Esc key cap on the right.
    const float width = content.width - 154;
    const std::string subtitle = format("%s%s%s%s%s", placeText(code, switches), kSeparator,
                                        controllerText(code, switches), kSeparator, dayEffectText(code, switches));
    drawCodeIcon(ui, code.id, {content.x, content.y + 30}, 48, colour::kCard);
    ui.textFitted(code.title, x, content.y + 24, width, 30, colour::kText, FontStyle::Bold);
    ui.textFitted(subtitle, x, content.y + 68, width, 14, colour::kTextSecondary);

    ui.keyCap(rightOf(content) - ui.measureText("Esc", 12, FontStyle::Semibold) - 16, content.y + 30, "Esc", 12);
    ui.text("closes", rightOf(content), content.y + 58, 11.5f, colour::kTextDim, FontStyle::Regular, Align::Right);
}

// `done` is both the number of presses made and the index of the next one, as the index starts at
// 0. With 3 of 10 done, maskAt(3) is the next press and the label calls it button 4.
void drawNextPress(Ui& ui, const Code& code, Progress progress, Vector2 at) {
    const zrvcheats::PadMask next = code.maskAt(progress.done);
    ui.text(format("%d of %d done", progress.done, code.pressCount()), at.x, at.y + 4, 18,
            progress.flash == Flash::Wrong ? colour::kError : colour::kText, FontStyle::Semibold);
    ui.text("Next:", at.x + 150, at.y + 4, 18, colour::kTextSecondary);
    drawPadButton(ui, next, {at.x + 205, at.y - 2}, {34}, PressState::Current);
    ui.text(format("%s (button %d)", zrvcheats::buttonName(next), progress.done + 1), at.x + 252, at.y + 4, 18,
            colour::kText, FontStyle::Semibold);
}

// This and the next return their height.
float drawProgress(Ui& ui, const Code& code, Progress progress, Vector2 at, float width) {
    // Both counts are cast because a division of whole numbers would leave the bar empty until the
    // last press.
    ui.progressBar({at.x, at.y, width, 8}, static_cast<float>(progress.done) / static_cast<float>(code.pressCount()),
                   colour::kOk);
    const float y = at.y + 22;
    // While this flash lasts its message takes the place of the next press; shownFlash decides
    // when it is over.
    if (progress.flash == Flash::Done) {
        ui.text("Done: ZRV would run the cheat now. The count starts over.", at.x, y + 4, 18, colour::kOk,
                FontStyle::Semibold);
    } else {
        drawNextPress(ui, code, progress, {at.x, y});
    }
    // Right-aligned, and kept off the left 560 units, where the next press is drawn.
    ui.textFitted("Wrong button: the code starts over from 1, and that press does not count (as in ZRV).", at.x + width,
                  y + 7, width - 560, 13.5f, colour::kTextSecondary, FontStyle::Regular, Align::Right);
    // The same height whichever message is shown, so the memory aid below does not jump when a
    // flash comes or goes.
    return 74;
}

float drawMemoryAid(Ui& ui, const Code& code, Vector2 at, float width) {
    const float indent = ui.measureText(kMemoryAidLabel, 14, FontStyle::Semibold) + 48;
    // Called twice, once lifted to size the box and once to write over it; the box would cover the
    // text if it were drawn second. The 28 units are 13 above the paragraph and 15 below it.
    const auto texts = [&](const Pen& pen) {
        pen.line(kMemoryAidLabel, {at.x + 18, at.y + 15}, {14, colour::kAccent, FontStyle::Semibold});
        return 28 + pen.paragraph(code.memoryAid, {at.x + indent, at.y + 13}, width - indent - 18,
                                  {.size = 17, .lineSpacing = 1.35f});
    };
    drawMemoryAidBox(ui, {at.x, at.y, width, texts(Pen{ui}.lifted())}, 12);
    return texts(Pen{ui});
}

void drawCode(Ui& ui, const Code& code, Progress progress, Rectangle content) {
    // The buttons shrink with the dialog up to a limit. A content height of 640 gives 116, cut to
    // 78, while 460 gives floor(100 / 2.4) = 41.
    const float buttonSize = std::min(std::floor((content.height - 360) / 2.4f), 78.0f);
    Vector2 at{content.x, content.y + 128};
    at.y += drawCodeButtons(ui, code, at, content.width,
                            {.look = {buttonSize}, .centred = true, .current = progress.done}) +
            28;
    // Without practice this section takes no room, and the memory aid moves up into its place.
    if (progress.done != kNoCurrentPress) at.y += drawProgress(ui, code, progress, at, content.width);
    at.y += drawMemoryAid(ui, code, at, content.width) + 18;
    ui.textWrapped("Tap each button once: a held d-pad can repeat in ZRV's menus and break the code. The dots mark the "
                   "memory-aid groups.",
                   at.x, at.y, content.width, 13.5f, colour::kTextDim);
}

void drawPractisingRow(App& app, Rectangle row) {
    Ui& ui = app.ui;
    const PracticeInput input = describePracticeInput(app);
    const std::string reading = format("Practise is on: reading %s. Nothing is sent to ZRV.", input.name);
    ui.dot(row.x + 6, row.y + 20, colour::kOk);
    // The text ends 320 units before the row's right edge, which leaves 20 between it and the
    // "Start over" button.
    ui.textFitted(reading, row.x + 20, row.y + 11, row.width - 340, 13.5f, colour::kTextSecondary);
    ui.textFitted(input.legend, row.x + 20, row.y + 31, row.width - 340, 12.5f, colour::kTextDim);
    if (ui.button("cheat-restart", {rightOf(row) - 300, row.y + 4, 140, 38}, "Start over")) {
        // The previous mask is kept, so a button that is still held does not become a fresh press.
        // Practice stays on.
        app.cheatsPage.practiceProgress = 0;
        app.cheatsPage.practiceFlash = Flash::None;
    }
}

void drawViewingRow(App& app, Rectangle row) {
    Ui& ui = app.ui;
    const bool busy = app.isGameBusy();
    ui.text(busy ? "Practise works while ZRV is closed (the launcher lets go of your controllers while it runs)."
                 : "Practise lights each button as you press it on your controller. Nothing is sent to ZRV.",
            row.x, row.y + 20, 13, colour::kTextDim);
    // Greyed out while the game is busy; startCheatPractice makes the same check for itself.
    if (ui.buttonEx("cheat-practise-on", {rightOf(row) - 380, row.y + 4, 220, 38}, Icon::Gamepad,
                    "Practise with my pad", ButtonKind::Secondary, !busy)) {
        // The code above is already drawn by now, so its progress first shows in the next frame.
        startCheatPractice(app, true);
    }
}

}  // namespace

void App::drawCheatPractice() {
    // Comes before the drawing, so that a press lights up in the frame in which it is read, and a
    // game that has just become busy already gives the viewing row.
    updateCheatPractice(*this);

    const Code& code = zrvcheats::codeAt(cheatsPage.selectedCheat);
    const Rectangle box =
        drawDialogFrame(ui, std::min(ui.logicalWidth - 60, 1180.0f), std::min(ui.logicalHeight - 40, 640.0f), 16);
    // Inset at the sides only: the content keeps the full height of the box, from which drawCode
    // works out its button size.
    const Rectangle content = inset(box, 36, 0);
    drawHead(ui, code, zrvcheats::effectiveSwitches(settings.cheats, gameFeatures), content);
    drawCode(ui, code, shownProgress(*this, code), content);

    const Rectangle row{content.x, bottomOf(box) - 70, content.width, 70};
    if (cheatsPage.practiceOn) {
        drawPractisingRow(*this, row);
    } else {
        drawViewingRow(*this, row);
    }
    if (ui.buttonEx("cheat-big-save", {rightOf(row) - 150, row.y + 4, 150, 38}, Icon::Download, "Save card")) {
        // The request is only noted here, as rendering a card begins a Ui frame of its own and
        // cannot happen inside this one.
        cheatsPage.cheatCardAction = CheatCardAction::SaveCard;
    }

    if (ui.keyPressed(KEY_ESCAPE)) {
        modal = Modal::None;
        // Cleared along with the dialog, so that practice does not stay on behind a closed view.
        cheatsPage.practiceOn = false;
    }
}

}  // namespace zrvstock
