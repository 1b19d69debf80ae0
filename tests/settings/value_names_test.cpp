/*
 * Pins the lookups that turn stored choices into scales, labels, keys and HUD positions. The
 * inputs sit on both sides of a limit or outside a table, so a moved limit or a changed fallback
 * shows up here.
 */
#include "settings/value_names.h"

#include "settings_helpers.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;

TEST(Resolution, APresetPicksItsScale) {
    std::vector<int> scales;
    // 800 is the last height that gives 2 and 1200 the last that gives 3; a height of 0 gives 3.
    for (const int height : {0, 800, 801, 1200, 1201})
        scales.push_back(effectiveInternalRes(ResolutionPreset::Auto, height));
    EXPECT_THAT(scales, ElementsAre(3, 2, 3, 3, 4));
    scales.clear();
    for (const int preset : {0, 2, 3, 4, 5, 6})
        scales.push_back(effectiveInternalRes(static_cast<ResolutionPreset>(preset), 480));
    EXPECT_THAT(scales, ElementsAre(-1, 2, 3, 4, 4, -1));
}

TEST(Resolution, DrawingIsFastOnlyAboveNative) {
    const auto byScale = [](Drawing drawing) {
        return std::array{useFastDrawing(1, drawing), useFastDrawing(2, drawing), useFastDrawing(3, drawing)};
    };
    EXPECT_THAT(byScale(Drawing::Auto), ElementsAre(false, false, true));
    EXPECT_THAT(byScale(Drawing::Exact), ElementsAre(false, false, false));
    EXPECT_THAT(byScale(Drawing::Fast), ElementsAre(false, true, true));
}

TEST(ValueNames, AValueOutsideItsTableGetsTheFallback) {
    // The casts make values that no table holds, and each lookup answers with a fallback of its
    // own.
    EXPECT_THAT((Lines{aspectLabel(static_cast<Aspect>(-1)), pictureFilterKey(static_cast<PictureFilter>(6)),
                       internalResSize(0), internalResNote(5), resolutionPresetLabel(static_cast<ResolutionPreset>(9)),
                       engineBassKey(static_cast<EngineBass>(7))}),
                ElementsAre("16:9", "bilinear", "640 × 448", "not offered", "4K", "medium"));
    EXPECT_EQ(engineBassAmount(EngineBass::High), 9);
    // The fallbacks differ: value 7 has the key medium but the amount 0.
    EXPECT_EQ(engineBassAmount(static_cast<EngineBass>(7)), 0);
}

TEST(HudPlacement, AnAnchoredBoxKeepsItsMarginAtAnySizeAndShape) {
    EXPECT_EQ(defaultHudBoxPosition(HudBox::Radar, HudAnchor::TopRight, 200, aspectRatio(Aspect::Tv4x3)),
              (HudPosition{80.5F, 26}));
    EXPECT_EQ(defaultHudBoxPosition(HudBox::Radar, HudAnchor::BottomLeft, 999, 2), (HudPosition{16, 68}));
    // Automatic, and on the next line an aspect of 0, give the centre.
    EXPECT_EQ(defaultHudBoxPosition(HudBox::Radar, HudAnchor::Automatic, 100, 2), (HudPosition{50, 50}));
    EXPECT_EQ(defaultHudBoxPosition(HudBox::Radar, HudAnchor::TopLeft, 100, 0), (HudPosition{50, 50}));
}

}  // namespace
}  // namespace zrvtest
