// The disc of the sample install. Its cars, events and prizes are listed in sample_disc_contents.cpp.
#pragma once

#include "support/disc/disc_contents.h"

namespace zrvtest {

// Without the car that the extra-cars pack adds. Races and courses are found with raceIndex() and courseCode().
const DiscContents& sampleDiscContents();
const DiscCar& sampleExtraCar();
// A car of the disc or of the pack; throws for any other label.
const DiscCar& sampleCar(std::string_view label);

// Built once for each process. Copy it to add files or raw bytes of your own.
const DiscImage& sampleDiscImage();
const Bytes& sampleExtraCarsPack();

// Where addSampleDisc() puts the image, which is where the launcher finds it unasked. The pack goes to its usual place.
Path sampleDiscPath(const Path& root);

}  // namespace zrvtest
