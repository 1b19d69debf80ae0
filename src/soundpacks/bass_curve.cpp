/*
 * Works out how many decibels a bass shelf adds at one frequency: it builds the filter's
 * coefficients for 48,000 samples a second and measures their response there, keeping nothing
 * between calls.
 */
#include "soundpacks/bass_curve.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace zrvstock {
namespace {

constexpr double radiansPerSample(double hertz) { return 2 * std::numbers::pi * hertz / 48000; }

}  // namespace

// The low-shelf biquad of the Audio EQ Cookbook at shelf slope 1, evaluated on the unit circle.
double bassGainAt(double shelfDb, double hertz) {
    // The divisor is 40 because a is the square root of the amplitude gain: 12 dB gives about 2,
    // and its square about 4.
    const double a = std::pow(10.0, shelfDb / 40);
    const double c = std::cos(radiansPerSample(kBassCornerHz));
    const double alpha = std::sin(radiansPerSample(kBassCornerHz)) / 2 * std::numbers::sqrt2;
    const double s = 2 * std::sqrt(a) * alpha;

    const double b0 = a * ((a + 1) - (a - 1) * c + s);
    const double b1 = 2 * a * ((a - 1) - (a + 1) * c);
    const double b2 = a * ((a + 1) - (a - 1) * c - s);
    const double a0 = (a + 1) + (a - 1) * c + s;
    const double a1 = -2 * ((a - 1) + (a + 1) * c);
    const double a2 = (a + 1) + (a - 1) * c - s;

    const std::complex<double> z = std::polar(1.0, radiansPerSample(hertz));
    // At 0 Hz z is 1 and the ratio comes to a squared, which is exactly shelfDb.
    return 20 * std::log10(std::abs(b0 + b1 * z + b2 * z * z) / std::abs(a0 + a1 * z + a2 * z * z));
}

}  // namespace zrvstock
