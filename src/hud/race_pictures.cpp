#include "hud/race_pictures.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr double kRescanSeconds = 2;
constexpr std::uint64_t kLargestLayoutFile = 1 << 20;

// Smaller differences between a race's two pictures are the noise of JPEG.
constexpr int kOverlayThreshold = 14;
constexpr int kOverlayRamp = 40;

std::string layoutProblem(const Path& layoutFile, ReadResult read, std::string_view text) {
    std::string why = "it is not a race layout that ZRV can read";
    if (read != ReadResult::Ok) why = whyUnreadable(layoutFile, read, kLargestLayoutFile);
    if (read == ReadResult::Ok && text.empty()) why = "it is empty";
    return format("%s cannot be read (%s)", pathToUtf8(layoutFile.filename()), why);
}

// Until both pictures are there the game has not finished writing the race. Whatever stands in the place of one is
// told of when the pictures are drawn; a layout that cannot be used leaves the race out, and is told of in `problem`.
std::optional<HudPicture> readRacePicture(const Path& layoutFile, std::string& problem) {
    const Path stem = Path(layoutFile).replace_extension();
    const Path picturePath = Path(stem).concat(".jpg");
    const Path hudPicturePath = Path(stem).concat("-hud.jpg");
    if (isMissing(picturePath) || isMissing(hudPicturePath)) return std::nullopt;
    std::string text;
    const ReadResult read = readWholeFile(layoutFile, text, kLargestLayoutFile);
    std::optional<HudPicture> picture = read == ReadResult::Ok ? readHudPictureLayout(text) : std::nullopt;
    if (!picture) {
        problem = layoutProblem(layoutFile, read, text);
        return std::nullopt;
    }
    picture->name = pathToUtf8(stem.filename());
    picture->picturePath = picturePath;
    picture->hudPicturePath = hudPicturePath;
    return picture;
}

// The game gives a later race a greater name.
void listRacePictures(HudPictureList& list, const Path& folder) {
    list.hudPictures.clear();
    list.leftOut.clear();
    for (const FolderEntry& entry : listFolder(folder)) {
        if (entry.path.extension() != ".json") continue;
        std::string problem;
        if (auto picture = readRacePicture(entry.path, problem)) list.hudPictures.push_back(std::move(*picture));
        if (!problem.empty()) list.leftOut.push_back(std::move(problem));
    }
    std::ranges::sort(list.hudPictures, std::greater{}, &HudPicture::name);
    std::ranges::reverse(list.leftOut);
}

std::vector<HudPicture> builtInPictures() {
    std::optional<HudPicture> picture = readHudPictureLayout(asText(loadResource(Resource::RacePictureLayout)));
    if (!picture) return {};
    picture->name = "stock";
    picture->builtIn = true;
    return {*picture};
}

std::string courseName(int course) {
    if (course == kBuiltInCourse) return "Maple Park Short";
    return course == 7 ? "New York" : format("Course %d", course);
}

}  // namespace

const HudPicture* HudPictureList::selected() const {
    if (hudPictureIndex < 0 || hudPictureIndex >= std::ssize(hudPictures)) return nullptr;
    return &hudPictures[static_cast<std::size_t>(hudPictureIndex)];
}

void HudPictureList::selectNeighbour(int step) {
    const int count = static_cast<int>(hudPictures.size());
    hudPictureIndex = count == 0 ? 0 : (hudPictureIndex + count + step) % count;
}

Path hudPicturesDir(const Path& programFolder) { return programFolder / "hud-pictures"; }

void scanHudPictures(HudPictureList& list, const Path& folder, bool force) {
    const double now = clockSeconds();
    if (!force && now - list.hudPicturesScanTime < kRescanSeconds) return;
    list.hudPicturesScanTime = now;

    const std::string selectedName = list.selected() ? list.selected()->name : "";
    listRacePictures(list, folder);
    std::vector<HudPicture>& pictures = list.hudPictures;
    if (pictures.empty()) pictures = builtInPictures();
    const auto same = std::ranges::find(pictures, selectedName, &HudPicture::name);
    list.hudPictureIndex = same == pictures.end() ? 0 : static_cast<int>(same - pictures.begin());
}

std::string hudPictureCaption(const HudPictureList& list, bool ownPicture) {
    if (ownPicture) return "Your own picture (ZRV's parts shown as in the chase view)";
    const HudPicture* picture = list.selected();
    if (!picture) return {};
    if (picture->builtIn) {
        return format("%s: ZRV's own chase view, Maple Park Short",
                      list.leftOut.empty() ? "Before your first race" : "No race can be shown");
    }
    return format("%s%s, %s view  (%d of %d)", list.hudPictureIndex == 0 ? "The latest race: " : "",
                  courseName(picture->course), picture->view == "far" ? "far chase" : picture->view,
                  list.hudPictureIndex + 1, list.hudPictures.size());
}

std::string leftOutRacesText(const HudPictureList& list) {
    if (list.leftOut.empty()) return "";
    if (list.leftOut.size() == 1) return list.leftOut.front() + ", so its race is left out.";
    return format("%s, so its race is left out, and so are %zu more whose layouts cannot be read.",
                  list.leftOut.front(), list.leftOut.size() - 1);
}

Bytes hudOverlayPixels(ByteSpan withoutHud, ByteSpan withHud) {
    if (withoutHud.size() != withHud.size()) return {};
    Bytes overlay(withHud.begin(), withHud.end());
    const std::uint8_t* clean = withoutHud.data();
    std::uint8_t* pixel = overlay.data();
    for (std::size_t left = overlay.size() / 4; left > 0; --left, clean += 4, pixel += 4) {
        const int difference =
            std::max({std::abs(pixel[0] - clean[0]), std::abs(pixel[1] - clean[1]), std::abs(pixel[2] - clean[2])});
        pixel[3] = static_cast<std::uint8_t>(std::clamp((difference - kOverlayThreshold) * 255 / kOverlayRamp, 0, 255));
    }
    return overlay;
}

}  // namespace zrvstock
