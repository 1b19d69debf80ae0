/*
 * Checks the display, multi-screen and network pages: which choices a given program allows, what
 * each choice writes to the settings file, and how the picture preview is drawn. The fixture puts
 * a program file in place and gives the app two small monitors, whose sizes many expected numbers
 * rest on. Tests swap the program, click through the pages and then read widgets, drawn texts,
 * live settings or the saved file. The preview tests go further and compare the pixels of the
 * window with those of the render behind it.
 */
#include <gmock/gmock.h>

#include "support/pe_builder.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

class DisplayPages : public testing::Test {
protected:
    DisplayPages() { useSmallMonitors(); }

    // They keep the previews' renders quick.
    void useSmallMonitors() {
        // A landscape main screen with an upright one to its right. The scales and the combined
        // size expected further down follow from these numbers.
        launcher->monitors = {{0, "Front", 0, 0, 1280, 720, 60, 1280, 720, true},
                              {1, "Side", 1280, 0, 800, 1280, 60, 800, 1280, false}};
    }

    // Replaces the program on disc and has the app look at it again. The page shows the new
    // features only once the probe has finished, so nothing may be checked before settle().
    void useProgram(const Bytes& file) {
        putFile(launcher->install.programPath, file);
        launcher->refreshProgram();
        launcher.settle();  // the probe reads the program off the frame
    }

    UiDriver& openTab(std::string_view label) { return launcher.open(Page::Display).choose("display-tabs", label); }
    bool enabled(std::string_view id) const { return launcher.widget(id).enabled; }
    bool selected(std::string_view id) const { return launcher.widget(id).selected; }
    Vector2 middleOf(std::string_view id) const { return ui::centreOf(launcher.widget(id).rect); }
    std::string savedSettings() { return launcher.wait(0.5).settingsFile(); }

    // Lists the labels of the tabs in the order they were drawn. The part number is 0 or more for
    // a single tab, which leaves out the entry for the whole row.
    std::vector<std::string> tabs() const {
        std::vector<std::string> labels;
        for (const ui::DrawnWidget& widget : launcher->ui.record.widgets) {
            if (widget.id == "display-tabs" && widget.part >= 0) labels.push_back(widget.label);
        }
        return labels;
    }

    // The program file is written by the set-up function. With no names given, programWithout()
    // leaves nothing out, so tests start with every feature present.
    UiDriver launcher{
        sampleInstall(), {}, [](UiDriver& driver) { putFile(driver.install / "ZRV.exe", programWithout()); }};
    Settings& settings() { return launcher->settings; }
};

TEST_F(DisplayPages, TheTabsFollowTheProgram) {
    openTab("Cameras");
    EXPECT_THAT(tabs(), ElementsAre("Picture", "Resolution", "Graphics", "Cameras", "Texture packs"));
    // Leaves out what two tabs need. Cameras is the open one, so the page must also fall back to
    // Picture.
    useProgram(programWithout({"ZRV race cameras (full-m2)", "ZRV_TEXTURE_REPLACE"}));
    EXPECT_THAT(tabs(), ElementsAre("Picture", "Resolution", "Graphics"));
    EXPECT_EQ(launcher.widget("display-tabs").label, "Picture");

    useProgram(Bytes(100, 0));  // unreadable: fewer tabs, but nothing withheld on them
    EXPECT_THAT(tabs(), ElementsAre("Picture", "Graphics"));
    EXPECT_TRUE(launcher.has("colour") && launcher.has("scale-lanczos") && launcher.has("lut"));
    // Without the check of features all five tabs come back, even for this unreadable program.
    launcher->featuresUnchecked = true;
    launcher.frame();
    EXPECT_EQ(tabs().size(), 5U);
}

