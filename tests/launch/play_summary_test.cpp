/*
 * Checks the short texts that sum up the settings before play: picture, screen, wheel, controller,
 * card, sound, last session, and whether the game can be started. Each function takes the settings
 * or a scan result, plus what is known of the connected devices or of the program, and returns
 * text. Features with ok unset mean that the program was not read, and then nothing is reported as
 * lacking.
 */
#include "launch/play_summary.h"

#include <gmock/gmock.h>

#include "cards/card_scan.h"
#include "settings/settings.h"
#include "settings/value_names.h"
#include "support/test_paths.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace testing;

TEST(PlaySummary, NamesTheShapeAndTheFilterThatTheGameWillUse) {
    // The chip and the row differ for square pixels alone: the short chip gives the shape, the row
    // names the mode. The three wider shapes are shown as 16:9, since no other setting here calls
    // for them.
    struct Case {
        Aspect aspect;
        const char* chip;
        const char* row;
    };
    constexpr Case kCases[] = {
        {Aspect::Wide16x9, "16:9", "16:9"},
        {Aspect::Tv4x3, "4:3", "4:3"},
        {Aspect::SquarePixels, "4:3", "square pixels"},
        {Aspect::Wide21x9, "16:9", "16:9"},
        {Aspect::Wide32x9, "16:9", "16:9"},
        {Aspect::Wide48x9, "16:9", "16:9"},
    };
    Settings settings;
    settings.pictureFilter = PictureFilter::Nis;  // stored only: the game draws it bilinear
    // The label is asked for and not written out, so a new wording for the filter does not break
    // this test.
    const std::string bilinear = pictureFilterLabel(PictureFilter::Bilinear);
    for (const Case& shape : kCases) {
        settings.aspect = shape.aspect;
        EXPECT_EQ(shapeChipText(settings), std::string(shape.chip) + " · " + bilinear) << shape.row;
        EXPECT_EQ(pictureSummary(settings), "480p, 32-bit colour · " + bilinear + " · " + shape.row);
    }
}

TEST(PlaySummary, TellsWhereTheGameOpens) {
    Settings settings;
    EXPECT_EQ(screenSummary(settings, {}, {1, 2}), "Full screen on the main display · 1×2, picture fills the screen");
    settings.spanMonitors = true;
    EXPECT_EQ(screenSummary(settings, demoMonitors(), {}), "Across all monitors (2) · one borderless window");
    // spanMonitors is still on here, but a window cannot span, so the text has to follow
    // fullScreen first.
    settings.fullScreen = false;
    EXPECT_EQ(screenSummary(settings, {}, {1280, 720}), "Window 1280×960 · picture 1280×720, picture fills the screen");
}

TEST(PlaySummary, PrefersTheConnectedWheelToTheRememberedOne) {
    WheelConfig wheel{.on = true};
    EXPECT_EQ(wheelSummary(wheel, ""), "a wheel (not connected)");
    wheel.deviceName = "Remembered";
    wheel.ffb = true;
    // 0.149 is shown as 15%, so the gain is rounded; cutting it off would give 14%.
    wheel.ffbGain = 0.149F;
    // Rotation and force feedback are left out until the wheel is connected, although the latter
    // is already on.
    EXPECT_EQ(wheelSummary(wheel, ""), "Remembered (not connected)");
    EXPECT_EQ(wheelSummary(wheel, "Connected"), "Connected · 900° · force feedback 15%");
}

TEST(PlaySummary, TellsAChosenControllerThatIsNotConnectedFromAutomatic) {
    Settings settings;
    EXPECT_EQ(controllerSummary(settings, ""), "Automatic: the first game device · vibration on");
    // A chosen device without a name is one that is not connected. It must not read as
    // "Automatic", or the user would think that any controller works.
    settings.padMap.deviceGuid = "78696e70757401000000000000000000";
    settings.vibration = false;
    EXPECT_EQ(controllerSummary(settings, ""), "The chosen controller (not connected) · vibration off");
    EXPECT_EQ(controllerSummary(settings, "Desk pad"), "Desk pad · vibration off");
}

TEST(PlaySummary, DescribesTheCardThatSlotOneUses) {
    CardScan scan;
    EXPECT_EQ(cardSummary(scan, {}), "Folder card (made at the first save)");
    EXPECT_EQ(cardSummary(scan, "cards/a.ps2"), "a.ps2: made at ZRV's first use");
    // The folder card has a save and the card file is readable but has none. The two must not be
    // mixed up: with a card file chosen, the folder's save is not mentioned.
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
    // The pack for every car is still stored but no longer counts. No car has a pack of its own,
    // hence 0.
    settings.soundPackMode = SoundPackMode::PerCar;
    EXPECT_THAT(soundSummary(settings, {}), EndsWith(", sound packs for 0 cars"));
    // A program that was read and has no engine bass plays none of this, so the sound pack is not
    // mentioned either.
    EXPECT_EQ(soundSummary(settings, {.ok = true}), "ZRV's own engine sound (this ZRV program has no engine bass)");
}

