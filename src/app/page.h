// The pages and the dialogs, by their fixed numbers.
#pragma once

namespace zrvstock {

enum class Page {
    Play = 0,
    Display = 1,
    Controllers = 2,
    Saves = 3,
    Cheats = 4,
    About = 5,
    MultiScreen = 6,
    Garage = 7,
    Network = 8,
    Sound = 9,
    Roadmap = 10,
    RaceLab = 11,
    RaceHud = 12,
    Telemetry = 13,
};

inline constexpr int kPageCount = 14;

enum class Modal {
    None = 0,
    RestoreCard = 1,
    CalibratePedal = 2,
    WheelButtons = 3,
    Message = 4,
    CheatPractice = 5,
    CheatCards = 6,
    GarageChangeConfirm = 7,
    GarageChangeResult = 8,
    CatalogueCar = 9,
    GarageCutOff = 10,
    Rename = 11,
    UnsavedSettings = 12,
    CardWork = 13,  // a change, a backup or a restore of a memory card that runs off the frame
};

// In design units: the sidebar's width, and where pages begin to the right of it.
inline constexpr float kSidebarWidth = 232;
inline constexpr float kPageMargin = 32;
inline constexpr float kPageLeft = kSidebarWidth + kPageMargin;

}  // namespace zrvstock
