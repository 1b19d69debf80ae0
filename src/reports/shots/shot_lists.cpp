// The order of the run, and the shots of the pages that have only a few.
#include "reports/shots/shot_lists.h"

#include "platform/clock.h"
#include "reports/shots/steps.h"
#include "settings/cheat_cards.h"
#include "util/unicode.h"

namespace zrvstock::shots {
namespace {

// Leaves no game program and a pretended build kit, so that Play has a build to offer.
// runningBuild and stoppedBuild do not set this themselves, which is why their shots list this
// step first.
void offerBuild(App& app) {
    app.launch.pretendBuildKit = true;
    app.install.programFound = false;
}

void runningBuild(App& app) {
    BuildState& build = app.build;
    build.building = true;
    build.step = 4;
    build.stepLabel = "recompiling ZRV's game code";
    // Both times are counted back from now, so whenever the shot is taken the build is 130 seconds
    // (2 min 10 s) old and its present step 25 seconds.
    build.startTick = tickMilliseconds() - 130'000;
    build.stepTick = tickMilliseconds() - 25'000;
}

void stoppedBuild(App& app) {
    app.build.failed = true;
    app.build.error = "The ZRV disc image not found: D:\\Games\\ZRV.iso.";
}

TestShots playShots() {
    using enum Page;
    // A shot's steps run from left to right, each on the state that the one before it left. F01f
    // is the only one here that changes the disc check.
    return {
        {"F01-play", Play},
        {"F01b-play-running", Play, {on(&App::gameRunning)}},
        {"F01c-play-build", Play, {offerBuild}},
        {"F01d-play-building", Play, {offerBuild, runningBuild}},
        {"F01e-play-build-stopped", Play, {offerBuild, stoppedBuild}},
        {"F01f-play-build-no-disc", Play, {offerBuild, off(&DiscCheck::exists)}},
    };
}

TestShots hudZoomShots() {
    return {{"F09d-controllers-hud-zoom",
             Page::Controllers,
             {set(&Settings::hudZoomKey, 'Z'), set(&Settings::hudZoomPad, 9)}}};
}

TestShots deviceShots() {
    using enum Page;
    return {
        {"F09-controllers", Controllers},
        {"F09b-wheel", Controllers, {set(&DevicesState::tab, DevicesTab::Wheel)}},
        {"F09c-eyetoy", Controllers, {set(&DevicesState::tab, DevicesTab::EyeToy)}},
    };
}

// assign replaces the list, so taking the step again, as happens at each further size, does not
// tick a card twice.
void tickAllCheats(App& app) { app.settings.cheats.ticked.assign(kCheatCardIds.begin(), kCheatCardIds.end()); }

TestShots cheatShots() {
    using enum Page;
    // ShotRun::check looks for the prefix F12b and then writes the sheets of the cheats that are
    // ticked at that moment, so the name and tickAllCheats both matter beyond the picture.
    return {
        {"F12-cheats", Cheats, {on(&CheatSettings::noday), on(&CheatSettings::cardOn), tickAllCheats}},
        {"F12b-cheats-one-page-sheet", Cheats, {tickAllCheats, set(&App::modal, Modal::CheatCards)}},
    };
}

TestShots networkShots() {
    using enum Page;
    return {
        {"F13-network", Network},
        {"F13b-network-lan", Network, {set(&Settings::netMode, NetMode::Lan)}},
        {"F13c-network-windows-on-this-pc",
         Network,
         {set(&Settings::netMode, NetMode::Loop), set(&Settings::netIndex, 2)}},
    };
}

TestShots engineBassShots() {
    using enum Page;
    // Shared by F18d and F18e, which differ only in releaseLook. It turns one feature off, where
    // F18f replaces the whole record with what the installed program has, or with the defaults
    // when no program was found.
    const StageStep withoutBass = off(&GameProgramFeatures::engineBass);
    return {
        {"F18-sound", Sound},
        {"F18b-sound-off", Sound, {set(&Settings::engineBass, EngineBass::Off)}},
        {"F18c-sound-high", Sound, {set(&Settings::engineBass, EngineBass::High)}},
        {"F18d-sound-zrv-without-engine-bass", Sound, {withoutBass}},
        {"F18e-release-look-sound-zrv-without-engine-bass", Sound, {releaseLook, withoutBass}},
        {"F18f-sound-with-the-real-zrv", Sound, {useRealProgramFeatures}},
        {"F18g-sound-while-a-zrv-runs", Sound, {on(&App::otherGameRunning)}},
    };
}

// The two packs are those that the test modes list.
void packForEveryCar(App& app) {
    app.settings.soundPackMode = SoundPackMode::EveryCar;
    app.settings.soundPackAll = pathToUtf8(app.soundPacksFolder() / "starter-v6");
}

// Leaves soundPackAll alone, so F21b, which runs packForEveryCar first, ends in per-car mode with
// the folder for every car still filled in.
void packForOneCar(App& app) {
    app.settings.soundPackMode = SoundPackMode::PerCar;
    // The assignment replaces the whole list, so one car stays in it however often the step is
    // taken.
    app.settings.soundPackCars = {{.carCode = 82, .folder = pathToUtf8(app.soundPacksFolder() / "My Supra recording")}};
}

TestShots soundPackShots() {
    using enum Page;
    const StageStep packsTab = set(&Settings::soundTab, 1);
    return {
        {"F21-sound-packs-every-car", Sound, {packsTab, packForEveryCar}},
        {"F21b-sound-packs-per-car", Sound, {packsTab, packForEveryCar, packForOneCar}},
        {"F21c-sound-packs-off", Sound, {packsTab, set(&Settings::soundPackMode, SoundPackMode::Off)}},
        {"F21d-sound-packs-zrv-without-sound-packs", Sound, {packsTab, off(&GameProgramFeatures::soundPacks)}},
        {"F21e-sound-packs-with-the-real-zrv", Sound, {packsTab, packForEveryCar, useRealProgramFeatures}},
    };
}

// recordIn() has no entry for raceLabPage, so set() cannot reach it and this step goes through
// selectRaceLabTab. The captures are copies because the step runs after this function has
// returned.
StageStep raceLabTab(RaceLabTab tab, bool openFirstDriver = false) {
    return [=](App& app) { selectRaceLabTab(app.raceLabPage, tab, openFirstDriver); };
}

TestShots aboutAndRaceLabShots() {
    using enum Page;
    return {
        {"F14-about", About},
        {"F22-racelab", RaceLab, {on(&Settings::driveLog), raceLabTab(RaceLabTab::Drivers)}},
        {"F22b-racelab-rename", RaceLab, {raceLabTab(RaceLabTab::Drivers, true)}},
        {"F22c-racelab-laps", RaceLab, {raceLabTab(RaceLabTab::Laps)}},
        {"F22d-racelab-races", RaceLab, {raceLabTab(RaceLabTab::Races)}},
        {"F22e-racelab-settings", RaceLab, {on(&Settings::driveLog), raceLabTab(RaceLabTab::Settings)}},
        {"F14b-how-it-works", About, {set(&DocsState::aboutView, AboutView::HowItWorks), scrollToEnd("how")}},
    };
}

}  // namespace

// The order of the lists is the order in which pictures and report lines come out, so moving a
// list moves its lines when the reports of two builds are compared. Only purchaseShots is given
// the App.
TestShots listAll(const App& app) {
    const std::initializer_list<TestShots> lists{
        playShots(),
        pictureShots(),
        resolutionShots(),
        screenShapeShots(),
        cameraShots(),
        graphicsShots(),
        hudLayoutShots(),
        radarShots(),
        startLightsShots(),
        allBoxesShots(),
        timingShots(),
        hudZoomShots(),
        telemetryShots(),
        multiScreenShots(),
        deviceShots(),
        savesShots(),
        myGarageShots(),
        dealerShots(),
        prizeShots(),
        prizeCarShots(),
        cheatShots(),
        networkShots(),
        engineBassShots(),
        soundPackShots(),
        aboutAndRaceLabShots(),
        releaseDisplayShots(),
        releaseGarageShots(),
        serviceShots(),
        purchaseShots(app),
        changeOutcomeShots(),
        realProgramDisplayShots(),
        testCopyShots(),
    };
    TestShots all;
    for (const TestShots& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace zrvstock::shots