TEST_F(DisplayPages, WhatTheProgramLacksIsLeftOutOrDisabled) {
    openTab("Graphics");
    EXPECT_THAT(launcher.text(), Not(HasSubstr("Not built yet")));
    EXPECT_TRUE(enabled("renderer-gl") && enabled("car-detail") && enabled("prepare"));

    useProgram(programWithout({"ZRV_RACE_MODE", "bicubic", "ZRV colour LUTs (colour-lut)", "HVR_RENDERER", "ZRV_NET",
                               "HVR_VKGL_PREPARE", "ZRV car and wheel detail (full-m2)", "ZRV_FPS_STATS",
                               "ZRV wider shapes (full-m2)", "ZRV more race cameras (full-m2)"}));
    launcher.choose("fps-mode", "Detailed");
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Not built yet"), HasSubstr("has the older counter")));
    EXPECT_FALSE(enabled("renderer-gl") || enabled("car-detail") || enabled("prepare") || enabled("fps-stat-cpu"));
    // With no choice of renderer in the program, Vulkan shows as the selected one.
    EXPECT_TRUE(selected("renderer-vk"));

    openTab("Picture");
    // Choices on the Picture tab vanish when the program lacks them, while on the other tabs they
    // stay in sight but disabled.
    EXPECT_FALSE(launcher.has("colour") || launcher.has("scale-bicubic") || launcher.has("lut"));
    EXPECT_TRUE(launcher.has("scale-lanczos"));
    openTab("Resolution");
    EXPECT_FALSE(enabled("res-shape"));
    openTab("Cameras");
    // The far view needs only the basic race cameras, which this program still has. The roof view
    // and the camera lock need more.
    EXPECT_TRUE(enabled("cam-view-far"));
    EXPECT_FALSE(enabled("cam-view-roof") || enabled("cam-lock-far"));
    launcher.open(Page::Network);
    EXPECT_FALSE(enabled("net-1"));
}

TEST_F(DisplayPages, TheWidePictureWarnsOfAScreenShapeThatTheGameRefuses) {
    launcher.open(Page::MultiScreen).click(format("mm-mode-%d", ScreensMode::ThreeScreens));
    EXPECT_THAT(launcher.text(), testing::Not(HasSubstr("will not use these sizes")));
    // The slider's far end makes the screens too tall for a shape the game accepts, which brings
    // up the warning.
    EXPECT_THAT(launcher.slide("mm-h", 1).text(), HasSubstr("will not use these sizes"));
}

TEST_F(DisplayPages, ChoicesReachTheFileAndSurviveARestart) {
    openTab("Resolution").choose("screen-mode", "Window").click("res-preset-2").choose("res-shape", "Ultrawide 21:9");
    EXPECT_THAT(savedSettings(), AllOf(HasSubstr("ZRVL_RES_PRESET=720p"), HasSubstr("HVR_GS_GL_SCALE=2"),
                                       HasSubstr("HVR_WINDOW_SIZE=1280x720"), HasSubstr("ZRV_ASPECT=21:9")));
    launcher.open(Page::MultiScreen).click("mm-mode-1").slide("mmo-w", 0.5f).slide("mmo-d", 1);
    // The first number is the width, 900 at the middle of its slider, and the last is the
    // distance, 200 at the end of its own.
    EXPECT_THAT(savedSettings(), HasSubstr("ZRVL_NB_MM_GEOMETRY=900,392.7,18.1,200"));
    launcher.choose("mmo-sides", "Flat");
    EXPECT_THAT(savedSettings(), HasSubstr("ZRVL_NB_MM_ANGLE=flat"));
    launcher.open(Page::Network).click("net-2").choose("net-index", "3");
    // The text shows the values the game will get: the second network choice with place 3 gives
    // six peers.
    EXPECT_THAT(launcher.text(), HasSubstr("ZRV_NET=loop  ZRV_NET_INDEX=3  ZRV_NET_PEERS=6"));

    // From here on the values can only come from the file, since the app is a new one.
    launcher.restart().open(Page::Display);
    EXPECT_TRUE(selected("res-preset-2"));
    EXPECT_EQ(launcher.widget("screen-mode").label, "Window");
    launcher.open(Page::MultiScreen);
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("900.0 mm"), HasSubstr("200 cm"), HasSubstr("screens at 0.0°")));
    EXPECT_EQ(launcher.open(Page::Network).widget("net-index").label, "3");
}

