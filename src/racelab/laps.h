// The game's lap files: "# key value" header lines, then one row of comma-separated fields for each sample; and a list
// of many laps.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "util/types.h"

namespace zrvstock {

// How a lap is shown and told. Its texts are those of the lap or the list that it comes from, and last no longer.
struct LapRow {
    std::string_view stamp;
    std::uint32_t course = 0;
    std::string_view car;
    std::string_view start;
    std::int32_t lap = 0;
    std::uint32_t lapTimeMs = 0;
    bool cutShort = false;
};

struct RaceLabLap {
    Path path;
    std::string stamp;  // YYYYMMDD-HHMMSS
    std::uint32_t course = 0;
    std::string car;
    std::string start;  // "grid" for a standing start
    std::int32_t lap = 0;
    std::uint32_t lapTimeMs = 0;  // 0: the lap was not completed, or the file could not be read
    bool cutShort = false;        // its samples stop before the lap's time is up

    operator LapRow() const {  // NOLINT(google-explicit-constructor): a view, as a string's is
        return {.stamp = stamp,
                .course = course,
                .car = car,
                .start = start,
                .lap = lap,
                .lapTimeMs = lapTimeMs,
                .cutShort = cutShort};
    }
};

// The laps of a folder in a handful of blocks: a row of numbers for each, and the texts of all in one buffer, where
// each name of a car or a start is kept once. A list of a hundred thousand laps is so made, handed over and freed in a
// few allocations, where a path and strings of each lap's own would be hundreds of thousands, which every other
// thread's allocations then queue behind (Windows' heap has one lock).
class RaceLabLapList {
public:
    RaceLabLapList() = default;
    explicit RaceLabLapList(Path folder) : folder_{std::move(folder)} {}

    // For `count` laps whose names and stamps take up about `textBytes` together.
    void reserve(std::size_t count, std::size_t textBytes);
    // `name` is that of its file in the folder; the lap's path is not looked at.
    void add(std::string_view name, const RaceLabLap& lap);
    // Newest first: by stamp, then by lap; laps of equal ones stay in the order in which they were added.
    void sortNewestFirst();

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    LapRow operator[](std::size_t index) const;
    std::string_view name(std::size_t index) const { return textOf(rows_[index].name); }
    Path path(std::size_t index) const;

private:
    struct Text {
        std::size_t offset = 0;
        std::size_t size = 0;
    };
    struct Row {
        Text name;
        Text stamp;
        Text car;
        Text start;
        std::uint32_t course = 0;
        std::int32_t lap = 0;
        std::uint32_t lapTimeMs = 0;
        bool cutShort = false;
    };

    std::string_view textOf(Text text) const { return std::string_view{texts_}.substr(text.offset, text.size); }
    Text keep(std::string_view text);
    Text keepOnce(std::string_view text);

    Path folder_;
    std::vector<Row> rows_;
    std::string texts_;
    std::map<std::string, Text, std::less<>> kept_;  // the names of cars and starts, of which a folder has few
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

// Both leave the stamp and the path to the caller. The second reads no more of the file than its header needs, and its
// end, and fills `lap` only when the header was read.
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
