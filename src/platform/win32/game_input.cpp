// Game devices through DirectInput 8. Raw Input only tells which of them are XInput pads.
#include <windows.h>

// Has to stand before dinput.h, which chooses its interfaces and structures by this value.
#define DIRECTINPUT_VERSION 0x0800
#include <dinput.h>
#include <objbase.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/system_machine.h"
#include "platform/win32/handles.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr DWORD kMicrosecondsPerMs = 1000;
// The Raw Input calls return an unsigned count or size, so failure is the largest UINT and not a
// negative number.
constexpr UINT kRawInputFailed = static_cast<UINT>(-1);

// Writes the braced form that parseGuid reads back, so an id from enumerate can be handed to open
// later.
std::string guidText(const GUID& guid) {
    const auto& tail = guid.Data4;
    return format("{%08lx-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}", guid.Data1, guid.Data2, guid.Data3, tail[0],
                  tail[1], tail[2], tail[3], tail[4], tail[5], tail[6], tail[7]);
}

std::optional<GUID> parseGuid(const std::string& text) {
    GUID guid{};
    // CLSIDFromString also accepts registered program names; the brace test keeps those out.
    if (!text.starts_with('{') || FAILED(CLSIDFromString(utf8ToWide(text).c_str(), &guid))) return std::nullopt;
    return guid;
}

std::vector<RAWINPUTDEVICELIST> rawInputDevices() {
    UINT count = 0;
    if (GetRawInputDeviceList(nullptr, &count, sizeof(RAWINPUTDEVICELIST)) == kRawInputFailed || count == 0) return {};
    std::vector<RAWINPUTDEVICELIST> list(count);
    // The first call gives the count and this one fills the list. If devices were added in
    // between, it can fail for lack of room, and the list is then empty.
    const UINT stored = GetRawInputDeviceList(list.data(), &count, sizeof(RAWINPUTDEVICELIST));
    list.resize(stored == kRawInputFailed ? 0 : stored);
    return list;
}

// `productAndVendor` has the product id in its upper half. An XInput pad's path contains "IG_".
bool isXInputPad(DWORD productAndVendor) {
    for (const RAWINPUTDEVICELIST& raw : rawInputDevices()) {
        if (raw.dwType != RIM_TYPEHID) continue;
        RID_DEVICE_INFO info{.cbSize = sizeof info};
        // Set anew for each device, because the call both reads and writes it.
        UINT size = sizeof info;
        if (GetRawInputDeviceInfoA(raw.hDevice, RIDI_DEVICEINFO, &info, &size) == kRawInputFailed) continue;
        // Product 0x0102 with vendor 0x0304 makes 0x01020304, the same layout as the first field
        // of a DirectInput product GUID.
        if ((info.hid.dwProductId << 16 | info.hid.dwVendorId) != productAndVendor) continue;

        std::array<char, 256> path{};
        // One character is held back, so the zeroed array still ends the path with a zero.
        size = path.size() - 1;
        if (GetRawInputDeviceInfoA(raw.hDevice, RIDI_DEVICENAME, path.data(), &size) == kRawInputFailed) return false;
        if (contains(path.data(), "IG_")) return true;
    }
    return false;
}

DeviceInstance describe(const DIDEVICEINSTANCEW& found) {
    const GUID& product = found.guidProduct;
    // For USB devices the last six bytes of the product GUID spell PIDVID, and its first field
    // holds the product id in the upper half and the vendor id in the lower. Without that mark the
    // field means something else, so both ids are reported as 0.
    const bool hasUsbIds = std::memcmp(&product.Data4[2], "PIDVID", 6) == 0;
    const DWORD ids = hasUsbIds ? product.Data1 : 0;
    return {.instanceGuid = guidText(found.guidInstance),
            .instanceName = wideToUtf8(found.tszInstanceName),
            .productName = wideToUtf8(found.tszProductName),
            .type = static_cast<DeviceType>(GET_DIDEVICE_TYPE(found.dwDevType)),
            .hasUsbIds = hasUsbIds,
            .vendorId = LOWORD(ids),
            .productId = HIWORD(ids),
            .xinput = isXInputPad(product.Data1)};
}

// Owns one effect on a device. createEffect fills the pointer and hands the object out only on
// success, so start and restartPush use it unchecked; the destructor also meets the null pointer
// of a failed creation.
class DirectInputEffect final : public ForceEffect {
public:
    ~DirectInputEffect() override {
        if (!effect) return;
        // Stops the force first, then frees the effect's place in the device's memory.
        effect->Stop();
        effect->Unload();
    }

    // Plays the effect once, for the duration given at its creation; the 0 leaves other playing
    // effects running.
    bool start() override { return SUCCEEDED(effect->Start(1, 0)); }

    bool restartPush(std::int32_t magnitude) override {
        DICONSTANTFORCE force{magnitude};
        // Only the force is filled in, since the flags tell DirectInput to read nothing else and
        // to start the effect again. The record fits a constant force, so this is for effects
        // created as a Push.
        const DIEFFECT change{
            .dwSize = sizeof change, .cbTypeSpecificParams = sizeof force, .lpvTypeSpecificParams = &force};
        return SUCCEEDED(effect->SetParameters(&change, DIEP_TYPESPECIFICPARAMS | DIEP_START));
    }