TEST_F(DisplayPages, TheAutomaticPresetFollowsTheMonitorUntilAScaleIsPicked) {
    openTab("Resolution").click("res-preset-1").click("mon-0");
    EXPECT_THAT(savedSettings(), HasSubstr("HVR_GS_GL_SCALE=2"));
    launcher.click("mon-1");
    // The upright monitor is 1280 high where the first is 720, so the automatic scale rises from 2
    // to 4.
    EXPECT_THAT(savedSettings(), HasSubstr("HVR_GS_GL_SCALE=4"));
    // Picking a scale by hand turns the preset into custom, and going back to the first monitor no
    // longer changes it.
    launcher.click("internal-res-3").click("mon-0");
    EXPECT_THAT(savedSettings(), AllOf(HasSubstr("HVR_GS_GL_SCALE=3"), HasSubstr("ZRVL_RES_PRESET=custom")));

    launcher.choose("screen-mode", "Across all monitors");
    EXPECT_FALSE(enabled("mon-1"));
    // Together the monitors are 1280 + 800 = 2080 wide and 1280 high, the height of the taller
    // one. A 16:9 race picture of that width is 2080 × 9 / 16 = 1170 high.
    EXPECT_THAT(launcher.text(), HasSubstr("Races fill 2080 × 1170 of the screen's 2080 × 1280"));
}

TEST_F(DisplayPages, EveryMonitorOfALongListCanBeChosenAndTheChosenOneIsShown) {
    launcher->monitors.clear();
    for (int index = 0; index < 7; ++index) {
        launcher->monitors.push_back(
            {index, format("Screen %d", index + 1), 1280 * index, 0, 1280, 720, 60, 1280, 720, index == 0});
    }
    // The seventh screen starts at 6 × 1280 = 7680, and the stored choice must match that
    // position.
    settings().monitor = {.chosen = true, .x = 7680, .y = 0, .name = "Screen 7"};
    openTab("Resolution");
    EXPECT_TRUE(launcher.has("mon-list#bar"));
    EXPECT_TRUE(launcher.has("mon-6") && selected("mon-6")) << "the chosen one is scrolled to";
    EXPECT_FALSE(launcher.has("mon-0"));

    const Rectangle list = launcher->ui.scrollStates.at("mon-list").view;
    // Clicks a row only after checking that its top and bottom lie within the list's view, so a
    // row cut off at the edge fails.
    const auto clickWhole = [&](std::string_view id) {
        const Rectangle row = launcher.widget(id).rect;
        EXPECT_TRUE(ui::contains(list, {row.x, row.y}) && ui::contains(list, {row.x, ui::bottomOf(row)})) << id;
        launcher.clickAt(ui::centreOf(row));
    };
    launcher.wheel(ui::centreOf(list), 5);
    clickWhole("mon-0");
    EXPECT_THAT(savedSettings(), HasSubstr("\nZRV_MONITOR=0,0 Screen 1"));
    launcher.wheel(ui::centreOf(list), -5);
    clickWhole("mon-6");
    EXPECT_THAT(savedSettings(), HasSubstr("\nZRV_MONITOR=7680,0 Screen 7"));
}

TEST_F(DisplayPages, TheSetsOfViewsAndStatisticsAreNeverEmpty) {
    settings().cameraViews = kViewRoof;
    settings().cameraLock = kViewRoof;
    settings().fpsStats = 0b110;
    openTab("Cameras").click("cam-view-roof").click("cam-lock-roof");
    // Switching off the last view brings the chase view back, but the lock may be left with none.
    EXPECT_EQ(settings().cameraViews, kViewChase);
    EXPECT_EQ(settings().cameraLock, 0U);
    openTab("Graphics").choose("fps-mode", "Detailed").click("fps-stat-worst");
    // Of the bits 0b110 the worst figure is the upper one, so 0b10 is left. Switching that off too
    // would leave nothing, so the lowest bit comes on instead.
    EXPECT_EQ(settings().fpsStats, 0b10U);
    launcher.click("fps-stat-frametime");
    EXPECT_THAT(savedSettings(), HasSubstr("ZRV_FPS_COUNTER=detailed"));
    EXPECT_EQ(settings().fpsStats, 1U);
}

