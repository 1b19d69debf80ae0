// Every value of the settings file zrv-start.env. A fresh record holds what a missing file means.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/choices.h"
#include "settings/extended_settings.h"
#include "settings/pad_map.h"
#include "settings/wheel_config.h"

namespace zrvstock {

// KEY=VALUE pairs in order, duplicates kept.
using KeyValues = std::vector<std::pair<std::string, std::string>>;

// The monitor that the game opens on.
struct MonitorChoice {
    bool chosen = false;
    int x = 0;  // its place on the desktop
    int y = 0;
    std::string name;

    bool operator==(const MonitorChoice&) const = default;
};

struct Player2Choice {
    Player2Mode mode = Player2Mode::Off;
    std::string guid;                // the chosen controller: 32 lower-case hexadecimal digits, or empty
    int joystick = -1;               // or its joystick number, 0-3; the GUID wins
    std::string name;                // ZRVL_PAD2_NAME
    bool writtenExplicitly = false;  // without it, Off is left to the game's default and not written

    bool operator==(const Player2Choice&) const = default;
};

struct CheatSettings {
    bool noday = false;  // the words of ZRV_CHEATS
    bool secret = false;
    bool missionfix = false;
    std::vector<std::string> otherWords;
    bool cardOn = false;              // ZRV_CHEAT_CARD
    bool cardAuto = false;            // ZRV_CHEAT_CARD "auto"
    std::string cardKey = "F2";       // ZRV_CHEAT_CARD_KEY, "F2" to "F12"
    std::string cardPlace;            // ZRV_CHEAT_CARD_PLACE; empty: auto
    std::string cardFollow;           // ZRV_CHEAT_CARD_FOLLOW; empty (the default, 1) or "0"
    std::vector<std::string> ticked;  // ZRVL_CHEATS_TICKED, ZRV_CHEAT_CARD_LIST: card ids in order
    bool paperLetter = false;         // ZRVL_CHEATS_PAPER; false: A4

    bool isTicked(std::string_view id) const;
    void setTicked(std::string_view id, bool on);  // a new tick goes to the end

    bool operator==(const CheatSettings&) const = default;
};

struct MemoryCardChoice {
    bool usesFile = false;  // false: the folder card in slot 1, no card in slot 2
    std::string path;       // a relative path is taken from the game folder

    bool operator==(const MemoryCardChoice&) const = default;
};

struct EyeToyChoice {
    EyeToyMode mode = EyeToyMode::Absent;
    std::string cameraName;  // ZRVL_EYETOY_CAMERA
    int webcamNumber = -1;   // -1: the webcam is known only by its name, since it is not connected
    std::string imageFile;

    bool operator==(const EyeToyChoice&) const = default;
};

struct Settings : ExtendedSettings {
    std::string discImage;  // ZRV_DISC_IMAGE, not trimmed

    // Picture and window. The first three are written with fixed values, whatever they hold.
    bool tvScanlines = true;                                          // HVR_DISPLAY_FILTER
    int scanlineStrength = 50;                                        // HVR_CRT_SCANLINES, 0-100
    PictureFitMode pictureFit = PictureFitMode::Auto;                 // ZRV_PICTURE_FIT
    BasePictureFilter basePictureFilter = BasePictureFilter::Smooth;  // follows ZRV_PICTURE_FILTER
    int interlaceFlicker = 0;                                         // ZRV_SCANLINE_FIELD, 0-100
    Deinterlace deinterlace = Deinterlace::Blend;                     // ZRV_DEINTERLACE
    bool fullScreen = true;                                           // HVR_FULLSCREEN
    int windowWidth = 1280;                                           // HVR_WINDOW_SIZE
    int windowHeight = 960;
    MonitorChoice monitor;  // ZRV_MONITOR

    // Devices
    bool vibration = true;  // HVR_VIBRATION
    PadMap padMap;          // KIRX_INPUT
    Player2Choice player2;  // ZRV_PAD2
    WheelConfig wheel;      // the KIRX_WHEEL keys
    EyeToyChoice eyeToy;    // ZRV_EYETOY

    CheatSettings cheats;

    // Memory cards and the photo stick
    MemoryCardChoice card1;  // ZRV_MC0
    MemoryCardChoice card2;  // ZRV_MC1
    bool usb = true;         // ZRV_USB
    std::string usbRoot;     // ZRV_USB_ROOT; empty: the game's own folder

    // The launcher's own
    std::string preview = "race";  // ZRVL_PREVIEW: the sample picture of the previews
    std::string exe;               // ZRVL_EXE: the game program that the user picked
    std::string lastPlayed;        // ZRVL_LAST_PLAYED
    int lastExit = 0;              // ZRVL_LAST_EXIT
    int lastMinutes = -1;          // ZRVL_LAST_MINUTES; -1 during a run or when not recorded

    KeyValues otherSettings;  // the lines that the launcher does not know, exactly as written

    bool operator==(const Settings&) const = default;
};

}  // namespace zrvstock
