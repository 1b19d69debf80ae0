// Whether the game is running somewhere on this machine.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace zrvstock {

inline constexpr std::array<std::string_view, 2> kGameProgramNames{"ZRV.exe", "Zorvane.exe"};

// Whether a program with one of these file names runs, not counting copies in a development tree's build
// output or in the user's temporary folder.
bool findRunningProgram(std::span<const std::string_view> names);

// 1 when the game program runs anywhere at all, 0 when it does not, -1 when that cannot be told.
int isZrvRunning();

}  // namespace zrvstock
