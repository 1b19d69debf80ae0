/*
 * Plays a short push or spring effect on a wheel so that the user can feel its strength. start
 * takes the wheel over, creates the effect and notes the time; the owner then calls advance
 * repeatedly until it returns false, since the push changes direction in there. Destroying the
 * object stops the forces. The effect and the message put the strength through the same limit, so
 * they agree.
 */
#include "devices/force_test.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/clock.h"
#include "settings/wheel_config.h"
#include "util/format.h"

namespace zrvstock {
namespace {

constexpr std::uint64_t kGraceMs = 100;  // lets the effect fade out by itself

double limited(float strength) { return strength > 0 ? std::min(strength, kFfbGainCap) : 0; }

std::int32_t forceOf(double fraction) { return static_cast<std::int32_t>(std::lround(fraction * kFullForce)); }

std::string startedText(ForceTestKind kind, float strength) {
    const long percent = std::lround(100 * limited(strength));
    const std::string text = kind == ForceTestKind::Push
                                 ? format("Push test at %d%% (half strength): one way, then the other.", percent)
                                 : format("Centring spring at %d%% for 2.5 s.", percent);
    return strength > limited(strength) + 0.001 ? text + " The tests stop at 25%." : text;
}

}  // namespace

ForceTestParams forceTestParams(ForceTestKind kind, float strength) {
    if (kind == ForceTestKind::Push) {
        // Half the limited strength: 0.1 pushes with 0.05 of kFullForce, while the spring below
        // gets the whole 0.1.
        return {.magnitude = forceOf(limited(strength) / 2), .durationMs = 600, .attackMs = 150, .fadeMs = 150};
    }
    const std::int32_t force = forceOf(limited(strength));
    return {.coefficient = force, .saturation = force, .durationMs = 2500};
}

ForceTest::ForceTest(std::unique_ptr<OpenGameDevice> wheel, std::string wheelGuid)
    : wheel_(std::move(wheel)), wheelGuid_(std::move(wheelGuid)) {}

ForceTest::~ForceTest() {
    // The effect goes first, while the wheel that made it still exists.
    effect_.reset();
    wheel_->stopAllForces();
}

// The wheel's own centring would mask the test. Drivers differ in when they let it be switched off.
bool ForceTest::takeWheel(WindowHandle window, std::string& message) {
    const bool claimed = wheel_->claim(window);
    // The result of this try is not looked at; the one made after acquiring decides.
    if (claimed) wheel_->switchOffAutoCentre();
    if (!claimed || !wheel_->acquire()) {
        message = "Another program holds the wheel (FanaLab, a game?): close it and try again.";
        return false;
    }
    wheel_->stopAllForces();
    if (wheel_->switchOffAutoCentre() == OpenGameDevice::AutoCentreResult::Done) return true;

    // For a driver that refuses while the wheel is acquired: let go, switch off, take it again.
    wheel_->unacquire();
    wheel_->switchOffAutoCentre();
    if (wheel_->acquire()) return true;
    message = "The wheel could not be opened for the test.";
    return false;
}

bool ForceTest::start(WindowHandle window, ForceTestKind kind, float strength, std::string& message) {
    if (!takeWheel(window, message)) return false;
    kind_ = kind;
    params_ = forceTestParams(kind, strength);
    effect_ = wheel_->createEffect(kind, params_);
    startTick_ = tickMilliseconds();
    const bool started = effect_ && effect_->start();
    message = started ? startedText(kind, strength) : "The wheel refused the test effect.";
    return started;
}

bool ForceTest::advance() {
    const bool push = kind_ == ForceTestKind::Push;
    const std::uint64_t elapsed = tickMilliseconds() - startTick_;
    // The push plays twice and ends after 2 * 600 + 100 = 1300 ms, the spring after 2500 + 100 =
    // 2600 ms.
    if (elapsed >= (push ? 2 : 1) * params_.durationMs + kGraceMs) return false;
    if (!push || reversed_ || elapsed < params_.durationMs) return true;
    // Set before the restart, so the turn is tried once; if it fails, the returned false ends the
    // test.
    reversed_ = true;
    return effect_->restartPush(-params_.magnitude);
}

}  // namespace zrvstock
