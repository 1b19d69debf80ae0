/*
 * Drives a device scanner against fake hardware and a hand-moved clock, so that every timing is
 * exact. The fixture plugs in a wheel and a pad, attaches the scanner and runs a first update at
 * time zero. Tests then set a fault or a reading on a fake device, let time pass through after(),
 * and look at the scanner's list and at what the fake saw: open handles, claim, effects and force.
 * The last test alone asks the real system for its devices.
 */
#include <gmock/gmock.h>

#include "devices/game_device_scanner.h"
#include "support/fake_machine.h"
#include "support/manual_clock.h"

namespace zrvtest {
namespace {

using Fault = FakeGameDevice::Fault;

class Scanner : public testing::Test {
protected:
    Scanner() {
        scanner.attach(nullptr, true, false);
        after(0);
    }

    // Time moves before the update, so the scanner sees the whole step at once: after(5) is one
    // update five seconds later, not many small ones.
    void after(double seconds) {
        clock.advance(seconds);
        scanner.update(clockSeconds());
    }

    bool runTest(ForceTestKind kind, float strength = 0.1F) {
        return scanner.runForceFeedbackTest(scanner.devices[0], kind, strength, message);
    }

    // Open handles are left out on purpose: once a test is over, polling may hold the wheel open
    // again. Tests that need it fully closed check openHandles themselves.
    bool wheelIsFree() const { return !wheel.claimed && wheel.effects == 0 && wheel.force == 0; }

