/*
 * Holds hidden test mode as one flag for the whole process, off until set.
 */
#include "platform/test_mode.h"

namespace zrvstock {
namespace {

bool hidden = false;

}  // namespace

void setHiddenTestMode(bool on) { hidden = on; }

bool hiddenTestMode() { return hidden; }

}  // namespace zrvstock
