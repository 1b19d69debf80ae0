#include "launch/extra_cars.h"

#include "launch/install.h"
#include "platform/files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {

std::string extraCarsKeyFor(const Path& pack, const GameProgramFeatures& features, std::string_view packSwitch) {
    const std::string word = toLower(trim(packSwitch));
    const bool switchedOff = word == "0" || word == "none" || word == "off";
    // Whatever stands in the pack's place is looked at: a folder or a file that cannot be read is no pack either, and
    // the user must hear so.
    if (switchedOff || features.lacks(&GameProgramFeatures::extraCars) || isMissing(pack)) return {};
    return format("reza|%s|%lld", pathToUtf8(pack), writeStamp(pack));
}

}  // namespace zrvstock
