// The cheat card: one code on a picture of the size of a television's.
#include "cheats/code_texts.h"
#include "pages/cheats/pen.h"
#include "pages/cheats/rendering.h"

namespace zrvstock {

using namespace ui;
using zrvcheats::Code;

namespace {

constexpr int kCardWidth = 1920;
constexpr int kCardHeight = 1080;

// The card is laid out in its own pixels, and the Ui wants units.
constexpr float px(float pixels) { return pixels * kDesignHeight / kCardHeight; }

// 110 on the left and 1700 of content leave the same 110 on the right of the 1920 pixels.
constexpr float kLeft = px(110);
constexpr float kContentWidth = px(1700);

void drawHead(Ui& ui, const Code& code, const CheatSettings& switches) {
    drawCodeIcon(ui, code.id, {kLeft, px(104)}, px(96), colour::kCard);
    ui.text(code.title, px(234), px(92), px(72), colour::kText, FontStyle::Bold);
    ui.textFitted(effectText(code, switches), px(236), px(170), px(1574), px(32), colour::kTextSecondary);

    // The chips below are views, so a text made here needs an owner that lives until the loop has
    // ended.
    const std::string presses = pressCountText(code);
    float x = kLeft;
    for (const std::string_view chip :
         {controllerText(code, switches), dayEffectText(code, switches), std::string_view(presses), ruleText(code)}) {
        // The badge gives back its width, so each chip starts 14 pixels after the end of the one
        // before.
        x += ui.badge(x, px(246), chip, colour::kControl, colour::kTextSecondary, px(26)) + px(14);
    }
}

// Returns its height.
float drawMemoryAid(const Pen& pen, const Code& code, float top) {
    // The same paragraph runs twice: first with a lifted pen, only for its height, then for real.
    // The box has to be filled before the text, or it would cover it, yet its size depends on that
    // text.
    const auto aid = [&](const Pen& with) {
        return with.paragraph(code.memoryAid, {px(400), top + px(20)}, px(1380),
                              {.size = px(32), .lineSpacing = 1.35f});
    };
    // The 40 is the margin of 20 above the text and 20 below it.
    const float height = aid(pen.lifted()) + px(40);
    drawMemoryAidBox(pen.ui, {kLeft, top, kContentWidth, height}, px(20), px(2));
    pen.line(kMemoryAidLabel, {px(140), top + px(22)}, {px(28), colour::kAccent, FontStyle::Semibold});
    aid(pen);
    return height;
}

void drawCard(Ui& ui, const Code& code, const CheatSettings& switches) {
    const Rectangle card = inset(ui.window(), px(48));
    ui.fillRounded(card, px(28), colour::kCard);
    ui.strokeRounded(card, px(28), px(2), colour::kBorder);
    drawHead(ui, code, switches);

    const Pen pen{ui};
    // Each block returns its height, which moves `y` to the top of the next, so a longer text
    // pushes down what follows.
    float y = px(322);
    y += drawCodeButtons(ui, code, {kLeft, y}, kContentWidth, {.look = {px(112)}, .centred = true}) + px(26);
    y += drawMemoryAid(pen, code, y) + px(24);
    y += pen.paragraph(howToText(code, switches), {kLeft, y}, kContentWidth, {px(26)}) + px(8);
    pen.paragraph(historyText(code), {kLeft, y}, kContentWidth, {px(24), colour::kTextSecondary});

    // This line has a fixed place and does not follow `y`: the blocks above have to end before
    // 982.
    ui.text("ZRV Vedezorivavar  ·  cheat card  ·  Zorvane (USA, KVRA-40215)", px(960), px(982), px(22),
            colour::kTextDim, FontStyle::Regular, Align::Centre);
}

}  // namespace

// beginFrame must come before the painting, as it gives the Ui the picture's size and drawCard
// lays itself out by ui.window(). It begins a frame of its own, so it must not be called in the
// middle of another.
OwnedImage renderToImage(Ui& ui, int width, int height, Color background, const std::function<void()>& draw) {
    RenderTarget target(width, height);
    ui.beginFrame(width, height, {});
    target.paint(background, draw);
    return target.readBack();
}

OwnedImage renderCheatCard(Ui& ui, const Code& code, const CheatSettings& switches) {
    return renderToImage(ui, kCardWidth, kCardHeight, colour::kBackground, [&] { drawCard(ui, code, switches); });
}

}  // namespace zrvstock
