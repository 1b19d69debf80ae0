// The cars' pictures: each is read from the disc when it first comes into view, and kept as a texture.
#pragma once

#include <string_view>

#include "app/state/garage_state.h"
#include "ui/ui.h"

namespace zrvstock {

struct CarCatalogue;

// A car in one of its colours. Only a black prize version looks different from the dealer's picture.
struct CarLook {
    std::string_view label;
    int colourIndex = 0;
};

// Trimmed to the car; empty when there is no picture. A picture that the program carries comes before the disc's.
ui::OwnedImage loadCarImage(const CarCatalogue& catalogue, CarLook car);

// One frame's use of the cache.
class CarPictures {
public:
    // Empties a cache that belongs to another catalogue or has grown too large. `catalogue` may be null.
    CarPictures(CarPictureCache& cache, const CarCatalogue* catalogue);

    // The car standing on the bottom edge of `place`; an outline, and false, when it has no picture.
    bool draw(ui::Ui& ui, CarLook car, Rectangle place);

private:
    const ui::OwnedTexture* find(CarLook car);

    CarPictureCache& cache_;
    const CarCatalogue* catalogue_;
};

}  // namespace zrvstock
