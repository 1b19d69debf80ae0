// The launcher's icons, which `Ui::icon` draws from lines and shapes.
#pragma once

namespace zrvstock::ui {

enum class Icon {
    None = -1,
    Play = 0,
    Monitor = 1,
    Gamepad = 2,
    SteeringWheel = 3,
    MemoryCard = 4,
    Info = 5,
    Folder = 6,
    Check = 7,
    Cross = 8,
    WarningSign = 9,
    Usb = 10,
    Disc = 11,
    Stop = 12,
    Refresh = 13,
    Camera = 14,
    Sparkle = 15,
    Eye = 16,
    Download = 17,
    Printer = 18,
    Screens = 19,
    Car = 20,
    Network = 21,
    Trophy = 22,
    Speaker = 23,
};

}  // namespace zrvstock::ui
