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

std::optional<HudPicture> readRacePicture(const Path& layoutFile) {
    std::string text;
    if (readWholeFile(layoutFile, text, kLargestLayoutFile) != ReadResult::Ok) return std::nullopt;
    std::optional<HudPicture> picture = readHudPictureLayout(text);
    if (!picture) return std::nullopt;
    const Path stem = Path(layoutFile).replace_extension();
    picture->name = pathToUtf8(stem.filename());
    picture->picturePath = Path(stem).concat(".jpg");
    picture->hudPicturePath = Path(stem).concat("-hud.jpg");
    return isFile(picture->picturePath) && isFile(picture->hudPicturePath) ? picture : std::nullopt;
}

// The game gives a later race a greater name.
std::vector<HudPicture> listRacePictures(const Path& folder) {
    std::vector<HudPicture> pictures;
    for (const FolderEntry& entry : listFolder(folder)) {
        if (entry.kind != PathKind::File || entry.path.extension() != ".json") continue;
        if (auto picture = readRacePicture(entry.path)) pictures.push_back(std::move(*picture));
    }
    std::ranges::sort(pictures, std::greater{}, &HudPicture::name);
    return pictures;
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
    std::vector<HudPicture>& pictures = list.hudPictures;
    pictures = listRacePictures(folder);
    if (pictures.empty()) pictures = builtInPictures();
    const auto same = std::ranges::find(pictures, selectedName, &HudPicture::name);
    list.hudPictureIndex = same == pictures.end() ? 0 : static_cast<int>(same - pictures.begin());
}

std::string hudPictureCaption(const HudPictureList& list, bool ownPicture) {
    if (ownPicture) return "Your own picture (ZRV's parts shown as in the chase view)";
    const HudPicture* picture = list.selected();
    if (!picture) return {};
    if (picture->builtIn) return "Before your first race: ZRV's own chase view, Maple Park Short";
    return format("%s%s, %s view  (%d of %d)", list.hudPictureIndex == 0 ? "The latest race: " : "",
                  courseName(picture->course), picture->view == "far" ? "far chase" : picture->view,
                  list.hudPictureIndex + 1, list.hudPictures.size());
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

bool isWholeJpeg(ByteSpan file) {
    return file.size() >= 4 && file[0] == 0xFF && file[1] == 0xD8 && file[file.size() - 2] == 0xFF &&
           file.back() == 0xD9;
}

}  // namespace zrvstock
