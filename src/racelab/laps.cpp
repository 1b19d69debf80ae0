#include "racelab/laps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/files.h"
#include "racelab/text_fields.h"
#include "util/text.h"

namespace zrvstock {
namespace {

constexpr int kMostHeaderLines = 16;

constexpr std::size_t kSampleFields = 12;
constexpr std::size_t kTimeMsField = 0;
constexpr std::size_t kDistanceField = 1;
constexpr std::size_t kMetresPerSecondField = 5;
constexpr double kMostTimeMs = std::numeric_limits<std::uint32_t>::max();

// Samples come some milliseconds apart, and the first and the last may lie that far inside the lap.
constexpr double kLapSpanSlackMs = 1000;
constexpr std::uint64_t kTailBytes = 4096;

// The distance counter goes back at the line. These are the falls that begin a lap and end it.
constexpr float kStartFallM = 100;
constexpr float kEndFallM = 50;

struct Sample {
    float timeS;
    float distanceM;
    float speedKmh;
};

void applyHeaderLine(RaceLabLap& lap, std::string_view line) {
    const std::string_view key = line.substr(0, line.find(' '));
    const std::string_view value = line.substr(std::min(key.size() + 1, line.size()));
    if (key == "car") lap.car = value;
    if (key == "lap") lap.lap = leadingInt(value);
    if (key == "start") lap.start = value;
    if (key == "lap_time_ms") lap.lapTimeMs = leadingUnsigned(value);
    if (key == "reader_course") lap.course = leadingUnsigned(value);
}

// Enough of a file's beginning to hold every line that may be a header line.
bool readHead(const InputFile& file, Bytes& head) {
    constexpr std::uint64_t kFirstTry = 4096;
    constexpr std::uint64_t kLongestHead = 1 << 20;
    for (std::uint64_t count = kFirstTry; count <= kLongestHead; count *= 16) {
        if (!file.read(0, std::min(count, file.size()), head)) return false;
        if (count >= file.size() || std::ranges::count(head, '\n') >= kMostHeaderLines) break;
    }
    return true;
}

std::optional<Sample> parseSample(std::string_view line) {
    if (line.empty() || !isDigit(line.front())) return std::nullopt;
    const TextFields fields = splitFields(line, ',');
    if (fields.size() < kSampleFields) return std::nullopt;
    const double timeMs = leadingReal(fields[kTimeMsField]);
    const double distance = leadingReal(fields[kDistanceField]);
    const double speed = leadingReal(fields[kMetresPerSecondField]) * 3.6;
    // Not-a-number fails these tests too.
    if (timeMs <= kMostTimeMs && std::abs(distance) <= kMostDistanceM && std::abs(speed) <= kMostSpeedKmh) {
        return Sample{.timeS = static_cast<float>(timeMs / 1000),
                      .distanceM = static_cast<float>(distance),
                      .speedKmh = static_cast<float>(speed)};
    }
    return std::nullopt;
}

std::vector<Sample> parseSamples(std::string_view text) {
    std::vector<Sample> samples;
    for (const std::string_view line : splitLines(text)) {
        if (const std::optional<Sample> sample = parseSample(line)) samples.push_back(*sample);
    }
    return samples;
}

std::optional<Sample> firstSample(std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (const std::optional<Sample> sample = parseSample(text.substr(start, end - start))) return sample;
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<Sample> lastSample(std::string_view text) {
    for (std::size_t end = text.size(); end > 0;) {
        const std::size_t newline = text.rfind('\n', end - 1);
        const std::size_t start = newline == std::string_view::npos ? 0 : newline + 1;
        if (const std::optional<Sample> sample = parseSample(text.substr(start, end - start))) return sample;
        if (newline == std::string_view::npos) break;
        end = newline;
    }
    return std::nullopt;
}

// The last lines of a file, from the first whole one.
void readTail(const InputFile& file, std::string& tail) {
    const std::uint64_t skipped = file.size() - std::min(file.size(), kTailBytes);
    Bytes bytes;
    if (!file.read(skipped, file.size() - skipped, bytes)) return;
    tail = asText(bytes);
    if (skipped > 0) tail.erase(0, tail.find('\n'));
}

std::size_t lapStart(const std::vector<Sample>& samples) {
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i].distanceM < samples[i - 1].distanceM - kStartFallM) return i;
    }
    return 0;
}

}  // namespace

RaceLabLap parseLapHeader(std::string_view text) {
    RaceLabLap lap;
    int count = 0;
    for (const std::string_view line : splitLines(text)) {
        if (!line.starts_with('#') || ++count > kMostHeaderLines) break;
        applyHeaderLine(lap, trim(line.substr(1)));
    }
    return lap;
}

ReadResult readLapHeader(const Path& path, RaceLabLap& lap) {
    const InputFile file{path};
    if (!file.isOpen()) return isMissing(path) ? ReadResult::Missing : ReadResult::Unreadable;
    Bytes head;
    if (!readHead(file, head)) return ReadResult::Unreadable;
    const bool whole = head.size() == file.size();
    std::string tail;  // an end that cannot be read leaves the lap as it is, for nothing can then be told
    if (!whole) readTail(file, tail);
    lap = parseLapHeader(asText(head));
    lap.cutShort = lapSamplesCutShort(lap.lapTimeMs, asText(head), whole ? asText(head) : tail, whole);
    lap.path = path;
    return ReadResult::Ok;
}

bool lapSamplesCutShort(std::uint32_t lapTimeMs, std::string_view head, std::string_view tail, bool whole) {
    if (lapTimeMs == 0) return false;
    const std::optional<Sample> first = firstSample(head);
    const std::optional<Sample> last = lastSample(tail);
    if (!first) return whole;
    if (!last) return false;
    const double spanMs = (static_cast<double>(last->timeS) - first->timeS) * 1000;
    return spanMs + kLapSpanSlackMs < lapTimeMs;
}

LapTrace parseLapTrace(std::string_view text) {
    const std::vector<Sample> samples = parseSamples(text);
    const std::size_t start = lapStart(samples);
    LapTrace trace;
    for (std::size_t i = start; i < samples.size(); ++i) {
        if (i > start && samples[i].distanceM < samples[i - 1].distanceM - kEndFallM) break;
        trace.distanceM.push_back(samples[i].distanceM);
        trace.speedKmh.push_back(samples[i].speedKmh);
        trace.timeS.push_back(samples[i].timeS - samples[start].timeS);
    }
    return trace;
}

LapTrace readLapTrace(const Path& path) {
    std::string text;
    return readTextFile(path, text) ? parseLapTrace(text) : LapTrace{};
}

}  // namespace zrvstock
