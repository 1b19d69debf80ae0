/*
 * Draws a Settings record, group by group, from one seeded engine. One Dice goes by reference
 * through the draw functions, so what a draw yields depends on how many came before it: adding,
 * removing or moving one changes what follows for the same seed. A field that hangs on another is
 * drawn after it, and is skipped or held at a fixed value where the other rules it out. The last
 * function takes the changing header line out of the written text.
 */
#include "support/random_settings.h"

#include <algorithm>
#include <random>

#include "settings/cheat_cards.h"
#include "settings/settings_file.h"
#include "util/format.h"

namespace zrvtest {
namespace {

// Draws only from the engine itself, since the standard distributions differ between systems.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    // Both ends are included: number(3, 5) takes the engine's value modulo 3, which is 0 to 2, and
    // adds it to 3. `max` must not lie below `min`, since `min` - 1 would make the divisor 0.
    int number(int min, int max) { return min + static_cast<int>(engine_() % static_cast<unsigned>(max - min + 1)); }
    bool flag() { return number(0, 1) == 1; }
    std::uint32_t bits(int min, int max) { return static_cast<std::uint32_t>(number(min, max)); }
    // A whole number of steps of 1 / perUnit, as its text would read.
    double real(int min, int max, int perUnit) { return static_cast<double>(number(min, max)) / perUnit; }
    // Divides in double and narrows only the result: a draw of 333 from fraction(0, 1000, 10)
    // gives the float for 33.3.
    float fraction(int min, int max, int perUnit) { return static_cast<float>(real(min, max, perUnit)); }

    // Counts from 0 to `last`, so the enum's values must follow each other from 0 without gaps. A
    // value added after `last` is not drawn until the callers name it instead.
    template <typename Enum>
    Enum upTo(Enum last) {
        return static_cast<Enum>(number(0, static_cast<int>(last)));
    }
    // The list must not be empty, as number(0, -1) would divide by 0. std::data is there for
    // std::initializer_list, which has no operator[].
    template <typename List>
    typename List::value_type from(const List& list) {
        return std::data(list)[number(0, static_cast<int>(list.size()) - 1)];
    }
    template <typename Value>
    Value oneOf(std::initializer_list<Value> values) {
        return from(values);
    }

