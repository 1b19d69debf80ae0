/*
 * Gives the whole program one machine: the real one, built when first asked for, or a replacement,
 * which is not deleted here.
 */
#include "platform/machine.h"

#include <utility>

#include "platform/system_machine.h"

namespace zrvstock {
namespace {

Machine* replacementInUse = nullptr;

}  // namespace

Machine& machine() {
    static SystemMachine system;
    return replacementInUse ? *replacementInUse : system;
}

Machine* replaceMachine(Machine* replacement) { return std::exchange(replacementInUse, replacement); }

}  // namespace zrvstock
