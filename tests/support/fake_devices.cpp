/*
 * Stands in for game devices and cameras. The state of a device lives in its FakeGameDevice;
 * inputs, handles and effects only refer to it and write back what the program does, so a test can
 * read the result there and change the fault or the reading at any time. Control runs from
 * openInput through open to a handle, which has to be claimed and acquired before it creates an
 * effect. The devices must outlive all of these objects.
 */
#include "support/fake_devices.h"

#include "devices/game_device.h"
#include "devices/usb_ids.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using Fault = FakeGameDevice::Fault;

class FakeEffect final : public ForceEffect {
public:
    FakeEffect(FakeGameDevice& device, int force) : device_(device), force_(force) { ++device_.effects; }
    ~FakeEffect() override {
        --device_.effects;
        // Ends the force even if the effect was never stopped.
        device_.force = 0;
    }

    bool start() override { return apply(force_, Fault::StartEffect); }
    // The new magnitude is not kept, so a later start goes back to the force given at creation.
    bool restartPush(std::int32_t magnitude) override { return apply(magnitude, Fault::ReversePush); }

private:
    bool apply(int force, Fault refusal) {
        // A refusal leaves the force that was already running.
        if (device_.fault == refusal) return false;
        device_.force = force;
        return true;
    }

    FakeGameDevice& device_;
    int force_;
};

// As strict as DirectInput: no reading unless acquired, no effect unless claimed, no property change while acquired.
class FakeHandle final : public OpenGameDevice {
public:
    explicit FakeHandle(FakeGameDevice& device) : device_(device) { ++device_.openHandles; }
    ~FakeHandle() override {
        --device_.openHandles;
        // Only a handle that holds the claim gives it up, so closing another one does not disturb
        // it.
        if (claims_) device_.claimed = false;
    }

    DeviceLayout share(WindowHandle) override { return {.axisMask = 63, .buttonCount = 24}; }
    bool claim(WindowHandle) override { return claims_ = device_.claimed = device_.fault != Fault::Claim; }

    bool acquire() override {
        // SecondAcquire lets the first call on a handle through and refuses the later ones. A
        // first call that failed counts too, and a new handle starts afresh.
        const bool refused = device_.fault == Fault::Acquire || (device_.fault == Fault::SecondAcquire && wasAcquired_);
        wasAcquired_ = true;
        return acquired_ = device_.plugged && !refused;
    }
    void unacquire() override { acquired_ = false; }

    ReadResult read(DeviceReading& reading) override {
        // The loss lasts: after the device is plugged in again, reads go on reporting Lost until
        // acquire succeeds. With the Read fault the handle stays acquired and the caller's reading
        // is left untouched.
        if (!device_.plugged || device_.fault == Fault::Lost) acquired_ = false;
        if (!acquired_) return ReadResult::Lost;
        if (device_.fault == Fault::Read) return ReadResult::Failed;
        reading = device_.reading;
        return ReadResult::Ok;
    }

    AutoCentreResult switchOffAutoCentre() override {
        if (acquired_) return AutoCentreResult::NotWhileAcquired;
        device_.autoCentre = false;
        return AutoCentreResult::Done;
    }

    void stopAllForces() override { device_.force = 0; }

    std::unique_ptr<ForceEffect> createEffect(ForceTestKind kind, const ForceTestParams& params) override {
        if (!claims_ || !acquired_ || device_.fault == Fault::CreateEffect) return nullptr;
        // Creating the effect applies no force yet; that waits for start.
        return std::make_unique<FakeEffect>(device_,
                                            kind == ForceTestKind::Push ? params.magnitude : params.saturation);
    }

private:
    FakeGameDevice& device_;
    bool claims_ = false;
    bool acquired_ = false;
    bool wasAcquired_ = false;
};

class FakeInput final : public GameInput {
public:
    explicit FakeInput(FakeGameDevices& devices) : devices_(devices) {}

    std::vector<DeviceInstance> enumerate() override {
        std::vector<DeviceInstance> instances;
        for (const FakeGameDevice& device : devices_.list) {
            if (device.plugged) instances.push_back(device.instance);
        }
        return instances;
    }

    bool isDeviceId(const std::string& instanceGuid) override { return instanceGuid.starts_with('{'); }

    std::unique_ptr<OpenGameDevice> open(const std::string& instanceGuid) override {
        for (FakeGameDevice& device : devices_.list) {
            // An unplugged device cannot be opened even by an id that was enumerated earlier.
            if (device.instance.instanceGuid == instanceGuid && device.plugged && device.fault != Fault::Open) {
                return std::make_unique<FakeHandle>(device);
            }
        }
        return nullptr;
    }

    bool isInFront(WindowHandle) override { return devices_.windowInFront; }

private:
    FakeGameDevices& devices_;
};

}  // namespace

FakeGameDevice& FakeGameDevices::plug(std::string name, std::string_view usbIds, DeviceType type, bool forceFeedback) {
    const std::uint32_t ids = parseVidPid(usbIds).value();
    // The ids are numbered by place, the first being 00000001, and begin with the brace that
    // isDeviceId looks for. The list is a std::list, so the returned reference stays valid when
    // more devices are plugged in.
    list.push_back({{.instanceGuid = format("{%08x-aaaa-bbbb-cccc-0123456789ab}", list.size() + 1),
                     .instanceName = std::move(name),
                     .type = type,
                     .hasUsbIds = true,
                     .vendorId = static_cast<std::uint16_t>(ids >> 16),
                     .productId = static_cast<std::uint16_t>(ids),
                     .forceFeedback = forceFeedback}});
    return list.back();
}

std::unique_ptr<GameInput> FakeGameDevices::openInput() {
    return available ? std::make_unique<FakeInput>(*this) : nullptr;
}

std::vector<JoystickEntry> FakeGameDevices::joysticks() const {
    std::vector<JoystickEntry> entries;
    int slot = 0;
    for (const FakeGameDevice& fake : list) {
        const GameDevice device = gameDeviceOf(fake.instance);
        if (fake.plugged) entries.push_back({slot, device.name, device.sdlGuid, device.kind == DeviceKind::Controller});
        // Counts unplugged devices too, so with the second of three unplugged the others keep
        // slots 0 and 2.
        ++slot;
    }
    return entries;
}

void FakeCameras::connect(const std::vector<std::string>& names) {
    const std::scoped_lock lock{mutex_};
    // Also clears an earlier error, just as fail clears the cameras.
    devices_ = {};
    for (const std::string& name : names) devices_.entries.push_back({name, "usb#vid_1a2b&pid_3c4d"});
}

void FakeCameras::fail(std::string error) {
    const std::scoped_lock lock{mutex_};
    devices_ = {.error = std::move(error)};
}

CaptureDevices FakeCameras::list() {
    std::unique_lock lock{mutex_};
    CaptureDevices devices = devices_;
    // Released before the callback, which may then call connect or fail without a deadlock. What
    // it changes shows only in the next scan, since the copy is already taken.
    lock.unlock();
    if (duringScan) duringScan();
    return devices;
}

}  // namespace zrvtest
