// The Sound page's frame, and what its tabs need from the App.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "disc/game_names.h"
#include "pages/sound/sound_sections.h"
#include "ui/page_widgets.h"

namespace zrvstock {
namespace {

// These numbers are the positions of the titles given to tabStrip and also what
// `settings.soundTab` stores, so reordering the tabs would change what a stored setting means.
constexpr int kBassTab = 0;
constexpr int kPacksTab = 1;

SoundCars listSoundCars(App& app) {
    // Has to come first, since the rows and both flags below are taken from what this refreshes.
    app.refreshSave(false);
    std::vector<SoundCarRow> garageCars;
    garageCars.reserve(app.garageView.cars.size());
    for (const GarageView::Car& car : app.garageView.cars) {
        garageCars.push_back({car.carId, car.name.empty() ? car.fullName : car.name});
    }
    const GameNames* names = app.discData.names.get();
    // Without the disc's names this yields an empty text instead of following a null pointer.
    const auto carName = [&](std::uint32_t code) { return names ? names->textAt(code) : std::string{}; };
    return {.rows = soundCarRows(garageCars, app.settings.soundPackCars, app.soundPage.library.demo, carName),
            .saveRead = !app.shownSave.key.empty(),
            .garageRead = app.garageView.ok};
}

// Only this tab follows the job and the folder: a job that ends behind another page is noticed on the way back.
void updateSoundPacks(App& app) {
    // The order counts: the folder and the demo flag are set before anything uses the library, the
    // map's path is derived from that folder, and the job is polled before the refresh so that the
    // refresh already sees what polling changed.
    SoundPackLibrary& library = app.soundPage.library;
    library.folder = app.soundPacksFolder();
    library.demo = app.testMode || app.options.demo;
    app.settings.soundPackMapPath = soundPackMapPathIn(library.folder);
    app.soundPage.runner.pollSoundPackJob(library);
    library.refreshSoundPacks(false);
    if (!library.demo) app.soundPage.runner.lookUpPython();
}

void drawSoundPacksPage(App& app, Rectangle area) {
    updateSoundPacks(app);
    // Still read for `offeredPack` after the left card is drawn, and that card may change the
    // sound state. The pack it points to must therefore stay in place until the frame ends.
    const SoundPackInfo* chosen = app.soundPage.library.chosenPack();
    const auto [left, right] = ui::splitColumns(area, std::floor(std::min(area.width * 0.52f, 620.0f)));
    drawYourPacksCard(app.ui, app.soundPage, chosen, left);
    drawWhichCarsCard(app.ui,
                      {.settings = app.editSettings(),
                       .unusable = app.unusableSoundPacks(),
                       .library = app.soundPage.library,
                       .supported = !app.programFeatures.lacks(&GameProgramFeatures::soundPacks),
                       .offeredPack = chosen && chosen->usable ? chosen->folder : "",
                       .listCars = [&] { return listSoundCars(app); }},
                      right);
}

}  // namespace

void App::drawSoundPage() {
    drawPageTitle("Sound",
                  "ZRV's own sound, with the cars' engines a little deeper if you like, or your own engine sounds. ZRV "
                  "takes it when it starts.");
    const Rectangle area{kPageLeft, 144, ui.logicalWidth - kPageLeft - kPageMargin, ui.logicalHeight - 192};
    // Turns any stored number into one of the two tabs: 0 and below give the bass tab, 1 and above
    // the packs tab.
    int tab = settings.soundTab > kBassTab ? kPacksTab : kBassTab;
    if (ui::tabStrip(ui, "sound-tabs", area.x, 94, area.width, {"Engine bass", "Sound packs"}, tab, 14.5f)) {
        editSettings().set(settings.soundTab, tab);
    }
    if (tab == kPacksTab) {
        drawSoundPacksPage(*this, area);
    } else {
        drawBassTab(ui, editSettings(), programFeatures, featuresUnchecked, area);
    }
}

}  // namespace zrvstock
