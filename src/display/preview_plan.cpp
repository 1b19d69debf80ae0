/*
 * Turns the settings into a comparable plan of what the previews render, and into a caption for
 * it. planPreview takes the size of the races' window or screen, fits the picture into it, then
 * picks the pixel treatment from the scene, the colour depth and the deinterlacing. The caption
 * goes through the same two race tests, so a change to either rule reaches both the picture and
 * its description. Nothing is kept between calls, and the settings are only read.
 */
#include "display/preview_plan.h"

#include <algorithm>

#include "display/screen_choices.h"
#include "settings/settings.h"
#include "settings/value_names.h"
#include "util/format.h"

namespace zrvstock {
namespace {

constexpr int kLargestRender = 4096;

bool racesIn480p(const Settings& settings, const GameProgramFeatures& features) {
    // Both conditions are needed: with gameVideoModes set, or in a program that lacks the raceMode
    // feature, a race is planned as interlaced.
    return !settings.gameVideoModes && !features.lacks(&GameProgramFeatures::raceMode);
}

bool racesIn16Bit(const Settings& settings, const GameProgramFeatures& features) {
    return settings.raceColour == 16 && !features.lacks(&GameProgramFeatures::raceColour);
}

const char* deinterlaceLabel(Deinterlace mode) {
    switch (mode) {
        case Deinterlace::Bob: return "Bob";
        case Deinterlace::Blend: return "Blend";
        // The plan has no treatment of its own for Adaptive, so its picture comes out as Weave's
        // does.
        case Deinterlace::Adaptive: return "Adaptive, shown still";
        default: return "Weave";
    }
}

const char* previewShapeLabel(Aspect aspect) {
    if (aspect == Aspect::Tv4x3) return "4:3";
    return aspect == Aspect::SquarePixels ? "4:3, square pixels" : "16:9";
}

std::string describeScene(const Settings& settings, const GameProgramFeatures& features) {
    const PreviewScene scene = previewSceneOf(settings);
    if (scene == PreviewScene::Race) {
        return std::string(racesIn480p(settings, features) ? "a 480p race" : "a race") +
               (racesIn16Bit(settings, features) ? " in 16-bit colour (PS2 dithering)" : " in full colour");
    }
    return format("%s, deinterlaced (%s)", scene == PreviewScene::Menu ? "a 480i menu" : "the 480i title",
                  deinterlaceLabel(settings.deinterlace));
}

}  // namespace

PreviewScene previewSceneOf(const Settings& settings) {
    // The key's position is the enum's value, so kPreviewSceneKeys and PreviewScene must keep the
    // same order: "menu" at index 1 gives Menu. An unknown value falls back to Race.
    const auto key = std::ranges::find(kPreviewSceneKeys, settings.preview);
    return key == kPreviewSceneKeys.end() ? PreviewScene::Race
                                          : static_cast<PreviewScene>(key - kPreviewSceneKeys.begin());
}

int previewZoomOf(const Settings& settings) {
    return std::clamp(settings.previewZoom, kMinPreviewZoom, kMaxPreviewZoom);
}

PreviewPlan planPreview(const Settings& settings, const GameProgramFeatures& features,
                        std::span<const MonitorEntry> monitors) {
    const WindowSize target = raceTargetSize(settings, monitors).size;
    // Each side is limited by itself, from 320 × 224 up to 4096, so a 5120 × 1440 target previews
    // as 4096 × 1440 and the fit is worked out for that shape.
    const WindowSize size{std::clamp(target.width, kGamePictureWidth / 2, kLargestRender),
                          std::clamp(target.height, kGamePictureLines / 2, kLargestRender)};
    // The pictures have nothing more to show at the sides, so the wider shapes preview as 16:9.
    const float aspect = aspectRatio(isWideAspect(settings.aspect) ? Aspect::Wide16x9 : settings.aspect);
    PreviewPlan plan{.scene = previewSceneOf(settings),
                     .size = size,
                     .fit = fitPicture(static_cast<float>(size.width), static_cast<float>(size.height),
                                       kGamePictureLines, aspect, settings.pictureFit),
                     .filter = scalingFilterCode(settings.pictureFilter)};

    const bool race = plan.scene == PreviewScene::Race;
    const bool interlaced = !race || !racesIn480p(settings, features);
    // Source holds one treatment, so 16-bit colour wins over Bob in an interlaced race. blendLines
    // is set apart from it, so Blend still applies to a dithered race.
    if (race && racesIn16Bit(settings, features)) {
        plan.source = PreviewPlan::Source::Dithered;
    } else if (interlaced && settings.deinterlace == Deinterlace::Bob) {
        plan.source = PreviewPlan::Source::OneField;
    }
    plan.blendLines = interlaced && settings.deinterlace == Deinterlace::Blend;
    return plan;
}

std::string previewCaption(const Settings& settings, const GameProgramFeatures& features, const MonitorEntry* monitor) {
    return format(
        "Real pixels (1:1) as ZRV draws %s %s %s: %s. Click the picture for full screen; the zoom follows the mouse.",
        describeScene(settings, features), settings.fullScreen ? "full screen on" : "in a window on",
        monitor ? monitor->name : "this screen", previewShapeLabel(settings.aspect));
}

}  // namespace zrvstock
