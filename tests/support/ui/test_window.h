// The hidden window whose OpenGL context a test program's drawing shares.
#pragma once

namespace zrvtest {

// Opens the window unless one is open, and throws when there is no display. It closes when the program ends.
void openTestWindow();

}  // namespace zrvtest
