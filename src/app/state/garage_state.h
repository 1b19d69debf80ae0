// What the Garage page keeps between frames. The selected car is the App's `selectedGarageSlot`; the compared cars,
// the stats, the units and whether to pay are settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "disc/prize_table.h"
#include "platform/background_task.h"
#include "save/garage/garage_choices.h"
#include "ui/labels.h"
#include "ui/pictures.h"

namespace zrvstock {

enum class GarageTab { MyGarage = 0, Compare = 1, Dealers = 2, Prizes = 3 };

struct DealerState {
    DealerView view = DealerView::Hidden;
    int makerFilter = 0;  // an index into dealerMakers(); 0 is "All"
    std::string car;      // a label; the list's first car stands in for one that is not listed
    ColourChoice colour;
};

struct PrizesState {
    int group = 0;
    std::string jumpKey;    // a row's key: the tab turns to that row, then clears this
    std::string linkedKey;  // the row last jumped to, which stays highlighted
    PrizeTable table;
    std::string tableKey;  // what the table was built from; empty until it has been
};

// The garage in list order. It is made again only for another garage or sort, so that no frame walks 1,000 cars.
struct SortedGarage {
    std::uint64_t garageSerial = 0;
    GarageSort sort = GarageSort::GameOrder;
    std::vector<std::size_t> order;  // indexes into the garage's cars
    ui::Labels choices;              // "No car", then the cars in that order
};

// A car's picture as a read beside the frames found it, for the frame to make its texture of.
struct CarImage {
    std::string key;
    ui::OwnedImage image;  // empty: the car has no picture
};

struct CarPictureCache {
    std::uint64_t catalogueSerial = 0;
    std::map<std::string, ui::OwnedTexture, std::less<>> textures;  // an empty one: the car has no picture
    // The pictures that came into view without one, by key, and the read of those that came into view before.
    std::map<std::string, std::pair<std::string, int>, std::less<>> wanted;  // the label and the colour
    std::set<std::string, std::less<>> reading;
    std::uint64_t readingSerial = 0;  // the catalogue that they are read from
    BackgroundTask<std::vector<CarImage>> reads;
};

struct GarageState {
    GarageTab tab = GarageTab::MyGarage;
    GarageSort sort = GarageSort::GameOrder;
    bool statsChooserOpen = false;
    DealerState dealers;
    PrizesState prizes;
    std::string catalogueCar;  // the label of the car in the car-data dialog

    SortedGarage sorted;
    CarPictureCache pictures;
};

}  // namespace zrvstock
