// The game's lap files: "# key value" header lines, then one row of comma-separated fields for each sample.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "util/types.h"

namespace zrvstock {

struct RaceLabLap {
    Path path;
    std::string stamp;  // YYYYMMDD-HHMMSS
    std::uint32_t course = 0;
    std::string car;
    std::string start;  // "grid" for a standing start
    std::int32_t lap = 0;
    std::uint32_t lapTimeMs = 0;  // 0: the lap was not completed, or the file could not be read
    bool cutShort = false;        // its samples stop before the lap's time is up
};

// No real sample lies beyond these. One that does is skipped, which also bounds the work of the charts.
inline constexpr double kMostSpeedKmh = 2000;
inline constexpr double kMostDistanceM = 1'000'000;

// Three lists of equal length.
struct LapTrace {
    std::vector<float> distanceM;
    std::vector<float> speedKmh;
    std::vector<float> timeS;  // since the lap's start

    std::size_t size() const { return distanceM.size(); }
    bool empty() const { return distanceM.empty(); }
};

// Both leave the stamp to the caller. The second reads no more of the file than its header needs, and its end, and
// fills `lap` only when the header was read.
RaceLabLap parseLapHeader(std::string_view text);
ReadResult readLapHeader(const Path& path, RaceLabLap& lap);

// The game writes a lap's file once the lap is over, so its samples span the lap's time. Whether those of a file
// whose beginning is `head` and whose last lines are `tail` fall short of it; false when the head holds no sample
// though the file goes on beyond it (`whole` false), as nothing can then be told.
bool lapSamplesCutShort(std::uint32_t lapTimeMs, std::string_view head, std::string_view tail, bool whole);

// The samples from one crossing of the line to the next; a file may hold a little of the laps around.
LapTrace parseLapTrace(std::string_view text);
LapTrace readLapTrace(const Path& path);

}  // namespace zrvstock
