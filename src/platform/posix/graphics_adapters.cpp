// Choosing an adapter for each program is a service of Windows; here there is nothing to report.
#include "platform/graphics_adapters.h"

namespace zrvstock {

GraphicsAdapters listGraphicsAdapters() { return {}; }

std::string graphicsSettingFor(const Path&) { return {}; }

}  // namespace zrvstock
