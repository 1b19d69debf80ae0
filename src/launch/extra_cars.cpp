#include "launch/extra_cars.h"

#include "launch/install.h"
#include "platform/files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {

namespace {

bool switchedOff(std::string_view packSwitch) {
    const std::string word = toLower(trim(packSwitch));
    return word == "0" || word == "none" || word == "off";
}

}  // namespace

ExtraCarsUse extraCarsUse(const Path& pack, const GameProgramFeatures& features, std::string_view packSwitch) {
    if (switchedOff(packSwitch)) return {.absent = "ZRV_EXTRA_CARS=" + trim(packSwitch) + " turns it off"};
    if (features.lacks(&GameProgramFeatures::extraCars)) return {.absent = "the ZRV program is one without extra cars"};
    // Whatever stands in the pack's place is looked at: a folder or a file that cannot be read is no pack either, and
    // the user must hear so.
    if (isMissing(pack)) return {.absent = "no pack at " + pathToUtf8(pack)};
    return {.key = format("reza|%s|%lld", pathToUtf8(pack), writeStamp(pack))};
}

}  // namespace zrvstock
