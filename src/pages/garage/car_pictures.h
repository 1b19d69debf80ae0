// The cars' pictures: each is read from the disc when it first comes into view, and kept as a texture.
#pragma once

#include <memory>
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

// One frame's use of the cache. A picture that is not in it yet is read from the disc beside the frames, all those
// that came into view in one frame by one read, and shows from the frame that takes it; an outline stands in for it
// meanwhile.
class CarPictures {
public:
    // Empties a cache that belongs to another catalogue or has grown too large, and takes the pictures that have been
    // read. `catalogue` may be null. A mode without a window reads each picture at once, in the frame that shows it.
    CarPictures(CarPictureCache& cache, std::shared_ptr<const CarCatalogue> catalogue, bool readAtOnce = false);
    CarPictures(const CarPictures&) = delete;
    CarPictures& operator=(const CarPictures&) = delete;
    // Starts the read of the pictures that this frame wanted and did not have.
    ~CarPictures();

    // The car standing on the bottom edge of `place`; an outline, and false, when it has no picture (yet).
    bool draw(ui::Ui& ui, CarLook car, Rectangle place);

private:
    const ui::OwnedTexture* find(CarLook car);

    CarPictureCache& cache_;
    std::shared_ptr<const CarCatalogue> catalogue_;
    bool readAtOnce_;
};

}  // namespace zrvstock
