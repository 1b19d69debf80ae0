// The keys that the launcher knows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zrvstock {

const std::vector<std::string>& extendedSettingKeys();
const std::vector<std::string>& managedSettingKeys();  // the base keys, then the extended ones

// Whether the key switches the game program into one of its own tests. Such a key is neither kept nor passed on.
bool isTestSwitchKey(std::string_view key);

}  // namespace zrvstock
