// Keeps the list of webcams. Asking the system is slow, so a frame only ever takes a finished answer.
#pragma once

#include <future>

#include "devices/webcams.h"

namespace zrvstock {

// For the UI thread only. Its worker shares nothing with it but the answer; destroying it waits for the worker.
class WebcamScanner {
public:
    // With `demo` the list is a fixed one. Without `live` every scan is made at once, as unattended runs need.
    void start(bool demo, bool live);
    void rescanAsync();  // unless a scan is running
    void scanNow();
    void poll();  // every frame

    const WebcamScanResult& result() const { return current_.result; }
    const CameraConsent& consent() const { return current_.consent; }

private:
    struct Scan {
        WebcamScanResult result;
        CameraConsent consent;
    };

    void startWorker();

    Scan current_;
    std::future<Scan> worker_;
    bool demo_ = false;
    bool live_ = false;
};

}  // namespace zrvstock