    std::string name() {
        // The stems hold backslashes, spaces, separators and letters outside ASCII, all of which
        // must come back unchanged from the file.
        const char* stem = oneOf({"D:\\Spiele für Jörg\\a", "Pad #2; left, = right", "レース", "x"});
        return format("%s %d", stem, number(0, 999));
    }
    std::string nameOrNone() { return flag() ? name() : ""; }
    // Each draw adds exactly one digit, since 0 to 15 print as 0 to f, so the text ends at 32
    // digits.
    std::string guid() {
        std::string digits;
        while (digits.size() < 32) digits += format("%x", number(0, 15));
        return digits;
    }

private:
    std::mt19937 engine_;
};

// The flags are drawn in the order of the list, so reordering a list changes what a seed gives.
void drawFlags(Dice& dice, std::initializer_list<bool*> flags) {
    for (bool* flag : flags) *flag = dice.flag();
}

void drawPicture(Dice& dice, Settings& s) {
    s.tvScanlines = false;  // these three are written with fixed values
    s.scanlineStrength = 0;
    s.pictureFit = PictureFitMode::Fill;
    s.raceColour = dice.oneOf({16, 32});
    s.pictureFilter = dice.upTo(PictureFilter::Tv);
    // The base filter is not drawn: it follows the picture filter for Nearest and keeps its
    // default otherwise.
    if (s.pictureFilter == PictureFilter::Nearest) s.basePictureFilter = BasePictureFilter::Nearest;
    s.lutMode = dice.upTo(LutMode::File);
    // Mode File gets a name that is never empty; the other modes may carry a name or none.
    s.lutFile = s.lutMode == LutMode::File ? dice.name() : dice.nameOrNone();
    s.lutStrength = dice.number(0, 100);
    s.interlaceFlicker = dice.number(0, 100);
    s.deinterlace = dice.upTo(Deinterlace::Adaptive);
    s.aspect = dice.oneOf({Aspect::Wide16x9, Aspect::Wide21x9, Aspect::Wide32x9, Aspect::Wide48x9});
    s.fullScreen = dice.flag();
    // Spanning needs full screen, and exclusive mode needs full screen without spanning. Where the
    // left side is false, && skips the draw too, so a windowed record uses up fewer numbers.
    s.spanMonitors = s.fullScreen && dice.flag();
    s.exclusiveFullScreen = s.fullScreen && !s.spanMonitors && dice.flag();
    s.windowWidth = dice.number(320, 16384);
    s.windowHeight = dice.number(224, 16384);
    // Braces evaluate their values from left to right, so these draws have a fixed order. As
    // arguments of a function call they would not, and a seed could then differ between compilers.
    if (dice.flag()) s.monitor = {true, dice.number(-5000, 5000), dice.number(-5000, 5000), dice.nameOrNone()};
}

void drawGraphics(Dice& dice, Settings& s) {
    s.internalScale = dice.number(1, 4);
    s.resolutionPreset = dice.upTo(ResolutionPreset::P2160);
    s.drawing = dice.upTo(Drawing::Fast);
    s.effectsScale = dice.oneOf({0, 2, 3, 4});
    s.renderer = dice.upTo(Renderer::OpenGl);
    s.rendererPrepared = dice.nameOrNone();
    s.fpsCounter = dice.upTo(FpsCounter::Detailed);
    s.fpsStats = dice.bits(1, kAllFpsStats);
    s.carDetail = dice.upTo(DetailLevel::Full);
    s.wheelDetail = dice.upTo(DetailLevel::Full);
    // At least one view is on, while the lock may cover none.
    s.cameraViews = dice.bits(1, kAllCameraViews);
    s.cameraLock = dice.bits(0, kAllCameraViews);
    s.triggerRange = dice.number(30, 100);
    drawFlags(dice, {&s.presentThroughGl, &s.vsync, &s.wheelBlur, &s.textureSmoothing, &s.textureDump,
                     &s.textureDumpOpaque, &s.textureReplace, &s.mirrorDetail, &s.sharpTextureLod, &s.effectDetail,
                     &s.driveLog, &s.aiDriverNames, &s.cameraLook360, &s.cameraLookTakesStick});
}

void drawPadMap(Dice& dice, PadMap& map) {
    if (dice.flag()) map.deviceGuid = dice.guid();
    // About half of the sources keep their default; the others may also become kNoSource.
    for (int& source : map.buttons) source = dice.flag() ? source : dice.number(kNoSource, kLastButtonSource);
    for (int& source : map.pressure) source = dice.flag() ? source : dice.number(kNoSource, kLastAxisSource);
    for (int& source : map.sticks) source = dice.flag() ? source : dice.number(kNoSource, kLastAxisSource);
    for (bool& inverted : map.stickInverted) inverted = dice.flag();
    // One mapped source is enough to lift the maximum above kNoSource, the lowest value drawn.
    // With none mapped, the trigger's start is 0 and its full point keeps the default.
    const bool anyPressure = std::ranges::max(map.pressure) != kNoSource;
    map.triggerStart = anyPressure && dice.flag() ? dice.fraction(0, 900, 1000) : 0;
    // Moves the draw into the upper half of the range: 0.2 becomes (0.2 + 1) / 2 = 0.6, and the
    // result runs from 0.5 to 1.
    if (anyPressure && dice.flag()) map.triggerFullAt = (dice.fraction(0, 1000, 1000) + 1) / 2;
    if (dice.flag()) map.leftStickDeadZone = dice.fraction(0, 900, 1000);
    if (dice.flag()) map.rightStickDeadZone = dice.fraction(0, 900, 1000);
    map.keyboardAsPlayer1 = dice.flag();
    map.rumbleStrength = dice.fraction(0, 100, 100);
    if (dice.flag()) map.extraRows = {"deadzone 5", "Button cross 1 3"};
}

PedalAxis drawPedal(Dice& dice) {
    if (dice.flag()) return {dice.flag() ? "none" : dice.from(kWheelAxisNames)};
    // The two limits come from ranges that do not overlap, so they are never equal. The swap adds
    // pedals whose values fall as they are pressed.
    PedalAxis pedal{dice.from(kWheelAxisNames), true, dice.number(-32768, -1), dice.number(0, 32767)};
    if (dice.flag()) std::swap(pedal.released, pedal.full);
    return pedal;
}

void drawWheel(Dice& dice, WheelConfig& wheel) {
    drawFlags(dice,
              {&wheel.on, &wheel.steerInvert, &wheel.ffb, &wheel.ffbAboveCap, &wheel.ffbInvert,
               &wheel.ffbPauseUnfocused, &wheel.ffbConstant, &wheel.ffbSpring, &wheel.ffbDamper, &wheel.ffbFriction});
    if (dice.flag()) wheel.device = dice.guid();
    if (dice.flag()) wheel.pedals = dice.guid();
    wheel.deviceName = dice.nameOrNone();
    wheel.pedalsName = dice.nameOrNone();
    wheel.model = dice.upTo(WheelModel::ZrForce);
    wheel.rotation = dice.number(90, 3600);
    wheel.steerAxis = dice.from(kWheelAxisNames);
    wheel.gas = drawPedal(dice);
    wheel.brake = drawPedal(dice);
    wheel.pedalDeadZone = dice.fraction(0, 500, 1000);
    // Nine in ten buttons keep their default code.
    for (int& code : wheel.buttons) code = dice.number(0, 9) > 0 ? code : dice.number(0, 14);
    wheel.hat = dice.number(kNoHat, 3);
    // Depends on ffbAboveCap, which the list at the top has already drawn: the gain ends at 1 with
    // it and at 0.25 without it.
    wheel.ffbGain = dice.fraction(0, wheel.ffbAboveCap ? 100 : 25, 100);
    wheel.ffbSlew = dice.fraction(50, 10000, 100);
    if (dice.flag()) wheel.extraLines = {"clutch Z"};
}

void drawDevices(Dice& dice, Settings& s) {
    drawFlags(dice, {&s.vibration, &s.usb});
    drawPadMap(dice, s.padMap);
    drawWheel(dice, s.wheel);
    s.player2.mode = dice.upTo(Player2Mode::Chosen);
    // A mode other than Off always counts as written; for Off, a further draw decides.
    s.player2.writtenExplicitly = s.player2.mode != Player2Mode::Off || dice.flag();
    if (s.player2.mode == Player2Mode::Chosen) {
        s.player2.joystick = dice.number(-1, 3);
        // A joystick of -1 goes with a GUID, and 0 to 3 go without one.
        if (s.player2.joystick < 0) s.player2.guid = dice.guid();
        s.player2.name = dice.nameOrNone();
    }
    s.eyeToy.mode = dice.upTo(EyeToyMode::Image);
    if (s.eyeToy.mode == EyeToyMode::Image) s.eyeToy.imageFile = dice.name();
    if (s.eyeToy.mode == EyeToyMode::Webcam) {
        s.eyeToy.webcamNumber = dice.flag() ? -1 : dice.number(0, 63);
        s.eyeToy.cameraName = dice.nameOrNone();
    }
    for (MemoryCardChoice* card : {&s.card1, &s.card2})
        if (dice.flag()) *card = {true, dice.name()};
    s.usbRoot = dice.nameOrNone();
}

void drawCheats(Dice& dice, CheatSettings& cheats) {
    drawFlags(dice, {&cheats.noday, &cheats.secret, &cheats.missionfix, &cheats.cardOn, &cheats.paperLetter});
    cheats.cardAuto = cheats.cardOn && dice.flag();
    cheats.cardKey = format("F%d", dice.number(2, 12));
    cheats.cardPlace = dice.oneOf({"", "left", "right", "top-right"});
    cheats.cardFollow = dice.oneOf({"", "0"});
    // Each ticked id goes to the front or the back, so the order can differ from that of
    // kCheatCardIds: a, then b in front, then c behind gives b, a, c.
    for (const char* id : kCheatCardIds)
        if (dice.flag()) cheats.ticked.insert(dice.flag() ? cheats.ticked.begin() : cheats.ticked.end(), id);
}

void drawBox(Dice& dice, HudBox which, FullHudWidget& box) {
    drawFlags(dice, {&box.on, &box.placedByHand});
    box.anchor = box.placedByHand ? HudAnchor::BottomRight : HudAnchor::Automatic;
    if (box.placedByHand) {
        box.x = dice.fraction(0, 1000, 10);
        box.y = dice.fraction(0, 1000, 10);
    }
    box.size = dice.number(kMinHudSize, kMaxHudSize);
    box.seeThrough = dice.number(0, kMaxHudSeeThrough);
    if (kHudBoxInfo[which].hasStyles()) box.style = dice.number(0, 1);
    if (which == HudBox::Map) box.mapDetail = dice.upTo(MapDetail::Simple);
    // The fields below are drawn for the tower alone; in other boxes they keep their defaults.
    if (which != HudBox::Tower) return;
    box.towerNames = dice.upTo(TowerNames::Driver);
    box.towerColumns = dice.bits(0, 15);
    box.towerRows = dice.number(kMinTowerRows, kMaxTowerRows);
}

void drawHud(Dice& dice, Settings& s) {
    for (const HudBox which : kHudBoxes) drawBox(dice, which, s.hudBoxes[which]);
    for (FullHudWidget& box : s.storedBoxes)
        if (dice.flag()) box = {true, dice.upTo(HudAnchor::Automatic), dice.number(50, 200), dice.number(0, 90)};
    for (HudElementLayout& element : s.hudElements)
        if (dice.flag()) element = {true, dice.fraction(0, 1000, 10), dice.fraction(0, 1000, 10), dice.number(40, 250)};
    drawFlags(dice, {&s.hudInMiddle, &s.startLights, &s.startHold, &s.startCarFree, &s.radarLabels});
    s.hudHide = dice.bits(0, 63);
    s.hudPicture = dice.nameOrNone();
    s.startCount = dice.number(3, 5);
    s.startLightsBox = {dice.fraction(0, 1000, 10), dice.fraction(0, 1000, 10), dice.number(40, 250)};
    s.startLook = dice.upTo(StartLook::TwoRows);
    s.startDelay = {dice.fraction(0, 50, 10), dice.fraction(0, 50, 10)};
    // The two draws are independent, so the longest delay is raised where it falls below the
    // shortest: 3.2 and 1.5 become 3.2 and 3.2.
    s.startDelay.longest = std::max(s.startDelay.shortest, s.startDelay.longest);
    s.startAi = dice.upTo(StartReaction::Slow);
    s.startJump = dice.upTo(JumpStartHold::TenSeconds);
    s.radarShow = dice.upTo(RadarShow::Near);
    s.radarRange = dice.number(10, 80);
    s.radarCars = dice.number(10, 100);
    s.radarBackground = dice.number(0, 100);
    for (std::uint32_t& colour : s.radarColours) colour = dice.bits(0, 0xFFFFFF);
    // Close has no colour of its own here: what the loop drew for it gives way to the colour of
    // Other.
    s.radarColours[RadarColour::Close] = s.radarColours[RadarColour::Other];
}

void drawScreens(Dice& dice, Settings& s) {
    drawFlags(dice, {&s.lanPages, &s.telemetryMirror, &s.telemetryBlack, &s.phoneMirror, &s.sidesAngled, &s.panorama,
                     &s.hudOnEveryScreen, &s.liveView});
    s.telemetryScreen = dice.flag() ? 0 : dice.number(1, 16);
    // The name between the commas may hold a comma itself, as "Pad #2; left, = right" does, so
    // counting commas from the left does not find the size and position.
    if (s.telemetryScreen > 0) s.telemetryMonitor = "DISPLAY2," + dice.name() + ",1920x1080,-1920,0";
    s.mirror = dice.upTo(MirrorPlace::Page);
    s.screensMode = dice.upTo(ScreensMode::ThreeScreens);
    s.multiMonitorLayout = dice.oneOf({3, 6});
    s.sideAngleAuto = s.sidesAngled && dice.flag();
    // An angle is drawn only where it is set by hand; flat or automatic sides keep the default.
    if (s.sidesAngled && !s.sideAngleAuto) s.sideAngle = dice.number(0, 90);
    s.screenGeometry = {dice.real(5000, 8000, 10), dice.real(3200, 5000, 10), dice.real(0, 1000, 10)};
    s.eyeDistanceCm = dice.number(20, 400);
    s.topScreen = dice.upTo(TopScreen::LiveView);
}

void drawNetworkAndSound(Dice& dice, Settings& s) {
    s.netMode = dice.upTo(NetMode::Loop);
    if (s.netMode == NetMode::Lan && dice.flag()) s.netAddress = format("192.168.1.%d", dice.number(1, 254));
    if (s.netMode == NetMode::Loop) {
        s.netIndex = dice.number(1, 16);
        s.netPeers = dice.number(1, 16);
    }
    s.engineBass = dice.upTo(EngineBass::High);
    s.soundPackMode = dice.upTo(SoundPackMode::PerCar);
    s.soundPackAll = dice.nameOrNone();
    // The codes are not in ascending order and one is the largest 32-bit value, so the list must
    // keep its order and be read as unsigned.
    for (const std::uint32_t code : {4294967295U, 1U, 700123U})
        if (dice.flag()) s.soundPackCars.push_back({code, dice.name()});
    s.soundTab = dice.number(0, 1);
}

void drawLauncherState(Dice& dice, Settings& s) {
    drawFlags(dice, {&s.otherModesOpen, &s.dealerPay});
    s.preview = dice.oneOf({"race", "menu", "title"});
    s.exe = dice.nameOrNone();
    // The three facts about the last game are set together or not at all.
    if (dice.flag()) {
        s.lastPlayed = "2024-03-05 09:07";
        s.lastExit = dice.oneOf({0, 1, -1073741819});
        s.lastMinutes = dice.oneOf({-1, 0, 95});
    }
    s.displayTab = dice.number(0, 8);
    s.previewZoom = dice.number(1, 8);
    for (const int car : {999, 0, 17, 4})
        if (dice.flag()) s.compareCars.push_back(car);
    s.compareStats = dice.oneOf({"", "power,torque,weight"});
    s.powerUnit = dice.upTo(PowerUnit::Kw);
    s.torqueUnit = dice.upTo(TorqueUnit::Lbft);
    s.garageCard = dice.number(1, 2);
}

}  // namespace

