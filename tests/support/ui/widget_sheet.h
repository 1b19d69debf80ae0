// One frame with every icon and widget in each of its looks.
#pragma once

#include "ui/ui.h"

namespace zrvtest {

void drawWidgetSheet(zrvstock::ui::Ui& ui);

}  // namespace zrvtest
