/*
 * Reads the game's lap files and holds long lists of laps. The header comes from a file's
 * beginning, and the first and last samples tell whether the recording covers the lap's time.
 * parseLapTrace goes through all samples instead and cuts out one lap by the falls of the distance
 * counter. RaceLabLapList stores texts as offsets into one buffer and gives them out as views,
 * which hold until the list is next added to.
 */
#include "racelab/laps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/files.h"
#include "racelab/text_fields.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// Shared by readHead, which reads until it has this many lines, and parseLapHeader, which stops
// after as many.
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

// For "lap 3" the key is "lap" and the value "3". A line without a space has an empty value, as
// the start is held to the line's length. Unknown keys are passed over.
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
    // Tries 4096, 65536 and then 1048576 bytes, each time from the file's beginning. If even the
    // last holds too few lines, what was read is still used.
    for (std::uint64_t count = kFirstTry; count <= kLongestHead; count *= 16) {
        if (!file.read(0, std::min(count, file.size()), head)) return false;
        if (count >= file.size() || std::ranges::count(head, '\n') >= kMostHeaderLines) break;
    }
    return true;
}

// Gives nothing for header lines, blank lines and rows that were broken off: a sample begins with
// a digit and has at least kSampleFields fields.
std::optional<Sample> parseSample(std::string_view line) {
    if (line.empty() || !isDigit(line.front())) return std::nullopt;
    // Taken apart in place: the first and the last sample of each lap in a folder are read so.
    std::array<std::string_view, kSampleFields> fields;
    std::size_t count = 0;
    for (std::string_view rest = line; count < kSampleFields;) {
        const std::size_t end = rest.find(',');
        // Without a further comma `end` is npos, and the field takes the rest of the line. Fields
        // after the twelfth are left alone.
        fields[count++] = rest.substr(0, end);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    if (count < kSampleFields) return std::nullopt;
    const double timeMs = leadingReal(fields[kTimeMsField]);
    const double distance = leadingReal(fields[kDistanceField]);
    // From metres per second to km/h: 50 becomes 180.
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

// Walks back line by line. The empty piece after a closing newline and a last row with too few
// fields are refused by parseSample, so the search goes on to the row before.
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
    // A file shorter than kTailBytes gives 0 here instead of wrapping below zero.
    const std::uint64_t skipped = file.size() - std::min(file.size(), kTailBytes);
    Bytes bytes;
    if (!file.read(skipped, file.size() - skipped, bytes)) return;
    tail = asText(bytes);
    // The tail may begin inside a line, whose remaining digits could pass for a sample. Without
    // any newline the whole tail is dropped.
    if (skipped > 0) tail.erase(0, tail.find('\n'));
}

// Distances of 5190, 5200, 3 and 12 m give index 2, the first sample after the fall. Without a
// fall the samples are taken from the first one on.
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
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // The count rises for header lines alone; the first line without '#' ends the header.
        if (!line.starts_with('#') || ++count > kMostHeaderLines) break;
        applyHeaderLine(lap, trim(line.substr(1)));
        start = end + 1;
    }
    return lap;
}

// Replaces the whole of `lap` once the head is read, so a caller must set the stamp and the path
// after this call, not before.
ReadResult readLapHeader(const Path& path, RaceLabLap& lap) {
    const InputFile file{path};
    if (!file.isOpen()) return isMissing(path) ? ReadResult::Missing : ReadResult::Unreadable;
    Bytes head;
    if (!readHead(file, head)) return ReadResult::Unreadable;
    // When the head already holds the whole file, it serves as the tail too and nothing more is
    // read.
    const bool whole = head.size() == file.size();
    std::string tail;  // an end that cannot be read leaves the lap as it is, for nothing can then be told
    if (!whole) readTail(file, tail);
    lap = parseLapHeader(asText(head));
    lap.cutShort = lapSamplesCutShort(lap.lapTimeMs, asText(head), whole ? asText(head) : tail, whole);
    return ReadResult::Ok;
}

