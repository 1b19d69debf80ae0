/*
 * Turns the system's list of cameras into entries with USB ids and an infrared flag, and keeps the
 * user's choice among them. A camera's place in that list is the number the game gets, so infrared
 * cameras stay in it and are passed over only when one is picked. `syncWebcamChoice` brings the
 * stored number in line with the stored name; `chosenWebcam` and the descriptions then go by the
 * number alone, so they need that sync against the same scan first.
 */
#include "devices/webcams.h"

#include <algorithm>
#include <optional>

#include "devices/usb_ids.h"
#include "settings/settings.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::uint16_t kPreferredWebcamProduct = 0x085E;

// Case counts here, so the caller lowers the link first. In "usb#vid_046d" the label is found at 4
// and the digits are read from 8.
std::optional<std::uint16_t> idAfter(std::string_view link, std::string_view label) {
    const std::size_t at = link.find(label);
    return at == std::string_view::npos ? std::nullopt : parseHex4(link, at + label.size());
}

template <class Predicate>
int firstColourCamera(std::span<const WebcamEntry> cameras, Predicate fits) {
    // Both public finders go through this test, which is how they keep their promise about
    // infrared cameras.
    const auto found =
        std::ranges::find_if(cameras, [&](const WebcamEntry& camera) { return !camera.infrared && fits(camera); });
    return found == cameras.end() ? -1 : static_cast<int>(found - cameras.begin());
}

// The pointer leads into the scan's own list, so it lasts only as long as that list stays
// unchanged. The -1 of the finders gives null.
const WebcamEntry* cameraAt(const WebcamScanResult& scan, int number) {
    return number >= 0 && number < std::ssize(scan.cameras) ? &scan.cameras[static_cast<std::size_t>(number)] : nullptr;
}

std::string webcamDescription(const EyeToyChoice& choice, const WebcamScanResult& scan) {
    std::string text = "Webcam: " + (choice.cameraName.empty() ? "no camera chosen" : choice.cameraName);
    // Before a scan has finished, "not connected" would be a guess, so only the name is shown.
    if (!scan.finished()) return text;
    const WebcamEntry* camera = chosenWebcam(choice, scan);
    return text + (camera ? format(" · Windows camera #%d", camera->index) : " (not connected: no camera)");
}

}  // namespace

// Both ids or neither: a link with just one of them leaves both at 0, as does that of a virtual
// camera, which has no such labels.
void WebcamEntry::parseUsbIds() {
    const std::string lower = toLower(link);
    const auto vendor = idAfter(lower, "vid_");
    const auto product = idAfter(lower, "pid_");
    hasUsbIds = vendor && product;
    vendorId = hasUsbIds ? *vendor : 0;
    productId = hasUsbIds ? *product : 0;
}

std::vector<WebcamEntry> webcamEntriesOf(std::span<const CaptureDevices::Entry> devices) {
    std::vector<WebcamEntry> cameras;
    for (const auto& [name, link] : devices) {
        // The size before the entry is added, so the first gets 0 and `index` equals the place in
        // the vector. `cameraAt` relies on that.
        cameras.push_back({.index = static_cast<int>(cameras.size()),
                           .name = name,
                           .link = link,
                           .infrared = isInfraredCameraName(name)});
        cameras.back().parseUsbIds();
    }
    return cameras;
}

std::vector<WebcamEntry> demoCameras() {
    // These take the same path as real devices, so the ids come from the links: the last one gets
    // 046D:085E, and the phone none.
    const CaptureDevices::Entry devices[] = {
        {"Integrated Webcam",
         R"(\\?\usb#vid_0bda&pid_5591&mi_00#6&00000000&0&0000#{e5323777-f976-4f5b-9b55-b94699c46e44}\global)"},
        {"Phone (Windows Virtual Camera)", R"(\\?\swd#vcamdevapi#demo#{e5323777-f976-4f5b-9b55-b94699c46e44})"},
        {"Logitech BRIO",
         R"(\\?\usb#vid_046d&pid_085e&mi_00#6&00000000&0&0000#{e5323777-f976-4f5b-9b55-b94699c46e44}\global)"},
    };
    return webcamEntriesOf(devices);
}

