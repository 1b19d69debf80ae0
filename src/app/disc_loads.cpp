// Reads the names, and after them the car catalogue, from the disc image in the background.
#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <optional>
#include <thread>
#include <utility>

#include "app/app.h"
#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr const char* kNoDiscImage = "no disc image";
// What closing the launcher waits for the loads, of the 2 seconds in which it ends.
constexpr std::chrono::milliseconds kClosingWait{1000};

std::atomic<int> loadsRunning{0};

// `read` takes the text for its failure and the request to stop, and returns the data. It runs on a thread of its
// own, which nothing joins, so it owns its input.
template <typename Load, typename Read>
void begin(DiscTask<Load>& task, Read read) {
    task.outdated = false;
    task.stop = std::stop_source();
    std::promise<Load> promise;
    task.running = promise.get_future();
    ++loadsRunning;
    std::thread([read = std::move(read), promise = std::move(promise), stop = task.stop.get_token()]() mutable {
        const auto start = std::chrono::steady_clock::now();
        Load load;
        try {
            load.data = read(load.status, stop);
        } catch (const std::exception& failure) {  // out of memory: the launcher works without the disc's data
            load.status = failure.what();
        }
        load.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        promise.set_value(std::move(load));
        --loadsRunning;
    }).detach();
}

template <typename Load>
std::optional<Load> takeFinished(DiscTask<Load>& task, bool wait) {
    if (!task.running.valid()) return std::nullopt;
    if (!wait && task.running.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return std::nullopt;
    return task.running.get();
}

template <typename Load>
void forget(DiscTask<Load>& task) {
    task.key.clear();
    task.outdated = task.running.valid();
}

}  // namespace

void App::startNames() {
    const std::string key = (disc.exists ? settings.discImage : "") + "|" + discData.extraCarsKey;
    DiscTask<NamesLoad>& task = discData.namesTask;
    if (key == task.key) return;

    forget(task);
    forget(discData.catalogueTask);
    discData.names.reset();
    discData.catalogue.reset();
    discData.catalogueStatus.clear();
    discData.namesStatus = disc.exists ? "" : kNoDiscImage;
    if (task.running.valid()) return;

    task.key = key;
    task.discPath = disc.exists ? settings.discImage : "";
    if (task.discPath.empty()) return;
    begin(task, [path = utf8ToPath(task.discPath)](std::string& error, std::stop_token stop) {
        return loadGameNames(path, error, std::move(stop));
    });
}

void App::pollNames(bool wait) {
    while (std::optional<NamesLoad> load = takeFinished(discData.namesTask, wait)) {
        if (discData.namesTask.outdated) {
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
    refreshExtraCars();
    if (wait) pollNames(true);
    startCatalogue();
    while (std::optional<CatalogueLoad> load = takeFinished(discData.catalogueTask, wait)) {
        if (discData.catalogueTask.outdated) {
            startCatalogue();
            continue;
        }
        discData.catalogue = std::move(load->data);
        discData.catalogueStatus = std::move(load->status);
        discData.catalogueMilliseconds = load->milliseconds;
        if (discData.catalogue) refreshSave(true);
    }
}

void App::stopDiscLoads() {
    const auto deadline = std::chrono::steady_clock::now() + kClosingWait;
    discData.namesTask.stop.request_stop();
    discData.catalogueTask.stop.request_stop();
    const auto waitForLoad = [deadline](auto& task) {
        if (task.running.valid()) task.running.wait_until(deadline);
    };
    waitForLoad(discData.namesTask);
    waitForLoad(discData.catalogueTask);
}

bool discLoadsRunning() { return loadsRunning > 0; }

}  // namespace zrvstock
