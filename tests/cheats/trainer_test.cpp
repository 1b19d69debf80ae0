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

// Each entry is the buttons of one frame, and they are let go in the next.
Trainer after(std::initializer_list<std::initializer_list<Ps2Button>> frames) {
    Trainer trainer{kCode};
    for (const auto& buttons : frames) {
        PadMask held = 0;
        for (const Ps2Button button : buttons) held |= maskOf(button);
        trainer.update(held, 10);
        trainer.update(0, 10);
    }
    return trainer;
}

TEST(Trainer, MatchesPressesAsTheGameDoes) {
    const struct {
        const char* what;
        Trainer trainer;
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
    for (const auto& [what, trainer, progress, flash] : cases) {
        EXPECT_EQ(trainer.progress(), progress) << what;
        EXPECT_EQ(trainer.flashAt(10), flash) << what;
    }
}

TEST(Trainer, AHeldButtonCountsOnceAndNotAtAllFromBeforeTheStart) {
    Trainer trainer{kCode, maskOf(Cross)};
    trainer.update(maskOf(Cross), 0);
    EXPECT_EQ(trainer.progress(), 0);
    trainer.update(0, 0);
    trainer.update(maskOf(Cross), 0);
    trainer.update(maskOf(Cross), 0);
    EXPECT_EQ(trainer.progress(), 1);
}

TEST(Trainer, FlashesFade) {
    Trainer done = after({{Cross}, {Cross}, {Circle}});
    EXPECT_EQ(done.flashAt(11.9), Flash::Done);
    EXPECT_EQ(done.flashAt(12.1), Flash::None);
    EXPECT_EQ(after({{Up}}).flashAt(10.5), Flash::Wrong);
    EXPECT_EQ(after({{Up}}).flashAt(10.7), Flash::None);
    done.startOver();
    EXPECT_EQ(done.flashAt(10), Flash::None);
}

TEST(PracticePad, ATriggerTakesHoldAtTenAndLetsGoAtFour) {
    const PadMap map;
    TriggerLatches latches{};
    const std::pair<float, bool> steps[] = {{9, false}, {10, true}, {5, true}, {4, false}, {9, false}};
    for (const auto& [pressure, pressed] : steps) {
        GamepadState pad;
        pad.axes[kRightTriggerAxis] = 2 * (map.triggerStart + pressure / 255 * (1 - map.triggerStart)) - 1;
        EXPECT_EQ(latchedPadMask(livePadOf(map, pad), latches), pressed ? 0x0200 : 0) << pressure;
    }
}

TEST(PracticePad, TheLegendNamesWhatIsMapped) {
    PadMap map;
    EXPECT_EQ(padLegend(map, true), "Create = Select, Options = Start, L1 / R1 = L1 / R1, L2 / R2 = L2 / R2");
    map.buttons[Select] = map.buttons[R1] = map.buttons[L2] = 0;
    EXPECT_EQ(padLegend(map, false), "(none) = Select, Menu = Start, LB / (none) = L1 / R1, LT / RT = L2 / R2");
    EXPECT_TRUE(padLegend(map, true).ends_with("L2 trigger / R2 = L2 / R2"));
}

}  // namespace
}  // namespace zrvtest
