/*
 * Checks how game devices are classified, found again by a stored id, and picked as wheel or
 * pedals, and then what the wheel page's choices and readouts say of them. Most cases describe a
 * device through a fake one that is plugged in and converted, or fill in a bare device by hand.
 * The lookups hand back pointers into the caller's list, with null for no match.
 */
#include "devices/game_device.h"

#include <gmock/gmock.h>

#include "devices/demo_devices.h"
#include "devices/wheel_choices.h"
#include "devices/wheel_readouts.h"
#include "support/fake_devices.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// Describes devices as the scanner would.
class Devices {
public:
    // Returns the object itself so that calls can be chained. Adding to the list may move its
    // devices, so a pointer into it must be taken after the last call.
    Devices& with(std::string name, std::string_view usbIds, DeviceType type, bool forceFeedback = false) {
        list.push_back(gameDeviceOf(fakes_.plug(std::move(name), usbIds, type, forceFeedback).instance));
        return *this;
    }

    std::vector<GameDevice> list;

private:
    FakeGameDevices fakes_;
};

std::string nameOf(const GameDevice* device) { return device ? device->name : "none"; }

TEST(GameDevice, IsClassifiedByNameTypeAndMaker) {
    // A name with "pedals" outweighs the driving type, whatever its case. A driving device is a
    // wheel even without force feedback, while the joystick "Base" is one with it and a joystick
    // without it. For the flight type the name decides between two devices that are otherwise
    // alike. A gamepad stays a controller and a remote stays Other, even with "wheel" in the name
    // and force feedback.
    const struct {
        DeviceType type;
        const char* name;
        bool forceFeedback;
        std::uint16_t vendor;
        DeviceKind kind;
    } cases[] = {
        {DeviceType::Driving, "Sim PEDALS", true, 0x0EB7, DeviceKind::Pedals},
        {DeviceType::Driving, "Base", false, 0, DeviceKind::Wheel},
        {DeviceType::Gamepad, "Wheel pad", true, 0x046D, DeviceKind::Controller},
        {DeviceType::Joystick, "Base", true, 0x346E, DeviceKind::Wheel},
        {DeviceType::Joystick, "Base", false, 0x346E, DeviceKind::Joystick},
        {DeviceType::Flight, "Force Wheel", true, 0x1234, DeviceKind::Wheel},
        {DeviceType::Flight, "Force stick", true, 0x1234, DeviceKind::Joystick},
        {DeviceType::Remote, "Force Wheel", true, 0x046D, DeviceKind::Other},
        {DeviceType{0x18}, "Base", true, 0x046D, DeviceKind::Wheel},
        {DeviceType{0x18}, "Button box", false, 0x046D, DeviceKind::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyGameDevice(c.type, c.name, c.forceFeedback, c.vendor), c.kind) << c.name;
}

TEST(GameDevice, GetsTheIdThatGlfwReports) {
    const std::vector<GameDevice> demo = demoGameDevices();
    EXPECT_EQ(demo[2].sdlGuid, "78696e70757401000000000000000000");
    // The maker's and the product's numbers stand low byte first, each followed by two zero bytes:
    // 054c and 0ce6 become 4c05 and e60c.
    EXPECT_EQ(demo[3].sdlGuid, "030000004c050000e60c000000000000");

    const GameDevice bare = gameDeviceOf({.productName = "Old stick", .type = DeviceType::Joystick});
    // With no name of its own, the device takes the product's name.
    EXPECT_EQ(bare.name, "Old stick");
    EXPECT_EQ(bare.sdlGuid, "");
    EXPECT_EQ(findPadDevice({&bare, 1}, ""), nullptr);
    // The XInput flag outweighs the driving type in the name of the kind.
    EXPECT_STREQ(gameDeviceOf({.type = DeviceType::Driving, .xinput = true}).kindName(), "controller (XInput)");
}

TEST(GameDevice, MatchesEachFormOfId) {
    // The name holds two texts that look like ids. "046d:zzzz" is not hexadecimal, so it is sought
    // in the name and found; "1111:2222" is a well-formed id, so it is held against the device's
    // real ids and fails although the name contains it. An opening brace likewise keeps "{Track"
    // from matching the name. The device is copied out, as the helper is gone after this
    // statement.
    const GameDevice wheel = Devices{}.with("Track 046d:zzzz 1111:2222", "046d:c24f", DeviceType::Driving).list[0];
    for (const char* id : {"046D:C24F", "{00000001-AAAA-BBBB-CCCC-0123456789AB}", "tRACK", "046d:zzzz"}) {
        EXPECT_TRUE(wheel.matchesId(id)) << id;
    }
    for (const char* id : {"", "1111:2222", "{Track", "046d:c24", "Road"}) EXPECT_FALSE(wheel.matchesId(id)) << id;
}

TEST(GameDevice, TheAutomaticWheelIsTheFirstOfTheBest) {
    Devices devices;
    // Searches afresh at each call, because the list grows between the checks and earlier pointers
    // into it may no longer hold.
    const auto automatic = [&] { return nameOf(findWheelDevice(devices.list, "Auto")); };
    EXPECT_EQ(automatic(), "none");
    devices.with("Rumble wheel pad", "046d:0001", DeviceType::Gamepad, true);
    devices.with("Active Pedal", "346e:0002", DeviceType::Driving, true);
    // Neither device counts, in spite of the force feedback: one is a gamepad, the other is pedals
    // by its name.
    EXPECT_EQ(automatic(), "none");
    devices.with("Plain", "1111:0003", DeviceType::Driving);
    EXPECT_EQ(automatic(), "Plain");
    devices.with("Disguised", "044f:0004", DeviceType::Joystick, true);
    // A joystick with force feedback outranks a driving device without it, and a driving device
    // with force feedback outranks both. Among equals the first in the list stays, so "Later" does
    // not replace "Strong".
    EXPECT_EQ(automatic(), "Disguised");
    devices.with("Strong", "1111:0005", DeviceType::Driving, true)
        .with("Later", "1111:0006", DeviceType::Driving, true);
    EXPECT_EQ(automatic(), "Strong");
    EXPECT_EQ(nameOf(findWheelDevice(devices.list, "")), "Strong");
    // A stored id overrides the ranking.
    EXPECT_EQ(nameOf(findWheelDevice(devices.list, "1111:0003")), "Plain");
}

TEST(GameDevice, SeparatePedalsAreNeverTheWheel) {
    Devices devices;
    // Both devices carry the same ids, so an id alone cannot tell them apart; the search for
    // pedals has to pass over the wheel to reach the second one.
    devices.with("Wheel and pedal set", "1111:0001", DeviceType::Driving)
        .with("Pedals", "1111:0001", DeviceType::Remote);
    const GameDevice* wheel = &devices.list[0];
    EXPECT_EQ(findPedalsDevice(devices.list, "Wheel", wheel), wheel);
    EXPECT_EQ(findPedalsDevice(devices.list, "wheel", nullptr), nullptr);
    EXPECT_EQ(nameOf(findPedalsDevice(devices.list, "auto", wheel)), "Pedals");
    EXPECT_EQ(nameOf(findPedalsDevice(devices.list, "1111:0001", wheel)), "Pedals");
    // "set" occurs in the wheel's name alone, and the wheel is passed over, so nothing is found.
    // The word "Wheel" is the one way to get the wheel itself, and gives null when there is none.
    EXPECT_EQ(findPedalsDevice(devices.list, "set", wheel), nullptr);
}

TEST(WheelChoices, AConnectedDeviceIsChosenWhateverTheFormOfItsStoredId) {
    Devices devices;
    // The name begins with "Auto" to show that "auto" is taken as a whole word for the automatic
    // choice, and not as part of a device's name.
    devices.with("Autocross wheel", "1111:0001", DeviceType::Driving)
        .with("Home-made", "2222:0002", DeviceType::Joystick);
    const auto chosenFor = [&](const char* id) {
        std::vector<std::string> labels;
        for (const WheelOption& option : wheelOptions({.on = true, .device = id}, devices.list)) {
            if (option.chosen) labels.push_back(option.label);
        }
        return labels;
    };
    for (const char* id : {"1111:0001", "{00000001-aaaa-bbbb-cccc-0123456789ab}", "CROSS"}) {
        EXPECT_THAT(chosenFor(id), ElementsAre("Autocross wheel  (1111:0001)")) << id;
    }
    EXPECT_THAT(chosenFor("home"), ElementsAre("Home-made  (2222:0002)"));
    EXPECT_THAT(chosenFor("auto"), ElementsAre("Automatic: the wheel ZRV finds"));
    // The stored device is not connected, so no option is marked as chosen.
    EXPECT_THAT(chosenFor("3333:0003"), ElementsAre());
}

TEST(WheelReadouts, SteeringFollowsTheRotationAndTheModelsLock) {
    GameDevice wheel;
    wheel.axes[0] = kAxisMax;
    EXPECT_EQ(steeringText({}, &wheel), "+450° · 100% of ZRV's lock");
    EXPECT_EQ(steeringText({.steerInvert = true}, &wheel), "-450° · -100% of ZRV's lock");
    // Half of 540 is 270°, and 270 of the 450° to ZRV's lock is 60%.
    EXPECT_EQ(steeringText({.rotation = 540}, &wheel), "+270° · 60% of ZRV's lock");
    EXPECT_EQ(steeringText({.model = WheelModel::ZrForce}, &wheel), "+450° · 100% of ZRV's lock");
    EXPECT_THAT(rotationHint({.model = WheelModel::DrivingForce}),
                EndsWith("ZRV's Driving Force turns 200°: full lock at ±100° of your wheel."));
    EXPECT_THAT(rotationHint({.rotation = 540}), EndsWith("±270° of your wheel."));
}

TEST(WheelReadouts, PedalTravelUsesTheCalibrationAndTheDeadZone) {
    GameDevice pedals;
    // An axis at 0 is half way when there is no calibration, and the dead zone is cut off and the
    // rest stretched: (0.5 - 0.02) / (1 - 0.02) is about 0.4898.
    EXPECT_NEAR(pedalTravel({"y"}, 0.02F, &pedals), 0.4898, 0.0001);
    EXPECT_EQ(pedalTravel({"none"}, 0.02F, &pedals), 0);
    // Equal ends leave no travel to divide by, and the answer is 0. In the next case 0 lies 100
    // into a travel of 10000, which is 0.01 and inside the dead zone; in the last it lies past the
    // end, and the travel is held at 1.
    EXPECT_EQ(pedalTravel({"y", true, 500, 500}, 0.02F, &pedals), 0);
    EXPECT_EQ(pedalTravel({"y", true, -100, 9900}, 0.02F, &pedals), 0);
    EXPECT_EQ(pedalTravel({"y", true, -9000, -100}, 0.02F, &pedals), 1);
}

}  // namespace
}  // namespace zrvtest
