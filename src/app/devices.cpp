// The connected controllers, wheel and camera as the settings choose among them.
#include "app/app.h"
#include "devices/demo_devices.h"

namespace zrvstock {
namespace {

// In seconds; nothing where no camera is on show.
std::optional<double> webcamScanPeriod(const App& app) {
    // The Play page asks for scans only in Webcam mode; the EyeToy tab below asks in any mode.
    if (app.page == Page::Play && app.settings.eyeToy.mode == EyeToyMode::Webcam) return 10;
    if (app.page == Page::Controllers && app.devicesPage.tab == DevicesTab::EyeToy) return 4;
    return std::nullopt;
}

}  // namespace

void App::startDevices() {
    gameDevices.attach(GetWindowHandle(), !testMode, options.demo);
    gameDevices.update(0);
    // With a scanline shot asked for, neither the design texture nor the webcams are set up.
    if (!options.scanlineShot.empty()) return;
    makeDesignTexture();
    webcams.start(options.demo, !testMode);
    syncWebcamChoice();
}

void App::pollDevices(double now) {
    gameDevices.update(now);
    webcams.poll();
    syncWebcamChoice();
    const std::optional<double> period = webcamScanPeriod(*this);
    // `due` comes last in the chain, so the timer isn't asked while a game is busy or no camera is
    // on show.
    if (period && !isGameBusy() && devicesPage.lastWebcamScan.due(now, *period)) webcams.rescanAsync();
}

const GameDevice* App::wheelDevice() const { return findWheelDevice(gameDevices.devices, settings.wheel.device); }

// The wheel found goes in too, so a change of wheel can change which pedals are found.
const GameDevice* App::pedalsDevice() const {
    return findPedalsDevice(gameDevices.devices, settings.wheel.pedals, wheelDevice());
}

ControllerSlots App::listControllers() const {
    if (testMode || options.demo) return controllerSlotsFromDevices(gameDevices.devices);
    return controllerSlotsFromJoysticks(listGlfwJoysticks(gameDevices));
}

Player2Slot App::player2Controller() const {
    return resolveControllerChoice(settings.player2, settings.padMap, listControllers(), settings.wheel.device);
}

int App::liveInputDevice() const {
    // Test mode and demo list made-up slots, not joysticks, so there is no live input to read
    // from.
    if (testMode || options.demo) return kNoSlot;
    return padSourcesOf(settings.padMap).sources[0].joystickSlot(listControllers());
}

std::optional<GamepadState> App::player1Gamepad() const {
    const int slot = liveInputDevice();
    if (slot == kNoSlot) return std::nullopt;
    const ui::PadInput& pad = ui.input.pad(slot);
    GamepadState state{.axes = pad.axes};
    // The loop includes kLastButtonSource, so `down` and `pressed` need one entry more than its
    // value.
    for (int button = 0; button <= kLastButtonSource; ++button) {
        state.down[static_cast<std::size_t>(button)] = pad.down.has(button);
        state.pressed[static_cast<std::size_t>(button)] = pad.pressed.has(button);
    }
    return state;
}

LivePad App::readLivePad() const {
    // Asked first, because player1Gamepad finds nothing in demo mode and the pad would look idle.
    if (options.demo) return demoLivePad();
    const std::optional<GamepadState> pad = player1Gamepad();
    return pad ? livePadOf(settings.padMap, *pad) : LivePad{};
}

void App::syncWebcamChoice() {
    // The qualifier is needed: inside the member, the plain name would find the member itself.
    // Settings are marked changed only when the free function reports a change.
    if (zrvstock::syncWebcamChoice(settings.eyeToy, webcams.result())) markSettingsChanged();
}

const WebcamEntry* App::chosenWebcam() const { return zrvstock::chosenWebcam(settings.eyeToy, webcams.result()); }

ui::OwnedImage DevicesState::designImage(std::uint32_t width) const {
    ShirtPicture picture = shirtPreviewPixels(design, width);
    // The inner Image only borrows the pixels of `picture`, which end with this function;
    // ImageCopy makes the copy that OwnedImage keeps.
    return ui::OwnedImage{
        ImageCopy({picture.rgb.data(), picture.width, picture.height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8})};
}

// The design comes with the look at the disc image; the texture needs the window.
void App::makeDesignTexture() {
    DevicesState& state = devicesPage;
    // Dropped before the checks, so an empty design leaves no old shirt on show.
    state.designTexture.reset();
    if (state.design.pixels.empty() || !IsWindowReady()) return;
    // Drawn at twice the design's width: a design 100 pixels wide is asked for at 200.
    state.designTexture =
        ui::OwnedTexture::fromImage(state.designImage(2 * state.design.width), TEXTURE_FILTER_TRILINEAR);
}

}  // namespace zrvstock
