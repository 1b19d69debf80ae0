// The Display page's tabs, and which of them a game program gets.
#pragma once

#include <string_view>
#include <vector>

#include "launch/features.h"

namespace zrvstock {

// The numbers of ZRVL_DISPLAY_TAB. The others up to 8 are never offered.
enum class DisplayTab { Picture = 0, Resolution = 1, Graphics = 3, TexturePacks = 4, Cameras = 6 };

struct OfferedTab {
    DisplayTab tab;
    std::string_view label;
};

// In the order shown. While the features are unchecked, all are offered.
std::vector<OfferedTab> displayTabs(const GameProgramFeatures& features, bool featuresUnchecked);

// The stored tab if it is offered, else Picture.
DisplayTab shownDisplayTab(int stored, const std::vector<OfferedTab>& offered);

}  // namespace zrvstock
