// What the Cheats page and its dialogs keep between frames.
#pragma once

namespace zrvstock {

struct CheatsState {};

}  // namespace zrvstock
