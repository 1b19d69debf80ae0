// The banner: its picture and title, the chips, and PLAY or the running panel.
#include "app/page.h"
#include "pages/play/play_sections.h"
#include "util/text.h"

namespace zrvstock {

using namespace ui;

namespace {

// These tops are page coordinates, not offsets into the banner's area, which runs from y 104 to
// 392. The button from 280 to 346 and the note at 356 stay inside it only while drawBanner's
// rectangle is kept in step.
constexpr float kChipTop = 226;
constexpr float kChipTextSize = 12.5f;
constexpr float kChipHeight = 24.625f;
constexpr float kChipGap = 8;
constexpr float kButtonTop = 280;
constexpr float kButtonHeight = 66;
constexpr float kNoteTop = 356;

// The part of the picture that covers a rectangle of this shape; of a taller picture, a band a little above its middle.
Rectangle coveringPart(const Texture2D& picture, float aspect) {
    const Rectangle whole{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
    Rectangle part = fittedIn(whole, aspect);
    // Takes 42% of the spare height off the top. If a 1600 by 1200 picture gives a part 400 high,
    // 0.42 * 800 puts it at 336, where the middle would be 400. A part of full height starts at 0.
    part.y = 0.42f * (whole.height - part.height);
    return part;
}

}  // namespace

void drawBanner(Ui& ui, const Texture2D& picture) {
    const Rectangle area{kPageLeft, 104, ui.logicalWidth - kPageLeft - kPageMargin, 288};
    // An id of 0 is a texture that is not loaded; the gradients and the border are then drawn
    // without a picture.
    if (picture.id != 0) ui.picture(picture, coveringPart(picture, area.width / area.height), area);

    // The two gradients meet at the same opacity, 0.3, so no seam shows at 72% of the width. The
    // left edge is nearly solid, which keeps the text readable over the picture.
    const auto [left, right] = splitColumns(area, 0.72f * area.width, 0);
    ui.gradientH(left, fade(colour::kBackground, 0.97f), fade(colour::kBackground, 0.3f));
    ui.gradientH(right, fade(colour::kBackground, 0.3f), fade(colour::kBackground, 0.05f));
    for (float y = area.y; y < bottomOf(area); y += 3)
        ui.fillRect({area.x, y, area.width, 1}, fade(colour::kBlack, 0.1f));
    ui.strokeRounded(area, 2, 1, colour::kBorder);

    ui.text("ZORVANE", kBannerTextLeft, 138, 40, colour::kText, FontStyle::Bold);
    ui.text("Every car and every course, on your own PC.", kBannerTextLeft, 190, 16,
            mix(colour::kText, colour::kTextSecondary, 0.4f));
}

ChipClick drawChips(Ui& ui, const Settings& settings, ShaderChip shaders, const std::vector<std::string>& cheatLines) {
    float x = kBannerTextLeft;
    // Reads x as it stands at the call, so it answers for the next chip and must be asked before
    // chip() moves x on.
    const auto fits = [&](std::string_view label) {
        return x + ui.badgeWidth(label, kChipTextSize) <= ui.logicalWidth - 48;
    };
    // Draws at once, then moves x past the chip and its gap: the order of calls is the order from
    // left to right. The returned rectangle is the chip's own, for hitArea.
    const auto chip = [&](std::string_view label, Color fill, Color text) {
        const Rectangle rect{x, kChipTop, ui.badge(x, kChipTop, label, fill, text, kChipTextSize), kChipHeight};
        x += rect.width + kChipGap;
        return rect;
    };

    for (const std::string& label : {videoChipText(settings), shapeChipText(settings), screenChipText(settings)}) {
        chip(label, fade(colour::kHover, 0.9f), colour::kText);
    }

    ChipClick click = ChipClick::None;
    const char* shaderLabel = shaders == ShaderChip::Preparing ? "Preparing shaders..." : "Vulkan: prepare shaders";
    // This chip is left out when it does not fit, whereas the cheats chip falls back to a shorter
    // text.
    if (shaders != ShaderChip::Hidden && fits(shaderLabel)) {
        const Rectangle rect = chip(shaderLabel, mix(colour::kBackground, colour::kAccent, 0.22f), colour::kAccent);
        if (ui.hitArea("play-shaders", rect)) click = ChipClick::Shaders;
    }
    if (!cheatLines.empty()) {
        std::string label = "Cheats: " + join(cheatLines, ", ");
        if (!fits(label)) {
            label =
                format("Cheats on: %zu switch%s (Cheats page)", cheatLines.size(), cheatLines.size() == 1 ? "" : "es");
        }
        const Rectangle rect = chip(label, mix(colour::kBackground, colour::kWarning, 0.22f),
                                    mix(colour::kWarning, colour::kWhite, 0.25f));
        if (ui.hitArea("play-cheats", rect)) click = ChipClick::Cheats;
    }
    return click;
}

bool drawPlayButton(Ui& ui, const PlayOffer& offer) {
    // Drawn whether or not PLAY is enabled, so a disabled button still has its note below it.
    ui.textFittedShowingWhole(offer.note, kBannerTextLeft, kNoteTop, ui.logicalWidth - kBannerTextLeft - kPageMargin,
                              13, offer.warns ? colour::kWarning : colour::kTextSecondary);
    return ui.buttonEx("play", {kBannerTextLeft, kButtonTop, 248, kButtonHeight}, Icon::Play, "PLAY",
                       ButtonKind::Danger, offer.enabled, 22);
}

bool drawRunningPanel(Ui& ui, const ChildProcess& game) {
    const Rectangle panel{kBannerTextLeft, kButtonTop, 300, kButtonHeight};
    const int minutes = game.minutesRunning();
    ui.fillRounded(panel, 12, fade(colour::kOk, 0.16f));
    ui.dot(panel.x + 24, centreOf(panel).y, colour::kOk);
    ui.text("ZRV is running", panel.x + 42, panel.y + 10, 20, colour::kText, FontStyle::Semibold);
    ui.text(minutes == 0 ? "started just now" : format("for %d min", minutes), panel.x + 42, panel.y + 38, 13.5f,
            colour::kTextSecondary);
    ui.text("Stop = the PS2's power button: ZRV closes cleanly. Your progress is what you saved in the game.",
            kBannerTextLeft, kNoteTop, 13, colour::kTextSecondary);
    // Once a close has been requested, the same button under the same id reads "Force stop" and
    // grows from 128 to 150 for the longer label. What a press does is left to the caller.
    return ui.buttonEx("stop", {rightOf(panel) + 16, panel.y + 13, game.closeRequested ? 150.0f : 128.0f, 40},
                       Icon::Stop, game.closeRequested ? "Force stop" : "Stop ZRV", ButtonKind::SoftDanger);
}

}  // namespace zrvstock
