/*
 * Finds a picture for a car and colour, among the program's own resources first and then on the
 * disc, and keeps it as a texture in a cache that outlives the frame. A CarPictures object spans
 * one frame: its constructor takes in a finished read, draw notes what is missing, and its
 * destructor starts one read for all of that. A car's key thus moves from wanted to reading to
 * textures. The background read produces plain images, and textures are made from them in the
 * constructor. An empty texture in the cache marks a car without a picture, so it is not read
 * again.
 */
#include "pages/garage/car_pictures.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "disc/car_facts.h"
#include "disc/car_picture.h"
#include "platform/resources.h"

namespace zrvstock {
namespace {

using namespace ui;

// Checked when a CarPictures is made, so one frame may go past it. The cache is then emptied as a
// whole, and the cars in view are read again.
constexpr std::size_t kMostTextures = 256;
constexpr float kFaintestAlpha = 0.03f;  // fainter pixels around a car are trimmed away

// Converted to four bytes per pixel, the layout that the disc's pictures have too, so that the
// later steps meet one format.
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

// A ready-made black picture is used as it is. Otherwise the plain picture, from either source, is
// darkened in place with the given shade.
OwnedImage blackPicture(const CarCatalogue& catalogue, std::string_view label, int shade) {
    if (OwnedImage own = embeddedPicture(blackRenderPicture(label))) return own;
    OwnedImage image = plainPicture(catalogue, label);
    if (image) greyPicture({static_cast<std::uint8_t*>(image.edit()->data), image.bytes().size()}, shade);
    return image;
}

// Fits the picture into the place, then moves it down to the bottom edge, so that cars of
// different heights stand on one line. A picture 60 high in a place 100 high starts 40 below the
// top.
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
    // The stroke grows with the drawing but stays between 1 and 2: a box 200 wide has a unit of 2
    // and a stroke of 1.8.
    const float stroke = std::clamp(unit * 0.9f, 1.0f, 2.0f);
    const auto line = [&](Vector2 from, Vector2 to) {
        ui.line(box.x + from.x * unit, box.y + from.y * unit, box.x + to.x * unit, box.y + to.y * unit, stroke,
                colour::kTextDim);
    };
    // The body's path is not closed. Its open underside is filled by the line from 29 to 70, with
    // gaps left for the wheels at 20 and 79.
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
    // Comes last, for both kinds of picture. Without the crop, a clear margin below the car would
    // make it float above the edge that it should stand on.
    if (image) ImageAlphaCrop(image.edit(), kFaintestAlpha);
    return image;
}

namespace {

// All colours that look like the dealer's picture share one key, and so one texture; a black prize
// version gets its own.
std::string pictureKey(CarLook car) {
    const bool black = blackPrizeVariation(car.label, car.colourIndex) > 0;
    return std::string{car.label} + (black ? "|black" : "");
}

OwnedTexture textureOf(const OwnedImage& image) {
    OwnedTexture texture = OwnedTexture::fromImage(image, TEXTURE_FILTER_TRILINEAR);
    // Clamped, so that filtering at the border does not mix in pixels from the opposite edge.
    if (texture) SetTextureWrap(texture, TEXTURE_WRAP_CLAMP);
    return texture;
}

}  // namespace

CarPictures::CarPictures(CarPictureCache& cache, std::shared_ptr<const CarCatalogue> catalogue, bool readAtOnce)
    : cache_{cache}, catalogue_{std::move(catalogue)}, readAtOnce_{readAtOnce} {
    // Reads the member, as the parameter has been moved from by now. Zero stands for no catalogue.
    const std::uint64_t serial = catalogue_ ? catalogue_->serial : 0;
    if (cache.catalogueSerial != serial || cache.textures.size() > kMostTextures) {
        cache.textures.clear();
        cache.wanted.clear();
    }
    cache.catalogueSerial = serial;
    if (std::optional<std::vector<CarImage>> read = cache.reads.take()) {
        // A read from another catalogue is of no use any more.
        for (CarImage& picture : *read) {
            // The serial noted when the read began is compared, so pictures from a catalogue that
            // has since been replaced are dropped.
            if (cache.readingSerial == serial) cache.textures.insert_or_assign(picture.key, textureOf(picture.image));
        }
        // Cleared even when the pictures were dropped, or their cars could not be asked for again.
        cache.reading.clear();
    }
}

CarPictures::~CarPictures() {
    // While a read is still running, the wanted cars stay in the cache, and a later frame's
    // destructor starts their read.
    if (cache_.wanted.empty() || cache_.reads.pending() || !catalogue_) return;
    std::vector<std::pair<std::string, std::pair<std::string, int>>> cars{cache_.wanted.begin(), cache_.wanted.end()};
    for (const auto& [key, car] : cars) cache_.reading.insert(key);
    cache_.wanted.clear();
    cache_.readingSerial = catalogue_->serial;
    // The task outlives this object, so it captures no `this`. It holds its own share of the
    // catalogue and its own copies of the labels.
    cache_.reads.start([catalogue = catalogue_, cars = std::move(cars)](const std::stop_token& stop) {
        std::vector<CarImage> read;
        for (const auto& [key, car] : cars) {
            if (stop.stop_requested()) break;
            // A failed picture is passed on as an empty image, which records that the car has
            // none.
            read.push_back({key, loadCarImage(*catalogue, {car.first, car.second})});
        }
        return read;
    });
}

const OwnedTexture* CarPictures::find(CarLook car) {
    if (!catalogue_) return nullptr;
    std::string key = pictureKey(car);
    if (const auto known = cache_.textures.find(key); known != cache_.textures.end()) {
        return known->second ? &known->second : nullptr;
    }
    if (readAtOnce_) {
        const OwnedTexture& texture =
            cache_.textures.insert_or_assign(key, textureOf(loadCarImage(*catalogue_, car))).first->second;
        return texture ? &texture : nullptr;
    }
    // A car that is already being read is not asked for twice. The label is copied, since CarLook
    // holds just a view of it.
    if (!cache_.reading.contains(key))
        cache_.wanted.try_emplace(std::move(key), std::string{car.label}, car.colourIndex);
    return nullptr;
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
