// The still pictures of the telemetry boxes.
#include <gmock/gmock.h>

#include "pages/telemetry/telemetry_tabs.h"
#include "support/ui/ui_canvas.h"

namespace zrvtest {
namespace {

constexpr Color kFirstSector{182, 124, 240, 255};

bool isFirstSector(Color pixel) {
    // The three channel differences are added up, with alpha left out: {190, 130, 250, 255} is 8 +
    // 6 + 10 = 24 away and counts, while ten off in each channel makes 30 and does not.
    return std::abs(pixel.r - kFirstSector.r) + std::abs(pixel.g - kFirstSector.g) +
               std::abs(pixel.b - kFirstSector.b) <
           30;
}

// Where the first sector's strip was drawn, in whole pixels.
Rectangle firstSectorIn(const ui::OwnedImage& picture) {
    // The bounds start inside out, so the first match sets all four. With no match, right stays -1
    // and the result is the empty rectangle at which the test's width assertion stops.
    int left = picture.width();
    int top = picture.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!isFirstSector(picture.pixel(x, y))) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            // One past the pixel, so that a single matching column has width 1 and not 0.
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right < 0) return {};
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

TEST(TelemetrySamples, TheSectorSplitsKeepClearOfTheirTag) {
    UiCanvas canvas;  // at the design size, where a unit is a pixel
    const float tagRight =
        12 + canvas.ui.measureText(teleKindInfo(TeleKind::Splits).label, 11, ui::FontStyle::Semibold);
    for (const float height : {30.0F, 60.0F, 150.0F}) {
        SCOPED_TRACE(height);
        const Rectangle box{20, 20, 200, height};
        canvas.show([&] { drawTelemetrySample(canvas.ui, {.kind = TeleKind::Splits}, box, false); });
        const Rectangle strip = firstSectorIn(canvas.picture());
        ASSERT_GT(strip.width, 0);
        EXPECT_NEAR(strip.y, box.y + 0.18F * height, 1) << "at the height the sample has";
        // 0.18 * height reaches 18 at a height of 100: 30 and 60 give 5.4 and 10.8 and take the
        // other branch, 150 gives 27 and takes this one.
        if (box.y + 0.18F * height >= box.y + 18) {
            EXPECT_NEAR(strip.x, box.x + 4, 1) << "below the tag, at the box's left";
        } else {
            EXPECT_GE(strip.x, box.x + tagRight) << "right of the tag";
        }
    }
}

}  // namespace
}  // namespace zrvtest
