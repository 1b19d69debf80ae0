/*
 * Works out what the game makes of a wheel's axes and buttons under the user's settings, and puts
 * it into words. Axes are looked up by name, and the place in `kWheelAxisNames` is also the place
 * in the device's `axes`, so the two orders must agree. A missing device or unknown axis reads as
 * 0, which is the middle for steering but not a released pedal.
 */
#include "devices/wheel_readouts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "util/text.h"

namespace zrvstock {
namespace {

constexpr int kShortestPedalTravel = 8000;

// From one end to the other.
int lockDegrees(WheelModel model) { return model == WheelModel::DrivingForcePro ? 900 : 200; }

const char* buttonLabel(int code) {
    // A code outside the table gets the nearest label: -1 reads "Not used".
    return kWheelButtonLabels[static_cast<std::size_t>(std::clamp<int>(code, 0, kWheelButtonLabels.size() - 1))];
}

}  // namespace

int wheelAxisIndex(std::string_view axis) {
    const auto found = std::ranges::find(kWheelAxisNames, axis);
    return found == kWheelAxisNames.end() ? -1 : static_cast<int>(found - kWheelAxisNames.begin());
}

int wheelAxisValue(const GameDevice* device, std::string_view axis) {
    const int index = wheelAxisIndex(axis);
    return device && index >= 0 ? device->axes[static_cast<std::size_t>(index)] : 0;
}

Steering steeringOf(const WheelConfig& config, const GameDevice* wheel) {
    const int value = wheelAxisValue(wheel, config.steerAxis);
    const float share = static_cast<float>(config.steerInvert ? -value : value) / kAxisMax;
    // Halved because the rotation runs from end to end, while the degrees count from the middle.
    // With 900° of rotation and a lock of 200°, a tenth of the axis is 45° and a fraction of 0.45;
    // from 100° on the fraction stays at 1.
    const float degrees = share * static_cast<float>(config.rotation) / 2;
    return {degrees, std::clamp(2 * degrees / static_cast<float>(lockDegrees(config.model)), -1.0F, 1.0F)};
}

std::string steeringText(const WheelConfig& config, const GameDevice* wheel) {
    if (!wheel) return "no wheel";
    const Steering steering = steeringOf(config, wheel);
    return format("%+.0f° · %d%% of ZRV's lock", steering.degrees, std::lround(steering.fraction * 100));
}

std::string rotationHint(const WheelConfig& config) {
    const int lock = lockDegrees(config.model);
    return format(
        "Set the same rotation on the base (Fanatec: SEN). ZRV's %s turns %d°: full lock at ±%d° of your wheel.",
        kWheelModelLabels[static_cast<std::size_t>(config.model)], lock,
        std::lround(std::min(config.rotation, lock) / 2.0));
}

std::string wheelStatusText(const GameDevice& wheel, const GameDevice* pedals) {
    // Told apart by instance, so pedals that are the wheel's own device are not named a second
    // time.
    const bool separatePedals = pedals && pedals->instanceGuid != wheel.instanceGuid;
    return format("%s · %s%s", wheel.name, wheel.forceFeedback ? "force feedback" : "no force feedback",
                  separatePedals ? " · pedals: " + pedals->name : "");
}

std::string buttonMapText(const WheelConfig& config) {
    // Code 0 stands for "Not used", so those buttons are taken off the count.
    return format("%d wheel buttons mapped%s", std::ssize(config.buttons) - std::ranges::count(config.buttons, 0),
                  config.buttons == WheelConfig{}.buttons ? ", in the Driving Force Pro layout" : " (changed)");
}

std::string pressedButtonsText(const WheelConfig& config, const GameDevice* wheel) {
    std::vector<std::string> pressed;
    for (std::size_t button = 0; wheel && button < config.buttons.size(); ++button) {
        // Buttons are shown counting from 1: the first one, mapped to code 1, reads "1 (Cross)".
        if (wheel->buttons[button])
            pressed.push_back(format("%d (%s)", button + 1, buttonLabel(config.buttons[button])));
    }
    return "Pressed now: " + (pressed.empty() ? "-" : join(pressed, ", "));
}

float pedalTravel(const PedalAxis& pedal, float deadZone, const GameDevice* device) {
    // Without a calibration the pedal is taken to rest at the top of the axis and to fall as it is
    // pressed.
    const int released = pedal.calibrated ? pedal.released : kAxisMax;
    const int full = pedal.calibrated ? pedal.full : kAxisMin;
    // A missing axis has to be caught here, since its reading of 0 would pass for a partly pressed
    // pedal. Equal ends would divide by zero.
    if (!device || wheelAxisIndex(pedal.axis) < 0 || full == released) return 0;
    const auto moved = static_cast<float>(wheelAxisValue(device, pedal.axis) - released);
    // Works in either direction, since the signs cancel: from 30000 released to -10000 full, a
    // reading of 10000 gives -20000 / -40000 = 0.5.
    const float travel = std::clamp(moved / static_cast<float>(full - released), 0.0F, 1.0F);
    // Stretches what is left above the dead zone back to 0 to 1: a travel of 0.5 with a dead zone
    // of 0.2 gives 0.375. A dead zone of 1 returns 0 before the division.
    return travel <= deadZone ? 0 : (travel - deadZone) / (1 - deadZone);
}

// The pedal must be untouched at the first reading. After 32000, 31000, -5000 and 20000, released
// is 32000 and full is -5000.
void PedalCalibration::observe(int reading) {
    if (!started) released = full = reading;
    started = true;
    if (std::abs(reading - released) > std::abs(full - released)) full = reading;
}

bool PedalCalibration::usable() const { return std::abs(full - released) > kShortestPedalTravel; }

}  // namespace zrvstock
