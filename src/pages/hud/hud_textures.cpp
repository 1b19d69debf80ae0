#include "pages/hud/hud_textures.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>

#include "hud/course_map.h"
#include "hud/picture_bytes.h"
#include "platform/background_refresh.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using ui::OwnedImage;
using ui::OwnedTexture;

constexpr double kFailuresLookedAtEvery = 1;
// A picture of the largest screen, saved at the best quality, is a fraction of this.
constexpr std::uint64_t kLargestPictureFile = 64 << 20;

// What was made of one picture, and what is wrong with its file.
struct PictureImage {
    OwnedImage image;
    std::string problem;               // it cannot be shown
    std::string cutShort;              // it is shown, but only in part
    std::optional<FileLookAt> failed;  // it was not read whole
};

PictureImage readPicture(const Path& file) {
    const std::string name = pathToUtf8(file.filename());
    Bytes bytes;
    const ReadResult read = readWholeFile(file, bytes, kLargestPictureFile);
    if (read != ReadResult::Ok) {
        return {.problem = format("%s cannot be read (%s).", name, whyUnreadable(file, read, kLargestPictureFile))};
    }
    if (bytes.empty()) return {.problem = name + " cannot be read (it is empty)."};
    PictureImage picture{.image = OwnedImage::decode(bytes)};
    if (!picture.image) {
        // The game may be writing it still, or a copy broke off.
        const bool cutShort = jpegStopsShort(bytes);
        picture.problem = format("%s cannot be read (%s).", name,
                                 cutShort ? "it is cut short" : "it is not a picture that ZRV can decode");
    } else if (bytes[0] == 0xFF && !isWholeJpeg(bytes)) {
        picture.cutShort = name + " is cut short: only part of it could be read.";
    }
    return picture;
}

// Looked at before it is read, so that a change in between shows at the next look.
PictureImage decodeFile(const Path& file) {
    FileLookAt before{file, lookAtFile(file)};
    PictureImage picture = readPicture(file);
    if (!picture.problem.empty() || !picture.cutShort.empty()) picture.failed = std::move(before);
    return picture;
}

// A file that could not be read is read again only once it looks otherwise, or once a write that was going on has
// settled. One that cannot even be looked at, such as a link that leads nowhere, looks the same until that changes.
bool looksOtherwise(const FileLook& before, const FileLook& now) {
    return before.kind != now.kind || before.size != now.size || before.writeTime != now.writeTime ||
           (!before.settled && now.settled);
}

bool anyFailedFileChanged(const std::vector<FileLookAt>& failedFiles) {
    return std::ranges::any_of(failedFiles,
                               [](const FileLookAt& file) { return looksOtherwise(file.look, lookAtFile(file.path)); });
}

std::vector<FileLookAt> failedFilesOf(std::initializer_list<const PictureImage*> pictures) {
    std::vector<FileLookAt> failed;
    for (const PictureImage* picture : pictures) {
        if (picture->failed) failed.push_back(*picture->failed);
    }
    return failed;
}

std::string notes(const std::vector<std::string>& parts) {
    std::vector<std::string> given;
    std::ranges::copy_if(parts, std::back_inserter(given), [](const std::string& part) { return !part.empty(); });
    return join(given, " ");
}

// In RGBA, from the resource if one is named.
PictureImage loadPictureImage(const Path& file, Resource resource = Resource::None) {
    PictureImage picture = resource == Resource::None
                               ? decodeFile(file)
                               : PictureImage{.image = OwnedImage::decode(loadResource(resource))};
    if (picture.image) ImageFormat(picture.image.edit(), PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    return picture;
}

PictureImage loadWithoutHud(const HudPicture& picture) {
    return loadPictureImage(picture.picturePath, picture.builtIn ? Resource::RacePicture : Resource::None);
}

PictureImage loadWithHud(const HudPicture& picture) {
    return loadPictureImage(picture.hudPicturePath, picture.builtIn ? Resource::RacePictureWithHud : Resource::None);
}

OwnedImage overlayOf(const OwnedImage& withoutHud, const OwnedImage& withHud) {
    if (withoutHud.width() != withHud.width() || withoutHud.height() != withHud.height()) return {};
    return OwnedImage::fromRgba(hudOverlayPixels(withoutHud.bytes(), withHud.bytes()), withHud.width(),
                                withHud.height());
}

}  // namespace

