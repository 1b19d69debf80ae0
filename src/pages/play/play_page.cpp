// The Play page: gathers what its pieces show from all over the App, and acts on what is pressed.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "cheats/switches.h"
#include "display/display_tabs.h"
#include "display/screen_choices.h"
#include "launch/shader_run.h"
#include "pages/play/play_sections.h"
#include "platform/shell.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

// An empty view stands for "card off" to everything that takes the key. Otherwise the view may
// point into cheats, which must outlive it; in drawPlayPage that is a local that lasts the whole
// frame.
std::string_view cheatCardKey(const CheatSettings& cheats) {
    return cheats.cardOn ? cheats.cardKey : std::string_view();
}

std::string_view subtitleFor(const CheatSettings& cheats) {
    if (cheats.noday || cheats.secret || cheats.missionfix || cheats.cardOn || !cheats.otherWords.empty()) {
        return "Zorvane with your picture and screen choices, and the cheat switches you turned on.";
    }
    return "Zorvane with your picture and screen choices: 480p, full colour and 16:9 unless you change them.";
}

// The program's feature is tested first, so its stamp is looked at only when it can prepare
// shaders at all. The chip shows just while something is left to prepare, and a run in progress
// changes its text.
ShaderChip shaderChipFor(App& app) {
    if (!app.programFeatures.vulkanPrepare || shadersReady(app.lookAtProgramStamp(), app.settings)) {
        return ShaderChip::Hidden;
    }
    return app.shaderRun ? ShaderChip::Preparing : ShaderChip::Needed;
}

void drawChipRow(App& app, const CheatSettings& cheats) {
    // A click here only leads to the page where the matter is dealt with: the shaders chip opens
    // Display on its Graphics tab and does not start a run itself.
    const ChipClick click = drawChips(app.ui, app.settings, shaderChipFor(app), cheatSwitchLines(cheats));
    if (click == ChipClick::Shaders) {
        app.page = Page::Display;
        app.settings.displayTab = static_cast<int>(DisplayTab::Graphics);
    } else if (click == ChipClick::Cheats) {
        app.page = Page::Cheats;
        app.refreshSaveDay(true);
    }
}

void drawPlayArea(App& app, const CheatSettings& cheats) {
    // Read once, so the chips and the branch below agree within a frame. The chips start at y 226
    // and the build card at 228, so drawing both would put one on top of the other.
    const bool offersBuild = app.offersBuild();
    if (!offersBuild) drawChipRow(app, cheats);

    // Tested before offersBuild, so a running game keeps its stop button even when a build would
    // otherwise be offered.
    if (app.gameRunning) {
        if (drawRunningPanel(app.ui, app.game)) app.stopGame();
    } else if (offersBuild) {
        // Leaves 68 to the right of the text's left edge at 300, up to a width of 640. A page 1280
        // wide gives 912 and is held to 640; one 960 wide gives 592.
        const float width = std::min(app.ui.logicalWidth - 368, 640.0f);
        const BuildConditions conditions{.discExists = app.disc.exists, .gameBusy = app.isGameBusy()};
        if (drawBuildPage(app.ui, {kBannerTextLeft, 228}, width, app.build, conditions)) app.startBuild();
    } else {
        const std::string soundPackTrouble = unusablePacksText(app.unusableSoundPacks(), app.settings.soundPackMode);
        const PlayOffer offer = playOffer(app.install, app.disc, app.programFeatures, app.otherGameRunning,
                                          cheatCardKey(cheats), soundPackTrouble);
        if (drawPlayButton(app.ui, offer)) app.startGame();
    }
}

void browseForDisc(App& app) {
    const Path chosen = openFileDialog(GetWindowHandle(), "The Zorvane disc image",
                                       {{"Disc images (*.iso;*.bin)", "*.iso;*.bin"}, {"All files", "*.*"}},
                                       utf8ToPath(app.settings.discImage));
    // An empty path means that nothing was chosen, so the old image, its check and the saved
    // settings stay as they are.
    if (chosen.empty()) return;
    // checkDiscImage is given no path, so the new choice has to be in the settings before it is
    // called.
    app.settings.discImage = pathToUtf8(chosen);
    app.checkDiscImage();  // which starts the names' load once it is in
    app.markSettingsChanged();
}

struct DeviceFacts {
    std::string controllerName;  // these two are empty for a device that is not connected
    std::string wheelName;
    std::string camera;
    bool webcamMissing = false;
};

