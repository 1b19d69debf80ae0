// The card that explains what the camera is for, with the shirt design to print.
#include <algorithm>
#include <array>

#include "pages/devices/devices_sections.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// Explains in words what the camera does, shows the shirt design with a button to save it, and
// lists the steps. The blocks share one `line` rectangle whose `y` is moved below each block
// before the next is drawn, so they must be drawn in order. The card saves nothing itself: it
// returns the click on the button, and the EyeToy tab then opens the save dialog.
constexpr std::string_view kIntroduction =
    "ZRV used the PlayStation 2 EyeToy camera for one thing: unlocking the Velk Aero concept car by holding the design "
    "printed on a special Zorvane T-shirt up to the camera. Pick “Built-in ZR shirt picture” to unlock it without a "
    "camera or a printout, or choose your webcam to do it the original way. The camera is only used while ZRV's EyeToy "
    "screen is open.";

constexpr std::array kSteps{
    "In ZR Mode, open the USA page. ZRV checks for a camera there; with the built-in picture or a connected webcam, a "
    "Velk dealer appears.",
    "Choose the Velk dealer: ZRV finds the camera and opens its EyeToy screen.",
    "Built-in picture: just wait. Webcam: hold the design facing the camera so it fills about two thirds of the "
    "picture's width, with its black border showing, and keep it still for a few seconds.",
    "“You got a car”: the Velk Aero is in your garage, and the Velk dealer stays on the USA page.",
};

// Moves `line` on to below the block. True when its button is clicked.
bool drawDesign(Ui& ui, const OwnedTexture& texture, Rectangle& line) {
    // At most half the line and never over 250 units: a line of 400 gives 200, one of 600 gives
    // 250. The height follows from the texture's own proportions, so the design is not stretched.
    const float width = std::min(line.width / 2, 250.0f);
    const Rectangle picture{line.x, line.y, width,
                            width * static_cast<float>(texture.height()) / static_cast<float>(texture.width())};
    ui.picture(texture, picture);
    ui.strokeRounded(picture, 2, 1, colour::kBorder);

    const Rectangle side = splitColumns(line, width).second;
    float y = side.y + 2;
    // textWrapped returns the height it used, so the button moves down when a narrow column wraps
    // this text onto more lines.
    y += 10 + ui.textWrapped("The ZR shirt design ZRV looks for, read from your disc.", side.x, y, side.width, 12.5f,
                             colour::kTextSecondary);
    const bool save = ui.button("save-shirt", {side.x, y, std::min(side.width, 170.0f), 32}, "Save it to print...",
                                ButtonKind::Secondary, true, 12.5f);
    ui.textWrapped("Print it with its black border, or show it full screen on a phone.", side.x, y + 40, side.width, 12,
                   colour::kTextDim);
    // The next block starts 16 units below the taller side. The note starts at y + 40, so y + 70
    // reserves 30 units for it; a longer note needs a larger number here.
    line.y = std::max(bottomOf(picture), y + 70) + 16;
    return save;
}

void drawSteps(Ui& ui, Rectangle line) {
    ui.text("How to get the car", line.x, line.y, 14, colour::kText, FontStyle::Semibold);
    float y = line.y + 26;
    // The counter lives in the loop's own initialiser and starts at 1, because it is printed as
    // the step's number.
    for (int number = 1; const char* step : kSteps) {
        ui.text(format("%d", number++), line.x + 2, y, 13, colour::kAccent, FontStyle::Bold);
        y += 6 + ui.textWrapped(step, line.x + 20, y, line.width - 20, 13, colour::kTextSecondary);
    }
    ui.textWrapped(
        "The original shirt's print reflected the EyeToy's light, which ZRV checks for; ZRV Vedezorivavar adds that "
        "reflection, so a printout or a phone screen works too.",
        line.x, y + 6, line.width, 12, colour::kTextDim);
}

}  // namespace

bool drawCameraHelpCard(Ui& ui, const DevicesState& state, Rectangle card) {
    ui.card(card, "What it does");
    // The height stays 0 because only the position and the width are used; each block finds its
    // own height.
    Rectangle line = within(card, {20, 52, card.width - 40, 0});
    line.y += 14 + ui.textWrapped(kIntroduction, line.x, line.y, line.width, 13.5f);

    // Without a texture, drawDesign is not called, `save` is false and `line` stays where it is.
    // The error text below then takes the picture's place and moves `line` on instead.
    const bool save = state.designTexture && drawDesign(ui, state.designTexture, line);
    if (!state.designTexture) {
        line.y += 14 + ui.textWrapped("The ZR shirt design: " + state.designError, line.x, line.y, line.width, 12.5f,
                                      colour::kTextDim);
    }
    drawSteps(ui, line);
    return save;
}

}  // namespace zrvstock