struct DecodedHudPictures {
    std::string key;
    bool unchanged = false;  // the files that had failed look as they did, and were not read again
    PictureImage background;
    PictureImage withHud;
    OwnedImage overlay;
};

namespace {

using Decoded = std::shared_ptr<const DecodedHudPictures>;

// What the work off the frame is given: copies of all that it reads.
struct PicturesAsked {
    std::string key;
    std::string ownPicture;
    std::optional<HudPicture> selected;
    std::vector<FileLookAt> failedFiles;  // when only these are looked at, and the pictures read again if one changed
};

Decoded decodePictures(const PicturesAsked& asked) {
    auto decoded = std::make_shared<DecodedHudPictures>();
    decoded->key = asked.key;
    if (!asked.failedFiles.empty() && !anyFailedFileChanged(asked.failedFiles)) {
        decoded->unchanged = true;
        return decoded;
    }
    const bool own = !asked.ownPicture.empty();
    decoded->background = own ? loadPictureImage(utf8ToPath(asked.ownPicture)) : loadWithoutHud(*asked.selected);
    if (asked.selected) decoded->withHud = loadWithHud(*asked.selected);
    if (!own) decoded->overlay = overlayOf(decoded->background.image, decoded->withHud.image);
    return decoded;
}

void showDecoded(HudPictureTextures& textures, const DecodedHudPictures& decoded) {
    if (decoded.unchanged) return;
    const PictureImage& background = decoded.background;
    const PictureImage& withHud = decoded.withHud;
    textures.hudTexturesKey = decoded.key;
    textures.hudPictureTexture = OwnedTexture::fromImage(background.image);
    textures.hudPictureHudTexture = OwnedTexture::fromImage(withHud.image);
    textures.hudOverlayTexture = OwnedTexture::fromImage(decoded.overlay);
    textures.unreadable = background.problem;
    textures.damaged = notes({background.cutShort, withHud.problem, withHud.cutShort});
    textures.failedFiles = failedFilesOf({&background, &withHud});
    textures.failuresLookedAt = clockSeconds();
}

}  // namespace

bool loadHudPictureTextures(HudPictureTextures& textures, const std::string& ownPicture, const HudPicture* selected,
                            bool testMode) {
    if (std::optional<Decoded> decoded = textures.decoding.take()) showDecoded(textures, **decoded);
    const bool own = !ownPicture.empty();
    textures.reading = false;
    if (!own && !selected) return false;
    std::string key = (own ? "own:" + ownPicture + "|" : "") + (selected ? selected->name : "");
    const bool chosenAnew = key != textures.hudTexturesKey;
    const double now = clockSeconds();
    const bool failuresDue = !textures.failedFiles.empty() && now - textures.failuresLookedAt >= kFailuresLookedAtEvery;
    if (!textures.decoding.pending() && (chosenAnew || failuresDue)) {
        PicturesAsked asked{.key = std::move(key), .ownPicture = ownPicture};
        if (selected) asked.selected = *selected;
        if (!chosenAnew) asked.failedFiles = textures.failedFiles;
        textures.failuresLookedAt = now;
        textures.decoding.start([asked = std::move(asked)](const std::stop_token&) { return decodePictures(asked); });
        if (testMode) showDecoded(textures, **textures.decoding.takeWithin(kWithoutWindow));
    }
    textures.reading = chosenAnew && textures.decoding.pending();
    return static_cast<bool>(textures.hudPictureTexture);
}

bool loadCourseMap(CourseMap& map, const Path& programFolder, int course) {
    if (map.courseMapCourse == course) return static_cast<bool>(map.courseMapTexture);
    const Path path = courseMapPath(programFolder, course);
    std::string text;
    const ReadResult read = readWholeFile(path, text, kLargestCourseMapFile);
    std::string why = read == ReadResult::Missing ? "" : whyUnreadable(path, read, kLargestCourseMapFile);
    CourseMapFile file = (read == ReadResult::Ok ? parseCourseMap(text, &why) : std::nullopt).value_or(CourseMapFile{});
    // Only a picture whose header gives a size, which the reading has checked, is decoded.
    OwnedTexture texture = file.pictureSize ? OwnedTexture::decode(file.picture) : OwnedTexture();
    const std::string shownPath = pathToUtf8(Path("pages") / "tracks" / path.filename());
    map = {course, std::move(texture), file.size, std::move(file.line),
           why.empty() ? "" : format("The track map cannot use %s: %s.", shownPath, why)};
    return static_cast<bool>(map.courseMapTexture);
}

}  // namespace zrvstock
