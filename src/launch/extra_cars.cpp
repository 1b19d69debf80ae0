#include "launch/extra_cars.h"

#include "launch/install.h"
#include "platform/files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {

std::string extraCarsKeyFor(const Path& pack, const GameProgramFeatures& features, std::string_view packSwitch) {
    const std::string word = toLower(trim(packSwitch));
    const bool switchedOff = word == "0" || word == "none" || word == "off";
    if (switchedOff || features.lacks(&GameProgramFeatures::extraCars) || !isFile(pack)) return {};
    return format("reza|%s|%lld", pathToUtf8(pack), writeStamp(pack));
}

}  // namespace zrvstock
