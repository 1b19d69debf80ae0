/*
 * Draws the whole widget sheet at two window sizes, clicks the list, then samples pixels of the
 * finished picture by widget id and saves it as a PNG.
 */
#include <gmock/gmock.h>

#include "support/ui/ui_canvas.h"
#include "support/ui/widget_sheet.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using namespace ui;

// The sheets stay beside the built launcher, to be looked at.
TEST(WidgetSheet, ShowsEveryWidgetAtBothSizes) {
    // The second braces take their type from the explicit std::pair before them.
    for (const auto& [width, height] : {std::pair{1280, 800}, {2560, 1440}}) {
        UiCanvas canvas(width, height);
        canvas.show([&] { drawWidgetSheet(canvas.ui); }).click("on-list");
        const OwnedImage picture = canvas.picture();
        const auto colourAtLeftOf = [&](std::string_view id, int part = DrawnWidget::kWhole) {
            // The widget's rectangle is turned into pixels, because the picture is indexed by
            // pixel and not by layout unit.
            const Rectangle pixels = canvas.ui.pixelRect(canvas.widget(id, part).rect);
            return picture.pixel(static_cast<int>(pixels.x) + 3, static_cast<int>(centreOf(pixels).y));
        };
        EXPECT_TRUE(sameColour(colourAtLeftOf("on-Primary"), colour::kAccent));
        EXPECT_TRUE(sameColour(colourAtLeftOf("off-Primary"), {22, 30, 39, 255}));
        EXPECT_TRUE(sameColour(colourAtLeftOf("on-Link"), colour::kCard));
        EXPECT_TRUE(sameColour(colourAtLeftOf("off-segments", 1), colour::kAccentDark));
        EXPECT_TRUE(sameColour(colourAtLeftOf("on-list", 1), colour::kAccentDark));
        // The size is part of the name, so the second round does not overwrite the first.
        EXPECT_TRUE(writePng(picture, launcherProgram().parent_path() / format("widgets-%dx%d.png", width, height)));
    }
}

}  // namespace
}  // namespace zrvtest
