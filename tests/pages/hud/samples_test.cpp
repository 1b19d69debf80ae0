// The samples' pixels.
#include "pages/hud/samples/samples.h"

#include <gmock/gmock.h>

#include <tuple>

#include "hud/geometry.h"
#include "pages/hud/hud_textures.h"
#include "pages/hud/samples/vector_kit.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_canvas.h"

namespace zrvtest {
namespace {

// inkedPart() treats this exact colour as "nothing drawn", so a sample pixel that came out as
// opaque 90, 90, 90 would be missed when the ink is measured.
constexpr Color kBackdrop{90, 90, 90, 255};

struct Samples : testing::Test {
    ui::OwnedImage paint(const std::function<void()>& draw) {
        target.paint(kBackdrop, draw);
        return target.readBack();
    }

    // The smallest rectangle around everything that was drawn.
    static Rectangle inkedPart(const ui::OwnedImage& image) {
        // The replacing below changes the pixels, so it works on a copy. The format needs an alpha
        // channel first: backdrop pixels become fully transparent, and the border search with
        // threshold 0 then keeps whatever has an alpha above 0, down to the faintest soft edge.
        ui::OwnedImage ink(ImageCopy(image));
        ImageFormat(ink.edit(), PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        ImageColorReplace(ink.edit(), kBackdrop, BLANK);
        return GetImageAlphaBorder(ink, 0);
    }

    // The order of these members counts: the font is loaded through canvas.ui, so the canvas must
    // be built before it and destroyed after it.
    UiCanvas canvas{16, 16};
    ui::RenderTarget target{480, 270};
    ui::OwnedFont font{canvas.ui.loadScalableFont(96, ui::FontStyle::Bold)};
};

TEST_F(Samples, EachFillsItsRectangleAndStaysInsideInEveryStyle) {
    // The tolerance works both ways: ink that ends more than 2 pixels short of the rectangle fails
    // just as ink that spills over it.
    constexpr float kSoftEdge = 2;
    const TempFolder root;
    addSampleRacePictures(root.path());
    HudState state;
    const HudScene scene{.area = {0, 0, 480, 270}};
    // Six rounds mix the options: style alternates, rounds 2 and 3 are the small simple ones, and
    // rounds 4 and 5 have no map. Since variant % 3 runs against variant % 2, both styles meet the
    // three name settings: style 0 gets 0, 2, 1 and style 1 gets 1, 0, 2.
    for (int variant = 0; variant < 6; ++variant) {
        const int style = variant % 2;
        const bool simple = variant / 2 == 1;
        const bool hasMap = variant < 4;
        // Course 12 has to fail to load here, which leaves the last two rounds to draw without a
        // map. The assert checks both outcomes, so a course that unexpectedly loads stops the
        // test.
        ASSERT_EQ(loadCourseMap(state.graphics.courseMap, root.path(), hasMap ? kBuiltInCourse : 12), hasMap);
        Settings settings;
        settings.startLightsBox = {50, 50, 180};
        settings.startLook = static_cast<StartLook>(style);
        settings.hudBoxes.fill({.size = simple ? 60 : 150,
                                .placedByHand = true,
                                .style = style,
                                .mapDetail = simple ? MapDetail::Simple : MapDetail::Detailed,
                                .towerNames = static_cast<TowerNames>(variant % 3),
                                .towerColumns = style ? 15U : 0U,
                                .towerRows = 6});
        for (const HudBoxRow& box : hudBoxes) {
            SCOPED_TRACE(testing::Message() << box.key << ", variant " << variant);
            const Rectangle rect = hudBoxRect(settings, scene, box.slot);
            const Rectangle ink = inkedPart(paint([&] { drawBoxSample(font, rect, box.slot, settings, state, 270); }));
            EXPECT_NEAR(ink.x, rect.x, kSoftEdge);
            EXPECT_NEAR(ink.y, rect.y, kSoftEdge);
            EXPECT_NEAR(ui::rightOf(ink), ui::rightOf(rect), kSoftEdge);
            EXPECT_NEAR(ui::bottomOf(ink), ui::bottomOf(rect), kSoftEdge);
        }
    }
}

TEST_F(Samples, ShapesHaveASoftEdgeAndThinLinesAreFainter) {
    // The left edge at 10.5 covers half of pixel column 10, which must come out as (90 + 255) / 2
    // = 172, between untouched column 9 and white column 11. The same corners in the opposite
    // order must give the same pixels.
    const auto clockwise = paint([] { fillPolygon({{10.5F, 10}, {30, 10}, {30, 30}, {10.5F, 30}}, WHITE); });
    const auto anticlockwise = paint([] { fillPolygon({{10.5F, 10}, {10.5F, 30}, {30, 30}, {30, 10}}, WHITE); });
    const auto hairline = paint([] { strokePolygon(roundedRectPolygon({10.5F, 10, 20, 20}, 0), 0.5F, WHITE); });
    const int halfWay = (kBackdrop.r + 255) / 2;
    for (const ui::OwnedImage* image : {&clockwise, &anticlockwise, &hairline}) {
        EXPECT_NEAR(image->pixel(9, 20).r, kBackdrop.r, 2);
        EXPECT_NEAR(image->pixel(10, 20).r, halfWay, 2);
        EXPECT_NEAR(image->pixel(11, 20).r, image == &hairline ? kBackdrop.r : 255, 2);
    }
}

// The pixels in which two paintings differ clearly.
std::vector<bool> differing(const ui::OwnedImage& a, const ui::OwnedImage& b) {
    // One entry per pixel, row by row, so two results for images of the same size can be compared
    // by index. The channel differences are summed: 8 in each channel makes 24 and does not count,
    // 9 in each makes 27 and does.
    std::vector<bool> differs;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Color p = a.pixel(x, y);
            const Color q = b.pixel(x, y);
            differs.push_back(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24);
        }
    }
    return differs;
}

TEST_F(Samples, TheRadarsCarsLeaveItsRingLabelsWhole) {
    Settings settings;
    settings.radarBackground = 100;
    // Captures settings by reference, so the style and range that the loops set below reach each
    // painting.
    const auto paintRadar = [&](bool labels, std::uint32_t carColour, int carOpacity) {
        settings.radarLabels = labels;
        settings.radarCars = carOpacity;
        for (const RadarColour car : {RadarColour::You, RadarColour::Other, RadarColour::Alongside})
            settings.radarColours[car] = carColour;
        settings.radarColours[RadarColour::Background] = 0;
        return paint([&] { drawRadarSample({font, {20, 10, 250, 250}}, settings, 1080); });
    };
    for (const int style : {0, 1}) {
        for (const int range : {10, 25, 40, 60, 80}) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", range " << range);
            settings.hudBoxes[HudBox::Radar].style = style;
            settings.radarRange = range;
            // Faint black cars hardly touch the labels; white ones on the black background show where the cars are.
            const std::vector<bool> labels = differing(paintRadar(true, 0, 10), paintRadar(false, 0, 10));
            const std::vector<bool> cars = differing(paintRadar(false, 0xffffff, 100), paintRadar(false, 0, 100));
            // Both sets must be well filled, or an overlap of 0 would prove nothing.
            ASSERT_GT(std::ranges::count(labels, true), 100);
            ASSERT_GT(std::ranges::count(cars, true), 100);
            std::size_t covered = 0;
            for (std::size_t pixel = 0; pixel < labels.size(); ++pixel) covered += labels[pixel] && cars[pixel] ? 1 : 0;
            EXPECT_EQ(covered, 0U);
        }
    }
}

