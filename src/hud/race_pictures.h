// The pictures that the game saves of each race: NAME.jpg without its HUD, NAME-hud.jpg with it, and NAME.json, which
// says where the HUD's parts are.
#pragma once

#include <raylib.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/background_refresh.h"
#include "platform/files.h"
#include "util/types.h"

namespace zrvstock {

inline constexpr int kBuiltInCourse = 81;

struct HudPicturePart {
    std::string name;
    Rectangle rect{};  // fractions of the picture
};
using HudPictureParts = std::vector<HudPicturePart>;

struct HudPicture {
    std::string name;
    Path picturePath;  // both are empty for the built-in picture
    Path hudPicturePath;
    int course = 0;
    std::string view;
    int width = 0;  // of the screen that the layout was measured on
    int height = 0;
    HudPictureParts parts;  // where the game places each part
    HudPictureParts shown;  // where the picture shows one, if that is elsewhere
    bool builtIn = false;

    bool isChaseView() const { return view == "chase" || view == "far"; }

    // Where the part's pixels are.
    std::optional<Rectangle> findPart(std::string_view key) const;
};

struct HudPictureList {
    std::vector<HudPicture> hudPictures;  // newest first
    int hudPictureIndex = 0;
    std::vector<std::string> leftOut;  // why each race whose layout file cannot be used is not listed, newest first
    bool latestAsked = false;          // the next listing selects the latest race

    // Null when the index lies outside the list. Good until the next scan.
    const HudPicture* selected() const;
    // Goes round at either end.
    void selectNeighbour(int step);
};

std::optional<Rectangle> findRect(const HudPictureParts& parts, std::string_view key);

// The members of an object of [x, y, width, height] arrays. One with fewer numbers is skipped.
std::optional<HudPictureParts> scanJsonRects(std::string_view text, std::string_view key);

// Nothing when a key is missing, a number does not fit an int or the size is not positive.
std::optional<HudPicture> readHudPictureLayout(std::string_view text);

Path hudPicturesDir(const Path& programFolder);

inline constexpr double kHudPicturesRescanSeconds = 2;

// What a listing of the folder found, and what it read of each race's layout file, so that the next listing reads
// again only a layout file that does not look as it did.
struct FoundRacePictures {
    std::vector<HudPicture> hudPictures;
    std::vector<std::string> leftOut;
};
struct RaceLayoutRead {
    FileLook look;  // before it was read
    std::optional<HudPicture> picture;
    std::string problem;
};
using RaceLayoutsRead = std::map<std::string, RaceLayoutRead, std::less<>>;

Refreshed<FoundRacePictures, RaceLayoutsRead> findHudPictures(RaceLayoutsRead last, const Path& folder);
// Shows what a listing found, keeping the selection on its picture; the built-in one stands in for none.
void showHudPictures(HudPictureList& list, FoundRacePictures found);

std::string hudPictureCaption(const HudPictureList& list, bool ownPicture);
// Which races are left out, and why; nothing when none is.
std::string leftOutRacesText(const HudPictureList& list);

// The game's HUD alone, from two RGBA pictures of one size: the second, see-through where it equals the first.
Bytes hudOverlayPixels(ByteSpan withoutHud, ByteSpan withHud);

}  // namespace zrvstock
