// What the Sound page keeps between frames.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/background_task.h"
#include "soundpacks/chosen_packs.h"
#include "soundpacks/job_runner.h"
#include "soundpacks/pack_actions.h"
#include "soundpacks/pack_list.h"

namespace zrvstock {

// The map of the packs by car, as a write beside the frames left it.
struct SoundPackListWritten {
    std::optional<std::vector<UnusablePack>> read;  // the chosen packs, when they were read for it
    bool failed = false;
    std::string error;  // why it could not be written
};

struct SoundState {
    SoundPackLibrary library;
    SoundPackRunner runner;
    SweepChoices sweep;
    ChosenPacksCheck chosenPacks;
    BackgroundTask<SoundPackListWritten> listWrite;
    bool listWriteAsked = false;  // once more, with the settings as they are by then
};

}  // namespace zrvstock
