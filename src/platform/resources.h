// The files that the program carries inside it: resources/embedded/, each under the number its name begins with.
#pragma once

#include "util/types.h"

namespace zrvstock {

enum class Resource : std::uint16_t {
    None = 0,
    PreviewRace = 101,
    PreviewMenu = 102,
    PreviewTitle = 103,
    HowItWorks = 104,
    SoundPackScript = 109,
    RacePicture = 110,
    RacePictureWithHud = 111,
    RacePictureLayout = 112,
};

// Empty when the program does not carry it. The bytes stay valid for as long as the program runs.
ByteSpan loadResource(Resource id);

}  // namespace zrvstock