TEST_F(Samples, TextsShrinkOrLoseTheirEndToFit) {
    const auto shrunk = paint([&] {
        drawSampleText(font, "1'01.069", {.at = {200, 100}, .size = 80, .maxWidth = 100});
    });
    EXPECT_NEAR(inkedPart(shrunk).width, 100, 8);
    const auto width = [&](const char* text) { return measureSampleText(font, text, 20); };
    // The widths are measured with the same font and size, so they sit right on the limit: a text
    // exactly as wide as allowed stays, and one pixel less costs one more letter. The two-byte
    // letters are dropped or kept whole, and a first letter stays even when the width of 1 has no
    // room for it.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"Ana Lind", width("Ana Lind"), "Ana Lind"},
        {"VW Beetle 1100 Standard '49", width("VW Beetle 1100 Standard..."), "VW Beetle 1100 Standard..."},
        {"VW Beetle 1100 Standard '49", width("VW Beetle 1100 Standard...") - 1, "VW Beetle 1100 Standar..."},
        {"Ana Lind", width("Ana..."), "Ana..."},
        {"J\xC3\xB6rg", width("J..."), "J..."},
        {"\xC3\x85sa", 1, "\xC3\x85..."},
        {"Wide", 1, "W..."},
    };
    for (const auto& [text, maxWidth, fitted] : cases) EXPECT_EQ(fitSampleText(font, text, 20, maxWidth), fitted);
}

}  // namespace
}  // namespace zrvtest
