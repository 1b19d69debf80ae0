/*
 * Ranks the laps of each course and turns two lap files into what the charts draw.
 * fastestLapsByCourse makes a table of places that isBestLap and fastestOtherLap look up, so the
 * table must come from the same list in the same order. compareLaps works out the scales and the
 * time gaps of two traces. ComparedLaps::of runs it, with the file reads, in a background task and
 * keeps the last result under a key made of the two file names.
 */
#include "racelab/lap_comparison.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr float kLeastTopSpeedKmh = 60;
constexpr float kGapScaleStepS = 0.25f;

// Tells when a lap that has samples first reached a distance. It only walks forward, so ask in rising order.
class LapWalker {
public:
    // Keeps references to the trace's lists, so the trace must outlive the walker and stay
    // unchanged.
    explicit LapWalker(const LapTrace& trace) : distance_{trace.distanceM}, time_{trace.timeS} {}

    float timeAt(float metres) {
        while (next_ < distance_.size() && distance_[next_] < metres) ++next_;
        // Before the first sample and past the last one the nearest time holds. These two returns
        // also keep the places used below inside the lists.
        if (next_ == 0) return time_.front();
        if (next_ == distance_.size()) return time_.back();
        const std::size_t last = next_ - 1;
        // The divisor is above 0: the sample at `last` lies before `metres`, the one at `next_`
        // does not. With samples at 100 m after 4 s and 110 m after 4.5 s, 105 m gives a share of
        // 0.5 and 4.25 s.
        const float share = (metres - distance_[last]) / (distance_[next_] - distance_[last]);
        return time_[last] + (time_[next_] - time_[last]) * share;
    }

private:
    const std::vector<float>& distance_;
    const std::vector<float>& time_;
    std::size_t next_ = 0;
};

// Ends where the shorter lap ends, as no gap can be told beyond it. Entry i belongs to i *
// kGapStepM metres.
std::vector<float> timeGaps(const LapTrace& selected, const LapTrace& other) {
    if (selected.empty() || other.empty()) return {};
    const float end = std::min(selected.distanceM.back(), other.distanceM.back());
    LapWalker ours{selected};
    LapWalker theirs{other};
    std::vector<float> gaps;
    for (float metres = 0; metres <= end; metres += kGapStepM) {
        gaps.push_back(ours.timeAt(metres) - theirs.timeAt(metres));
    }
    return gaps;
}

float greatest(const std::vector<float>& first, const std::vector<float>& second, float least) {
    for (const float value : first) least = std::max(least, value);
    for (const float value : second) least = std::max(least, value);
    return least;
}

// A value of 0.3 with a step of 0.25 gives 2 steps, 0.5; a whole number of steps stays as it is.
float roundUp(float value, float step) { return step * std::ceil(value / step); }

}  // namespace

FastestLaps fastestLapsByCourse(const RaceLabLapList& laps) {
    FastestLaps fastest;
    const auto faster = [&](int index, int than) { return than < 0 || laps[index].lapTimeMs < laps[than].lapTimeMs; };
    for (int index = 0; index < static_cast<int>(laps.size()); ++index) {
        CourseFastest& course = fastest[laps[index].course];
        if (faster(index, course.first)) {
            // The former fastest moves down to second. Times of 90, 88 and 89 s leave first at
            // index 1 and second at index 2.
            course.second = std::exchange(course.first, index);
        } else if (faster(index, course.second)) {
            course.second = index;
        }
    }
    return fastest;
}

bool isBestLap(const RaceLabLapList& laps, const FastestLaps& fastest, std::size_t index) {
    const auto course = fastest.find(laps[index].course);
    // Compares times, not places, so that a lap which ties with the first listed counts too.
    return course != fastest.end() && laps[index].lapTimeMs == laps[course->second.first].lapTimeMs;
}

std::optional<std::size_t> fastestOtherLap(const RaceLabLapList& laps, const FastestLaps& fastest, std::size_t index) {
    const auto course = fastest.find(laps[index].course);
    if (course == fastest.end()) return std::nullopt;
    // The fastest lap itself is compared with the runner-up, which is -1 when the course has no
    // other lap.
    const int other = course->second.first == static_cast<int>(index) ? course->second.second : course->second.first;
    return other < 0 ? std::nullopt : std::optional<std::size_t>{other};
}

LapComparison compareLaps(LapTrace selected, LapTrace other) {
    LapComparison comparison;
    comparison.longestDistanceM = greatest(selected.distanceM, other.distanceM, 0);
    // The least top speed keeps the scale usable without samples: 60 km/h rounds up to the grid
    // line at 100.
    const float topSpeed = greatest(selected.speedKmh, other.speedKmh, kLeastTopSpeedKmh);
    comparison.topSpeedKmh = static_cast<int>(roundUp(topSpeed, kSpeedGridKmh));

    comparison.gapsS = timeGaps(selected, other);
    // Starting from one step keeps the scale above 0 when there are no gaps or all are 0.
    float widestGap = kGapScaleStepS;
    for (const float gap : comparison.gapsS) widestGap = std::max(widestGap, std::abs(gap));
    comparison.gapScaleS = roundUp(widestGap, kGapScaleStepS);

    // Moved last, since the steps above still read both traces.
    comparison.selectedTrace = std::move(selected);
    comparison.otherTrace = std::move(other);
    return comparison;
}

const LapComparison& ComparedLaps::of(const RaceLabLapList& laps, std::size_t selected,
                                      std::optional<std::size_t> other, std::chrono::milliseconds wait) {
    static const LapComparison kReading;
    std::string key{laps.name(selected)};
    key += '|';
    if (other) key += laps.name(*other);
    // A read of a pair that is no longer shown is let finish, and dropped; the next one starts once it has been taken.
    if (key != shownKey_ && !read_.pending()) {
        // The key and both paths are copied into the task, so it does not depend on the list,
        // which may change meanwhile. An empty path stands for no other lap.
        read_.start(
            [key, selected = laps.path(selected), other = other ? laps.path(*other) : Path()](const std::stop_token&) {
                return Stamped<LapComparison, std::string>{
                    key, compareLaps(readLapTrace(selected), other.empty() ? LapTrace{} : readLapTrace(other))};
            });
    }
    if (std::optional<LapComparison> read = dropStale(read_.takeWithin(wait), key)) {
        shownKey_ = key;
        comparison_ = std::move(*read);
    }
    return key == shownKey_ ? comparison_ : kReading;
}

}  // namespace zrvstock