bool lapSamplesCutShort(std::uint32_t lapTimeMs, std::string_view head, std::string_view tail, bool whole) {
    // An uncompleted lap has no time to measure the samples against.
    if (lapTimeMs == 0) return false;
    const std::optional<Sample> first = firstSample(head);
    const std::optional<Sample> last = lastSample(tail);
    // A whole file with a lap time but no sample is short of all of it.
    if (!first) return whole;
    if (!last) return false;
    // For a lap of 90000 ms, samples from 0.2 to 89.6 s span 89400 ms, which the slack lifts past
    // the lap's time. Ending at 70 s they span 69800 ms, and the lap counts as cut short.
    const double spanMs = (static_cast<double>(last->timeS) - first->timeS) * 1000;
    return spanMs + kLapSpanSlackMs < lapTimeMs;
}

LapTrace parseLapTrace(std::string_view text) {
    const std::vector<Sample> samples = parseSamples(text);
    const std::size_t start = lapStart(samples);
    LapTrace trace;
    for (std::size_t i = start; i < samples.size(); ++i) {
        // The fall at `start` itself began the lap and must not end it, so the test begins one
        // sample later.
        if (i > start && samples[i].distanceM < samples[i - 1].distanceM - kEndFallM) break;
        trace.distanceM.push_back(samples[i].distanceM);
        trace.speedKmh.push_back(samples[i].speedKmh);
        // The file's clock need not begin at 0 at the line, so times are counted from the lap's
        // first sample. Distances stay as recorded.
        trace.timeS.push_back(samples[i].timeS - samples[start].timeS);
    }
    return trace;
}

void RaceLabLapList::reserve(std::size_t count, std::size_t textBytes) {
    rows_.reserve(count);
    texts_.reserve(textBytes);
}

// Names and stamps are appended for each lap, while cars and starts go through keepOnce, since
// they repeat.
void RaceLabLapList::add(std::string_view name, const RaceLabLap& lap) {
    rows_.push_back({.name = keep(name),
                     .stamp = keep(lap.stamp),
                     .car = keepOnce(lap.car),
                     .start = keepOnce(lap.start),
                     .course = lap.course,
                     .lap = lap.lap,
                     .lapTimeMs = lap.lapTimeMs,
                     .cutShort = lap.cutShort});
}

void RaceLabLapList::sortNewestFirst() {
    // Stamps run from year to second with fixed widths, so comparing them as text orders them by
    // time. Sorting moves rows and leaves the texts in place, but it changes the places of laps: a
    // FastestLaps table made earlier no longer fits.
    std::ranges::stable_sort(rows_, [this](const Row& one, const Row& other) {
        const int order = textOf(one.stamp).compare(textOf(other.stamp));
        return order != 0 ? order > 0 : one.lap > other.lap;
    });
}

LapRow RaceLabLapList::operator[](std::size_t index) const {
    const Row& row = rows_[index];
    return {.stamp = textOf(row.stamp),
            .course = row.course,
            .car = textOf(row.car),
            .start = textOf(row.start),
            .lap = row.lap,
            .lapTimeMs = row.lapTimeMs,
            .cutShort = row.cutShort};
}

Path RaceLabLapList::path(std::size_t index) const { return folder_ / utf8ToPath(name(index)); }

// An offset stays right when the buffer grows and moves, where a view would not. A text of 8 bytes
// added to 20 is kept as offset 20, size 8.
RaceLabLapList::Text RaceLabLapList::keep(std::string_view text) {
    const Text kept{.offset = texts_.size(), .size = text.size()};
    texts_ += text;
    return kept;
}

RaceLabLapList::Text RaceLabLapList::keepOnce(std::string_view text) {
    if (const auto known = kept_.find(text); known != kept_.end()) return known->second;
    // The text is appended only after the search above has failed, so a known car or start adds
    // nothing to the buffer.
    return kept_.emplace(text, keep(text)).first->second;
}

// A file that cannot be read gives an empty trace, the same as a file without samples.
LapTrace readLapTrace(const Path& path) {
    std::string text;
    return readTextFile(path, text) ? parseLapTrace(text) : LapTrace{};
}

}  // namespace zrvstock
