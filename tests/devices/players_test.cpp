/*
 * Checks who plays with which controller, and what a pad's raw state becomes once the mapping is
 * applied. Connected controllers stand in numbered slots; player 1's mapping rows settle which
 * slots are read, and player 2 is then resolved from what is left, or the reason is put into
 * words. The last tests turn axes and buttons into the live PS2 pad, and follow a capture that
 * waits for a trigger to move.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "devices/demo_devices.h"
#include "devices/live_pad.h"
#include "devices/player_choices.h"
#include "devices/usb_ids.h"
#include "support/test_paths.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

const ControllerSlot kXbox{true, true, std::string(kXInputGuid), "X pad"};
const ControllerSlot kSony{true, true, sdlGuidOf(0x054C, 0x0CE6), "S pad"};
// Connected but without a gamepad mapping, which the second flag says: it can be read raw, but
// cannot be player 2.
const ControllerSlot kStick{true, false, sdlGuidOf(0x1234, 0x0001), "Stick"};
// Has a mapping, but its ids mark it as a wheel, so the automatic choice passes over it while an
// explicit choice still takes it.
const ControllerSlot kWheel{true, true, sdlGuidOf(0x046D, 0xC24F), "Thing"};

const Player2Choice kAutomatic{.mode = Player2Mode::Auto};
Player2Choice chosen(const ControllerSlot& slot) { return {.mode = Player2Mode::Chosen, .guid = slot.key}; }
Player2Choice joystick(int number) { return {.mode = Player2Mode::Chosen, .joystick = number}; }

TEST(Players, Player1TakesTheSlotsThatItsRowsRead) {
    ControllerSlots slots{kXbox, kSony, kStick};
    // A filled slot far beyond the others, which stay empty in between.
    slots[12] = {true, true, "other", "Far pad"};
    // Bit n of the mask stands for slot n. Source 0 is read even without rows, and a source that
    // no "source" row moves reads the slot of its own number. Moving source 1 to slot 12 changes
    // nothing until another row reads from it; then bit 12 joins bit 0. "mapped 2" gives 0,
    // because that slot holds the stick without a mapping, while "raw 2" reads it.
    const std::pair<std::vector<std::string>, unsigned> cases[] = {
        {{}, 0b1},
        {{"source 0 mapped 1"}, 0b10},
        {{"source 0 mapped 2"}, 0},
        {{"source 0 raw 2"}, 0b100},
        {{"source-guid 0 mapped 030000004C050000E60C000000000000"}, 0b10},
        {{"source 1 raw 12"}, 0b1},
        {{"source 1 raw 12", "wheel-steer 1 0"}, 0b1 | 1U << 12},
        {{"source 1 mapped 12", "stick-half lx + 1 3"}, 0b11},
        {{"wheel-pedal gas a 1 2", "wheel-pedal gas b 1 -1"}, 0b1},
        {{"button cross 1 7 # on the second pad", "button circle 4 1", "button square 2"}, 0b11},
    };
    for (const auto& [rows, mask] : cases) {
        EXPECT_EQ(padSourcesOf({.extraRows = rows}).slotMask(slots), mask) << testing::PrintToString(rows);
    }
}

TEST(Players, WheelsAreToldFromPads) {
    // The neutral default name keeps the name from deciding, so that the key is tested by itself.
    // The number passed in holds a maker in its upper half and a product in its lower half:
    // 0x12340002 matches the ids 0x1234 and 0x0002.
    const auto wheelLike = [](std::string key, std::string name = "Thing") {
        return ControllerSlot{true, true, std::move(key), std::move(name)}.isWheelLike(0x12340002);
    };
    EXPECT_TRUE(wheelLike("78696E70757402000000000000000000"));
    EXPECT_FALSE(wheelLike(kXbox.key, "Racing pad"));
    EXPECT_TRUE(wheelLike(sdlGuidOf(0x1234, 0x0002)));
    EXPECT_TRUE(wheelLike(sdlGuidOf(0x0EB7, 0x0001)));
    // The maker alone does not make a wheel: 0x046D with another product does, as kWheel shows.
    EXPECT_FALSE(wheelLike(sdlGuidOf(0x046D, 0xC21D)));
    EXPECT_TRUE(wheelLike("", "My G29"));
}

TEST(Players, Player2IsResolvedOrExplained) {
    // Two pads with one id cannot be told apart by it: a player 1 stored under that id has no
    // controller, and a player 2 chosen by it is refused. With no id stored, player 1 has slot 0
    // and the second of the two is free for player 2. The automatic choice skips the wheel and the
    // unmapped stick, and does not reach as far as the pad in slot 4.
    const struct {
        ControllerSlots slots;
        std::string player1;
        Player2Choice choice;
        const char* status;
    } cases[] = {
        {{kXbox, kXbox}, "", kAutomatic, "Now: X pad is player 2."},
        {{kXbox, kXbox}, kXbox.key, kAutomatic, "Now: none (player 1 has no controller yet)."},
        {{kXbox, kWheel, kSony}, "", kAutomatic, "Now: S pad is player 2."},
        {{kXbox, kWheel, kStick, {}, kSony}, "", kAutomatic, "Plug in a second controller"},
        {{kXbox, kSony}, kSony.key, kAutomatic, "Now: X pad is player 2."},
        {{kXbox, kWheel}, "", chosen(kWheel), "Now: Thing is player 2."},
        {{kSony, kXbox, kXbox}, "", chosen(kXbox), "two connected Xbox-type pads share that id"},
        {{kSony}, "", chosen(kSony), "S pad is player 1's controller"},
        {{kSony}, "", chosen(kXbox), "the chosen controller is not connected"},
        {{kXbox, kSony}, "", joystick(1), "Now: S pad is player 2."},
        {{kXbox, kSony}, "", joystick(0), "X pad is player 1's controller"},
        {{kXbox, kStick}, "", joystick(1), "the chosen controller is not connected"},
        {{kXbox, kSony}, "", {}, "Port 2 stays empty"},
    };
    for (const auto& c : cases) {
        Settings settings;
        settings.padMap.deviceGuid = c.player1;
        settings.player2 = c.choice;
        EXPECT_THAT(player2Status(settings, c.slots, true).text, HasSubstr(c.status));
        // With the last argument false, the answer is the same for every case, whatever is plugged
        // in or chosen.
        EXPECT_THAT(player2Status(settings, c.slots, false).text, HasSubstr("has no player 2"));
    }
    // The last argument carries the ids of the S pad, which the automatic choice then leaves out,
    // so no second controller remains.
    EXPECT_EQ(resolveControllerChoice(kAutomatic, {}, {kXbox, kSony}, "054c:0ce6").reason, "no second controller");
}

TEST(Players, PadsThatShareAnIdAreOfferedOnce) {
    const auto labelled = [](const char* label) { return Field(&Player2Option::label, label); };
    // The two pads with one id share an entry, and the unmapped stick gets none. The first two
    // entries are left open here.
    EXPECT_THAT(player2Options({kSony, kXbox, kStick, kXbox}, {}),
                ElementsAre(testing::_, testing::_, labelled("S pad (player 1's now)"),
                            labelled("Xbox-type controller (2 connected with one id: use Automatic)")));
}

TEST(Players, Player1IsWarnedOfAChoiceThatGivesNoPad) {
    std::vector<GameDevice> devices = demoGameDevices();
    EXPECT_EQ(controllerSlotsFromDevices(devices)[0].name, "Xbox Wireless Controller");
    EXPECT_EQ(player1Warning({.deviceGuid = kXbox.key}, devices, {}), "");
    // A second copy of the same device makes the stored id ambiguous, where it gave no warning
    // before.
    devices.push_back(devices[2]);
    EXPECT_THAT(player1Warning({.deviceGuid = kXbox.key}, devices, {}), HasSubstr("share one id"));

    // With no id stored, player 1 reads joystick 0. The warning appears when that is not a pad, or
    // is missing, while a pad stands elsewhere; with the wheel alone there is nothing better to
    // point to, and the text is empty.
    const JoystickEntry joysticks[] = {{0, "Wheel", "", false}, {1, "Pad", "", true}};
    EXPECT_THAT(player1Warning({}, {}, joysticks), HasSubstr("now Wheel:"));
    EXPECT_THAT(player1Warning({}, {}, std::span(joysticks).last(1)), HasSubstr("now none:"));
    EXPECT_EQ(player1Warning({}, {}, std::span(joysticks).first(1)), "");
}

TEST(LivePad, AppliesTheMappingItsDeadZonesAndTheTriggerPoints) {
    PadMap map{.triggerStart = 0, .leftStickDeadZone = 0.2F};
    map.stickInverted[StickAxis::LeftY] = true;
    // A pull from 0 to 1 is written as the axis value 2 * pull - 1. The pulls 0.03 and 0.04 lie on
    // either side of pressure 10 of 255, with 7.65 and 10.2, so R2 goes down and L2 does not.
    GamepadState pad{.axes = {0.5F, 0.5F, -0.1F, 0, 2 * 0.03F - 1, 2 * 0.04F - 1}};
    pad.down.set(7);
    const LivePad live = livePadOf(map, pad);
    // The right stick comes first. The left one loses its dead zone and is stretched, (0.5 - 0.2)
    // / (1 - 0.2) = 0.375, and its Y is then turned round.
    EXPECT_THAT(live.sticks, testing::Pointwise(testing::FloatEq(), {-0.1F, 0.0F, 0.375F, -0.375F}));
    EXPECT_TRUE(live.buttons[Ps2Button::Cross]);
    EXPECT_TRUE(live.buttons[Ps2Button::R2]);
    EXPECT_EQ(std::ranges::count(live.buttons, true), 2);

    // The assignment replaces the whole map, the inverted axis included, so the layout has to be
    // applied after it.
    map = {.triggerStart = 0.5F, .triggerFullAt = 0.8F};
    map.applyTriggersLayout();
    const LivePad pulled = livePadOf(map, {.axes = {0, 0, 0, 0, 2 * 0.6F - 1, 2 * 0.8F - 1}});
    EXPECT_NEAR(pulled.pressure[PressureSlot::Square], 0.5, 1e-5);
    EXPECT_NEAR(pulled.pressure[PressureSlot::Cross], 1, 1e-5);
    // The layout has moved the right trigger's pressure to Cross, so R2 reads 0 although the
    // trigger is pulled to its full point.
    EXPECT_EQ(pulled.pressure[PressureSlot::R2], 0);
}

TEST(PadCapture, MeasuresFromWhereTheAxesWereWhenThePadWasFirstSeen) {
    PadMap map;
    PadCapture capture;
    capture.begin(PressureSlot::Cross, 0);
    // Without a pad there is nothing to measure from, so the capture goes on waiting and takes its
    // starting values from the first state it gets.
    EXPECT_FALSE(capture.update(1, std::nullopt, map));

    GamepadState pad{.axes = {0, 0, 0, 0, -1, 0}};  // the left trigger at rest, the right one half pulled
    EXPECT_FALSE(capture.update(2, pad, map));
    // Measured from 0, where the trigger was first seen, 0.55 is too small a move and 0.65 is
    // enough. Measured from its rest at -1, the trigger would have been far past that already.
    pad.axes[kRightTriggerAxis] = 0.55F;
    EXPECT_FALSE(capture.update(3, pad, map));
    pad.axes[kRightTriggerAxis] = 0.65F;
    EXPECT_TRUE(capture.update(4, pad, map));
    EXPECT_EQ(map.pressure[PressureSlot::Cross], kRightTriggerAxis);

    capture.begin(PressureSlot::Square, 5);
    EXPECT_FALSE(capture.update(5, GamepadState{}, map)) << "nothing is left of the capture before";
}

}  // namespace
}  // namespace zrvtest
