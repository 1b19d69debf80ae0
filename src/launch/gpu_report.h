// Which graphics adapter Windows will give the game program, and why.
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics_adapters.h"
#include "util/types.h"

namespace zrvstock {

struct GpuPreferenceReport : GraphicsAdapters {
    bool exportsRead = false;
    bool exportsNvOptimus = false;
    bool exportsAmdPowerXpress = false;
    int windowsPreference = -1;  // -1 not set, 0 let Windows decide, 1 power saving, 2 high performance
    std::string gameAdapter;     // empty when it is Windows' choice and cannot be told
    std::string reason;
};

// `program` is empty when no game program was found.
GpuPreferenceReport reportGpuPreference(const Path& program);

// The same for given adapters and a given text of Windows' graphics setting.
GpuPreferenceReport reportGpuPreference(const Path& program, const GraphicsAdapters& adapters,
                                        std::string_view graphicsSetting);

std::string gameGpuLabel(const GpuPreferenceReport& report);

}  // namespace zrvstock
