// One lap against the fastest other lap of its course: everything that the two charts show.
#pragma once

#include <chrono>
#include <map>

#include "platform/background_task.h"
#include "racelab/laps.h"

namespace zrvstock {

inline constexpr int kSpeedGridKmh = 50;
inline constexpr float kGapStepM = 5;

std::map<std::uint32_t, std::uint32_t> bestTimesByCourse(const std::vector<RaceLabLap>& laps);

// `lap` is one of `laps`. Of equal times the first listed wins; null when the course has no other lap.
const RaceLabLap* fastestOtherLap(const std::vector<RaceLabLap>& laps, const RaceLabLap& lap);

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
    const LapComparison& of(const RaceLabLap& selected, const RaceLabLap* other, std::chrono::milliseconds wait = {});

private:
    std::string shownKey_;  // the pair that `comparison_` compares
    std::string readKey_;   // the pair that the last read was started for
    LapComparison comparison_;
    BackgroundTask<LapComparison> read_;
};

}  // namespace zrvstock