bool isInfraredCameraName(std::string_view name) {
    // The spaces at both ends let " ir " match a first or last word too: "Camera (IR)" becomes "
    // camera  ir  ". The "ir" inside "Virtual" does not count.
    std::string words = " " + toLower(name) + " ";
    std::ranges::replace_if(
        words,
        [](char c) {
            return contains(",-_()", {&c, 1});
        },
        ' ');
    return contains(words, " ir ") || contains(words, "infrared") || contains(words, "windows hello");
}

bool cameraAccessDenied(const CameraConsent& consent) {
    // One refusal out of the three is enough. An empty or different value does not count as one.
    return equalsNoCase(consent.machine, "Deny") || equalsNoCase(consent.user, "Deny") ||
           equalsNoCase(consent.desktopPrograms, "Deny");
}

std::string usbIdText(const WebcamEntry& camera) {
    return camera.hasUsbIds ? format("USB %04X:%04X", camera.vendorId, camera.productId) : "not USB";
}

// Tries the name, then the USB ids in case the camera goes by another name, then the first colour
// camera. The result is -1 only when there is no colour camera at all.
int preferredWebcam(std::span<const WebcamEntry> cameras) {
    if (const int named = findWebcamByName(cameras, kPreferredWebcamName); named >= 0) return named;
    const int renamed = firstColourCamera(cameras, [](const WebcamEntry& camera) {
        return camera.vendorId == kLogitechVendor && camera.productId == kPreferredWebcamProduct;
    });
    return renamed >= 0 ? renamed : firstColourCamera(cameras, [](const WebcamEntry&) { return true; });
}

int findWebcamByName(std::span<const WebcamEntry> cameras, std::string_view name) {
    const std::string wanted = trim(name);
    // A blank name would otherwise match a camera whose own name is blank.
    if (wanted.empty()) return -1;
    return firstColourCamera(cameras,
                             [&](const WebcamEntry& camera) { return equalsNoCase(trim(camera.name), wanted); });
}

// With "Logitech BRIO" stored as number 2, unplugging a camera listed before it makes the number 1
// and the result true.
bool syncWebcamChoice(EyeToyChoice& choice, const WebcamScanResult& scan) {
    if (choice.mode != EyeToyMode::Webcam || !scan.finished()) return false;
    const EyeToyChoice before = choice;
    if (choice.cameraName.empty()) {
        if (!scan.ok) return false;  // a number set by hand is all there is of the choice
        const WebcamEntry* camera = cameraAt(scan, choice.webcamNumber);
        // A number that is out of range or points at an infrared camera gives way to the preferred
        // one.
        if (!camera || camera->infrared) camera = cameraAt(scan, preferredWebcam(scan.cameras));
        if (camera) choice.cameraName = camera->name;
    }
    // When the name is not in the list the number becomes -1, but the name stays, so the camera is
    // found again once it is back. Of two cameras with the same name, the first gets the number.
    choice.webcamNumber = findWebcamByName(scan.cameras, choice.cameraName);
    return choice != before;
}

const WebcamEntry* chosenWebcam(const EyeToyChoice& choice, const WebcamScanResult& scan) {
    return cameraAt(scan, choice.webcamNumber);
}

std::string cameraDescription(const EyeToyChoice& choice, const WebcamScanResult& scan) {
    switch (choice.mode) {
        case EyeToyMode::Image: return "Picture file: " + pathToUtf8(utf8ToPath(choice.imageFile).filename());
        case EyeToyMode::Webcam: return webcamDescription(choice, scan);
        case EyeToyMode::Shirt: return "Built-in ZR shirt picture (no camera needed)";
        case EyeToyMode::Absent: break;
    }
    return "Off (no camera, as a PS2 without one)";
}

}  // namespace zrvstock
