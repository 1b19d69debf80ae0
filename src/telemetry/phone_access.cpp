/*
 * Keeps the address text and its QR code in step and words the note on the phone's mirror. An
 * empty address clears both text and symbol.
 */
#include "telemetry/phone_access.h"

#include <utility>

#include "util/format.h"

namespace zrvstock {

void PhoneAccess::useAddress(std::string address) {
    // The same address again, also an empty one at the start, leaves the finished symbol alone.
    if (address == lanAddress) return;
    lanAddress = std::move(address);
    qrText = lanAddress.empty() ? "" : format("http://%s:%d/", lanAddress, kTelemetryPort);
    qr = qrText.empty() ? QrCode{} : makeQrCode(qrText);
}

std::string phoneMirrorText(const TeleLayouts& layouts) {
    const bool upright = hasMirror(layouts, TeleView::PhoneUpright);
    const bool sideways = hasMirror(layouts, TeleView::PhoneSideways);
    if (!upright && !sideways) return "The phone layouts have no rear-view mirror.";
    // At least one view has the mirror here, so "not sideways" can only mean upright.
    const char* views = !sideways ? "upright" : upright ? "upright and sideways" : "sideways";
    return format("Rear-view mirror on the phone: %s. ZRV sends it in every camera view.", views);
}

}  // namespace zrvstock
