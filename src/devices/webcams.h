// The webcams that can stand in for the console's camera, and keeping the user's choice among them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cameras.h"

namespace zrvstock {

struct EyeToyChoice;

inline constexpr std::string_view kPreferredWebcamName = "Logitech BRIO";

struct WebcamEntry {
    int index = 0;  // in the system's list: the number that the game is given
    std::string name;
    std::string link;
    bool hasUsbIds = false;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    bool infrared = false;  // for face sign-in; the game needs a colour picture

    void parseUsbIds();  // from the link
};

// The default is the state before any scan has finished.
struct WebcamScanResult {
    bool ok = false;
    std::string error;
    std::vector<WebcamEntry> cameras;
    bool demoList = false;

    bool finished() const { return ok || !error.empty(); }
};

std::vector<WebcamEntry> webcamEntriesOf(std::span<const CaptureDevices::Entry> devices);
std::vector<WebcamEntry> demoCameras();
bool isInfraredCameraName(std::string_view name);
bool cameraAccessDenied(const CameraConsent& consent);
std::string usbIdText(const WebcamEntry& camera);

// Both give a place in the list or -1, and never an infrared camera.
int preferredWebcam(std::span<const WebcamEntry> cameras);
int findWebcamByName(std::span<const WebcamEntry> cameras, std::string_view name);

// The name is the choice; the number only follows it through the system's list. True when the choice was changed.
bool syncWebcamChoice(EyeToyChoice& choice, const WebcamScanResult& scan);
const WebcamEntry* chosenWebcam(const EyeToyChoice& choice, const WebcamScanResult& scan);  // null: not connected
std::string cameraDescription(const EyeToyChoice& choice, const WebcamScanResult& scan);

}  // namespace zrvstock
