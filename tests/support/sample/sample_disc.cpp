#include "support/sample/sample_disc.h"

#include <algorithm>
#include <stdexcept>

#include "devices/shirt_design.h"
#include "disc/extra_cars_pack.h"
#include "support/disc/shirt_block.h"
#include "support/sample/sample_install.h"
#include "util/format.h"

namespace zrvtest {
namespace {

// A pack fits only an image of the size that it was made for, so the install's pack is made for this one.
DiscImage installedDiscImage() {
    DiscImage image = sampleDiscImage();
    image.rawBytes[kShirtBlockOffset] = shirtBlock(sampleShirtFile());  // 300 MB in; the file is sparse
    return image;
}

}  // namespace

const DiscCar& sampleCar(std::string_view label) {
    if (label == sampleExtraCar().label) return sampleExtraCar();
    const std::vector<DiscCar>& cars = sampleDiscContents().cars;
    const auto car = std::ranges::find(cars, label, &DiscCar::label);
    if (car == cars.end()) throw std::out_of_range(format("no sample car %s", label));
    return *car;
}

const DiscImage& sampleDiscImage() {
    static const DiscImage image{.files = volumeFilesOf(sampleDiscContents())};
    return image;
}

const Bytes& sampleExtraCarsPack() {
    static const Bytes pack = [] {
        DiscContents contents = sampleDiscContents();
        contents.cars.push_back(sampleExtraCar());
        return extraCarsPackFile(installedDiscImage(), volumeFilesOf(contents));
    }();
    return pack;
}

Path sampleDiscPath(const Path& root) { return root / "disc" / "ZRV (USA).iso"; }

void addSampleDisc(const Path& root) {
    writeDiscImage(sampleDiscPath(root), installedDiscImage());
    putFile(zrvsave::extraCarsPackIn(root), sampleExtraCarsPack());
}

}  // namespace zrvtest
