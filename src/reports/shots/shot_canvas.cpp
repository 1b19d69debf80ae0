#include "reports/shots/shot_canvas.h"

#include "app/app.h"

namespace zrvstock {

void ShotCanvas::draw(const ui::FrameInput& input) {
    app_.prepareFrame(target_.width(), target_.height());
    target_.paint(ui::colour::kBackground, [&] { app_.drawFrame(target_.width(), target_.height(), input); });
}

}  // namespace zrvstock
