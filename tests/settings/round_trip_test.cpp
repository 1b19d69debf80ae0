/*
 * Draws settings from numbered seeds, writes them as text, reads the text back and compares.
 * Writer and reader are checked against each other here, not against a fixed sample.
 */
#include "settings_helpers.h"

namespace zrvtest {
namespace {

using testing::IsEmpty;

TEST(SettingsRoundTrip, RandomSettingsReadBackEqualAndWriteTheSameBytes) {
    for (unsigned seed = 0; seed < 500; ++seed) {
        SCOPED_TRACE(seed);
        const Settings drawn = randomSettings(seed);
        const std::string text = writeSettingsText(drawn, "1.5.0");
        const Loaded back = load(text);
        ASSERT_THAT(back.warnings, IsEmpty());
        ASSERT_THAT(linesASaveDrops(text), IsEmpty());
        // Texts are compared before the structs because a failed string comparison prints both
        // texts, while the struct comparison below can only say false.
        ASSERT_EQ(timelessSettingsText(back.settings), timelessSettingsText(drawn));
        ASSERT_TRUE(back.settings == drawn);
    }
}

TEST(SettingsRoundTrip, AnAnchoredBoxComesBackPlacedByHandAtTheSameSpot) {
    // The loop ends at AboveDash, so an anchor numbered after it would go untried.
    for (int anchor = 0; anchor <= static_cast<int>(HudAnchor::AboveDash); ++anchor) {
        Settings drawn = randomSettings(static_cast<unsigned>(anchor));
        for (FullHudWidget& box : drawn.hudBoxes) {
            box.anchor = static_cast<HudAnchor>(anchor);
            box.placedByHand = false;
        }
        const Settings back = load(timelessSettingsText(drawn)).settings;
        EXPECT_TRUE(back.hudBoxes[HudBox::Radar].placedByHand);
        EXPECT_EQ(timelessSettingsText(back), timelessSettingsText(drawn));
    }
}

}  // namespace
}  // namespace zrvtest
