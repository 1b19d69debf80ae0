// The system's video capture devices and its camera privacy switches.
#pragma once

#include <string>
#include <vector>

namespace zrvstock {

struct CaptureDevices {
    struct Entry {
        std::string name;
        std::string link;  // the device's path, which holds its USB ids
    };
    std::vector<Entry> entries;  // in the order in which the game counts them
    std::string error;           // for the user; empty when the list was read
};

// Each is "Allow", "Deny", or empty when the switch was never set.
struct CameraConsent {
    std::string machine;
    std::string user;
    std::string desktopPrograms;
};

}  // namespace zrvstock
