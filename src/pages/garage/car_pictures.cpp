#include "pages/garage/car_pictures.h"

#include <algorithm>
#include <string>

#include "disc/car_facts.h"
#include "disc/car_picture.h"
#include "platform/resources.h"

namespace zrvstock {
namespace {

using namespace ui;

constexpr std::size_t kMostTextures = 256;
constexpr float kFaintestAlpha = 0.03f;  // fainter pixels around a car are trimmed away

OwnedImage embeddedPicture(int id) {
    OwnedImage image = OwnedImage::decode(loadResource(static_cast<Resource>(id)));
    if (image) ImageFormat(image.edit(), PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    return image;
}

OwnedImage plainPicture(const CarCatalogue& catalogue, std::string_view label) {
    if (OwnedImage own = embeddedPicture(ownRenderPicture(label))) return own;
    RgbaPicture picture;
    if (!loadCarPicture(catalogue, label, picture)) return {};
    return OwnedImage::fromRgba(picture.rgba, picture.width, picture.height);
}

OwnedImage blackPicture(const CarCatalogue& catalogue, std::string_view label, int shade) {
    if (OwnedImage own = embeddedPicture(blackRenderPicture(label))) return own;
    OwnedImage image = plainPicture(catalogue, label);
    if (image) greyPicture({static_cast<std::uint8_t*>(image.edit()->data), image.bytes().size()}, shade);
    return image;
}

Rectangle standingIn(Rectangle place, float aspect) {
    const Rectangle fitted = fittedIn(place, aspect);
    return {fitted.x, bottomOf(place) - fitted.height, fitted.width, fitted.height};
}

// A side view in a box of 100 x 34.
void drawOutline(Ui& ui, Rectangle place) {
    constexpr Vector2 kBody[]{{11, 27}, {2, 26},  {1, 19},  {8, 15},  {29, 12}, {42, 2},
                              {64, 1},  {82, 11}, {97, 13}, {99, 22}, {96, 27}, {88, 27}};
    constexpr Vector2 kLines[][2]{{{29, 27}, {70, 27}}, {{29, 12}, {82, 11}}, {{56, 1.5f}, {56, 11.5f}}};
    const Rectangle box = standingIn(place, 100.0f / 34);
    const float unit = box.width / 100;
    const float stroke = std::clamp(unit * 0.9f, 1.0f, 2.0f);
    const auto line = [&](Vector2 from, Vector2 to) {
        ui.line(box.x + from.x * unit, box.y + from.y * unit, box.x + to.x * unit, box.y + to.y * unit, stroke,
                colour::kTextDim);
    };
    for (std::size_t i = 1; i < std::size(kBody); ++i) line(kBody[i - 1], kBody[i]);
    for (const auto& [from, to] : kLines) line(from, to);
    for (const float axle : {20.0f, 79.0f}) {
        ui.ring(box.x + axle * unit, box.y + 26 * unit, 7 * unit - stroke, 7 * unit, colour::kTextDim);
    }
}

}  // namespace

OwnedImage loadCarImage(const CarCatalogue& catalogue, CarLook car) {
    const int shade = blackPrizeVariation(car.label, car.colourIndex);
    OwnedImage image = shade > 0 ? blackPicture(catalogue, car.label, shade) : plainPicture(catalogue, car.label);
    if (image) ImageAlphaCrop(image.edit(), kFaintestAlpha);
    return image;
}

CarPictures::CarPictures(CarPictureCache& cache, const CarCatalogue* catalogue) : cache_{cache}, catalogue_{catalogue} {
    const std::uint64_t serial = catalogue ? catalogue->serial : 0;
    if (cache.catalogueSerial != serial || cache.textures.size() > kMostTextures) cache.textures.clear();
    cache.catalogueSerial = serial;
}

const OwnedTexture* CarPictures::find(CarLook car) {
    if (!catalogue_) return nullptr;
    const bool black = blackPrizeVariation(car.label, car.colourIndex) > 0;
    const auto [entry, isNew] = cache_.textures.try_emplace(std::string{car.label} + (black ? "|black" : ""));
    OwnedTexture& texture = entry->second;
    if (isNew) {
        texture = OwnedTexture::fromImage(loadCarImage(*catalogue_, car), TEXTURE_FILTER_TRILINEAR);
        if (texture) SetTextureWrap(texture, TEXTURE_WRAP_CLAMP);
    }
    return texture ? &texture : nullptr;
}

bool CarPictures::draw(Ui& ui, CarLook car, Rectangle place) {
    const OwnedTexture* texture = find(car);
    if (texture) {
        const float aspect = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
        ui.picture(*texture, standingIn(place, aspect));
    } else {
        drawOutline(ui, place);
    }
    return texture != nullptr;
}

}  // namespace zrvstock
