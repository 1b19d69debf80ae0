// What the Garage page and the dialogs of a garage change keep between frames.
#pragma once

namespace zrvstock {

struct GarageState {};

}  // namespace zrvstock