// Each shorter form keeps the reason why the pack cannot be used whole.
TEST(PlaySummary, TheSoundRowHasEverShorterFormsWhileAPackCannotBeUsed) {
    Settings settings;
    settings.soundPackAll = "packs/v8";
    settings.soundPackMode = SoundPackMode::EveryCar;
    const std::vector<std::string> shorter{"v8 cannot be used: no pack.json", "v8: no pack.json"};
    // Longest first, so that a caller can take the first form that fits. The second form is the
    // reason without the engine bass, with a capital letter; the shorter ones follow as they were
    // given.
    EXPECT_THAT(soundSummaries(settings, {}, "sound pack v8 cannot be used: no pack.json", shorter),
                ElementsAre("Engine bass: Medium, sound pack v8 cannot be used: no pack.json",
                            "Sound pack v8 cannot be used: no pack.json", "v8 cannot be used: no pack.json",
                            "v8: no pack.json"));
    EXPECT_THAT(soundSummaries(settings, {}, "", {}), ElementsAre(soundSummary(settings, {})));
    // Without engine bass the pack would not be heard anyway, so its reason and the shorter forms
    // are dropped.
    EXPECT_THAT(soundSummaries(settings, {.ok = true}, "sound pack v8 cannot be used: no pack.json", shorter),
                ElementsAre("ZRV's own engine sound (this ZRV program has no engine bass)"));
}

TEST(PlaySummary, SaysThatAFolderThatIsNotThereHoldsNoInstall) {
    // The program is not found here either, but the missing folder is the cause and has to be
    // named first. While the install is still being looked at, even that is not yet known, so
    // looking goes before both.
    const InstallPaths install{.root = "/games/ZVR", .rootMissing = true};
    EXPECT_THAT(playOffer(install, {}, {}, false, ""),
                FieldsAre(false, true, "There is no ZRV install in " + pathToUtf8(install.root) + "."));
    EXPECT_THAT(playOffer({.root = "/games/ZRV"}, {}, {}, false, ""),
                FieldsAre(false, true, "The ZRV program was not found next to the launcher (see About)."));
    // Nothing is said of an install that is still being looked at, but that it is.
    EXPECT_THAT(playOffer({.root = "/games/ZVR", .rootMissing = true, .looking = true}, {}, {}, false, ""),
                FieldsAre(false, true, "Looking for the ZRV program ..."));
}

TEST(PlaySummary, WarnsOfAProgramThatIgnoresTheSettingsButStillOffersIt) {
    const auto offer = [](const GameProgramFeatures& features) {
        return playOffer({.coreElfFound = true, .programFound = true}, {.exists = true}, features, false, "F2");
    };
    EXPECT_THAT(offer({}), FieldsAre(true, false, "Starts Zorvane with these settings.  F2: the cheat card."));
    // No Vulkan flag is set in the classic program below either, but there the ignored settings
    // matter more, so that message wins.
    EXPECT_THAT(offer({.ok = true}), FieldsAre(true, false, HasSubstr("built without Vulkan")));
    EXPECT_THAT(offer({.ok = true, .classicBuild = true}),
                FieldsAre(true, true, HasSubstr("does not read these settings")));
}

TEST(PlaySummary, ShowsTheLastSession) {
    // The day loses its leading zero, the hour keeps it. A text that is not a sound date, such as
    // month 13 or day 0, is shown as it was stored and not corrected.
    EXPECT_EQ(lastPlayedText("2024-06-01 09:05"), "1 Jun 2024 09:05");
    for (const char* odd :
         {"2024-13-01 09:05", "2024-06-00 09:05", "2024-06-01 09:0x", "2024-06-01", "2024/06/01 09:05"}) {
        EXPECT_EQ(lastPlayedText(odd), odd);
    }
    Settings settings;
    EXPECT_EQ(lastExitText(settings), "Closed normally");
    settings.lastExit = -5;
    // 0 minutes is a real length and is shown; the default settings above give no length at all.
    settings.lastMinutes = 0;
    EXPECT_EQ(lastExitText(settings), "Ended with code -5 · 0 min");
}

}  // namespace
}  // namespace zrvtest
