/*
 * Scans nothing, and answers with empty places unless a strong definition is linked.
 */
#include "app/app.h"

namespace zrvstock {

void App::scanCards() {}

[[gnu::weak]] CardPlaces cardPlaces(const Path&, const Path&, const Settings&) { return {}; }

}  // namespace zrvstock
