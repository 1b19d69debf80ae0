// What the Race HUD page keeps between frames.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hud/hud_drag.h"
#include "hud/hud_items.h"
#include "hud/race_pictures.h"
#include "hud/start_practice.h"
#include "hud/tower_drivers.h"
#include "platform/background_refresh.h"
#include "platform/background_task.h"
#include "platform/files.h"
#include "ui/pictures.h"

namespace zrvstock {

enum class RaceHudTab { Layout = 0, Radar = 1, StartLights = 2, Timing = 3 };

struct FileLookAt {
    Path path;
    FileLook look;
};

// The pictures as the work off the frame read and decoded them, for the frame to make its textures of.
struct DecodedHudPictures;

struct HudPictureTextures {
    std::string hudTexturesKey;             // what the three were made from
    ui::OwnedTexture hudPictureTexture;     // the background: the user's own picture, or the race without its HUD
    ui::OwnedTexture hudPictureHudTexture;  // the race with its HUD
    ui::OwnedTexture hudOverlayTexture;     // the HUD alone
    std::string unreadable;                 // why there is no background, though a picture was chosen
    std::string damaged;                    // what is wrong with the pictures that are shown all the same
    std::vector<FileLookAt> failedFiles;    // those that could not be read whole, as they looked before the reading
    double failuresLookedAt = 0;            // frame-clock seconds
    // The files are read and decoded beside the frames; until the first ones are in, the page says that it reads them.
    BackgroundTask<std::shared_ptr<const DecodedHudPictures>> decoding;
    bool reading = false;  // the pictures of another choice than the ones shown are being read

    // Has them read again at the next frame, as when the user asks for them anew: a program that held one open may
    // have let go, which changes nothing that a look at the file can see.
    void retryFailedFiles() {
        if (!failedFiles.empty()) hudTexturesKey.clear();
    }
};

struct CourseMap {
    std::optional<int> courseMapCourse;  // the last one asked for, whether or not it has a map
    ui::OwnedTexture courseMapTexture;   // without it there is no map
    Vector2 courseMapSize{};
    std::vector<Vector2> courseMapLine;
    std::string unusable;  // why the course's map file is not used, though it is there
};

// Loaded on first use, and released before the window closes.
struct HudGraphics {
    HudPictureTextures picture;
    CourseMap courseMap;
    ui::OwnedTexture chaseViewTexture;  // behind the Radar and Timing tabs
    ui::OwnedFont sampleFont;
};

struct HudState {
    RaceHudTab raceHudTab = RaceHudTab::Layout;
    std::optional<HudItem> hudLayoutSelection;  // none until the user picks an item
    HudDrag drag;
    HudPictureList pictures;
    BackgroundRefresh<FoundRacePictures, RaceLayoutsRead> pictureScans;
    TowerDrivers drivers;
    ReactionTest reaction;
    HudGraphics graphics;

    // Where each row of `hudBoxes` and of `gameHudParts` was last drawn; the test shots aim their drags by these.
    std::array<Rectangle, hudBoxes.size()> hudBoxScreenRects{};
    std::array<Rectangle, gameHudParts.size()> gameHudBoxRects{};  // no width: not drawn
};

// Takes what a listing of the race pictures found into the list; `wait` only in a mode without a window.
inline bool takeHudPictures(HudState& state, std::chrono::milliseconds wait = {}) {
    std::optional<FoundRacePictures> found = state.pictureScans.takeWithin(wait);
    if (found) showHudPictures(state.pictures, std::move(*found));
    return found.has_value();
}

}  // namespace zrvstock
