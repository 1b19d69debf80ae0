#include "platform/graphics_adapters.h"

#include <windows.h>

#include <dxgi1_6.h>

#include <array>
#include <optional>

#include "platform/files.h"
#include "platform/win32/handles.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

struct HardwareAdapter {
    std::string description;
    std::uint32_t vendor = 0;
};

std::string trimmedUtf8(const wchar_t* text) { return trim(wideToUtf8(text)); }

std::optional<HardwareAdapter> describeHardware(IDXGIAdapter1& adapter) {
    DXGI_ADAPTER_DESC1 info{};
    if (FAILED(adapter.GetDesc1(&info))) return std::nullopt;
    const bool isBasicRenderDriver = info.VendorId == 0x1414 && info.DeviceId == 0x8C;
    if ((info.Flags & DXGI_ADAPTER_FLAG_SOFTWARE) || isBasicRenderDriver) return std::nullopt;
    return HardwareAdapter{trimmedUtf8(info.Description), info.VendorId};
}

HardwareAdapter firstByPreference(IDXGIFactory6& factory, DXGI_GPU_PREFERENCE preference) {
    for (UINT index = 0; index < 16; ++index) {
        win32::ComPtr<IDXGIAdapter1> adapter;
        if (FAILED(factory.EnumAdapterByGpuPreference(index, preference, IID_PPV_ARGS(adapter.put()))) || !adapter)
            break;
        if (const auto hardware = describeHardware(*adapter.get())) return *hardware;
    }
    return {};
}

}  // namespace

GraphicsAdapters listGraphicsAdapters() {
    GraphicsAdapters list;
    const auto createFactory = win32::systemFunction<decltype(CreateDXGIFactory1)>(L"dxgi.dll", "CreateDXGIFactory1");
    win32::ComPtr<IDXGIFactory1> factory;
    if (!createFactory || FAILED(createFactory(IID_PPV_ARGS(factory.put())))) return list;

    for (UINT index = 0;; ++index) {
        win32::ComPtr<IDXGIAdapter1> adapter;
        if (factory->EnumAdapters1(index, adapter.put()) == DXGI_ERROR_NOT_FOUND || !adapter) break;
        if (const auto hardware = describeHardware(*adapter.get())) list.adapters.push_back(hardware->description);
    }

    win32::ComPtr<IDXGIFactory6> ranking;
    if (SUCCEEDED(factory->QueryInterface(IID_PPV_ARGS(ranking.put())))) {
        const HardwareAdapter fastest = firstByPreference(*ranking.get(), DXGI_GPU_PREFERENCE_HIGH_PERFORMANCE);
        list.highPerformanceAdapter = fastest.description;
        list.highPerformanceVendor = fastest.vendor;
        list.minimumPowerAdapter = firstByPreference(*ranking.get(), DXGI_GPU_PREFERENCE_MINIMUM_POWER).description;
    }
    return list;
}

std::string graphicsSettingFor(const Path& program) {
    std::array<wchar_t, 512> text{};
    DWORD size = sizeof text;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\DirectX\\UserGpuPreferences",
                                        absolutePath(program).c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &size);
    return status == ERROR_SUCCESS ? wideToUtf8(text.data()) : std::string();
}

}  // namespace zrvstock
