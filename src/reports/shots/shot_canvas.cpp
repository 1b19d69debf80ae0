/*
 * Prepares each frame and draws it at target_'s size whichever surface receives it, so a rehearsal
 * lays out the pages like the picture.
 */
#include "reports/shots/shot_canvas.h"

#include "app/app.h"

namespace zrvstock {

void ShotCanvas::draw() { drawInto(target_, {}); }

void ShotCanvas::rehearse(const ui::FrameInput& input) { drawInto(speck_, input); }

void ShotCanvas::drawInto(ui::RenderTarget& surface, const ui::FrameInput& input) {
    app_.prepareFrame();
    surface.paint(ui::colour::kBackground, [&] { app_.drawFrame(target_.width(), target_.height(), input); });
}

}  // namespace zrvstock
