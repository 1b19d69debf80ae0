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
    // The run counts from the press, so that Play and a garage change wait for it while its program starts.
    shaderRun = true;
    launch.shaderStatus = "Preparing shaders (hidden, a few seconds)...";
    setStatus(launch.shaderStatus, ThemeSlot::TextSecondary);
    // Its log is made and its program started beside the frames: on a slow disk either may take a while. A window
    // that is closing starts none.
    launch.shaderStart.start([spec = shaderRunLaunchSpec(install, settings)](const std::stop_token& stop) {
        ShaderStart start;
        if (!stop.stop_requested()) start.started = spec.start(start.process, start.error);
        return start;
    });
}

void App::pollShaderPreparation() {
    if (closing_.asked) launch.shaderStart.requestStop();
    if (std::optional<ShaderStart> start = launch.shaderStart.take()) {
        if (!start->started) {
            shaderRun = false;
            launch.shaderStatus = "Could not start: " + start->error;
            return setStatus(launch.shaderStatus, ThemeSlot::Error);
        }
        launch.shaderProcess = std::move(start->process);
    }
    int exitCode = 0;
    if (!shaderRun || launch.shaderStart.pending() || !launch.shaderProcess.pollExit(exitCode)) return;
    shaderRun = false;
    settings.rendererPrepared = shaderRunRecord(gameProgram.stamp, exitCode);
    markSettingsChanged();
    launch.shaderStatus = shaderRunMessage(exitCode);
    setStatus(launch.shaderStatus, exitCode == kShadersReadyExit ? ThemeSlot::Ok : ThemeSlot::Warning);
}

}  // namespace zrvstock
