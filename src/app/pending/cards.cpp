#include "app/app.h"

namespace zrvstock {

void App::scanCards() {}

}  // namespace zrvstock
