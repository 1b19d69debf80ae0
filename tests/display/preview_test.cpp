/*
 * Checks the arithmetic behind the display preview: where the picture lands in its target, how
 * strongly scanlines show, how pixels are altered and which source a plan picks. The picture,
 * scanline and pixel tests pass literal numbers straight to the helper functions. The plan tests
 * start from Settings and a list of monitors and read the finished plan, which carries its own
 * picture fit. The tests share no state, so each can run alone.
 */
#include <gmock/gmock.h>

#include "display/preview_pixels.h"
#include "display/preview_plan.h"
#include "settings/settings.h"

namespace zrvstock {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::FloatNear;
using testing::HasSubstr;

TEST(PictureFit, ScalesByWholeRowsOnlyWhereTheModeAndTheRoomAllow) {
    using enum PictureFitMode;
    constexpr float kTv = 4.0f / 3;
    constexpr float kWide = 16.0f / 9;
    // All fits are for a picture of 448 rows. In 1920 x 1080 each row can be doubled (1080 / 448 =
    // 2.41), so the height is 896 and the width 896 x 16 / 9 = 1592.89. The left edge drops its
    // fraction, 163.55 becoming 163, and the top edge gains half a pixel at scales 2 and 4 but not
    // at 3. A wholeScale of 0 marks a picture stretched to the room, and a zero width or aspect
    // gives an all-zero fit.
    const struct {
        float width, height, aspect;
        PictureFitMode mode;
        PictureFit fit;
    } cases[] = {
        {1280, 960, kTv, Auto, {42, 32.5f, 1194.67f, 896, 2, 2}},
        {1920, 1080, kWide, Auto, {163, 92.5f, 1592.89f, 896, 2, 2}},
        {2560, 1440, kWide, Auto, {85, 48, 2389.33f, 1344, 3, 3}},
        {3840, 2160, kWide, Auto, {0, 0, 3840, 2160, 0, 4.82f}},
        {3840, 2160, kWide, WholeRows, {327, 184.5f, 3185.78f, 1792, 4, 4}},
        {1280, 800, kTv, WholeRows, {106.67f, 0, 1066.67f, 800, 0, 1.79f}},
        {1920, 1080, kWide, Fill, {0, 0, 1920, 1080, 0, 2.41f}},
        {1280, 960, kWide, Fill, {0, 120, 1280, 720, 0, 1.61f}},
        {0, 960, kTv, Auto, {}},
        {1280, 960, 0, Auto, {}},
    };
    const auto about = [](float value) { return FloatNear(value, 0.01f); };
    // Auto keeps whole rows on 1080 lines yet fills 2160, although whole rows would cover 83
    // percent of the height in both. A height of 800 is filled even under WholeRows, since 800 /
    // 448 = 1.79 leaves no room to double the rows.
    for (const auto& [width, height, aspect, mode, fit] : cases) {
        EXPECT_THAT(fitPicture(width, height, 448, aspect, mode),
                    FieldsAre(about(fit.x), about(fit.y), about(fit.width), about(fit.height), fit.wholeScale,
                              about(fit.lineScale)))
            << width << " x " << height;
    }
}

TEST(Scanlines, TheBeamFadesInThenNarrowsAndNeedsRoom) {
    const auto beam = [](float strength, PictureFit fit) {
        return beamFor({.scanlines = true, .strength = strength}, fit);
    };
    // With whole rows, strength first raises the first value (0.25 gives 0.5) and at full strength
    // also narrows the beam to 0.65. Without a wholeScale the beam keeps its full width, and a
    // lineScale of 1.9 is too little for any scanlines.
    const PictureFit whole{.wholeScale = 2, .lineScale = 2};
    EXPECT_THAT(beam(0.25f, whole), FieldsAre(0.5f, 1));
    EXPECT_THAT(beam(1, whole), FieldsAre(1, FloatEq(0.65f)));
    EXPECT_THAT(beam(1, {.lineScale = 2.5f}), FieldsAre(1, 1));
    EXPECT_THAT(beam(1, {.lineScale = 1.9f}), FieldsAre(0, 1));
    EXPECT_THAT(beamFor({.strength = 1}, whole), FieldsAre(0, 1));

    EXPECT_THAT(displayLinesOf(896), FieldsAre(2, 448));
    EXPECT_THAT(displayLinesOf(672), FieldsAre(2, 336));
    EXPECT_THAT(displayLinesOf(200), FieldsAre(1, 200));
}

TEST(PreviewPixels, OddRowsAreBlendedAndTheLastRepeatsItsNeighbour) {
    // One pixel wide, four rows high, four bytes a pixel. Row 1 becomes the mean of rows 0 and 2,
    // rounded up: (0 + 101) / 2 gives 51. Row 3 has no row below it, so it copies row 2. Alpha is
    // blended like the colours.
    Bytes column{0, 10, 255, 255, 9, 9, 9, 9, 101, 20, 255, 1, 9, 9, 9, 9};
    blendOddRows(column, 1);
    EXPECT_THAT(column, ElementsAre(0, 10, 255, 255, 51, 15, 255, 128, 101, 20, 255, 1, 101, 20, 255, 1));
}

TEST(PreviewPixels, DitheringDependsOnThePlaceAndSparesAlpha) {
    // Results are multiples of 8, so 255 ends at 248. The same 5 becomes 0 in the left column and
    // 8 in the right, and a 9 can drop to 0.
    Bytes square{5, 255, 0, 77, 5, 255, 0, 77, 9, 255, 0, 77, 9, 255, 0, 77};
    ditherTo16Bit(square, 2);
    EXPECT_THAT(square, ElementsAre(0, 248, 0, 77, 8, 248, 0, 77, 0, 248, 0, 77, 8, 248, 0, 77));
}

TEST(PreviewPlan, TheTargetFollowsTheScreenModeWithinLimits) {
    const MonitorEntry monitors[] = {{.width = 1920, .height = 1080}, {.x = -2560, .width = 2560, .height = 1440}};
    Settings settings;
    EXPECT_THAT(planPreview(settings, {}, monitors).size, FieldsAre(1920, 1080));
    settings.spanMonitors = true;
    // The two monitors together are 1920 + 2560 = 4480 wide, which is cut to 4096 while the height
    // stays 1440.
    EXPECT_THAT(planPreview(settings, {}, monitors).size, FieldsAre(4096, 1440));
    EXPECT_THAT(planPreview(settings, {}, {}).size, FieldsAre(1280, 960));
    settings.fullScreen = false;
    settings.windowWidth = 200;
    settings.windowHeight = 100;
    settings.aspect = Aspect::Wide48x9;
    const PreviewPlan plan = planPreview(settings, {}, monitors);
    // The 200 x 100 window is raised to the smallest target. A 48:9 picture would be 60 high
    // there, but the plan fits a 16:9 one: 320 x 9 / 16 = 180.
    EXPECT_THAT(plan.size, FieldsAre(320, 224));
    EXPECT_NEAR(plan.fit.height, 180, 0.01);
}

TEST(PreviewPlan, OnlyRacesAreDitheredAndOnlyInterlacedPicturesDeinterlaced) {
    using enum PreviewPlan::Source;
    const struct {
        const char* scene;
        int colour;
        Deinterlace deinterlace;
        bool oldProgram;
        PreviewPlan::Source source;
        bool blendLines;
        const char* caption;
    } cases[] = {
        {"nonsense", 32, Deinterlace::Blend, false, Plain, false, "a 480p race in full colour full screen on this"},
        {"race", 16, Deinterlace::Bob, false, Dithered, false, "a 480p race in 16-bit colour"},
        {"race", 16, Deinterlace::Bob, true, OneField, false, "a race in full colour"},
        {"menu", 16, Deinterlace::Blend, false, Plain, true, "a 480i menu, deinterlaced (Blend)"},
        {"title", 32, Deinterlace::Bob, false, OneField, false, "the 480i title, deinterlaced (Bob)"},
        {"title", 32, Deinterlace::Adaptive, false, Plain, false, "(Adaptive, shown still)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Settings settings;
        settings.preview = c.scene;
        settings.raceColour = c.colour;
        settings.deinterlace = c.deinterlace;
        // The other feature fields stay at their defaults. They count once ok is set: the same
        // 16-bit race is then planned as interlaced and in full colour, while without ok it is a
        // dithered 480p race.
        const GameProgramFeatures features{.ok = c.oldProgram};
        const PreviewPlan plan = planPreview(settings, features, {});
        EXPECT_EQ(plan.source, c.source);
        EXPECT_EQ(plan.blendLines, c.blendLines);
        EXPECT_THAT(previewCaption(settings, features, nullptr), HasSubstr(c.caption));
    }
}

}  // namespace
}  // namespace zrvstock