    win32::ComPtr<IDirectInputEffect> effect;
};

// Wraps one device that DirectInput::open has created and given its data format. Choose the access
// with share or claim while the device is not acquired, then acquire it, then read. Shared access
// allows reading in the background; claimed access, which force output needs, lasts only while the
// window is in front.
class DirectInputDevice final : public OpenGameDevice {
public:
    ~DirectInputDevice() override {
        // The pointer is still null when open could not create the device.
        if (device) device->Unacquire();
    }

    DeviceLayout share(WindowHandle window) override {
        // Must run before acquire: DirectInput refuses to change the access mode or an axis range
        // on an acquired device.
        device->SetCooperativeLevel(static_cast<HWND>(window), DISCL_BACKGROUND | DISCL_NONEXCLUSIVE);
        DeviceLayout layout;
        for (DWORD axis = 0; axis < kDeviceAxisCount; ++axis) {
            // Axis 3 is at 3 * 4 = 12 bytes, which is lRx; the two sliders follow the six named
            // axes.
            const DWORD offset = axis * sizeof(LONG);  // the axes open DIJOYSTATE2
            const DIPROPRANGE range{{sizeof range, sizeof range.diph, offset, DIPH_BYOFFSET}, kAxisMin, kAxisMax};
            // An axis the device lacks refuses the range, and its bit stays clear. Axes 0, 1 and 5
            // give 1 + 2 + 32 = 35.
            if (SUCCEEDED(device->SetProperty(DIPROP_RANGE, &range.diph))) layout.axisMask |= 1U << axis;
        }
        DIDEVCAPS capabilities{.dwSize = sizeof capabilities};
        if (SUCCEEDED(device->GetCapabilities(&capabilities))) {
            // The cap keeps a device that claims more buttons from pointing past the end of the
            // reading.
            layout.buttonCount = static_cast<int>(std::min<DWORD>(capabilities.dwButtons, kDeviceButtonCount));
        }
        return layout;
    }

    bool claim(WindowHandle window) override {
        return SUCCEEDED(device->SetCooperativeLevel(static_cast<HWND>(window), DISCL_EXCLUSIVE | DISCL_FOREGROUND));
    }

    bool acquire() override { return SUCCEEDED(device->Acquire()); }
    void unacquire() override { device->Unacquire(); }

    ReadResult read(DeviceReading& reading) override {
        // Some devices deliver new data only when polled. The result can be ignored because a lost
        // device also shows in the next call.
        device->Poll();
        DIJOYSTATE2 state{};
        const HRESULT result = device->GetDeviceState(sizeof state, &state);
        // Reported apart from other failures, because acquiring the device again can cure it.
        if (result == DIERR_INPUTLOST || result == DIERR_NOTACQUIRED) return ReadResult::Lost;
        if (FAILED(result)) return ReadResult::Failed;

        // The same order as the bits of axisMask, so bit 6 from share belongs to the first slider
        // here.
        reading.axes = {state.lX,  state.lY,  state.lZ,           state.lRx,
                        state.lRy, state.lRz, state.rglSlider[0], state.rglSlider[1]};
        // DirectInput marks a pressed button with the high bit of its byte.
        std::ranges::transform(state.rgbButtons, reading.buttons.begin(), [](BYTE button) { return button >= 0x80; });
        // A centred hat is reported as -1, but by some drivers as 65535; the lower half is 0xFFFF
        // in both cases. Otherwise the value is in hundredths of a degree clockwise from up, so
        // 9000 is right.
        reading.pov = LOWORD(state.rgdwPOV[0]) == 0xFFFF ? -1 : static_cast<std::int32_t>(state.rgdwPOV[0]);
        return ReadResult::Ok;
    }

    AutoCentreResult switchOffAutoCentre() override {
        const DIPROPDWORD off{{sizeof off, sizeof off.diph, 0, DIPH_DEVICE}, DIPROPAUTOCENTER_OFF};
        // Only the refusal for an acquired device is told apart, since releasing it and trying
        // again helps. Every other outcome counts as Done, even on a device without this property.
        const bool refused = device->SetProperty(DIPROP_AUTOCENTER, &off.diph) == DIERR_ACQUIRED;
        return refused ? AutoCentreResult::NotWhileAcquired : AutoCentreResult::Done;
    }

    void stopAllForces() override { device->SendForceFeedbackCommand(DISFFC_STOPALL); }

