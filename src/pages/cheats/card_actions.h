// What becomes of a rendered cheat sheet.
#pragma once

#include <span>

#include "app/state/cheats_state.h"
#include "ui/pictures.h"

namespace zrvstock {

class App;

// Prints or saves the pages and tells the outcome in the status line, a save once it has been written beside the
// frames. A page without pixels fails the whole sheet.
void deliverCheatSheet(App& app, CheatCardAction action, std::span<const ui::OwnedImage> pages);

}  // namespace zrvstock
