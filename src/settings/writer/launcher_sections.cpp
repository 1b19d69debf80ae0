// The two sections that the game program skips: the stored choices and the launcher's own keys.
#include <algorithm>

#include "settings/hud_values.h"
#include "settings/sound_pack_values.h"
#include "settings/value_names.h"
#include "settings/value_words.h"
#include "settings/writer/sections.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

// Three screens are carried by ZRV_SCREENS instead.
int storedScreensMode(ScreensMode mode) {
    // Taken out before the clamp, which would otherwise give it the number of some mode within the
    // range.
    if (mode == ScreensMode::ThreeScreens) return 0;
    // The enumerator's number is what goes into the file, so reordering the modes or inserting one
    // between them would change the meaning of files already stored.
    return static_cast<int>(std::clamp(mode, ScreensMode::OneScreen, ScreensMode::EveryView));
}

// The order of the tests decides: flat wins over auto, and auto over a number of degrees. Sides
// that are not angled give "flat" even with an angle of 45 in the settings, and an angle of 120 in
// use is written as "90".
std::string sideAngleText(const Settings& s) {
    if (!s.sidesAngled) return "flat";
    return s.sideAngleAuto ? "auto" : std::to_string(std::clamp(s.sideAngle, 0, 90));
}

void writeMultiMonitorChoices(SettingsText& out, const Settings& s) {
    const ScreenGeometry& screen = s.screenGeometry;
    out.setNumber("ZRVL_NB_MM_MODE", storedScreensMode(s.screensMode));
    out.set("ZRVL_NB_MM_LAYOUT", wordFor(kMultiMonitorLayoutWords, s.multiMonitorLayout));
    out.set("ZRVL_NB_MM_ANGLE", sideAngleText(s));
    // Four values in a fixed order and in two units: width, height and gap in millimetres, then
    // the eye distance in whole centimetres. Only the eye distance is clamped, so 10 is written as
    // 20.
    out.set("ZRVL_NB_MM_GEOMETRY",
            format("%s,%s,%s,%d", formatNumber(screen.widthMm, 1), formatNumber(screen.heightMm, 1),
                   formatNumber(screen.gapMm, 1), std::clamp(s.eyeDistanceCm, 20, 400)));
    out.setSwitch("ZRVL_NB_MM_PANORAMA", s.panorama);
    out.set("ZRVL_NB_MM_HUD", wordFor(kHudOnEveryScreenWords, s.hudOnEveryScreen));
    out.setSwitch("ZRVL_NB_MM_LIVE", s.liveView);
    out.set("ZRVL_NB_MM_TOP", wordFor(kTopScreenWords, s.topScreen));
}

void writeDeviceNames(SettingsText& out, const Settings& s) {
    out.setUnlessEmpty("ZRVL_WHEEL_NAME", s.wheel.deviceName);
    out.setUnlessEmpty("ZRVL_PEDALS_NAME", s.wheel.pedalsName);
    if (s.eyeToy.mode == EyeToyMode::Webcam) {
        // Written only when webcam mode has no camera number, that is, when the number is below 0,
        // so that the mode is stored all the same. With 0 or above this line is left out.
        if (s.eyeToy.webcamNumber < 0) out.set("ZRVL_EYETOY", "webcam");
        out.setUnlessEmpty("ZRVL_EYETOY_CAMERA", s.eyeToy.cameraName);
    }
    // The name is stored only while player 2's device is one picked by name; in the other modes a
    // name still in the settings is not written.
    if (s.player2.mode == Player2Mode::Chosen) out.setUnlessEmpty("ZRVL_PAD2_NAME", s.player2.name);
}

void writeLastRun(SettingsText& out, const Settings& s) {
    // Without a last game all three lines are left out, so an exit code or a playing time does not
    // appear without the game it belongs to.
    if (s.lastPlayed.empty()) return;
    out.set("ZRVL_LAST_PLAYED", s.lastPlayed);
    out.setNumber("ZRVL_LAST_EXIT", s.lastExit);
    // A negative time means that there is none to store; 0 minutes is a real value and is written.
    if (s.lastMinutes >= 0) out.setNumber("ZRVL_LAST_MINUTES", s.lastMinutes);
}

void writePageState(SettingsText& out, const Settings& s) {
    std::vector<std::string> cars;
    // The cars keep their order and any repeats; they are turned to text here because join works
    // on strings.
    for (const int car : s.compareCars) cars.push_back(std::to_string(car));
    // A tab added to the page needs a higher upper bound here, or it would be stored as tab 8.
    out.setNumber("ZRVL_DISPLAY_TAB", std::clamp(s.displayTab, 0, 8));
    out.setSwitch("ZRVL_OTHER_MODES_OPEN", s.otherModesOpen);
    out.setNumber("ZRVL_PREVIEW_ZOOM", std::clamp(s.previewZoom, 1, 8));
    out.set("ZRVL_COMPARE_CARS", join(cars, ","));
    out.setUnlessEmpty("ZRVL_COMPARE_STATS", s.compareStats);
    // Both units are limited by the order of their enumerators, the power unit between Ps and Kw
    // and the torque unit to Lbft at most. A unit added past the last one needs its limit moved as
    // well as a word in the table.
    out.set("ZRVL_COMPARE_UNITS",
            format("%s,%s", wordFor(kPowerUnitWords, std::clamp(s.powerUnit, PowerUnit::Ps, PowerUnit::Kw)),
                   wordFor(kTorqueUnitWords, std::min(s.torqueUnit, TorqueUnit::Lbft))));
    out.setSwitch("ZRVL_DEALER_PAY", s.dealerPay);
    // Only 2 selects the second card; every other number, 0 included, is stored as 1.
    out.set("ZRVL_GARAGE_CARD", s.garageCard == 2 ? "2" : "1");
}

