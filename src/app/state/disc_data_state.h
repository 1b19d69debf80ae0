// What has been read from the disc image. Loads run in the background and share their results with the App.
#pragma once

#include <memory>
#include <string>

#include "devices/shirt_design.h"
#include "disc/extra_cars_pack.h"
#include "launch/extra_cars.h"
#include "launch/install.h"
#include "platform/background_task.h"

namespace zrvstock {

struct GameNames;
struct CarCatalogue;

template <typename Data>
struct DiscLoad {
    std::shared_ptr<const Data> data;
    std::string status;  // why there is none
    double milliseconds = 0;
};

using NamesLoad = DiscLoad<GameNames>;
using CatalogueLoad = DiscLoad<CarCatalogue>;

// A load runs on a thread of its own. One whose input changes runs to its end, and is then thrown away and started
// again: its result carries the key of its input. Closing the launcher asks it to stop, and leaves it if it does not:
// its disc may have stopped answering.
template <typename Load>
struct DiscTask {
    using Found = Stamped<Load, std::string>;
    std::string key;       // of the input that was last asked for
    std::string discPath;  // the image of that input; empty without one
    BackgroundTask<Found> running;
};

// What a look at the disc image finds: whether it is there and what it is, and the shirt design on it. Both read the
// image, which may lie on a share that stops answering, so they run on a thread of their own.
struct DiscLook {
    std::string found;  // an image in the install's disc folders, when the settings name none that is there
    DiscCheck check;
    ShirtDesign design;
    std::string designError;  // why there is none
};

// What a look at the disc image read: the image, and no search of the install asked for since it started.
struct DiscLookRead {
    std::string image;
    bool findAsked = false;
    bool operator==(const DiscLookRead&) const = default;
};

// A look at the extra-cars pack, which reads and checks it only when it is another than the one in use.
struct ExtraCarsLook {
    ExtraCarsUse use;
    bool loaded = false;  // whether `pack` and `error` are of this look
    std::shared_ptr<const zrvsave::ExtraCarsPack> pack;
    std::string error;
};
// What it read: the game program, as its probe found it, and the pack in use.
struct ExtraCarsRead {
    Generation::Stamp program;
    std::string inUse;
    bool operator==(const ExtraCarsRead&) const = default;
};

struct DiscDataState {
    std::shared_ptr<const GameNames> names;
    std::string namesStatus;  // why there are none, or none for the cars
    double namesMilliseconds = 0;
    std::shared_ptr<const CarCatalogue> catalogue;
    std::string catalogueStatus;
    double catalogueMilliseconds = 0;

    std::string extraCarsKey = "?";  // identifies the pack in use
    int extraCarsFrames = 0;         // since the pack was last looked at
    std::string extraCarsError;      // why the pack was not taken
    std::string extraCarsAbsent;     // why the game uses no pack, while the key is empty
    BackgroundTask<Stamped<ExtraCarsLook, ExtraCarsRead>> extraCarsLook;

    BackgroundTask<Stamped<DiscLook, DiscLookRead>> lookTask;
    bool findImage = false;  // the next look finds one in the install when the settings name none that is there

    DiscTask<NamesLoad> namesTask;
    DiscTask<CatalogueLoad> catalogueTask;

    bool namesLoading() const { return namesTask.running.pending(); }
    // The catalogue follows the names.
    bool catalogueLoading() const { return namesLoading() || catalogueTask.running.pending(); }
};

}  // namespace zrvstock
