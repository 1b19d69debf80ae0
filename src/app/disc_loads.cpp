// Looks at the disc image, and reads the names and after them the car catalogue from it, in the background.
#include <chrono>
#include <exception>
#include <optional>
#include <utility>

#include "app/app.h"
#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "platform/files.h"
#include "util/product.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr const char* kNoDiscImage = "no disc image";
constexpr const char* kNoDesign = "No disc image: the design is read from it.";
// What a poll that is told to wait waits at most: tests and the modes without a window, never a frame.
constexpr std::chrono::hours kLongestWait{1};

// `read` takes the text for its failure and the request to stop, and returns the data. It runs as a background task,
// so it owns its input.
template <typename Load, typename Read>
void begin(DiscTask<Load>& task, Read read) {
    task.running.start([read = std::move(read), key = task.key](std::stop_token stop) mutable {
        const auto start = std::chrono::steady_clock::now();
        Load load;
        try {
            load.data = read(load.status, std::move(stop));
        } catch (const std::exception& failure) {  // out of memory: the launcher works without the disc's data
            load.status = failure.what();
        }
        load.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return Stamped<Load, std::string>{std::move(key), std::move(load)};
    });
}

template <typename Result>
std::optional<Result> takeFinished(BackgroundTask<Result>& task, bool wait) {
    return wait ? task.takeWithin(kLongestWait) : task.take();
}

// What a load that runs now finds is then stale.
template <typename Load>
void forget(DiscTask<Load>& task) {
    task.key.clear();
}

DiscLook lookAtDisc(std::string path, const Path& root, bool findImage) {
    DiscLook look;
    if (findImage && !isPresent(utf8ToPath(path))) {
        if (const Path image = findDiscImage(root); !image.empty()) path = look.found = pathToUtf8(image);
    }
    look.check = checkDisc(path, product::kRetailDiscSize);
    if (!look.check.exists) {
        look.designError = kNoDesign;
    } else {
        readShirtDesign(utf8ToPath(path), product::kShirtDesignCrc, look.design, look.designError);
    }
    return look;
}

}  // namespace

void App::checkDiscImage() {
    DiscDataState& data = discData;
    // Until the look at another image is in, nothing is known of it; the same image keeps what was known. A look that
    // may find one in the install's folders, when the settings name none that is there, may find another.
    if (settings.discImage != disc.path || (data.findImage && !disc.exists)) {
        disc = {.path = settings.discImage, .checking = true};
    }
    if (data.lookTask.pending()) return;  // its poll starts another when it looked at another image
    data.lookTask.start([path = settings.discImage, root = install.root,
                         findImage = std::exchange(data.findImage, false)](const std::stop_token&) {
        return Stamped<DiscLook, DiscLookRead>{{path}, lookAtDisc(path, root, findImage)};
    });
}

void App::pollDiscLook(bool wait) {
    DiscDataState& data = discData;
    while (std::optional<Stamped<DiscLook, DiscLookRead>> found = takeFinished(data.lookTask, wait)) {
        std::optional<DiscLook> look = dropStale(std::move(found), DiscLookRead{settings.discImage, data.findImage});
        if (!look) {
            checkDiscImage();
            continue;
        }
        // Not a change of the settings: it goes along with the next save.
        if (!look->found.empty()) settings.discImage = look->found;
        disc = std::move(look->check);
        devicesPage.design = std::move(look->design);
        devicesPage.designError = std::move(look->designError);
        makeDesignTexture();
        if (options.readsDiscData()) startNames();  // which does nothing for the image that it loaded
    }
}

void App::startNames() {
    // It starts once the look at the image is in, and it is known which extra-cars pack the program reads.
    if (disc.checking || discData.extraCarsKey == "?") return;
    const std::string key = (disc.exists ? settings.discImage : "") + "|" + discData.extraCarsKey;
    DiscTask<NamesLoad>& task = discData.namesTask;
    if (key == task.key) return;

    forget(task);
    forget(discData.catalogueTask);
    discData.names.reset();
    discData.catalogue.reset();
    discData.catalogueStatus.clear();
    discData.namesStatus = disc.exists ? "" : kNoDiscImage;
    if (task.running.pending()) return;

    task.key = key;
    task.discPath = disc.exists ? settings.discImage : "";
    if (task.discPath.empty()) return;
    begin(task, [path = utf8ToPath(task.discPath)](std::string& error, std::stop_token stop) {
        return loadGameNames(path, error, std::move(stop));
    });
}

void App::pollNames(bool wait) {
    while (std::optional<DiscTask<NamesLoad>::Found> found = takeFinished(discData.namesTask.running, wait)) {
        std::optional<NamesLoad> load = dropStale(std::move(found), discData.namesTask.key);
        if (!load) {
            startNames();
            continue;
        }
        discData.names = std::move(load->data);
        discData.namesStatus = std::move(load->status);
        discData.namesMilliseconds = load->milliseconds;
    }
}

void App::startCatalogue() {
    DiscTask<CatalogueLoad>& task = discData.catalogueTask;
    if (discData.catalogueLoading() || task.key == discData.namesTask.key) return;

    task.key = discData.namesTask.key;
    task.discPath = discData.namesTask.discPath;
    if (task.discPath.empty()) {
        discData.catalogueStatus = discData.namesStatus;
        return;
    }
    // Without names the cars are still there, only without their labels and names.
    begin(task, [path = utf8ToPath(task.discPath), names = discData.names](std::string& error, std::stop_token stop) {
        return buildCarCatalogue(path, names.get(), error, std::move(stop));
    });
}

void App::pollCatalogue(bool wait) {
    refreshExtraCars(wait);
    if (wait) pollNames(true);
    startCatalogue();
    while (std::optional<DiscTask<CatalogueLoad>::Found> found = takeFinished(discData.catalogueTask.running, wait)) {
        std::optional<CatalogueLoad> load = dropStale(std::move(found), discData.catalogueTask.key);
        if (!load) {
            startCatalogue();
            continue;
        }
        discData.catalogue = std::move(load->data);
        discData.catalogueStatus = std::move(load->status);
        discData.catalogueMilliseconds = load->milliseconds;
        // The save on view is read again with the cars' data: at once by a poll that waits, else beside the frames.
        if (discData.catalogue && wait) refreshSave(true);
        if (discData.catalogue && !wait) rereadShownSave();
    }
}

void App::stopDiscLoads() {
    discData.namesTask.running.requestStop();
    discData.catalogueTask.running.requestStop();
    discData.namesTask.running.takeWithin(closingTimeLeft());
    discData.catalogueTask.running.takeWithin(closingTimeLeft());
}

}  // namespace zrvstock