TEST_F(DisplayPages, ACancelledDialogKeepsTheLutFile) {
    const Path file = launcher.install / "film look.cube";
    // One answer for two dialogs: the second finds none, counts as cancelled and must leave the
    // path alone.
    launcher.machine.dialogAnswers = {file};
    launcher.open(Page::Display).choose("lut", "Your own .cube file").click("lut-browse").click("lut-browse");
    EXPECT_EQ(launcher.machine.dialogs.size(), 2U);
    EXPECT_THAT(savedSettings(), HasSubstr("ZRV_LUT=" + pathToUtf8(file)));
}

TEST_F(DisplayPages, AWheelNotchIsOneStepOfZoomEvenOverTheSlider) {
    launcher.open(Page::Display).wheel(middleOf("preview-zoom"), 1);
    EXPECT_EQ(settings().previewZoom, 5);
    launcher.wheel(middleOf("preview-with"), -1);
    EXPECT_EQ(settings().previewZoom, 4);
    // Six steps up from 4 would make 10, so the zoom has to stop at its limit on the way.
    for (int notch = 0; notch < 6; ++notch) launcher.wheel(middleOf("preview-view"), 1);
    launcher.wheel(middleOf("preview-pic"), -1);
    EXPECT_EQ(settings().previewZoom, 8);
}

TEST_F(DisplayPages, TheRealPixelViewShowsTheRenderOneToOne) {
    const Rectangle view = launcher.open(Page::Display).widget("preview-view").rect;
    const ui::OwnedImage window = launcher.picture();
    const ui::OwnedImage render = launcher->displayPage.preview.withSettings().readBack();
    // The view is centred on the point 30% across and 22% down the render, here 384 and 158.4.
    // Half the view's size is taken off to find the render pixel in its top left corner.
    const auto left = static_cast<int>(std::round(0.30f * 1280 - view.width / 2));
    const auto top = static_cast<int>(std::round(0.22f * 720 - view.height / 2));
    for (int x = 0; x < static_cast<int>(view.width); ++x) {
        // Compares one row, 150 pixels below the top of the view, pixel by pixel. Any scaling or
        // shift by a pixel would show as a difference.
        const Color shown = window.pixel(static_cast<int>(view.x) + x, static_cast<int>(view.y) + 150);
        ASSERT_EQ(ColorToInt(shown), ColorToInt(render.pixel(left + x, top + 150))) << x;
    }
}

TEST_F(DisplayPages, ALongCaptionKeepsToTwoLinesAndTheViewToItsShare) {
    launcher->monitors[0].name =
        "Front monitor on the long arm of the desk, the one with the camera clipped on top, beside the lamp and the "
        "plant that stands by the window";
    const Rectangle view = launcher.open(Page::Display).widget("preview-view").rect;
    const std::vector<ui::DrawnText>& texts = launcher->ui.record.texts;
    const auto first = std::ranges::find_if(texts, [](const auto& text) { return text.text.starts_with("Real pix"); });
    // The second line is read as the text drawn right after the first, so there must be one.
    ASSERT_LT(std::distance(texts.begin(), first) + 1, std::ssize(texts));
    const ui::DrawnText& second = first[1];
    // Lines of size 12 stand 1.35 times that apart, which is 16.2.
    EXPECT_NEAR(second.rect.y - first->rect.y, 12 * 1.35f, 0.01f);
    EXPECT_THAT(second.text, testing::EndsWith("..."));

    const float cardBottom = launcher->ui.logicalHeight - 48;
    EXPECT_LE(ui::bottomOf(second.rect), cardBottom - 10);
    // The card begins 54 above the view. The view gets half of what is left of the card after 126
    // and 34 are taken off, rounded down.
    const float cardHeight = cardBottom - (view.y - 54);
    EXPECT_EQ(view.height, std::floor(0.5f * (cardHeight - 126 - 34)));
}