    // Declaration order matters. The machine must exist before devices are plugged into it, wheel
    // before pad makes them devices[0] and devices[1], and the scanner, declared after them, is
    // destroyed while they still exist.
    FakeMachine machine;
    ManualClock clock;
    FakeGameDevice& wheel = machine.gameDevices.plug("Test wheel", "0eb7:0001", DeviceType::Driving, true);
    FakeGameDevice& pad = machine.gameDevices.plug("Test pad", "1234:0002", DeviceType::Gamepad);
    GameDeviceScanner scanner;
    std::string message;
};

TEST_F(Scanner, PollsEveryFrameAndListsEveryTwoSeconds) {
    wheel.reading.axes[0] = 1234;
    pad.plugged = false;
    // At 1.75 s the list is not yet due, so the unplugged pad still counts in "2 found", though
    // polling has already marked it as not live.
    after(1.75);
    EXPECT_EQ(scanner.devices[0].axes[0], 1234);
    EXPECT_EQ(scanner.status, "2 found");
    EXPECT_FALSE(scanner.devices[1].live);

    wheel.fault = Fault::Read;
    // This reaches 2.0 s, so the new listing and the failing read fall into the same update.
    after(0.25);
    EXPECT_EQ(scanner.status, "1 found");
    EXPECT_EQ(pad.openHandles, 0);
    EXPECT_TRUE(scanner.devices[0].live) << "the picture lasts through a rescan and a failed read";
    EXPECT_EQ(scanner.devices[0].axes[0], 1234);
    EXPECT_EQ(scanner.devices[0].buttonCount, 24);
    // One opening for each device: the rescan kept the wheel's handle instead of opening it again.
    EXPECT_EQ(scanner.openedCount, 2);

    wheel.plugged = false;
    after(2);
    EXPECT_EQ(scanner.status, "none found");
}

TEST_F(Scanner, KeepsTryingADeviceThatIsLostOrWillNotOpen) {
    for (const Fault fault : {Fault::Lost, Fault::Open, Fault::Acquire}) {
        // Attaching again makes the scanner open the pad afresh; with the handle of the round
        // before, Open and Acquire would have no call to fail. The retry comes within 0.1 s, well
        // before the next listing.
        scanner.attach(nullptr, true, false);
        pad.fault = fault;
        after(0.1);
        EXPECT_FALSE(scanner.devices[1].live);
        pad.fault = Fault::None;
        after(0.1);
        EXPECT_TRUE(scanner.devices[1].live);
    }
}

TEST_F(Scanner, HoldsNoDeviceWhileTheGameRuns) {
    // A running force test is the hardest case: the game's start must end it as well as close the
    // polled devices.
    ASSERT_TRUE(runTest(ForceTestKind::Spring));
    scanner.setGameRunning(true);
    after(5);
    EXPECT_EQ(wheel.openHandles + pad.openHandles, 0);
    EXPECT_TRUE(wheelIsFree());
    EXPECT_FALSE(scanner.devices[1].live);

    scanner.setGameRunning(false);
    after(0.1);
    EXPECT_TRUE(scanner.devices[0].live && scanner.devices[1].live);
}

TEST_F(Scanner, OnlyListsWithoutLiveInput) {
    scanner.attach(nullptr, false, false);
    after(0.1);
    EXPECT_EQ(scanner.status, "2 found");
    EXPECT_FALSE(runTest(ForceTestKind::Push));
    EXPECT_THAT(message, testing::StartsWith("The force-feedback test runs only in a normal"));
    EXPECT_EQ(wheel.openHandles + pad.openHandles, 0);
    EXPECT_TRUE(listGlfwJoysticks(scanner).empty());
}

TEST_F(Scanner, AsksAgainForAListThatWasNotAvailable) {
    machine.gameDevices.available = false;
    GameDeviceScanner other;
    other.update(0);
    EXPECT_EQ(other.status, "Windows' controller list is not available");
    machine.gameDevices.available = true;
    // A failed listing is retried at the usual two seconds and does not need a new attach.
    other.update(2);
    EXPECT_EQ(other.status, "2 found");
}

TEST_F(Scanner, AForceTestNeverExceedsAQuarterOfTheWheelsStrength) {
    // Strength is first clamped to 0 to 0.25, and a push uses half of it. On the wheel's scale of
    // 10,000, 0.4 becomes 0.25 and pushes with 1,250, while a spring at 0.25 gives the full 2,500.
    const struct {
        ForceTestKind kind;
        float strength;
        int force;
        const char* message;
    } cases[] = {
        {ForceTestKind::Push, 0.1F, 500, "Push test at 10% (half strength): one way, then the other."},
        {ForceTestKind::Push, 0.4F, 1250,
         "Push test at 25% (half strength): one way, then the other. The tests stop at 25%."},
        {ForceTestKind::Push, -0.1F, 0, "Push test at 0% (half strength): one way, then the other."},
        {ForceTestKind::Spring, 0.25F, 2500, "Centring spring at 25% for 2.5 s."},
        {ForceTestKind::Spring, 1, 2500, "Centring spring at 25% for 2.5 s. The tests stop at 25%."},
    };
    // The clock stands still here, so each test starts while the one before is still running and
    // has to replace it.
    for (const auto& c : cases) {
        EXPECT_TRUE(runTest(c.kind, c.strength));
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(wheel.force, c.force) << c.message;
        EXPECT_EQ(wheel.openHandles, 1) << "the earlier test and the polling have let go";
    }
    EXPECT_FALSE(wheel.autoCentre);
}

TEST_F(Scanner, AForceTestRunsItsCourseAndGivesTheWheelBack) {
    ASSERT_TRUE(runTest(ForceTestKind::Push));
    // The steps bracket each change: the push turns round between 0.59 and 0.61 s and ends between
    // 1.29 and 1.31 s.
    after(0.59);
    EXPECT_EQ(wheel.force, 500);
    EXPECT_EQ(wheel.openHandles, 1);
    after(0.02);
    EXPECT_EQ(wheel.force, -500);
    after(0.68);
    EXPECT_EQ(wheel.force, -500);
    after(0.02);
    EXPECT_TRUE(wheelIsFree());

    ASSERT_TRUE(runTest(ForceTestKind::Spring));
    after(2.59);
    EXPECT_EQ(wheel.force, 1000);
    after(0.02);
    EXPECT_TRUE(wheelIsFree());

    wheel.reading.axes[0] = 77;
    // Polling takes the wheel up again by itself after the test.
    after(0.02);
    EXPECT_EQ(scanner.devices[0].axes[0], 77);
}

TEST_F(Scanner, AForceTestEndsWhenTheWindowLeavesTheFrontOrTheWheelStopsObeying) {
    ASSERT_TRUE(runTest(ForceTestKind::Push));
    wheel.fault = Fault::ReversePush;
    // 0.7 s lies past the turn at about 0.6 s but before the normal end at about 1.3 s, so only
    // the refused reversal can have freed the wheel.
    after(0.7);
    EXPECT_TRUE(wheelIsFree());

    ASSERT_TRUE(runTest(ForceTestKind::Spring));
    machine.gameDevices.windowInFront = false;
    after(0.02);
    EXPECT_TRUE(wheelIsFree());
    EXPECT_FALSE(runTest(ForceTestKind::Spring));
    EXPECT_EQ(message, "The launcher window must be in front for the test.");
}

TEST_F(Scanner, EveryFailureOfAForceTestLeavesTheWheelFree) {
    constexpr const char* kHeld = "Another program holds the wheel (FanaLab, a game?): close it and try again.";
    const std::pair<Fault, const char*> cases[] = {
        {Fault::Open, "The wheel could not be opened."},
        {Fault::Claim, kHeld},
        {Fault::Acquire, kHeld},
        {Fault::SecondAcquire, "The wheel could not be opened for the test."},
        {Fault::CreateEffect, "The wheel refused the test effect."},
        {Fault::StartEffect, "The wheel refused the test effect."},
    };
    // Faults strike at successive stages, so each round checks that whatever was already opened,
    // claimed or created is undone.
    for (const auto& [fault, expected] : cases) {
        wheel.fault = fault;
        EXPECT_FALSE(runTest(ForceTestKind::Push));
        EXPECT_EQ(message, expected);
        EXPECT_TRUE(wheelIsFree() && wheel.openHandles == 0) << expected;
    }

    wheel.fault = Fault::None;
    ASSERT_TRUE(runTest(ForceTestKind::Push));
    // Even a refused request ends the test that is running on the other device.
    EXPECT_FALSE(scanner.runForceFeedbackTest(scanner.devices[1], ForceTestKind::Push, 0.1F, message));
    EXPECT_EQ(message, "This device has no force feedback.");
    EXPECT_TRUE(wheelIsFree());
}

// Whatever is plugged into the machine that runs this.
TEST(SystemDevices, CanBeListed) {
    const std::unique_ptr<GameInput> input = machine().openGameInput();
    ASSERT_TRUE(input);
    // With no controller plugged in, the list is empty and this loop checks nothing.
    for (const DeviceInstance& device : input->enumerate()) EXPECT_TRUE(input->isDeviceId(device.instanceGuid));
    EXPECT_FALSE(input->isDeviceId("wheel"));
    EXPECT_FALSE(input->open("{00000000-1111-2222-3333-444444444444}"));
    EXPECT_FALSE(input->isInFront(nullptr));
}

}  // namespace
}  // namespace zrvtest
