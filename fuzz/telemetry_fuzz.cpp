/*
 * Reads one input as a monitor choice and as a layouts file; layouts that are accepted must have
 * their boxes on the page and be accepted again once written.
 */
#include "fuzz_target.h"
#include "telemetry/layout_json.h"
#include "telemetry/monitor_choice.h"
#include "util/bytes.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() {
    return {
        toBytes(teleLayoutsJson(defaultTeleLayouts())),
        toBytes(
            R"({"version":1,"monitor":[{"k":"radar","x":1e300,"style":9,"range":40},{"k":"speed","units":"mph"}]})"),
        toBytes("DISPLAY2,Desk,2560x1440,-2560,0"), toBytes("1920,0,2560,1440")};
}

void fuzzOne(ByteSpan input) {
    // With a single monitor in the list, the only valid answers are its index 0 and -1 for none.
    const DisplayMonitor monitors[] = {{"DISPLAY2", "Desk", -2560, 0, 2560, 1440}};
    const int found = findTelemetryMonitor(parseTelemetryMonitor(asText(input)), monitors);
    demand(found == -1 || found == 0, "a found monitor is in the list");

    TeleLayouts layouts;
    if (!parseTeleLayouts(asText(input), layouts)) return;
    for (const TeleBoxes& boxes : layouts.views) {
        for (const TeleBox& box : boxes) {
            // With x at 30 the width may be 70 at most, and as it is at least 1, x cannot pass 99.
            demand(box.x >= 0 && box.w >= 1 && box.w <= 100 - box.x, "a box lies within the width");
            demand(box.y >= 0 && box.h >= 1 && box.h <= 100 - box.y, "a box lies within the height");
        }
    }
    demand(parseTeleLayouts(teleLayoutsJson(layouts), layouts), "a written file is accepted");
}

}  // namespace zrvtest
