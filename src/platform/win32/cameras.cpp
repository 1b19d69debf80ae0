// Cameras through Media Foundation, which is loaded only when needed: the N editions of Windows lack it.
#include <windows.h>

#include <mfapi.h>
#include <mfidl.h>

#include <array>
#include <span>

#include "platform/system_machine.h"
#include "platform/win32/handles.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr const wchar_t* kPlatformLibrary = L"mfplat.dll";
constexpr const wchar_t* kCoreLibrary = L"mf.dll";
constexpr ULONG kMediaFoundationVersion = 0x20070;

// The entry points are looked up by name when the object is built, so the program starts without
// these libraries. A pointer may be null; askMediaFoundation tests all four before it uses one.
struct MediaFoundation {
    decltype(MFStartup)* startup = win32::systemFunction<decltype(MFStartup)>(kPlatformLibrary, "MFStartup");
    decltype(MFShutdown)* shutdown = win32::systemFunction<decltype(MFShutdown)>(kPlatformLibrary, "MFShutdown");
    decltype(MFCreateAttributes)* createAttributes =
        win32::systemFunction<decltype(MFCreateAttributes)>(kPlatformLibrary, "MFCreateAttributes");
    decltype(MFEnumDeviceSources)* enumDeviceSources =
        win32::systemFunction<decltype(MFEnumDeviceSources)>(kCoreLibrary, "MFEnumDeviceSources");
};

std::string wideCStringToUtf8(const wchar_t* text) { return text ? wideToUtf8(text) : std::string(); }

std::string textOf(IMFActivate& device, const GUID& attribute) {
    wchar_t* wide = nullptr;
    UINT32 length = 0;
    // On success the device allocates the text and the caller owns it, hence the CoTaskMemFree
    // after the copy.
    if (FAILED(device.GetAllocatedString(attribute, &wide, &length))) return {};
    std::string text = wideCStringToUtf8(wide);
    CoTaskMemFree(wide);
    return text;
}

// Expects Media Foundation to be started and the pointers it calls to be present.
CaptureDevices listVideoSources(const MediaFoundation& library) {
    win32::ComPtr<IMFAttributes> filter;
    IMFActivate** devices = nullptr;
    UINT32 count = 0;
    // The order matters: the filter exists only after the first call succeeds, and the search
    // needs the type set on it to return video devices.
    if (FAILED(library.createAttributes(filter.put(), 1)) ||
        FAILED(filter->SetGUID(MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE, MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE_VIDCAP_GUID)) ||
        FAILED(library.enumDeviceSources(filter.get(), &devices, &count))) {
        return {.error = "Windows could not list the cameras"};
    }
    CaptureDevices list;
    for (IMFActivate* device : std::span(devices, count)) {
        list.entries.push_back({textOf(*device, MF_DEVSOURCE_ATTRIBUTE_FRIENDLY_NAME),
                                textOf(*device, MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE_VIDCAP_SYMBOLIC_LINK)});
        // Each activation object carries a reference that belongs to the caller. Freeing the array
        // afterwards does not release them.
        device->Release();
    }
    CoTaskMemFree(devices);
    return list;
}

CaptureDevices askMediaFoundation() {
    // Static, so the lookup runs once per process and later calls reuse its result, found or not.
    static const MediaFoundation library;
    // GetModuleHandleW loads nothing itself; it reports whether the lookup above brought the
    // library in, so it has to come second.
    if (!GetModuleHandleW(kPlatformLibrary) || !GetModuleHandleW(kCoreLibrary)) {
        return {.error = "Media Foundation is not installed on this Windows (an N edition?)"};
    }
    if (!library.startup || !library.shutdown || !library.createAttributes || !library.enumDeviceSources) {
        return {.error = "Media Foundation's entry points are missing"};
    }
    if (FAILED(library.startup(kMediaFoundationVersion, MFSTARTUP_LITE))) {
        return {.error = "Media Foundation did not start"};
    }
    CaptureDevices list = listVideoSources(library);
    // Balances the successful startup. The filter and the devices were already released when
    // listVideoSources returned.
    library.shutdown();
    return list;
}

std::string consentValue(HKEY root, const std::wstring& key) {
    std::array<wchar_t, 256> text{};
    // The size is in bytes, not characters: 256 wide characters make 512 bytes. A longer value
    // fails and is reported as empty, like a missing one.
    DWORD size = sizeof text;
    const LSTATUS status = RegGetValueW(root, key.c_str(), L"Value", RRF_RT_REG_SZ, nullptr, text.data(), &size);
    return status == ERROR_SUCCESS ? wideToUtf8(text.data()) : std::string();
}

}  // namespace

CaptureDevices SystemMachine::cameras() {
    // A thread that already uses COM in the other threading mode makes this fail; COM still works
    // there, but the call must not be balanced. A repeated start in the same mode succeeds and
    // does need its CoUninitialize.
    const bool comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    CaptureDevices list = askMediaFoundation();
    if (comStarted) CoUninitialize();
    return list;
}

CameraConsent SystemMachine::cameraConsent() {
    const std::wstring key =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\CapabilityAccessManager\\ConsentStore\\webcam";
    // Three separate settings are read: for the whole machine, for this user, and for this user's
    // programs that are not store packages. Each is empty when it cannot be read.
    return {.machine = consentValue(HKEY_LOCAL_MACHINE, key),
            .user = consentValue(HKEY_CURRENT_USER, key),
            .desktopPrograms = consentValue(HKEY_CURRENT_USER, key + L"\\NonPackaged")};
}

}  // namespace zrvstock
