/*
 * Builds the list of tabs from the program's features, and settles a stored tab number against
 * such a list.
 */
#include "display/display_tabs.h"

#include <algorithm>

namespace zrvstock {

std::vector<OfferedTab> displayTabs(const GameProgramFeatures& features, bool featuresUnchecked) {
    // When a finished check leaves features.ok false, the flags count for nothing and just Picture
    // and Graphics remain.
    const auto offers = [&](bool flag) { return featuresUnchecked || (features.ok && flag); };
    std::vector<OfferedTab> tabs{{DisplayTab::Picture, "Picture"}};
    if (offers(features.internalResolution)) tabs.push_back({DisplayTab::Resolution, "Resolution"});
    tabs.push_back({DisplayTab::Graphics, "Graphics"});
    if (offers(features.raceCameras)) tabs.push_back({DisplayTab::Cameras, "Cameras"});
    if (offers(features.textureReplace)) tabs.push_back({DisplayTab::TexturePacks, "Texture packs"});
    return tabs;
}

DisplayTab shownDisplayTab(int stored, const std::vector<OfferedTab>& offered) {
    // Any int can be cast to this enum; 2 or 99 simply matches no entry.
    const auto found = std::ranges::find(offered, static_cast<DisplayTab>(stored), &OfferedTab::tab);
    return found == offered.end() ? DisplayTab::Picture : found->tab;
}

}  // namespace zrvstock
