// What the Sound page keeps between frames.
#pragma once

#include "soundpacks/chosen_packs.h"
#include "soundpacks/job_runner.h"
#include "soundpacks/pack_actions.h"
#include "soundpacks/pack_list.h"

namespace zrvstock {

struct SoundState {
    SoundPackLibrary library;
    SoundPackRunner runner;
    SweepChoices sweep;
    ChosenPacksCheck chosenPacks;
};

}  // namespace zrvstock
