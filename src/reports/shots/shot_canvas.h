// The off-screen surface that the launcher's frames are drawn into for the test shots.
#pragma once

#include "app/launch_options.h"
#include "ui/frame_input.h"
#include "ui/pictures.h"

namespace zrvstock {

class App;

class ShotCanvas {
public:
    ShotCanvas(App& app, ShotSize size) : app_(app), target_(size.width, size.height) {}

    // False when the graphics card has no surface of that size.
    explicit operator bool() const { return static_cast<bool>(target_); }

    void draw();
    // A frame of the same size that nobody will look at: the pages do all their work, but only one pixel is painted.
    void rehearse(const ui::FrameInput& input = {});

    ui::OwnedImage picture() const { return target_.readBack(); }

private:
    void drawInto(ui::RenderTarget& surface, const ui::FrameInput& input);

    App& app_;
    ui::RenderTarget target_;
    ui::RenderTarget speck_{1, 1};
};

}  // namespace zrvstock
