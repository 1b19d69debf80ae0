/*
 * Reads one input as a lap's header, as two recordings and as a trace. Wording must come out
 * non-empty, and a comparison must keep its speed, gaps and scale bounded.
 */
#include <cmath>

#include "fuzz_target.h"
#include "racelab/lap_comparison.h"
#include "racelab/recording_texts.h"
#include "support/race_lab_files.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() {
    const std::string header =
        lapHeaderText({.course = 7, .car = "Coupe", .start = "grid", .lap = 2, .lapTimeMs = 4000});
    // The second seed holds huge numbers, and its rows' first values fall back from 1e30 to 50.
    return {toBytes(header + lapRow(900, 5200, 50) + lapRow(1000, 3, 40) + lapRow(3000, 90, 45) + lapRow(5000, 2, 44)),
            toBytes(header + lapRow(0, 0, 1e30) + lapRow(1e30, 10, 1) + lapRow(50, 1e30, 1) + lapRow(99, 1e3, 1))};
}

void fuzzOne(ByteSpan input) {
    const RaceLabLap lap = parseLapHeader(asText(input));
    demand(!otherLapLegend(lap, {}).empty() && !lapSummaryText(lap).empty(), "every lap can be worded");
    const std::string_view text = asText(input);
    demand(!lapSamplesCutShort(0, text, text, true), "a lap without a time is never cut short");
    // Either answer will do here; the halves give the call two differing texts.
    lapSamplesCutShort(lap.lapTimeMs, text.substr(0, text.size() / 2), text.substr(text.size() / 2), false);

    const LapTrace steady{{0, kMostDistanceM}, {100, 100}, {0, 36'000}};
    const LapComparison comparison = compareLaps(parseLapTrace(asText(input)), steady);
    demand(comparison.topSpeedKmh <= kMostSpeedKmh, "the speed grid is bounded");
    demand(comparison.gapsS.size() <= 200'001, "so are the gaps");
    demand(std::isfinite(comparison.gapScaleS), "the gaps' scale is a number");
    // A gap that is not a number fails here too, since it compares false with everything.
    for (const float gap : comparison.gapsS) demand(std::abs(gap) <= comparison.gapScaleS, "the scale holds every gap");
}

}  // namespace zrvtest
