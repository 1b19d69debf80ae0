// What becomes of a rendered cheat sheet.
#pragma once

#include <span>

#include "app/state/cheats_state.h"
#include "ui/pictures.h"

namespace zrvstock {

class App;

// Prints or saves the pages and tells the outcome in the status line. A page without pixels fails the whole sheet.
void deliverCheatSheet(App& app, CheatCardAction action, std::span<const ui::OwnedImage> pages);

}  // namespace zrvstock