void writeSoundChoices(SettingsText& out, const Settings& s) {
    out.set("ZRVL_SOUND_MODE", wordFor(kSoundPackModeWords, s.soundPackMode));
    out.set("ZRVL_SOUND_ALL", soundPackAllSetting(s));
    out.set("ZRVL_SOUND_CARS", soundCarsSettingText(s.soundPackCars));
    // Stored as a switch, so any tab number above 0 comes out the same.
    out.setSwitch("ZRVL_SOUND_TAB", s.soundTab > 0);
}

// The game's key of a box that is off says only "off".
void writePlacementsOfHiddenBoxes(SettingsText& out, const Settings& s) {
    for (const HudBox box : kHudBoxes) {
        // A box that is on already has its placement in its ZRV_HUD_ key, and a second copy here
        // could contradict it.
        if (s.hudBoxes[box].on) continue;
        out.set(format("ZRVL_HUD_%s", kHudBoxInfo[box].keyName),
                hudBoxPlacementText(box, s.hudBoxes[box], aspectRatio(s.aspect)));
    }
}

}  // namespace

void writeStoredChoices(SettingsText& out, const Settings& settings) {
    out.comment("# ---- Stored choices this ZRV.exe does not read (ZRV.exe skips ZRVL_ lines; the launcher never "
                "passes them) ----");
    // The picture section writes ZRV_PICTURE_FILTER from the same field. This key names the filter
    // only when it is not one of the plain ones; for a plain filter it says "off".
    out.set("ZRVL_NB_UPSCALER",
            isPlainPictureFilter(settings.pictureFilter) ? "off" : pictureFilterKey(settings.pictureFilter));
    out.set("ZRVL_NB_ASPECT", "off");
    out.setSwitch("ZRVL_NB_VSYNC", settings.vsync);
    out.setSwitch("ZRVL_NB_MIRROR_DETAIL", settings.mirrorDetail);
    out.set("ZRVL_NB_TEXTURE_LOD", wordFor(kSharpTextureWords, settings.sharpTextureLod));
    out.setSwitch("ZRVL_NB_EFFECT_DETAIL", settings.effectDetail);
    out.set("ZRVL_NB_HUD_WIDE", wordFor(kHudInMiddleWords, settings.hudInMiddle));
    // The two lists are matched by position: entry i of kStoredHudBoxes names the box whose
    // placement is entry i of storedBoxes. They have to keep the same order, and storedBoxes needs
    // at least as many entries.
    for (std::size_t i = 0; i < kStoredHudBoxes.size(); ++i)
        out.set(format("ZRVL_NB_HUD_%s", kHudBoxInfo[kStoredHudBoxes[i]].keyName),
                anchoredHudBoxText(settings.storedBoxes[i]));
    out.setSwitch("ZRVL_NB_PHONE_MIRROR", settings.phoneMirror);
    // Called before endSection, so the multi-monitor choices belong to this section and have no
    // heading of their own.
    writeMultiMonitorChoices(out, settings);
    out.endSection();
}

// writeSettingsText calls this last, and the section is not ended here. A section placed after it
// would first need this one closed.
void writeLauncherSettings(SettingsText& out, const Settings& settings) {
    out.comment("# ---- The launcher's own (ZRV.exe ignores ZRVL_ keys) ----");
    out.set("ZRVL_PREVIEW", settings.preview);
    out.setSwitch("ZRVL_FFB_ABOVE_CAP", settings.wheel.ffbAboveCap);
    writeDeviceNames(out, settings);
    // The ticked cheats are stored here in every case. ZRV_CHEAT_CARD_LIST carries them only while
    // the cheat card is on, so without this line switching the card off would lose the ticks.
    out.set("ZRVL_CHEATS_TICKED", join(settings.cheats.ticked, ","));
    out.set("ZRVL_CHEATS_PAPER", settings.cheats.paperLetter ? "letter" : "a4");
    out.setUnlessEmpty("ZRVL_EXE", settings.exe);
    writeLastRun(out, settings);
    out.set("ZRVL_EDITION", "full");
    writePageState(out, settings);
    out.setUnlessEmpty("ZRVL_RENDERER_PREPARED", settings.rendererPrepared);
    // Kept apart from ZRV_LUT, which holds the path only in file mode. The chosen file is
    // therefore remembered while the colour is off or set to the HVR look.
    out.setUnlessEmpty("ZRVL_LUT_FILE", settings.lutFile);
    writeSoundChoices(out, settings);
    writePlacementsOfHiddenBoxes(out, settings);
    out.setUnlessEmpty("ZRVL_HUD_PICTURE", settings.hudPicture);
}

}  // namespace zrvstock
