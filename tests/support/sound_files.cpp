#include "support/sound_files.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "support/test_files.h"
#include "util/text.h"

namespace zrvtest {
namespace {

constexpr std::uint32_t kRate = 44100;

// Least significant byte first, as WAV wants: 44100 in four bytes becomes 44 AC 00 00.
void putNumber(std::string& file, std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) file += static_cast<char>(value >> 8 * byte);
}

std::string wavHeader(std::uint32_t samples) {
    std::string header = "RIFF";
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
    // head, then the samples.
    putNumber(header, 36 + 2 * samples, 4);
    header += "WAVEfmt ";
    putNumber(header, 16, 4);
    putNumber(header, 1, 2);  // integer samples
    putNumber(header, 1, 2);  // one channel
    putNumber(header, kRate, 4);
    putNumber(header, 2 * kRate, 4);
    putNumber(header, 2, 2);
    putNumber(header, 16, 2);
    header += "data";
    putNumber(header, 2 * samples, 4);
    return header;
}

}  // namespace

Bytes engineWav(double fromRpm, double toRpm, double seconds, double level) {
    const auto samples = static_cast<std::uint32_t>(std::lround(seconds * kRate));
    std::string file = wavHeader(samples);
    double phase = 0;
    for (std::uint32_t i = 0; i < samples; ++i) {
        // Six cylinders of a four-stroke fire three times a turn: 3000 rpm / 60 * 3 = 150 a
        // second. The phase is summed up, so changing revs cause no jump in the wave.
        const double firingsPerSecond = std::lerp(fromRpm, toRpm, static_cast<double>(i) / samples) / 20;
        phase += 2 * std::numbers::pi * firingsPerSecond / kRate;
        const double value = 0.65 * std::sin(phase) + 0.25 * std::sin(2 * phase + 1) + 0.1 * std::sin(3 * phase);
        // The three weights add up to 1, so a level up to 1 fits 16 bits. A negative sample keeps
        // its two's complement in the low two bytes.
        putNumber(file, static_cast<std::uint32_t>(std::lround(value * level * 32767)), 2);
    }
    return toBytes(file);
}

Path standInPython(const Path& packsFolder, int exitCode, std::string_view output) {
    putFile(packsFolder / "python-orders.txt", format("%d\n%s", exitCode, output));
    return testProgram("stand_in_python");
}

std::vector<std::string> standInPythonArguments(const Path& packsFolder) {
    return split(textOf(packsFolder / "python-arguments.txt"), '\n');
}

}  // namespace zrvtest
