// The three preview pictures, and the game's window rendered from one of them with and without the picture settings.
#pragma once

#include <array>
#include <cstddef>

#include "app/preview/scanline_shader.h"
#include "display/preview_plan.h"

namespace zrvstock {

class PicturePreview {
public:
    void loadPreviewPictures();  // needs the window

    // Renders again if the plan is another than last time. Not inside a frame.
    void update(const PreviewPlan& plan, const ScanlineShader& shader);

    const ui::OwnedTexture& picture(PreviewScene scene) const { return pictures_[static_cast<std::size_t>(scene)]; }

    // The renders are empty before the first update, and when the graphics card has no room for them.
    const PreviewPlan& plan() const { return plan_; }
    const ui::RenderTarget& withSettings() const { return withSettings_; }
    const ui::RenderTarget& withoutSettings() const { return withoutSettings_; }

private:
    const ui::OwnedTexture& sourceFor(const PreviewPlan& plan);

    using SceneTextures = std::array<ui::OwnedTexture, kPreviewSceneKeys.size()>;
    SceneTextures pictures_;
    SceneTextures oneField_;  // these two are made on first use
    ui::OwnedTexture ditheredRace_;

    PreviewPlan plan_;
    bool shaded_ = false;
    ui::RenderTarget withSettings_;
    ui::RenderTarget withoutSettings_;
};

}  // namespace zrvstock
