// The switch that keeps unattended runs from showing anything or starting anything.
#pragma once

namespace zrvstock {

// While it is on, shell opens, file dialogs, printing and process starts are refused.
void setHiddenTestMode(bool on);
bool hiddenTestMode();

}  // namespace zrvstock
