// The graphics adapters that Windows lists, and its per-program choice among them. Other systems list none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "util/types.h"

namespace zrvstock {

// Hardware adapters only, by their descriptions.
struct GraphicsAdapters {
    std::vector<std::string> adapters;
    std::string highPerformanceAdapter;
    std::string minimumPowerAdapter;
    std::uint32_t highPerformanceVendor = 0;  // PCI vendor id
};

GraphicsAdapters listGraphicsAdapters();

// The text that Windows' graphics settings keep for a program, such as "GpuPreference=2;"; empty without one.
std::string graphicsSettingFor(const Path& program);

}  // namespace zrvstock
