#include "devices/webcam_scanner.h"

#include <chrono>
#include <utility>

#include "platform/machine.h"

namespace zrvstock {
namespace {

WebcamScanResult enumerateCameras(Machine& system) {
    const CaptureDevices devices = system.cameras();
    return {.ok = devices.error.empty(), .error = devices.error, .cameras = webcamEntriesOf(devices.entries)};
}

// On a thread of its own, since the system starts and stops COM on the thread that asks.
WebcamScanResult listCameras(Machine& system) {
    return std::async(std::launch::async, enumerateCameras, std::ref(system)).get();
}

}  // namespace

void WebcamScanner::start(bool demo, bool live) {
    worker_ = {};
    freshAsked_ = false;
    demo_ = demo;
    live_ = live;
    current_ = {};
    if (demo) current_ = {{.ok = true, .cameras = demoCameras(), .demoList = true}, {"Allow", "Allow", "Allow"}};
    rescanAsync();
}

void WebcamScanner::rescanAsync() {
    if (demo_) return;
    if (!live_) return scanNow();
    poll();
    if (!worker_.valid()) startWorker();
}

void WebcamScanner::scanNow() {
    if (demo_) return;
    worker_ = {};  // waits for it, and drops its older answer
    freshAsked_ = false;
    startWorker();
    current_ = worker_.get();
}

void WebcamScanner::rescanFresh() {
    if (demo_) return;
    if (!live_) return scanNow();
    poll();
    freshAsked_ = worker_.valid();
    if (!freshAsked_) startWorker();
}

void WebcamScanner::poll() {
    if (worker_.valid() && worker_.wait_for(std::chrono::seconds{0}) == std::future_status::ready) {
        current_ = worker_.get();
        if (std::exchange(freshAsked_, false)) startWorker();
    }
}

void WebcamScanner::startWorker() {
    worker_ = std::async(std::launch::async, [&system = machine()] {
        return Scan{listCameras(system), system.cameraConsent()};
    });
}

}  // namespace zrvstock
