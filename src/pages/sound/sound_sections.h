// The parts of the Sound page: the Engine bass tab, and the two cards of the Sound packs tab.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/settings_editor.h"
#include "app/state/sound_state.h"
#include "launch/features.h"
#include "soundpacks/chosen_packs.h"
#include "soundpacks/pack_choices.h"
#include "ui/ui.h"

namespace zrvstock {

// With `featuresUnchecked`, what the game program lacks is shown as not built yet instead of being left out.
void drawBassTab(ui::Ui& ui, const SettingsEditor& settings, const GameProgramFeatures& features,
                 bool featuresUnchecked, Rectangle area);

// `chosen` is the selected pack as the frame began, or null.
void drawYourPacksCard(ui::Ui& ui, SoundState& state, const SoundPackInfo* chosen, Rectangle card);

struct SoundCars {
    std::vector<SoundCarRow> rows;
    bool saveRead = false;  // false until the save on view is first read
    bool garageRead = false;
};

struct WhichCars {
    SettingsEditor settings;
    std::vector<UnusablePack> unusable;  // of the packs that the settings choose
    const SoundPackLibrary& library;
    bool supported = true;                // the game program plays sound packs
    std::string offeredPack;              // the chosen pack's folder, if it can be used
    std::function<SoundCars()> listCars;  // reads the save, so it is asked only while the cars are shown
};

void drawWhichCarsCard(ui::Ui& ui, const WhichCars& view, Rectangle card);

}  // namespace zrvstock
