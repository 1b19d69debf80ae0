// Running the game once, out of sight, so that it builds its shaders.
#include "app/app.h"
#include "launch/shader_run.h"

namespace zrvstock {

using ui::ThemeSlot;

void App::startShaderPreparation() {
    if (testMode || shaderRun) return;
    if (isGameBusy()) return setStatus("Close ZRV first: shaders are prepared with ZRV closed.", ThemeSlot::Warning);
    if (cardWorkRunning()) {
        return setStatus("The launcher is working on a memory card: prepare the shaders once it has finished.",
                         ThemeSlot::Warning);
    }
    if (!install.programFound || !install.coreElfFound) {
        return setStatus("The ZRV program or game\\CORE.elf was not found.", ThemeSlot::Error);
    }
    std::string error;
    shaderRun = shaderRunLaunchSpec(install, settings).start(launch.shaderProcess, error);
    launch.shaderStatus = shaderRun ? "Preparing shaders (hidden, a few seconds)..." : "Could not start: " + error;
    setStatus(launch.shaderStatus, shaderRun ? ThemeSlot::TextSecondary : ThemeSlot::Error);
}

void App::pollShaderPreparation() {
    int exitCode = 0;
    if (!shaderRun || !launch.shaderProcess.pollExit(exitCode)) return;
    shaderRun = false;
    settings.rendererPrepared = shaderRunRecord(programStampSeen, exitCode);
    markSettingsChanged();
    launch.shaderStatus = shaderRunMessage(exitCode);
    setStatus(launch.shaderStatus, exitCode == kShadersReadyExit ? ThemeSlot::Ok : ThemeSlot::Warning);
}

}  // namespace zrvstock
