/*
 * Checks colours, scaling, shapes and pictures down to single pixels. Shapes are given in logical
 * units, drawn through a canvas and read back as an image, in which inkOf measures what differs
 * from the background. The expected rectangles are therefore in pixels and depend on the scale
 * that follows from the canvas size. The picture tests also take images through PNG files and
 * textures and check that bad input or a failed write leaves nothing new behind.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/file_faults.h"
#include "support/test_files.h"
#include "support/ui/ui_canvas.h"
#include "ui/page_widgets.h"

namespace zrvtest {
namespace {

using namespace ui;
using namespace ui::colour;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;

// The smallest rectangle around everything drawn on the background.
Rectangle inkOf(const OwnedImage& picture) {
    // The box starts inside out, so the first pixel found sets all four sides. Right and bottom
    // lie one past the last pixel, which is why a right of 0 can only mean that nothing was drawn.
    int left = picture.width(), top = picture.height(), right = 0, bottom = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (sameColour(picture.pixel(x, y), kBackground)) continue;
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1),
            bottom = std::max(bottom, y + 1);
        }
    }
    return right == 0 ? Rectangle{} : Rectangle{float(left), float(top), float(right - left), float(bottom - top)};
}

TEST(Theme, BlendsRoundAndTruncateAsTheWidgetsExpect) {
    EXPECT_THAT(mix(theme(ThemeSlot::Card), theme(ThemeSlot::Control), 0.5f), FieldsAre(22, 30, 39, 255));
    EXPECT_THAT(mix(kControl, kText, 0.85f), FieldsAre(201, 207, 212, 255));
    // An amount above 1 counts as 1.
    EXPECT_THAT(mix(kBorder, kWhite, 7), FieldsAre(255, 255, 255, 255));
    // 255 * 0.25 is 63.75, and the fraction is cut off.
    EXPECT_THAT(fade(kAccent, 0.25f), FieldsAre(56, 200, 190, 63));
    EXPECT_EQ(fade(kAccent, -1).a, 0);
}

TEST(Scale, FitsTheDesignSpaceWithinLimits) {
    // The scale is the smaller of width / 1280 and height / 800, held between 0.5 and 4. For 2560
    // by 1440 these are 2 and 1.8, so 1.8 is taken and the logical height is 1440 / 1.8 = 800.
    const struct {
        int width, height;
        float scale, logicalHeight;
    } cases[] = {{640, 400, 0.5f, 800},
                 {320, 200, 0.5f, 400},
                 {960, 800, 0.75f, 1066.67f},
                 {2560, 1440, 1.8f, 800},
                 {10240, 6400, 4, 1600}};
    Ui ui;
    for (const auto& expected : cases) {
        ui.beginFrame(expected.width, expected.height, {});
        EXPECT_FLOAT_EQ(ui.scale, expected.scale);
        EXPECT_NEAR(ui.logicalHeight, expected.logicalHeight, 0.01f);
    }
    ui.beginFrame(1920, 1200, {});
    // At a scale of 1.5 the edges 10.2 and 30.2 lie at 15.3 and 45.3 and go to the nearest pixels,
    // 15 and 45, not outwards. A negative height becomes 0.
    EXPECT_THAT(ui.pixelRect({10.2f, 10.2f, 20, 20}), FieldsAre(15, 15, 30, 30));
    EXPECT_THAT(ui.pixelRect({0.3f, 0, 1, -1}), FieldsAre(0, 0, 2, 0));
}

TEST(Shapes, CoverExactlyTheirPixels) {
    UiCanvas canvas(200, 100);
    Ui& ui = canvas.ui;  // two logical units to a pixel
    const auto ink = [&](auto draw) { return inkOf(canvas.show(draw).picture()); };
    // The icon is centred: its box covers 48 by 32 pixels from 100, 50, so the middle is at 124,
    // 66.
    EXPECT_THAT(ink([&] { ui.icon(Icon::Stop, {200, 100, 96, 64}, kWhite); }), FieldsAre(116, 58, 16, 16));
    EXPECT_EQ(ink([&] {
                  ui.icon(Icon::None, {0, 0, 48, 48}, kWhite), ui.icon(Icon{24}, {0, 0, 48, 48}, kWhite);
              }).width,
              0);
    // 0.8 units are 0.4 pixels, which round to none. A line, in contrast, is at least one pixel
    // thick.
    EXPECT_EQ(ink([&] { ui.fillRounded({0, 0, 0.8f, 0.8f}, 4, kWhite); }).width, 0);
    EXPECT_THAT(ink([&] { ui.line(0, 21, 100, 21, 0.2f, kWhite); }), FieldsAre(0, 10, 50, 1));
    // The last argument shortens the line at its end: (200 - 20) / 2 = 90 pixels.
    EXPECT_THAT(ink([&] { ui.arrowLine(0, 20, 200, 20, 4, kWhite, ArrowHeads::None, 20); }), FieldsAre(0, 9, 90, 2));
    EXPECT_THAT(ink([&] { ui.arrowLine(0, 20, 200, 20, 4, kWhite); }), FieldsAre(0, 7, FloatNear(100, 1), 6));
    // raylib draws a triangle only when its corners run counter-clockwise, so both orders are
    // tried.
    EXPECT_GT(ink([&] { ui.triangle({0, 0}, {80, 0}, {0, 80}, kWhite); }).width, 38);
    EXPECT_GT(ink([&] { ui.triangle({0, 0}, {0, 80}, {80, 0}, kWhite); }).width, 38);
    EXPECT_THAT(ink([&] {
                    ui.beginScroll("area", {20, 20, 100, 60});
                    ui.fillRounded({0, 0, 400, 200}, 4, kWhite);
                    ui.endScroll("area", 10);
                }),
                FieldsAre(10, 10, 50, 30));
}

TEST(Bars, FillAndColourFollowTheValue) {
    UiCanvas canvas;
    canvas.show([&] {
        for (float y = 0; const float fraction : {0.0f, 0.001f, 0.75f, 0.9f}) {
            // The smallest value above 0 already shows at x 5, and a value equal to a threshold
            // takes that threshold's colour. Even 0.9 ends at x 90, so x 94 shows the empty track.
            thresholdBar(canvas.ui, {0, y, 100, 10}, fraction, 0.75f, 0.9f);
            y += 20;
        }
        // Held at -1, this fills the left half only.
        canvas.ui.centreBar({0, 80, 100, 10}, -2);
    });
    const OwnedImage picture = canvas.picture();
    for (int y = 5; const Color expected : {kHover, kOk, kWarning, kError, kAccent}) {
        EXPECT_TRUE(sameColour(picture.pixel(5, y), expected)) << y;
        EXPECT_TRUE(sameColour(picture.pixel(94, y), kHover)) << y;
        y += 20;
    }
}

TEST(Pictures, SurviveAFileAndTheGraphicsCardUpright) {
    const Bytes pixels{255, 0, 0, 255, 0, 0, 255, 128};
    const TempFolder folder;
    ASSERT_TRUE(writePng(OwnedImage::fromRgba(pixels, 1, 2), folder / "Bäume.png"));
    EXPECT_THAT(OwnedImage::load(folder / "Bäume.png").bytes(), testing::ElementsAreArray(pixels));

    UiCanvas canvas;
    OwnedTexture first = OwnedTexture::decode(bytesOf(folder / "Bäume.png"));
    const OwnedTexture texture = std::move(first);
    // The texture has moved to its new owner, so resetting the old one must not free it.
    first.reset();
    EXPECT_THAT(texture.readBack().bytes(), testing::ElementsAreArray(pixels));
    canvas.show([&] { canvas.ui.picture(texture, {0, 0, 10, 100}); });
    // Red is the first row of the pixels, so a picture drawn upside down would show blue here.
    EXPECT_THAT(canvas.picture().pixel(5, 0), FieldsAre(255, 0, 0, 255));
}

TEST(Pictures, BadInputGivesNothingAndAFailedWriteKeepsTheOldFile) {
    const TempFolder folder;
    EXPECT_FALSE(OwnedImage::decode(noise(100)));
    EXPECT_FALSE(OwnedImage::load(folder / "missing.png"));
    // One by two pixels need 8 bytes.
    EXPECT_FALSE(OwnedImage::fromRgba(noise(7), 1, 2));
    EXPECT_FALSE(writePng(OwnedImage(), folder / "empty.png"));

    putFile(folder / "card.png", "old");
    const auto fault = failSteps({FileStep::Write});
    EXPECT_FALSE(writePng(OwnedImage::fromRgba(noise(8), 1, 2), folder / "card.png"));
    // The whole folder is compared, so a leftover temporary file would fail this too, as would an
    // empty.png from above.
    EXPECT_THAT(snapshotOf(folder.path()), ElementsAre(testing::Pair("card.png", toBytes("old"))));
}

}  // namespace
}  // namespace zrvtest
