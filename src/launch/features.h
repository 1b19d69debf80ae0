// What a game program supports, as the marker texts in its file tell.
#pragma once

#include <string>

namespace zrvstock {

// The settings that the program reads.
struct GameProgramFeatures {
    bool ok = false;    // the program's data was read; every flag is false without it
    std::string error;  // why it was not

    bool raceMode = false;
    bool raceColour = false;
    bool aspect = false;
    bool bicubic = false;
    bool lanczos = false;
    bool vulkanPrepare = false;
    bool rendererChoice = false;
    bool displayAspect = false;
    bool span = false;
    bool exclusiveFullScreen = false;
    bool lan = false;
    bool engineBass = false;
    bool fpsCounter = false;
    bool fpsStats = false;
    bool internalResolution = false;
    bool widerShapes = false;
    bool raceCameras = false;
    bool moreRaceCameras = false;
    bool ownRaceHud = false;
    bool carWheelDetail = false;
    bool threeScreens = false;
    bool multiMonitor = false;
    bool colourLuts = false;
    bool textureSmoothing = false;
    bool textureReplace = false;
    bool extraCars = false;
    bool rendererPretendVendor = false;
    bool classicBuild = false;
    bool soundPacks = false;

    using Flag = bool GameProgramFeatures::*;

    // Known to be missing. Nothing is withheld from a program that could not be read.
    bool lacks(Flag flag) const { return ok && !(this->*flag); }

    bool operator==(const GameProgramFeatures&) const = default;
};

// The cheat and player-2 code that the program carries.
struct GameFeatures {
    bool read = false;
    bool cheatSwitches = false;
    bool inGameCard = false;
    bool missionHallFix = false;
    bool player2 = false;
    bool classicBuild = false;
    std::string error;  // why the file was not read

    bool operator==(const GameFeatures&) const = default;
};

}  // namespace zrvstock
