/*
 * Plays button presses against a three-press code, frame by frame, and checks the progress and the
 * flash that come out. Progress is handed from one frame's match to the next, while the buttons
 * held before are given apart, so that a fresh press can be told from a held one. The later tests
 * cover how long a flash shows, how a trigger's pressure becomes a press, and the text that names
 * the mapped buttons.
 */
#include "cheats/trainer.h"

#include <gtest/gtest.h>

#include "cheats/practice_pad.h"
#include "support/test_paths.h"

namespace zrvtest {
namespace {

using namespace zrvcheats;
using enum Ps2Button;

constexpr std::array kPresses{maskOf(Cross), maskOf(Cross), maskOf(Circle)};
constexpr Code kCode{.masks = kPresses};

struct Practice {
    int progress = 0;
    Flash flash = Flash::None;
};

PadMask maskOf(std::initializer_list<Ps2Button> buttons) {
    PadMask mask = 0;
    // The qualified name reaches the maskOf for one button; ordinary lookup from here would stop
    // at this overload, which hides it.
    for (const Ps2Button button : buttons) mask |= zrvcheats::maskOf(button);
    return mask;
}

// Each entry is the buttons of one frame, and they are let go in the next.
Practice after(std::initializer_list<std::initializer_list<Ps2Button>> frames) {
    Practice practice;
    for (const auto& buttons : frames) {
        const PressMatch match = matchPresses(kCode, practice.progress, maskOf(buttons), 0);
        practice.progress = match.progress;
        // A frame without a flash leaves the last one standing: a Cross after the whole code gives
        // progress 1 and still Done.
        if (match.flash != Flash::None) practice.flash = match.flash;
    }
    return practice;
}

// The buttons of a frame collapse into one mask, so the order within it is the matcher's and not
// that of the braces: Circle is judged before Cross, which makes {Cross, Circle} wrong at first
// and then one press right. A wrong press sets progress to 0 and is not tried as a new start. L3
// and R3 are passed over.
TEST(Trainer, MatchesPressesAsTheGameDoes) {
    const struct {
        const char* what;
        Practice practice;
        int progress;
        Flash flash;
    } cases[] = {
        {"right presses", after({{Cross}, {Cross}}), 2, Flash::None},
        {"the whole code, and on", after({{Cross}, {Cross}, {Circle}, {Cross}}), 1, Flash::Done},
        {"a wrong first press", after({{Up}}), 0, Flash::Wrong},
        {"a wrong press that is the code's first", after({{Cross}, {Cross}, {Cross}}), 0, Flash::Wrong},
        {"stick presses", after({{Cross}, {L3, R3}}), 1, Flash::None},
        {"right, then wrong, in one frame", after({{Cross, Square}}), 0, Flash::Wrong},
        {"wrong, then right, in one frame", after({{Cross, Circle}}), 1, Flash::Wrong},
        {"done, then wrong, in one frame", after({{Cross}, {Cross}, {Circle, Left}}), 0, Flash::Done},
    };
    for (const auto& [what, practice, progress, flash] : cases) {
        EXPECT_EQ(practice.progress, progress) << what;
        EXPECT_EQ(practice.flash, flash) << what;
    }
}

TEST(Trainer, AHeldButtonCountsOnce) {
    const PadMask cross = maskOf({Cross});
    EXPECT_EQ(matchPresses(kCode, 0, cross, cross).progress, 0);
    // Cross is held from before, so Circle is the one new press; the code wants its second Cross
    // there, and progress falls to 0.
    EXPECT_EQ(matchPresses(kCode, 1, cross | maskOf({Circle}), cross).progress, 0);
    EXPECT_EQ(matchPresses(kCode, 1, cross, 0).progress, 2);
}

TEST(Trainer, FlashesFade) {
    EXPECT_EQ(shownFlash(Flash::Done, 1.9), Flash::Done);
    EXPECT_EQ(shownFlash(Flash::Done, 2.1), Flash::None);
    EXPECT_EQ(shownFlash(Flash::Wrong, 0.5), Flash::Wrong);
    EXPECT_EQ(shownFlash(Flash::Wrong, 0.7), Flash::None);
    EXPECT_EQ(shownFlash(Flash::Done, 100), Flash::None);
}

TEST(PracticePad, ATriggerTakesHoldAtTenAndLetsGoAtFour) {
    const PadMap map;
    TriggerLatches latches{};
    // The order matters, as the latches carry over from step to step: 5 still counts as pressed
    // after 10, but 9 does not after 4.
    const std::pair<float, bool> steps[] = {{9, false}, {10, true}, {5, true}, {4, false}, {9, false}};
    for (const auto& [pressure, pressed] : steps) {
        GamepadState pad;
        // Works back from a pressure to the axis value that gives it: the share of 255 is laid
        // between the trigger's start and 1, then stretched to -1..1. With a start of 0.2, a
        // pressure of 10 is a pull of about 0.231 and an axis value of about -0.537.
        pad.axes[kRightTriggerAxis] = 2 * (map.triggerStart + pressure / 255 * (1 - map.triggerStart)) - 1;
        EXPECT_EQ(latchedPadMask(livePadOf(map, pad), latches), pressed ? 0x0200 : 0) << pressure;
    }
}

TEST(PracticePad, TheLegendNamesWhatIsMapped) {
    PadMap map;
    EXPECT_EQ(padLegend(map, true), "Create = Select, Options = Start, L1 / R1 = L1 / R1, L2 / R2 = L2 / R2");
    // Zero leaves a button unmapped. Select and R1 then read "(none)", but L2 falls back on the
    // name of its trigger, which the first naming spells "L2 trigger" to tell it from the button.
    map.buttons[Select] = map.buttons[R1] = map.buttons[L2] = 0;
    EXPECT_EQ(padLegend(map, false), "(none) = Select, Menu = Start, LB / (none) = L1 / R1, LT / RT = L2 / R2");
    EXPECT_TRUE(padLegend(map, true).ends_with("L2 trigger / R2 = L2 / R2"));
}

}  // namespace
}  // namespace zrvtest