TEST_F(DisplayPages, TheFullScreenPreviewOpensZoomsAndCloses) {
    const DisplayState& state = launcher->displayPage;
    launcher.open(Page::Display).click("preview-view");
    ASSERT_TRUE(state.previewOpen);
    launcher.wheel({320, 40 + 540}, -1);  // the picture is 1280 x 720 in a window 800 high
    EXPECT_THAT(launcher.text(), HasSubstr("3× zoom"));
    // The bars above and below are (800 - 720) / 2 = 40 high, so the pointer is at 320 / 1280 =
    // 0.25 across and 540 / 720 = 0.75 down the picture.
    EXPECT_THAT(state.zoomPoint, FieldsAre(testing::FloatNear(0.25f, 0.001f), testing::FloatNear(0.75f, 0.001f)));
    launcher.key(KEY_ESCAPE);
    EXPECT_FALSE(state.previewOpen);
    EXPECT_THAT(savedSettings(), HasSubstr("ZRVL_PREVIEW_ZOOM=3"));

    // Noted before the preview covers the row. The click there must close the preview and not
    // reach the row beneath.
    const Vector2 hiddenRow = middleOf("scale-nearest");
    launcher.click("preview-full").clickAt(hiddenRow);
    EXPECT_FALSE(state.previewOpen);
    EXPECT_FALSE(selected("scale-nearest"));
}

TEST_F(DisplayPages, ALargerRenderIsShrunkSmoothly) {
    // The 1280 × 720 render is drawn at half size, 640 × 360, with bars of 20 above and below in
    // the 400 high window.
    launcher.open(Page::Display).click("preview-full").resize(640, 400);
    const ui::OwnedImage window = launcher.picture();
    const ui::OwnedImage render = launcher->displayPage.preview.withSettings().readBack();
    for (int x = 100; x < 250; ++x) {  // across the bridge's cables
        int sum = 0;
        // Each window pixel must be close to the mean of the four render pixels it covers: two
        // columns from 2x and the rows 160 and 161, twice the picture row 80.
        for (int i = 0; i < 4; ++i) sum += render.pixel(2 * x + i % 2, 160 + i / 2).g;
        ASSERT_NEAR(window.pixel(x, 20 + 80).g, sum / 4.0, 1.5) << x;
    }
}

TEST_F(DisplayPages, TheRigAndItsNumbersStayInTheirCard) {
    launcher.open(Page::MultiScreen).click("mm-mode-1").slide("mmo-w", 0).slide("mmo-d", 1).frame();
    ASSERT_THAT(launcher.text(), HasSubstr("seen across"));
    for (const ui::DrawnText& text : launcher->ui.record.texts) {
        // Looks at the texts in the right part of the window, where the rig is drawn. Their lower
        // limit of 752 is 48 above the bottom of a window 800 high.
        if (text.rect.x > 770) {
            EXPECT_LT(ui::bottomOf(text.rect), 752) << text.text;
        }
    }
}

TEST_F(DisplayPages, AStoredAddressStaysOnShowUntilAnotherIsPicked) {
    launcher->launch.lanAddresses = {{"192.168.1.5", "Ethernet"}};
    // This address is not among those of the PC, and the page must show it with a note rather than
    // drop it.
    settings().netAddress = "10.0.0.9";
    launcher.open(Page::Network).click("net-1");
    EXPECT_EQ(launcher.widget("net-ip").label, "10.0.0.9 (not on this PC now)");
    launcher.choose("net-ip", "192.168.1.5 (Ethernet)");
    EXPECT_THAT(savedSettings(), HasSubstr("ZRV_NET_IP=192.168.1.5"));
    launcher.choose("net-ip", "Automatic");
    // Automatic is stored by leaving the key out. The line break in the search makes it match only
    // at the start of a line.
    EXPECT_THAT(savedSettings(), Not(HasSubstr("\nZRV_NET_IP=")));
}

}  // namespace
}  // namespace zrvtest
