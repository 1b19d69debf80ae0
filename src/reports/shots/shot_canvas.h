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

    void draw(const ui::FrameInput& input = {});
    ui::OwnedImage picture() const { return target_.readBack(); }

private:
    App& app_;
    ui::RenderTarget target_;
};

}  // namespace zrvstock
