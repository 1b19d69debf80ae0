/*
 * Uses the controllers page as a player would, with fake pads, wheels, pedals and webcams, and
 * checks both what the page shows and what the settings file then holds. The fixture opens the
 * page on a sample install, and its helpers let time pass after a change, so that the app can
 * notice a device or write its file before a test looks. Tests keep references to the fake devices
 * and use them to move an axis or pull a plug while the app runs. The demo test at the end builds
 * its own app, on a folder that holds a user's settings.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/stand_ins.h"
#include "support/ui/ui_driver.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Not;

class DevicesPage : public testing::Test {
protected:
    DevicesPage() {
        launcher->gameFeatures.player2 = true;
        launcher.open(Page::Controllers);
    }

    // Returns the fake's own entry, so a test can change its readings or unplug it later. Tests
    // hold on to it while they plug in more devices, so the fake's list must not move its entries
    // as it grows. The wait gives the app time to find the device.
    FakeGameDevice& plug(std::string name, std::string_view usbIds, DeviceType type, bool forceFeedback = false) {
        FakeGameDevice& device = launcher.machine.gameDevices.plug(std::move(name), usbIds, type, forceFeedback);
        launcher.wait(2);
        return device;
    }

    // Leaves the wheel tab open with the wheel picked by hand. The list shows the name, two spaces
    // and the USB ids, and the text here has to match that exactly.
    FakeGameDevice& chooseAWheel() {
        FakeGameDevice& wheel = plug("Track wheel", "0eb7:0001", DeviceType::Driving, true);
        launcher.choose("ctl-tab", "Wheel & pedals").choose("wheel-dev", "Track wheel  (0eb7:0001)");
        return wheel;
    }

    // Sets the pressed flag, which marks the moment a button goes down, in a copy of the held
    // input. The second frame runs without it, and lets the page draw the result.
    void pressPadButton(int button) {
        ui::FrameInput input = launcher.held;
        input.pads[0].pressed.set(button);
        launcher.frame(input).frame();
    }

    // Each try lets one more second pass before it reads the page, because a camera scan may need
    // several rounds to show up.
    void waitToSee(std::string_view text) {
        launcher.waitUntil([&] { return launcher.wait(1).text().find(text) != std::string::npos; });
    }

    std::string label(std::string_view id) const { return launcher.widget(id).label; }
    bool enabled(std::string_view id) const { return launcher.widget(id).enabled; }
    // Gives the settings half a second to reach the file before it is read.
    std::string saved() { return launcher.wait(0.5).settingsFile(); }

    UiDriver launcher{sampleInstall()};
};

TEST_F(DevicesPage, PlayersFollowPluggingAndUnplugging) {
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("No game controllers found."), Not(HasSubstr("Test mode reads"))));
    plug("First pad", "1234:0001", DeviceType::Gamepad);
    launcher.choose("p2-pad", "Automatic: the second controller");
    EXPECT_THAT(launcher.text(), HasSubstr("Plug in a second controller"));
    FakeGameDevice& second = plug("Second pad", "054c:0ce6", DeviceType::Gamepad);
    EXPECT_THAT(launcher.text(), HasSubstr("Now: Second pad is player 2."));

    // Swaps the players against the order of plugging in, so a page that just followed that order
    // would fail.
    launcher.choose("p1-pad", "Second pad").choose("p2-pad", "First pad");
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Now: First pad is player 2."), HasSubstr("R2 trigger")));
    EXPECT_EQ(launcher->liveInputDevice(), 1);
    // The GUIDs hold the USB ids with the low byte first: 054c:0ce6 becomes 4c05 and e60c, and
    // 1234:0001 becomes 3412 and 0100.
    EXPECT_THAT(saved(), AllOf(HasSubstr("source-guid 0 mapped 030000004c050000e60c000000000000"),
                               HasSubstr("ZRV_PAD2=guid:03000000341200000100000000000000"),
                               HasSubstr("ZRVL_PAD2_NAME=First pad")));

    // Both pads go at once. Player 2's label can still say First pad, the name kept under
    // ZRVL_PAD2_NAME, while player 1's label has to do without a name.
    second.plugged = launcher.machine.gameDevices.list.front().plugged = false;
    launcher.wait(2);
    EXPECT_EQ(label("p1-pad"), "The chosen controller (not connected)");
    EXPECT_EQ(label("p2-pad"), "First pad (not connected)");
    EXPECT_THAT(launcher.text(), HasSubstr("Live input: no controller"));
    // Turning player 2 off must also take the remembered pad name out of the file.
    launcher.choose("p2-pad", "Off: nothing in port 2 (the default)");
    EXPECT_THAT(saved(), AllOf(HasSubstr("\nZRV_PAD2=off"), Not(HasSubstr("First pad"))));
}

TEST_F(DevicesPage, TwoLinesOfPlayer2StatusLeaveEveryPlayersRowInView) {
    // The distance between two rows of the players' card shows whether the card has moved its rows
    // closer together.
    const auto rowsSpan = [&] { return launcher.widget("keyboard").rect.y - launcher.widget("vibration").rect.y; };
    EXPECT_EQ(rowsSpan(), 70);

    plug("First pad", "1234:0001", DeviceType::Gamepad);
    plug("Second pad", "054c:0ce6", DeviceType::Gamepad);
    // Player 1 picks the pad that player 2 already has. Player 1 wins, and player 2 gets the long
    // message that takes the second line.
    launcher.choose("p2-pad", "Second pad").choose("p1-pad", "Second pad");
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Now: none: Second pad is player 1's controller. Pick another one, "
                                                 "or Automatic."),
                                       HasSubstr("Player 2 uses the standard DualShock 2 layout")));
    // The last row must end at least 2 above the card's lower edge, which lies 48 above the bottom
    // of the window. The card may reach this by tightening its rows, but not by adding a scroll
    // bar.
    EXPECT_LE(ui::bottomOf(launcher.widget("keyboard").rect), launcher->ui.logicalHeight - 48 - 2);
    EXPECT_FALSE(launcher.has("players#bar"));
    EXPECT_LT(rowsSpan(), 70);
}

TEST_F(DevicesPage, TheMappingCardsSliderRowsShareItsWidthAndKeepItsHelpInside) {
    // Finds a drawn text by how it begins and returns its place. It throws when there is none, so
    // a changed caption fails with its name and no end iterator is read.
    const auto textAt = [&](std::string_view start) {
        const auto& texts = launcher->ui.record.texts;
        const auto found = std::ranges::find_if(texts, [&](const auto& text) { return text.text.starts_with(start); });
        if (found == texts.end()) throw std::runtime_error("no text begins with " + std::string(start));
        return found->rect;
    };
    // Gives three distances down the card: from the table to the trigger start row, from there to
    // the trigger range row, and from there to the help text.
    const auto rowSteps = [&] {
        const float table = launcher.widget("pb-14").rect.y - 18;
        const float sliders = textAt("Trigger start").y;
        const float range = textAt("Trigger range").y;
        return std::vector{sliders - table, range - sliders, textAt("Click a cell").y - range};
    };
    const char* rows[] = {"dz-left", "dz-right", "dz-trig", "trig-full"};
    const Rectangle first = launcher.widget(rows[0]).rect;
    for (int k = 1; k < 4; ++k) {
        const Rectangle slider = launcher.widget(rows[k]).rect;
        EXPECT_FLOAT_EQ(slider.width, first.width) << rows[k];
        // The sliders stand side by side with gaps of 24, so slider k begins k times (width + 24)
        // to the right of the first.
        EXPECT_FLOAT_EQ(slider.x - first.x, static_cast<float>(k) * (first.width + 24)) << rows[k];
    }
    EXPECT_LE(ui::bottomOf(textAt("Click a cell")), launcher->ui.logicalHeight - 48) << "inside the card";
    // At the usual height the steps may shrink a little from the roomy 254, 54 and 54 checked
    // below: by at most 6, 6 and 4.
    EXPECT_THAT(rowSteps(), ElementsAre(Ge(248), Ge(48), Ge(50)));

    launcher.resize(1280, 1000).frame();
    EXPECT_THAT(rowSteps(), ElementsAre(254, 54, 54));
}

TEST_F(DevicesPage, EveryConnectedDeviceCanBeScrolledTo) {
    for (int number = 1; number <= 8; ++number) {
        plug(format("Pad %d", number), format("1234:%04d", number), DeviceType::Gamepad);
    }
    // Draws a frame first, so the answer reflects the latest scrolling.
    const auto wholeInView = [&](std::string_view name) { return launcher.frame().showsWhole("devices-list", name); };
    EXPECT_TRUE(wholeInView("Pad 1"));
    EXPECT_FALSE(wholeInView("Pad 8"));
    launcher.wheel(ui::centreOf(launcher->ui.scrollStates.at("devices-list").view), -5);
    EXPECT_TRUE(wholeInView("Pad 8"));
    // With Pad 8 in view Pad 1 must be gone. Otherwise the list would be tall enough for all the
    // pads, and the test would prove nothing about scrolling.
    EXPECT_FALSE(wholeInView("Pad 1"));
}

TEST_F(DevicesPage, ACapturedButtonAndTriggerReachTheSettingsFile) {
    plug("Pad", "1234:0001", DeviceType::Gamepad);
    launcher.click("pb-14");
    EXPECT_THAT(launcher.text(), HasSubstr("press..."));
    pressPadButton(GAMEPAD_BUTTON_LEFT_FACE_UP);
    launcher.click("pa-6");
    // The trigger is set in held and not in a copy, so it stays pulled in the frames that follow.
    launcher.held.pads[0].axes[GAMEPAD_AXIS_RIGHT_TRIGGER] = 1;
    launcher.frame().rightClickAt(ui::centreOf(launcher.widget("pa-10").rect)).slide("dz-left", 0.5f);
    // The last numbers are raylib's: 1 is the up button of the left face and 5 the right trigger's
    // axis. The right click on pa-10 leaves l2 with -1, which means no axis.
    EXPECT_THAT(saved(), AllOf(HasSubstr("button cross 0 1;"), HasSubstr("pressure cross 0 5 "),
                               HasSubstr("pressure l2 0 -1 ")));
    // Half way along the slider is 0.15. Reading it after a restart shows that it came back from
    // the file.
    EXPECT_FLOAT_EQ(launcher.restart()->settings.padMap.leftStickDeadZone, 0.15f);
}

TEST_F(DevicesPage, ACaptureEndsUnboundOnEscapeTimeOutOrAnotherTab) {
    plug("Pad", "1234:0001", DeviceType::Gamepad);
    const std::function<void()> endings[] = {
        [&] { launcher.key(KEY_ESCAPE); },
        [&] { launcher.wait(10.1); },
        [&] { launcher.choose("ctl-tab", "Wheel & pedals").choose("ctl-tab", "Controller"); },
    };
    for (const auto& end : endings) {
        launcher.click("pb-14");
        end();
        // If the capture were still open, this press would be bound and the map would differ from
        // a fresh one.
        pressPadButton(GAMEPAD_BUTTON_LEFT_FACE_UP);
        EXPECT_EQ(launcher->settings.padMap, PadMap{});
    }
}

TEST_F(DevicesPage, TheWheelAndPedalsAreRememberedWhileUnplugged) {
    launcher.choose("ctl-tab", "Wheel & pedals");
    // With no wheel connected, the controls that depend on one are disabled.
    for (const char* id : {"pedal-dev", "model", "rotation", "edit-buttons", "cal-Gas", "ffb", "test-push"}) {
        EXPECT_FALSE(enabled(id)) << id;
    }
    FakeGameDevice& wheel = chooseAWheel();
    FakeGameDevice& pedals = plug("Floor Pedals", "0eb7:0002", DeviceType::Remote);
    launcher.choose("pedal-dev", "Floor Pedals  (0eb7:0002)");
    EXPECT_THAT(launcher.text(), HasSubstr("Track wheel · force feedback · pedals: Floor Pedals"));

    wheel.plugged = pedals.plugged = false;
    // The new app starts with both devices unplugged, so the names it shows can only come from the
    // settings file. The fakes belong to the machine and live on through the restart.
    launcher.restart().open(Page::Controllers).choose("ctl-tab", "Wheel & pedals");
    EXPECT_EQ(label("wheel-dev"), "Track wheel  (not connected)");
    EXPECT_EQ(label("pedal-dev"), "Floor Pedals  (not connected)");
    EXPECT_FALSE(enabled("cal-Gas") || enabled("test-spring"));

    launcher.choose("wheel-dev", "Automatic: the wheel ZRV finds")
        .choose("pedal-dev", "Automatic: a device named \"pedals\"");
    // Going back to automatic keeps the wheel's name in the file but drops that of the pedals.
    EXPECT_THAT(saved(), AllOf(HasSubstr("ZRVL_WHEEL_NAME=Track wheel"), Not(HasSubstr("Floor Pedals"))));
    wheel.plugged = pedals.plugged = true;
    // The pedals are found again by name, although Floor Pedals is written with a capital and the
    // search word is not.
    EXPECT_THAT(launcher.wait(2).settle().text(), HasSubstr("pedals: Floor Pedals"));
}

TEST_F(DevicesPage, APedalCalibrationReachesTheSettingsFile) {
    // Refers to the reading inside the fake wheel, so each write moves the brake that the app
    // sees. Axis 5 is the one the file calls rz.
    std::int32_t& brake = chooseAWheel().reading.axes[5];
    const auto moveTo = [&](int reading) {
        brake = reading;
        launcher.frame();
    };
    moveTo(-30000);
    launcher.click("cal-Brake");
    moveTo(-22000);
    // From -30000 to -22000 is a travel of 8000, too little to save as a calibration.
    EXPECT_FALSE(enabled("cal-save"));
    moveTo(25000);
    // Escape drops the calibration even though the pedal has by now moved far enough.
    launcher.key(KEY_ESCAPE);
    EXPECT_FALSE(launcher->settings.wheel.brake.calibrated);

    moveTo(-31000);
    launcher.click("cal-Brake");
    moveTo(20000);
    // The pedal is let go before saving, yet the file says full=20000: the farthest reading
    // counts, not the last one.
    moveTo(-31000);
    launcher.click("cal-save");
    EXPECT_THAT(saved(), HasSubstr("gas y; brake rz released=-31000 full=20000;"));
    launcher.click("cal-Brake").click("cal-auto");
    // Automatic takes the two numbers away again and leaves the brake with just its axis.
    EXPECT_THAT(saved(), HasSubstr("brake rz;"));
}

TEST_F(DevicesPage, APedalNotYetPressedShowsItsFullMarkerBesideTheReleasedOne) {
    chooseAWheel().reading.axes[5] = -30000;
    launcher.frame().click("cal-Brake");
    launcher.frame();
    const auto& texts = launcher->ui.record.texts;
    const auto released = std::ranges::find(texts, "released", &ui::DrawnText::text);
    const auto full = std::ranges::find(texts, "full", &ui::DrawnText::text);
    ASSERT_NE(released, texts.end());
    ASSERT_NE(full, texts.end());
    // With no travel yet, both markers belong at the same spot. The labels must share a line, with
    // full starting to the right of where released ends.
    EXPECT_NEAR(released->rect.y, full->rect.y, 0.5f);
    EXPECT_GT(full->rect.x, released->rect.x + released->rect.width) << "the labels overlap";
}

TEST_F(DevicesPage, APedalThatIsUnpluggedDuringItsCalibrationDoesNotCountAsPressed) {
    FakeGameDevice& wheel = chooseAWheel();
    // The gas pedal rests at the end of its axis, so a reading that fell to 0 with the wheel gone
    // would look like a long press.
    wheel.reading.axes[1] = kAxisMax;
    launcher.frame().click("cal-Gas");
    wheel.plugged = false;
    launcher.wait(2.5);
    EXPECT_FALSE(enabled("cal-save"));
}

TEST_F(DevicesPage, WheelButtonsAreMappedInTheirDialog) {
    chooseAWheel().reading.buttons[20] = true;
    launcher.click("edit-buttons").choose("wb-20", "Start").click("wb-done");
    // The page counts buttons from 1 and the file from 0, so button 20 shows as 21. Start is added
    // to the 14 buttons of the standard layout, which makes 15.
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("15 wheel buttons mapped (changed)"), HasSubstr("now: 21 (Start)")));
    EXPECT_THAT(saved(), HasSubstr("button 20 start"));
    launcher.click("edit-buttons").click("wb-reset").key(KEY_ESCAPE);
    EXPECT_THAT(launcher.text(), HasSubstr("14 wheel buttons mapped, in the Driving Force Pro layout"));
}

TEST_F(DevicesPage, ForceAboveTheCapTakesAnExplicitChoice) {
    const FakeGameDevice& wheel = chooseAWheel();
    // Refers to the live setting, so each check below sees its present value.
    const float& gain = launcher->settings.wheel.ffbGain;
    launcher.click("ffb").slide("ffb-gain", 1);
    // The slider is pushed to its end, but the gain stops at the cap of 0.25.
    EXPECT_FLOAT_EQ(gain, 0.25f);
    launcher.click("ffb-above").slide("ffb-gain", 0.8f).click("test-push");
    EXPECT_FLOAT_EQ(gain, 0.8f);
    EXPECT_EQ(wheel.force, 1250);
    EXPECT_THAT(launcher.text(), HasSubstr("The tests stop at 25%."));
    // Taking the choice back also pulls a gain that is already above the cap down to 0.25.
    launcher.click("ffb-above");
    EXPECT_FLOAT_EQ(gain, 0.25f);

    // Leaving the frame loop must give up the claim on the wheel.
    launcher->finishFrameLoop();
    EXPECT_FALSE(wheel.claimed);
}

TEST_F(DevicesPage, PlayFreesTheDevicesAndPassesTheWebcamsPresentNumber) {
    const FakeGameDevice& wheel = chooseAWheel();
    launcher.machine.webcams.connect({"Desk"});
    launcher.choose("ctl-tab", "EyeToy camera").click("eyetoy-Webcam");
    waitToSee("Windows camera #0");

    // Desk moves from number 0 to 1 right before the start, with no wait for a scan. The game must
    // get the number that holds now, not the one the page showed.
    launcher.machine.webcams.connect({"Laptop", "Desk"});
    launcher->startGame();
    launcher.settle();  // the settings are saved off the frame first
    ASSERT_TRUE(launcher->gameRunning) << launcher->statusText;
    EXPECT_EQ(takeStandInRecord(launcher.install.path()).variable("ZRV_EYETOY"), "webcam:1");
    // Enough time for a device scan, which must not open the wheel again while the game runs.
    launcher.wait(3);
    EXPECT_EQ(wheel.openHandles, 0);

    launcher->stopGame();
    launcher.waitUntil([&] { return !launcher->gameRunning; });
    EXPECT_EQ(wheel.openHandles, 1);
}

TEST_F(DevicesPage, TheWebcamChoiceFollowsTheSystemsList) {
    FakeCameras& cameras = launcher.machine.webcams;
    launcher->webcams.scanNow();
    cameras.consent.desktopPrograms = "deny";
    cameras.connect({"IR Camera"});
    launcher.choose("ctl-tab", "EyeToy camera").click("eyetoy-Webcam");
    waitToSee("Windows blocks the camera");
    // The IR camera is connected but not offered as a webcam.
    EXPECT_EQ(label("eyetoy-cam"), "No webcam found");
    EXPECT_FALSE(enabled("eyetoy-cam"));

    cameras.connect({"IR Camera", "Laptop", "Desk"});
    // The IR camera still takes number 0 in the system's list, so Laptop is number 1, and Desk,
    // chosen next, is 2.
    waitToSee("Connected (USB 1A2B:3C4D). ZRV opens it as Windows camera #1");
    launcher.choose("eyetoy-cam", "Desk");
    EXPECT_THAT(saved(), AllOf(HasSubstr("\nZRV_EYETOY=webcam:2"), HasSubstr("ZRVL_EYETOY_CAMERA=Desk")));

    // When the list cannot be read, the choice stays and shows by its saved name.
    cameras.fail("it is broken");
    waitToSee("Windows' camera list cannot be read: it is broken.");
    EXPECT_EQ(label("eyetoy-cam"), "Desk  (not connected)");
    EXPECT_THAT(launcher.open(Page::Play).text(), HasSubstr("Webcam: Desk (not connected"));
}

TEST_F(DevicesPage, TheShirtDesignIsSavedToPrint) {
    EXPECT_EQ(launcher->devicesPage.designTexture.width(), 716);
    launcher.choose("ctl-tab", "EyeToy camera");
    const std::string before = launcher->statusText;  // the first save of the settings, say
    // No answer has been prepared yet, so the dialog counts as cancelled.
    launcher.click("save-shirt");
    EXPECT_EQ(launcher->statusText, before) << "a cancelled dialog says nothing";

    const Path file = launcher.install / "shirt.png";
    // One answer for each of the two saves that follow: the first path can be written, while the
    // second lies below a file.
    launcher.machine.dialogAnswers = {file, file / "below a file.png"};
    launcher.click("save-shirt");
    EXPECT_THAT(launcher->statusText, HasSubstr("Saved shirt.png: print it"));
    const ui::OwnedImage picture = ui::OwnedImage::load(file);
    ASSERT_EQ(std::pair(picture.width(), picture.height()), std::pair(2240, 1340));
    // Two neighbouring pixels go from 0 to 255 in green, so the edge is sharp and lies exactly at
    // column 320.
    EXPECT_EQ(picture.pixel(319, 320).g, 0);
    EXPECT_EQ(picture.pixel(320, 320).g, 255);
    // Below a file, where no folder can be made: the system says why.
    EXPECT_THAT(launcher.click("save-shirt")->statusText,
                AllOf(testing::StartsWith("Could not save " + pathToUtf8(file / "below a file.png") + ": "),
                      Not(testing::EndsWith(": ."))));

    // The design comes from the disc image, so without one the page explains why and offers no
    // save button.
    std::filesystem::remove(sampleDiscPath(launcher.install.path()));
    launcher.restart().open(Page::Controllers).choose("ctl-tab", "EyeToy camera");
    EXPECT_THAT(launcher.text(), HasSubstr("The ZR shirt design: No disc image"));
    EXPECT_FALSE(launcher.has("save-shirt"));
}

TEST(DemoDevices, LookConfiguredWithoutTouchingTheSettingsFile) {
    constexpr std::string_view kUsersOwn = "KIRX_WHEEL_DEVICE=1234:0001\n";
    TempFolder install;
    putFile(install / "zrv-start.env", kUsersOwn);
    // The folder moves into the driver, so from here on the file is reached through the launcher.
    UiDriver launcher{std::move(install), {.demo = true}};
    EXPECT_EQ(launcher.open(Page::Controllers).widget("p1-pad").label, "Xbox Wireless Controller");
    launcher.choose("ctl-tab", "Wheel & pedals").click("test-spring");
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("+135° · 30% of ZRV's lock"), HasSubstr("Pressed now: 5 (R1)"),
                                       HasSubstr("pedals: FANATEC ClubSport Pedals V3"),
                                       HasSubstr("runs only in a normal (visible) session")));
    launcher.choose("ctl-tab", "EyeToy camera");
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Demo cameras"), HasSubstr("ZRV_EYETOY=webcam:2")));
    // After the clicks and a wait, the file must still hold exactly the user's own line.
    EXPECT_EQ(launcher.wait(1).settingsFile(), kUsersOwn);
}

}  // namespace
}  // namespace zrvtest
