#include "pages/hud/hud_textures.h"

#include "hud/course_map.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using ui::OwnedImage;
using ui::OwnedTexture;

// In RGBA, from the resource if one is named.
OwnedImage loadPictureImage(const Path& file, Resource resource = Resource::None) {
    OwnedImage image = resource == Resource::None ? OwnedImage::load(file) : OwnedImage::decode(loadResource(resource));
    if (image) ImageFormat(image.edit(), PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    return image;
}

OwnedImage loadWithoutHud(const HudPicture& picture) {
    return loadPictureImage(picture.picturePath, picture.builtIn ? Resource::RacePicture : Resource::None);
}

OwnedImage loadWithHud(const HudPicture& picture) {
    return loadPictureImage(picture.hudPicturePath, picture.builtIn ? Resource::RacePictureWithHud : Resource::None);
}

OwnedImage overlayOf(const OwnedImage& withoutHud, const OwnedImage& withHud) {
    if (withoutHud.width() != withHud.width() || withoutHud.height() != withHud.height()) return {};
    return OwnedImage::fromRgba(hudOverlayPixels(withoutHud.bytes(), withHud.bytes()), withHud.width(),
                                withHud.height());
}

}  // namespace

bool loadHudPictureTextures(HudPictureTextures& textures, const std::string& ownPicture, const HudPicture* selected) {
    const bool own = !ownPicture.empty();
    if (!own && !selected) return false;
    const std::string key = (own ? "own:" + ownPicture + "|" : "") + (selected ? selected->name : "");
    if (key != textures.hudTexturesKey) {
        const OwnedImage background = own ? loadPictureImage(utf8ToPath(ownPicture)) : loadWithoutHud(*selected);
        const OwnedImage withHud = selected ? loadWithHud(*selected) : OwnedImage();
        textures = {key, OwnedTexture::fromImage(background), OwnedTexture::fromImage(withHud),
                    own ? OwnedTexture() : OwnedTexture::fromImage(overlayOf(background, withHud))};
    }
    return static_cast<bool>(textures.hudPictureTexture);
}

bool loadCourseMap(CourseMap& map, const Path& programFolder, int course) {
    if (map.courseMapCourse != course) {
        std::string text;
        const bool read = readTextFile(courseMapPath(programFolder, course), text);
        CourseMapFile file = (read ? parseCourseMap(text) : std::nullopt).value_or(CourseMapFile{});
        map = {course, OwnedTexture::decode(file.picture), file.size, std::move(file.line)};
    }
    return static_cast<bool>(map.courseMapTexture);
}

}  // namespace zrvstock
