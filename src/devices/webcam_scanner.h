// Keeps the list of webcams. Asking the system is slow, so a frame only ever takes a finished answer.
#pragma once

#include "devices/webcams.h"
#include "platform/background_task.h"

namespace zrvstock {

// For the UI thread only. Its worker is a BackgroundTask that shares nothing with it but the answer, and asks the
// machine that is in place; destroying the scanner waits for the worker, which may still be asking it.
class WebcamScanner {
public:
    WebcamScanner() = default;
    WebcamScanner(const WebcamScanner&) = delete;
    WebcamScanner& operator=(const WebcamScanner&) = delete;
    ~WebcamScanner();

    // With `demo` the list is a fixed one. Without `live` every scan is made at once, as unattended runs need.
    void start(bool demo, bool live);
    void rescanAsync();  // unless a scan is running
    void scanNow();
    // A scan that begins from now on, after the one that runs, which may be from before a camera came: for Play,
    // which hands the game a number that must be current. poll() takes it once scanning() is over.
    void rescanFresh();
    bool scanning() const { return worker_.pending() || freshAsked_; }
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
    BackgroundTask<Scan> worker_;
    bool demo_ = false;
    bool live_ = false;
    bool freshAsked_ = false;  // to start once the running scan has been taken
};

}  // namespace zrvstock
