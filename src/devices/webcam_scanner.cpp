#include "devices/webcam_scanner.h"

#include <chrono>
#include <utility>

#include "platform/machine.h"

namespace zrvstock {
namespace {

// Always on the worker's thread, since the system starts and stops COM on the thread that asks.
WebcamScanResult listCameras(Machine& system) {
    const CaptureDevices devices = system.cameras();
    return {.ok = devices.error.empty(), .error = devices.error, .cameras = webcamEntriesOf(devices.entries)};
}

}  // namespace

WebcamScanner::~WebcamScanner() { worker_.takeWithin(std::chrono::hours{1}); }

void WebcamScanner::start(bool demo, bool live) {
    worker_.takeWithin(std::chrono::hours{1});  // waits for a scan of the earlier start, and drops its answer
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
    if (!worker_.pending()) startWorker();
}

void WebcamScanner::scanNow() {
    if (demo_) return;
    worker_.takeWithin(std::chrono::hours{1});  // waits for it, and drops its older answer
    freshAsked_ = false;
    startWorker();
    if (std::optional<Scan> scan = worker_.takeWithin(std::chrono::hours{1})) current_ = std::move(*scan);
}

void WebcamScanner::rescanFresh() {
    if (demo_) return;
    if (!live_) return scanNow();
    poll();
    freshAsked_ = worker_.pending();
    if (!freshAsked_) startWorker();
}

void WebcamScanner::poll() {
    if (std::optional<Scan> scan = worker_.take()) {
        current_ = std::move(*scan);
        if (std::exchange(freshAsked_, false)) startWorker();
    }
}

void WebcamScanner::startWorker() {
    worker_.start([&system = machine()](const std::stop_token&) {
        return Scan{listCameras(system), system.cameraConsent()};
    });
}

}  // namespace zrvstock