Settings randomSettings(unsigned seed) {
    Dice dice(seed);
    Settings settings;
    settings.discImage = dice.flag() ? " " + dice.name() + " " : dice.nameOrNone();
    // The list works because these functions share one signature; drawCheats takes a CheatSettings
    // and so is called by itself.
    for (const auto draw :
         {drawPicture, drawGraphics, drawDevices, drawHud, drawScreens, drawNetworkAndSound, drawLauncherState})
        draw(dice, settings);
    drawCheats(dice, settings.cheats);
    // MY_TOOL can be drawn twice, so repeated keys must be kept, in order, along with the spaces
    // around keys and values.
    for (const char* key : {"MY_TOOL", " odd key ", "MY_TOOL", "ZRVL_FUTURE"})
        if (dice.flag()) settings.otherSettings.emplace_back(key, " " + dice.name());
    return settings;
}

// Cuts the second line with its line break. In "a\nb\nc", `second` is 2 and the next break is at
// 3, so 3 + 1 - 2 = 2 characters go and "a\nc" is left.
std::string timelessSettingsText(const Settings& settings) {
    std::string text = writeSettingsText(settings, "");
    const std::size_t second = text.find('\n') + 1;
    return text.erase(second, text.find('\n', second) + 1 - second);
}

}  // namespace zrvtest
