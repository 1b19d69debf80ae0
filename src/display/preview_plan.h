// What the picture previews show for the current settings.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "display/scanlines.h"
#include "launch/features.h"
#include "launch/monitors.h"

namespace zrvstock {

enum class PreviewScene { Race = 0, Menu = 1, Title = 2 };

// The values of ZRVL_PREVIEW, by scene.
inline constexpr std::array<std::string_view, 3> kPreviewSceneKeys{"race", "menu", "title"};

PreviewScene previewSceneOf(const Settings& settings);

inline constexpr int kMinPreviewZoom = 1;
inline constexpr int kMaxPreviewZoom = 8;

int previewZoomOf(const Settings& settings);

// Everything that the renders depend on: they are redone only when this changes.
struct PreviewPlan {
    enum class Source { Plain, Dithered, OneField };

    PreviewScene scene = PreviewScene::Race;
    WindowSize size;
    PictureFit fit;
    ShaderFilter filter = ShaderFilter::Bilinear;
    Source source = Source::Plain;
    bool blendLines = false;

    bool operator==(const PreviewPlan&) const = default;
};

PreviewPlan planPreview(const Settings& settings, const GameProgramFeatures& features,
                        std::span<const MonitorEntry> monitors);

// `monitor` is the one that the game opens on, or null.
std::string previewCaption(const Settings& settings, const GameProgramFeatures& features, const MonitorEntry* monitor);

}  // namespace zrvstock
