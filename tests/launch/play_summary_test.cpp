#include "launch/play_summary.h"

#include <gmock/gmock.h>

#include "cards/card_scan.h"
#include "settings/settings.h"
#include "support/test_paths.h"

namespace zrvtest {
namespace {

using namespace testing;

TEST(PlaySummary, NamesTheShapeAndTheFilterThatTheGameWillUse) {
    Settings settings;
    const std::string bilinear = shapeChipText(settings).substr(std::string("16:9").size());
    settings.pictureFilter = PictureFilter::Nis;
    settings.aspect = Aspect::Wide21x9;
    EXPECT_EQ(shapeChipText(settings), "21:9" + bilinear);
    EXPECT_EQ(pictureSummary(settings), "480p, 32-bit colour" + bilinear + " · 21:9");
    settings.aspect = Aspect::SquarePixels;
    EXPECT_THAT(shapeChipText(settings), StartsWith("4:3 · "));
    EXPECT_THAT(pictureSummary(settings), EndsWith(" · square pixels"));
}

TEST(PlaySummary, TellsWhereTheGameOpens) {
    Settings settings;
    EXPECT_EQ(screenSummary(settings, {}, {1, 2}), "Full screen on the main display · 1×2, picture fills the screen");
    settings.spanMonitors = true;
    EXPECT_EQ(screenSummary(settings, demoMonitors(), {}), "Across all monitors (2) · one borderless window");
    settings.fullScreen = false;
    EXPECT_EQ(screenSummary(settings, {}, {1280, 720}), "Window 1280×960 · picture 1280×720, picture fills the screen");
}

TEST(PlaySummary, PrefersTheConnectedWheelToTheRememberedOne) {
    WheelConfig wheel{.on = true};
    EXPECT_EQ(wheelSummary(wheel, ""), "a wheel (not connected) · 900° · force feedback off");
    wheel.deviceName = "Remembered";
    wheel.ffb = true;
    wheel.ffbGain = 0.149F;
    EXPECT_EQ(wheelSummary(wheel, ""), "Remembered · 900° · force feedback 15%");
    EXPECT_THAT(wheelSummary(wheel, "Connected"), StartsWith("Connected · "));
}

TEST(PlaySummary, DescribesTheCardThatSlotOneUses) {
    CardScan scan;
    EXPECT_EQ(cardSummary(scan, {}), "Folder card (made at the first save)");
    EXPECT_EQ(cardSummary(scan, "cards/a.ps2"), "a.ps2: made at ZRV's first use");
    scan.slotFolderCards[0].hasZrvSave = scan.slotCardFiles[0].ok = true;
    scan.slotFolderCards[0].zrvSave.when = "today";
    EXPECT_EQ(cardSummary(scan, {}), "Folder card: ZRV save, changed today");
    EXPECT_EQ(cardSummary(scan, "cards/a.ps2"), "a.ps2: no ZRV save yet");
}

TEST(PlaySummary, LeavesOutSoundThatTheProgramLacks) {
    Settings settings;
    settings.soundPackAll = "packs/v8";
    settings.soundPackMode = SoundPackMode::EveryCar;
    EXPECT_THAT(soundSummary(settings, {}), AllOf(StartsWith("Engine bass: "), EndsWith(", sound pack v8")));
    settings.soundPackMode = SoundPackMode::PerCar;
    EXPECT_THAT(soundSummary(settings, {}), EndsWith(", sound packs for 0 cars"));
    EXPECT_EQ(soundSummary(settings, {.ok = true}), "ZRV's own engine sound (this ZRV program has no engine bass)");
}

TEST(PlaySummary, WarnsOfAProgramThatIgnoresTheSettingsButStillOffersIt) {
    const auto offer = [](const GameProgramFeatures& features) {
        return playOffer({.coreElfFound = true, .programFound = true}, {.exists = true}, features, false, "F2");
    };
    EXPECT_THAT(offer({}), FieldsAre(true, false, "Starts Zorvane with these settings.  F2: the cheat card."));
    EXPECT_THAT(offer({.ok = true}), FieldsAre(true, false, HasSubstr("built without Vulkan")));
    EXPECT_THAT(offer({.ok = true, .classicBuild = true}),
                FieldsAre(true, true, HasSubstr("does not read these settings")));
}

TEST(PlaySummary, ShowsTheLastSession) {
    EXPECT_EQ(lastPlayedText("2024-06-01 09:05"), "1 Jun 2024 09:05");
    for (const char* odd :
         {"2024-13-01 09:05", "2024-06-00 09:05", "2024-06-01 09:0x", "2024-06-01", "2024/06/01 09:05"}) {
        EXPECT_EQ(lastPlayedText(odd), odd);
    }
    Settings settings;
    EXPECT_EQ(lastExitText(settings), "Closed normally");
    settings.lastExit = -5;
    settings.lastMinutes = 0;
    EXPECT_EQ(lastExitText(settings), "Ended with code -5 · 0 min");
}

}  // namespace
}  // namespace zrvtest
