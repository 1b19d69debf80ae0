/*
 * Runs a drawing function through the Ui frame by frame into an off-screen target, with a mouse
 * that the test moves. Each input method sets the mouse if need be and draws through frame(), and
 * widget() then looks into what that frame recorded.
 */
#include "support/ui/ui_canvas.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "support/ui/test_window.h"

namespace zrvtest {

// The window comes first, because the target needs its OpenGL context.
UiCanvas::UiCanvas(int width, int height) {
    openTestWindow();
    target_.resize(width, height);
    ui.findFonts();
    ui.record.keepTexts = true;
    frame();
}

// Later frames call `draw` again, so what it captures by reference must outlive them.
UiCanvas& UiCanvas::show(std::function<void()> draw) {
    draw_ = std::move(draw);
    return frame();
}

UiCanvas& UiCanvas::frame(ui::FrameInput input) {
    input.valid = true;
    // Logical units to pixels: at scale 1.5, (100, 40) becomes (150, 60). A mouse position in
    // `input` is overwritten.
    input.mouse = {mouse_.x * ui.scale, mouse_.y * ui.scale};
    target_.paint(ui::colour::kBackground, [&] {
        ui.beginFrame(target_.width(), target_.height(), input);
        draw_();
        ui.endFrame();
    });
    return *this;
}

UiCanvas& UiCanvas::hover(Vector2 at) {
    mouse_ = at;
    return frame();
}

UiCanvas& UiCanvas::press(Vector2 at) {
    mouse_ = at;
    return frame({.leftPressed = true, .leftDown = true});
}

// The button is down only in frames that say so; hover() between press() and release() would let
// go of it.
UiCanvas& UiCanvas::dragTo(Vector2 at) {
    mouse_ = at;
    return frame({.leftDown = true});
}

UiCanvas& UiCanvas::release() { return frame({.leftReleased = true}); }

UiCanvas& UiCanvas::wheel(Vector2 at, float notches) {
    mouse_ = at;
    return frame({.wheel = notches});
}

UiCanvas& UiCanvas::click(Vector2 at) { return press(at).release(); }
UiCanvas& UiCanvas::click(std::string_view id, int part) { return click(ui::centreOf(widget(id, part).rect)); }

// Refers into ui.record, so take what you need before the next frame.
const ui::DrawnWidget& UiCanvas::widget(std::string_view id, int part) const {
    const ui::DrawnWidget* found = ui.record.find(id, part);
    if (!found) throw std::runtime_error("the last frame has no widget " + std::string(id));
    return *found;
}

}  // namespace zrvtest