    // Describes a constant push or a centring spring on the X axis and creates it on the device,
    // or returns null when the device refuses. DirectInput takes over the values during
    // CreateEffect, so the records it points to can be locals.
    std::unique_ptr<ForceEffect> createEffect(ForceTestKind kind, const ForceTestParams& params) override {
        const bool push = kind == ForceTestKind::Push;
        DWORD axis = DIJOFS_X;
        LONG direction = 0;
        DICONSTANTFORCE force{params.magnitude};
        // The times are converted to microseconds: an attack of 20 ms becomes 20000. The attack
        // and fade levels stay 0, so the push rises from nothing to its magnitude and falls back
        // to nothing.
        DIENVELOPE envelope{.dwSize = sizeof envelope,
                            .dwAttackTime = params.attackMs * kMicrosecondsPerMs,
                            .dwFadeTime = params.fadeMs * kMicrosecondsPerMs};
        // Both sides get the same strength, and the offset and dead band stay 0, so the spring
        // pulls evenly towards the middle.
        DICONDITION spring{.lPositiveCoefficient = params.coefficient,
                           .lNegativeCoefficient = params.coefficient,
                           .dwPositiveSaturation = static_cast<DWORD>(params.saturation),
                           .dwNegativeSaturation = static_cast<DWORD>(params.saturation)};
        // The axis is named by its offset in the data format, which open has set. With a single
        // axis the direction stays 0 and the sign of the magnitude decides which way the push
        // goes.
        const DIEFFECT description{.dwSize = sizeof description,
                                   .dwFlags = DIEFF_OBJECTOFFSETS | DIEFF_CARTESIAN,
                                   .dwDuration = params.durationMs * kMicrosecondsPerMs,
                                   .dwGain = DI_FFNOMINALMAX,
                                   .dwTriggerButton = DIEB_NOTRIGGER,
                                   .cAxes = 1,
                                   .rgdwAxes = &axis,
                                   .rglDirection = &direction,
                                   .lpEnvelope = push ? &envelope : nullptr,
                                   .cbTypeSpecificParams = push ? DWORD{sizeof force} : DWORD{sizeof spring},
                                   .lpvTypeSpecificParams = push ? static_cast<void*>(&force) : &spring};

        auto created = std::make_unique<DirectInputEffect>();
        const GUID& type = push ? GUID_ConstantForce : GUID_Spring;
        if (FAILED(device->CreateEffect(type, &description, created->effect.put(), nullptr))) return nullptr;
        return created;
    }

    win32::ComPtr<IDirectInputDevice8W> device;
};

// Lists the game devices and opens them by the instance id that the listing gave.
class DirectInput final : public GameInput {
public:
    std::vector<DeviceInstance> enumerate() override {
        // Which devices have force feedback comes from a second, filtered enumeration. The entries
        // are matched by instance id, which differs even between two devices of the same model.
        const std::vector<DIDEVICEINSTANCEW> withForce = attached(DIEDFL_FORCEFEEDBACK);
        std::vector<DeviceInstance> instances;
        for (const DIDEVICEINSTANCEW& found : attached(0)) {
            instances.push_back(describe(found));
            instances.back().forceFeedback = std::ranges::any_of(
                withForce, [&](const DIDEVICEINSTANCEW& other) { return other.guidInstance == found.guidInstance; });
        }
        return instances;
    }

    // Checks the form of the text; whether such a device is attached shows only in open.
    bool isDeviceId(const std::string& instanceGuid) override { return parseGuid(instanceGuid).has_value(); }

    std::unique_ptr<OpenGameDevice> open(const std::string& instanceGuid) override {
        const std::optional<GUID> guid = parseGuid(instanceGuid);
        auto opened = std::make_unique<DirectInputDevice>();
        // The test for a missing id comes first, because the id is dereferenced right after it.
        if (!guid || FAILED(directInput->CreateDevice(*guid, opened->device.put(), nullptr))) return nullptr;
        // Has to be set before the device is acquired. It makes the state a DIJOYSTATE2, on which
        // the offsets in share and the record in read rely.
        opened->device->SetDataFormat(&c_dfDIJoystick2);
        return opened;
    }

    // Windows may have no foreground window and then returns null, so a null window must be ruled
    // out first or it would count as being in front.
    bool isInFront(WindowHandle window) override { return window && GetForegroundWindow() == window; }

    win32::ComPtr<IDirectInput8W> directInput;

private:
    static BOOL CALLBACK collect(const DIDEVICEINSTANCEW* found, void* list) {
        // The record belongs to the enumeration and is valid only during the callback, so a copy
        // is kept.
        static_cast<std::vector<DIDEVICEINSTANCEW>*>(list)->push_back(*found);
        return DIENUM_CONTINUE;
    }

    std::vector<DIDEVICEINSTANCEW> attached(DWORD filter) const {
        std::vector<DIDEVICEINSTANCEW> list;
        // A filter of 0 adds no condition and gives every attached game controller.
        directInput->EnumDevices(DI8DEVCLASS_GAMECTRL, collect, &list, DIEDFL_ATTACHEDONLY | filter);
        return list;
    }
};

}  // namespace

std::unique_ptr<GameInput> SystemMachine::openGameInput() {
    auto input = std::make_unique<DirectInput>();
    const HRESULT result = DirectInput8Create(GetModuleHandleW(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8W,
                                              reinterpret_cast<void**>(input->directInput.put()), nullptr);
    // With this check, each DirectInput handed out has a working interface, and its methods use it
    // without testing.
    if (FAILED(result)) return nullptr;
    return input;
}

}  // namespace zrvstock
