/*
 * Builds the launch of the hidden shader-building run, and turns its exit code into a record for
 * the settings and a message for the user. The record joins the program's stamp to the outcome, so
 * one string comparison tells later whether the shaders are ready. A changed stamp makes an old
 * success stop counting.
 */
#include "launch/shader_run.h"

#include "launch/launch_environment.h"
#include "settings/settings.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {

LaunchSpec shaderRunLaunchSpec(const InstallPaths& install, const Settings& settings) {
    LaunchSpec spec = baseLaunchSpec(install, settings);
    spec.arguments = {pathToUtf8(install.coreElfPath), "--boot-seconds", "120", "--headless"};
    spec.setVariable("HVR_RENDERER", "vk");
    spec.variables.emplace_back("HVR_VKGL_PREPARE", "1");
    spec.logFile = install.root / "logs" / "prepare-shaders.log";
    spec.childrenEndWithIt = true;
    return spec;
}

std::string shaderRunRecord(const std::string& programStamp, int exitCode) {
    if (exitCode == kShadersReadyExit) return programStamp + " ok";
    return programStamp + (exitCode == kNoVulkanExit ? " novulkan" : " failed");
}

std::string shaderRunMessage(int exitCode) {
    if (exitCode == kShadersReadyExit) return "Shaders ready for this ZRV program.";
    if (exitCode == kNoVulkanExit) return "Vulkan could not start on this PC (no usable graphics device for it).";
    return format("Could not prepare the shaders (exit %d): see logs\\prepare-shaders.log.", exitCode);
}

bool shadersReady(const std::string& programStamp, const Settings& settings) {
    // With stamp "S1" only a stored "S1 ok" matches; "S1 failed", "S1 novulkan" and an empty
    // setting all give false.
    return settings.rendererPrepared == shaderRunRecord(programStamp, kShadersReadyExit);
}

}  // namespace zrvstock
