// The hidden run of the game that builds its Vulkan shaders ahead of the first race.
#pragma once

#include <string>

#include "launch/install.h"
#include "platform/process.h"

namespace zrvstock {

struct Settings;

// The run's exit codes; any other means that it failed.
inline constexpr int kShadersReadyExit = 0;
inline constexpr int kNoVulkanExit = 2;

LaunchSpec shaderRunLaunchSpec(const InstallPaths& install, const Settings& settings);

// What the settings keep of a finished run: the program's stamp and "ok", "novulkan" or "failed".
std::string shaderRunRecord(const std::string& programStamp, int exitCode);

std::string shaderRunMessage(int exitCode);

// Whether the last run succeeded, and with the program file of this stamp: the one that is there now.
bool shadersReady(const std::string& programStamp, const Settings& settings);

}  // namespace zrvstock
