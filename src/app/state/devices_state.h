// What the Controllers page and its dialogs keep between frames.
#pragma once

namespace zrvstock {

enum class DevicesTab { Controllers = 0, Wheel = 1, EyeToy = 2 };

struct DevicesState {
    DevicesTab tab = DevicesTab::Controllers;
};

}  // namespace zrvstock
