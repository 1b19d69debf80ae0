#include "save/summary/performance.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace zrvstock {
namespace {

constexpr double kLeastPowerPs = 10;
constexpr double kLeastWeightKg = 200;

constexpr double kDriverKg = 75;
constexpr double kGravity = 9.81;
constexpr double kRollingFriction = 0.013;
constexpr double kWattsPerPs = 735.5;
constexpr double kDrivelineEfficiency = 0.85;
constexpr double kKmhPerMetrePerSecond = 3.6;

constexpr double kStepSeconds = 0.002;
constexpr double kGearChangeSeconds = 0.25;
constexpr double kLongestRunSeconds = 120;
constexpr double kLeastAcceleration = 0.0005;

struct CarClass {
    double grip;        // m/s2 with all the weight on the driven wheels
    double drag;        // the drag force is this times the speed squared
    double braking100;  // metres, at 0.95 g for a road car and 1.35 g for a racing car
};

constexpr CarClass kRoadCar{10.3005, 0.42, 41.39733560124497};
constexpr CarClass kRacingCar{14.2245, 0.57, 29.131458386061272};

// A speed at which something happens: the time is taken into `time`, or, without one, the gear is changed.
struct SpeedMark {
    double kmh;
    double PerformanceEstimate::*time = nullptr;
};

// A step gains about 0.1 km/h at most, so it never passes two of these.
constexpr std::array<SpeedMark, 9> kSpeedMarks{{
    {50},
    {90},
    {100, &PerformanceEstimate::zeroTo100},
    {130},
    {165},
    {195},
    {200, &PerformanceEstimate::zeroTo200},
    {240},
    {300, &PerformanceEstimate::zeroTo300},
}};

double drivenWeightShare(int drivetrain) {
    switch (drivetrain) {
        case 1: return 0.56;
        case 2: return 1.0;
        case 3: return 0.68;
        default: return 0.62;
    }
}

// The forces on one car, in SI units.
class CarModel {
public:
    CarModel(const CarFigures& car, const CarClass& carClass)
        : mass_(car.weightKg + kDriverKg),
          gripLimit_(carClass.grip * mass_ * drivenWeightShare(car.drivetrain)),
          drag_(carClass.drag),
          rolling_(kRollingFriction * mass_ * kGravity),
          wheelPower_(car.powerPs * kWattsPerPs * kDrivelineEfficiency) {}

    double acceleration(double speed) const {
        const double drive = std::min(gripLimit_, wheelPower_ / std::max(1.0, speed));
        return (drive - resistance(speed)) / mass_;
    }

    // Where the resistance takes all the power.
    double topSpeedKmh() const {
        double low = 1;
        double high = 150;
        for (int halving = 0; halving < 60; ++halving) {
            const double middle = (low + high) * 0.5;
            (wheelPower_ > resistance(middle) * middle ? low : high) = middle;
        }
        return low * kKmhPerMetrePerSecond;
    }

private:
    double resistance(double speed) const { return drag_ * speed * speed + rolling_; }

    double mass_;
    double gripLimit_;
    double drag_;
    double rolling_;
    double wheelPower_;
};

// A full-throttle run from standstill that writes its times into an estimate.
class Launch {
public:
    Launch(const CarModel& model, PerformanceEstimate& estimate) : model_(model), estimate_(&estimate) {}

    // False when the run is over.
    bool step() {
        if (speed_ * kKmhPerMetrePerSecond >= kSpeedMarks[nextMark_].kmh && !passMark()) return false;
        const double acceleration = model_.acceleration(speed_);
        speed_ += acceleration * kStepSeconds;
        seconds_ += kStepSeconds;
        return acceleration > kLeastAcceleration && seconds_ < kLongestRunSeconds;
    }

private:
    // False when no time is left to take: a car need not creep towards a speed above its top speed.
    bool passMark() {
        const SpeedMark& mark = kSpeedMarks[nextMark_++];
        if (mark.time)
            estimate_->*mark.time = seconds_;
        else
            seconds_ += kGearChangeSeconds;
        return std::ranges::any_of(std::span(kSpeedMarks).subspan(nextMark_), [this](const SpeedMark& later) {
            return later.time && later.kmh <= estimate_->topSpeed;
        });
    }

    CarModel model_;
    PerformanceEstimate* estimate_;
    double speed_ = 0;
    double seconds_ = 0;
    std::size_t nextMark_ = 0;
};

// Each step of a launch waits for the divisions of the step before. Stepping the launches in turn lets the processor
// work on the others meanwhile.
void runSideBySide(std::vector<Launch> running) {
    while (!running.empty()) {
        for (std::size_t i = running.size(); i-- > 0;) {
            if (running[i].step()) continue;
            running[i] = running.back();
            running.pop_back();
        }
    }
}

}  // namespace

PerformanceEstimate estimatePerformance(const CarFigures& car) { return estimatePerformances({&car, 1}).front(); }

std::vector<PerformanceEstimate> estimatePerformances(std::span<const CarFigures> cars) {
    std::vector<PerformanceEstimate> estimates(cars.size());
    std::vector<Launch> launches;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (cars[i].powerPs < kLeastPowerPs || cars[i].weightKg < kLeastWeightKg) continue;
        const CarClass& carClass = cars[i].race ? kRacingCar : kRoadCar;
        const CarModel model(cars[i], carClass);
        estimates[i].braking100 = carClass.braking100;
        estimates[i].braking200 = 4 * carClass.braking100;
        estimates[i].topSpeed = model.topSpeedKmh();
        launches.emplace_back(model, estimates[i]);
    }
    runSideBySide(std::move(launches));
    for (PerformanceEstimate& estimate : estimates) estimate.ok = estimate.zeroTo100 > 0;
    return estimates;
}

}  // namespace zrvstock
