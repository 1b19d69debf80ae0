/*
 * Turns settings and program features into short texts and the states behind them. The shader
 * functions build on one another: the renderer really used decides whether shaders can be
 * prepared, and both decide the note. Nothing here changes a setting; each result is worked out
 * afresh from the arguments.
 */
#include "display/notes.h"

#include "display/screen_choices.h"
#include "launch/shader_run.h"
#include "settings/settings.h"
#include "settings/value_names.h"
#include "util/format.h"

namespace zrvstock {

Renderer shownRenderer(const Settings& settings, const GameProgramFeatures& features) {
    return features.lacks(&GameProgramFeatures::rendererChoice) ? Renderer::Vulkan : settings.renderer;
}

bool shadersPreparable(const Settings& settings, const GameProgramFeatures& features) {
    return !features.lacks(&GameProgramFeatures::vulkanPrepare) &&
           shownRenderer(settings, features) != Renderer::OpenGl;
}

Note shaderStateNote(const Settings& settings, const GameProgramFeatures& features, const std::string& programStamp,
                     bool preparing) {
    using enum Note::Tone;
    if (shownRenderer(settings, features) == Renderer::OpenGl) return {"OpenGL has no shaders to prepare."};
    // With OpenGL already dealt with above, a false here can only mean that the program lacks
    // vulkanPrepare.
    if (!shadersPreparable(settings, features)) return {"This ZRV program was built without Vulkan.", Warning};
    if (preparing) return {"ZRV is preparing them, hidden."};

    constexpr int kAnyOtherExit = -1;
    // Whole records are compared, program stamp included, so one left by another program matches
    // none of the three codes and falls through to the last line.
    const auto endedWith = [&](int code) { return settings.rendererPrepared == shaderRunRecord(programStamp, code); };
    if (endedWith(kShadersReadyExit)) return {"Ready for this ZRV program.", Ok};
    if (endedWith(kNoVulkanExit)) return {"Vulkan could not start on this PC.", Warning};
    if (endedWith(kAnyOtherExit)) return {"The last try did not finish: see logs\\prepare-shaders.log.", Warning};
    if (settings.rendererPrepared.empty()) return {"Not prepared yet."};
    return {"Not prepared for this ZRV program yet (it changed)."};
}

DrawingState drawingState(const Settings& settings, const GameProgramFeatures& features) {
    const int stored = internalScaleOf(settings);
    const bool usable = !features.lacks(&GameProgramFeatures::internalResolution) && internalResOffered(stored);
    DrawingState state{.scale = usable ? stored : 1, .selected = settings.drawing};
    // Decided from the scale in effect, not the stored one. Only Auto is then replaced by the
    // outcome; an explicit choice stays selected as it was set.
    const bool fast = useFastDrawing(state.scale, settings.drawing);
    if (state.selected == Drawing::Auto) state.selected = fast ? Drawing::Fast : Drawing::Exact;

    // A stored 2 that is not usable gives scale 1 and lands here. A stored 1 goes to the next case
    // even when the feature is lacking, since both values are then 1.
    if (state.scale != stored) {
        state.note = format("%s is not offered yet: ZRV draws at Native, exactly.", internalResLabel(stored));
    } else if (stored == 1) {
        state.note = "At Native ZRV always draws exactly; this choice applies at 2× and above.";
    } else {
        state.note = format("Now: %s, %s.", internalResLabel(stored), fast ? "fast" : "exact");
        if (!fast) state.warning = internalResExactNote(stored);
    }
    return state;
}

const char* effectsScaleHint(int effectsScale, int pictureScale) {
    // Zero has to be tested first, or it would count as smaller. For a picture scale of 4, an
    // effects scale of 2 is smaller, 4 is as Normal and 6 is bigger.
    if (effectsScale == 0) return "as the picture";
    if (effectsScale < pictureScale) return "smaller than the picture";
    return effectsScale == pictureScale ? "as Normal" : "bigger: as Normal";
}

std::string rightStickNote(const PadMap& map) {
    // A default PadMap serves as the standard mapping. X is compared before Y and only the first
    // difference is told; a negative source means that nothing drives the axis.
    const PadMap standard;
    for (const StickAxis axis : {StickAxis::RightX, StickAxis::RightY}) {
        const int source = map.sticks[axis];
        if (source == standard.sticks[axis]) continue;
        return format("your controller mapping (Controllers > Controller) puts %s on ZRV's right stick",
                      source < 0 ? "nothing" : padButtonLabel(source, false));
    }
    return {};
}

std::string netSummary(const Settings& settings) {
    std::string line = std::string("ZRV_NET=") + netModeKey(settings.netMode);
    // The address is added only for Lan and only when set, index and peers only for Loop: index 1
    // of 2 peers adds ZRV_NET_INDEX=1 and ZRV_NET_PEERS=2.
    if (settings.netMode == NetMode::Lan && !settings.netAddress.empty()) line += "  ZRV_NET_IP=" + settings.netAddress;
    if (settings.netMode == NetMode::Loop) {
        line += format("  ZRV_NET_INDEX=%d  ZRV_NET_PEERS=%d", settings.netIndex, settings.netPeers);
    }
    return line;
}

}  // namespace zrvstock