// Both device lookups may give null, which becomes an empty name. The names are copied into the
// result, so it does not depend on the device list staying as it is.
DeviceFacts deviceFacts(const App& app) {
    const GameDevice* controller = findPadDevice(app.gameDevices.devices, app.settings.padMap.deviceGuid);
    const GameDevice* wheel = app.wheelDevice();
    const EyeToyChoice& camera = app.settings.eyeToy;
    const WebcamScanResult& webcams = app.webcams.result();
    // The missing-webcam flag needs three things: webcam mode, a finished scan and no match for
    // the chosen one. Before the scan is done the row therefore does not turn to the warning
    // colour.
    return {.controllerName = controller ? controller->name : "",
            .wheelName = wheel ? wheel->name : "",
            .camera = cameraDescription(camera, webcams),
            .webcamMissing = camera.mode == EyeToyMode::Webcam && webcams.finished() && !app.chosenWebcam()};
}

void drawSettingsCard(App& app, Rectangle card) {
    app.ui.card(card, "Your settings");
    // Advanced by each link() call whether or not the row is pressed, so the order of the calls
    // below is the order of the rows.
    int position = 0;
    // A press also sets the devices page's tab, whichever page it opens. Rows that name no tab set
    // it to Controllers, so an earlier visit to Wheel or EyeToy does not decide what the
    // controller row opens.
    const auto link = [&](const SettingRow& row, Page page, DevicesTab tab = DevicesTab::Controllers) {
        if (!playSettingRow(app.ui, card, position++, row)) return;
        app.page = page;
        app.devicesPage.tab = tab;
    };

    const Settings& settings = app.settings;
    const DeviceFacts devices = deviceFacts(app);
    const WindowSize racePicture = raceTargetSize(settings, app.monitors).pictureSize();
    // The path stays empty when slot 1 does not use a card file, and cardSummary is left to word
    // that case.
    const Path cardFile = app.slotUsesCardFile(1) ? app.cardFilePath(1) : Path();
    link({Icon::Monitor, "Picture", pictureSummary(settings)}, Page::Display);
    link({Icon::Monitor, "Screen", screenSummary(settings, app.monitors, racePicture)}, Page::Display);
    link({Icon::Gamepad, "Controller (player 1)", controllerSummary(settings, devices.controllerName)},
         Page::Controllers);
    link({Icon::SteeringWheel, "Wheel and pedals", wheelSummary(settings.wheel, devices.wheelName)}, Page::Controllers,
         DevicesTab::Wheel);
    link({Icon::MemoryCard, "Memory card (slot 1)", cardSummary(app.cardScan, cardFile)}, Page::Saves);
    link({Icon::Camera, "EyeToy camera", devices.camera, devices.webcamMissing ? colour::kWarning : colour::kText},
         Page::Controllers, DevicesTab::EyeToy);
    const std::string unusablePacks = unusablePacksBrief(app.unusableSoundPacks());
    // The list must hold at least one entry: the first becomes the row's value, and the rest
    // become its shorter forms in the same order.
    const std::vector<std::string> sound = soundSummaries(settings, app.programFeatures, unusablePacks,
                                                          shorterUnusablePacksBriefs(app.unusableSoundPacks()));
    // The reason for an unusable pack is passed as the end to keep whole, so a long pack name is
    // cut before the reason is.
    link({Icon::Speaker,
          "Sound",
          sound.front(),
          unusablePacks.empty() ? colour::kText : colour::kWarning,
          {sound.begin() + 1, sound.end()},
          unusablePacksBriefReason(app.unusableSoundPacks())},
         Page::Sound);
}

}  // namespace

void App::drawPlayPage() {
    // Worked out once per frame and shared by the subtitle, the chips, the note under PLAY and the
    // last card, so they all speak of the same switches and not of the raw settings.
    const CheatSettings cheats = zrvcheats::effectiveSwitches(settings.cheats, gameFeatures);
    drawPageTitle("Play", subtitleFor(cheats));
    drawBanner(ui, displayPage.preview.picture(PreviewScene::Title));
    drawPlayArea(*this, cheats);

    // Starts 20 below the banner, which ends at 392, and leaves 48 free at the bottom of the page.
    const Rectangle cards{kPageLeft, 412, ui.logicalWidth - kPageLeft - kPageMargin, ui.logicalHeight - 460};
    // Both gaps are taken off before the shares are, so the cards get 35%, 38% and what remains.
    // With cards 1000 wide, 968 is shared out: 338, 367 and 263, rounded down to whole pixels.
    const float widthWithoutGaps = cards.width - 2 * 16;
    const auto [discCard, rest] = splitColumns(cards, std::floor(0.35f * widthWithoutGaps));
    const auto [settingsCard, sessionCard] = splitColumns(rest, std::floor(0.38f * widthWithoutGaps));
    // Choosing another image is switched off while the game is busy; the rest of the card still
    // draws as usual.
    if (drawDiscCard(ui, discCard, install, disc, !isGameBusy())) browseForDisc(*this);
    drawSettingsCard(*this, settingsCard);
    const Path log = gameLogPath(install);
    drawLastSessionCard(ui, sessionCard, settings, {log, isPresent(launch.gameLogLook.look({log}).front())},
                        cheatCardKey(cheats));
}

}  // namespace zrvstock
