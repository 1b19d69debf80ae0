// Which sample each box has.
#include "hud/geometry.h"
#include "pages/hud/samples/samples.h"

namespace zrvstock {

// Picks the function that draws a slot's sample and hands it the box, its opacity and its style.
// An empty slot stands for the start lights and returns before the slot is read as a box. The
// other samples share one SampleBox, except the radar, which has an opacity of its own.
void drawBoxSample(const Font& font, Rectangle rect, HudSlot slot, const Settings& settings, const HudState& state,
                   float pictureHeight) {
    constexpr int kLitLights = 3;
    if (!slot) return drawStartLightsSample(rect, startLightCount(settings), startLightRows(settings), kLitLights);

    const FullHudWidget& widget = settings.hudBoxes[*slot];
    const SampleBox box{font, rect, hudBoxOpacity(widget)};
    const bool secondStyle = widget.style == 1;
    switch (*slot) {
        case HudBox::Radar:
            // The last argument is the radar's height on a 1080-line screen, not in the picture: a
            // height share of 0.1 gives 108, whatever the picture's size.
            return drawRadarSample({font, rect, radarOpacity(settings)}, settings, hudBoxSize(*slot, widget).y * 1080);
        case HudBox::Delta: return drawDeltaSample(box, secondStyle);
        case HudBox::Pedals: return drawPedalsSample(box);
        case HudBox::GMeter: return drawGMeterSample(box, secondStyle);
        case HudBox::Tower:
            return drawTowerSample(box, widget, state.drivers, pictureHeight * hudSizeFactor(widget.size));
        case HudBox::Map: return drawMapSample(box, widget, state.graphics.courseMap);
        case HudBox::Splits: return drawSplitsSample(box);
        case HudBox::Revs: return drawRevLightsSample(box, secondStyle);
        case HudBox::Speed: return drawSpeedSample(box);
        case HudBox::Gear: return drawGearSample(box);
        case HudBox::Lap: return drawLapSample(box, secondStyle);
    }
}

}  // namespace zrvstock
