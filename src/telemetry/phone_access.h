// How a phone on the home network reaches the game's live pages.
#pragma once

#include <string>

#include "telemetry/layouts.h"
#include "telemetry/qr_code.h"

namespace zrvstock {

inline constexpr int kTelemetryPort = 8770;

struct PhoneAccess {
    std::string lanAddress;  // empty without a home network
    std::string lanAdapter;
    std::string qrText;  // the pages' web address, which `qr` encodes
    QrCode qr;

    // Encodes the web address anew only when it has changed.
    void useAddress(std::string address);
};

// The sentence that tells which phone layouts show the rear-view mirror.
std::string phoneMirrorText(const TeleLayouts& layouts);

}  // namespace zrvstock
