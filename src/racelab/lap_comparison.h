// One lap against the fastest other lap of its course: everything that the two charts show.
#pragma once

#include <chrono>
#include <map>
#include <optional>

#include "platform/background_task.h"
#include "racelab/laps.h"

namespace zrvstock {

inline constexpr int kSpeedGridKmh = 50;
inline constexpr float kGapStepM = 5;

// The two fastest laps of a course, as places in the list of laps (-1 for none); of equal times the first listed comes
// first.
struct CourseFastest {
    int first = -1;
    int second = -1;
};
using FastestLaps = std::map<std::uint32_t, CourseFastest>;

// Made once for each list of laps, which may be a hundred thousand long: a frame then tells at once which laps are
// best, and which one the selected lap is compared with.
FastestLaps fastestLapsByCourse(const RaceLabLapList& laps);
// Whether laps[index] has the best time of its course; equal times are all best.
bool isBestLap(const RaceLabLapList& laps, const FastestLaps& fastest, std::size_t index);
// The place of the fastest other lap of laps[index]'s course, of equal times the first listed; none when the course
// has no other.
std::optional<std::size_t> fastestOtherLap(const RaceLabLapList& laps, const FastestLaps& fastest, std::size_t index);

struct LapComparison {
    LapTrace selectedTrace;
    LapTrace otherTrace;
    float longestDistanceM = 0;
    int topSpeedKmh = 0;       // the highest grid line
    std::vector<float> gapsS;  // one every kGapStepM; above 0 the selected lap is behind
    float gapScaleS = 0;       // whole quarter seconds that hold every gap

    bool hasBothTraces() const { return !selectedTrace.empty() && !otherTrace.empty(); }
};

LapComparison compareLaps(LapTrace selected, LapTrace other);

// Reads the two lap files only when the pair changes, beside the frames: until that read is done it gives a
// comparison without traces. Only a mode without a window waits for the read.
class ComparedLaps {
public:
    // Of laps[selected] and laps[other], known by their files' names: a frame makes no path.
    const LapComparison& of(const RaceLabLapList& laps, std::size_t selected, std::optional<std::size_t> other,
                            std::chrono::milliseconds wait = {});

private:
    std::string shownKey_;  // the pair that `comparison_` compares
    LapComparison comparison_;
    BackgroundTask<Stamped<LapComparison, std::string>> read_;  // of the pair that it was started for
};

}  // namespace zrvstock
