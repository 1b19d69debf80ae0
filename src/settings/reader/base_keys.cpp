// The keys of the disc, the window, the devices, the memory cards, the cheats and the last game run.
#include <algorithm>
#include <climits>
#include <cmath>

#include "settings/cheat_cards.h"
#include "settings/device_choices.h"
#include "settings/reader/key_readers.h"
#include "settings/value_names.h"
#include "settings/wheel_config.h"
#include "util/format.h"
#include "util/numbers.h"

namespace zrvstock {
namespace {

using State = BaseKeyReader::State;

bool parseAnyInt(std::string_view text, int& target) { return parseIntInRange(text, INT_MIN, INT_MAX, target); }

// A switch as a save writes it.
const char* switchText(bool on) { return on ? "1" : "0"; }

// A number out of range is clamped without a warning, so 150 loads as 100 and -5 as 0. Only text
// that is no number is refused, and then the earlier strength stays.
void readInterlaceFlicker(const SettingValue& v, Settings& s) {
    std::int64_t strength = 0;
    if (!parseInt(v.text, strength))
        return v.warn(format("a number 0-100: %d", std::clamp(s.interlaceFlicker, 0, 100)));
    s.interlaceFlicker = static_cast<int>(std::clamp<std::int64_t>(strength, 0, 100));
}

void readWindowSize(const SettingValue& v, Settings& s) {
    constexpr int kNarrowest = 320;
    constexpr int kLowest = 224;
    constexpr int kLargest = 16384;
    // The sides are parsed into locals, so that a half-good value changes nothing: in 1280x100 the
    // width passes but the height is below 224, and the old size stays whole.
    const std::vector<std::string> sides = split(v.word, 'x');
    int width = 0;
    int height = 0;
    // The count must be tested first, because sides[1] does not exist when the text has no x.
    if (sides.size() != 2 || !parseIntInRange(sides[0], kNarrowest, kLargest, width) ||
        !parseIntInRange(sides[1], kLowest, kLargest, height)) {
        return v.warn(format("<width>x<height>, %dx%d to %dx%d: %dx%d", kNarrowest, kLowest, kLargest, kLargest,
                             s.windowWidth, s.windowHeight));
    }
    s.windowWidth = width;
    s.windowHeight = height;
}

// An empty value leaves the earlier choice alone without a warning. The new choice is put together
// in a local and stored only once both coordinates have parsed.
void readMonitor(const SettingValue& v, Settings& s) {
    if (v.text.empty()) return;
    // The first space ends the position: "-1920,0 Left screen" gives "-1920,0" and the name "Left
    // screen". Without a space, find() returns npos, substr() takes the whole text and the name is
    // empty.
    const std::string position = v.text.substr(0, v.text.find(' '));
    const std::vector<std::string> xy = split(position, ',');
    MonitorChoice monitor{.chosen = true, .name = trim(v.text.substr(position.size()))};
    if (xy.size() != 2 || !parseAnyInt(xy[0], monitor.x) || !parseAnyInt(xy[1], monitor.y))
        return v.warn("<x>,<y> <name>: " +
                      (s.monitor.chosen ? monitorChoiceText(s.monitor) : std::string("left out (the main display)")));
    s.monitor = monitor;
}

Player2Mode player2Mode(Pad2Kind kind) {
    if (kind == Pad2Kind::Auto) return Player2Mode::Auto;
    return kind == Pad2Kind::Off ? Player2Mode::Off : Player2Mode::Chosen;
}

// A refused value does not end the function. The name is cleared, since it would belong to another
// choice, and mode, guid and joystick are still copied from the reading. The choice counts as
// written explicitly in either case.
void readPlayer2(const SettingValue& v, Settings& s) {
    Pad2Reading reading;
    std::string error;
    if (!parsePad2Choice(v.raw, reading, error)) {
        s.player2.name.clear();
        v.warn("auto, off, joystick:<0..3> or guid:<32 hex>: taken as off");
    }
    s.player2.mode = player2Mode(reading.kind);
    s.player2.guid = reading.guid;
    s.player2.joystick = reading.joystick;
    s.player2.writtenExplicitly = true;
}

void readWheelUse(const SettingValue& v, State& state) {
    // Tells finish() that the key was present; without this mark it switches the wheel off. A
    // non-empty word other than dinput or host also loads as off, but its raw text goes to
    // otherSettings and so is not lost.
    state.wheelRead = true;
    state.settings.wheel.on = v.word == "dinput" || v.word == "host";
    // The game may know a kind of wheel that the launcher does not.
    if (!state.settings.wheel.on && !v.word.empty()) state.settings.otherSettings.emplace_back("KIRX_WHEEL", v.raw);
}

// The value waits in the state until finish(), so it overrides whatever steerInvert the wheel
// holds by then, in whatever order the keys came. The warning quotes the waiting value if there is
// one, otherwise the wheel's own.
void readSteerInvert(const SettingValue& v, State& state) {
    bool inverted = false;
    if (!parseBool(v.text, inverted))
        return v.warn(format("0 or 1: %s", switchText(state.steerInvert.value_or(state.settings.wheel.steerInvert))));
    state.steerInvert = inverted;
}

void readWheelRotation(const SettingValue& v, Settings& s) {
    double degrees = 0;
    // The limits apply before rounding: 89.6 is refused although it would round to 90, while 899.5
    // is accepted and becomes 900.
    if (!parseDouble(v.text, degrees) || degrees < 90 || degrees > 3600)
        return v.warn(format("degrees 90-3600: %d", s.wheel.rotation));
    s.wheel.rotation = static_cast<int>(std::lround(degrees));
}

// Any word other than folder or none counts as a file path. When no file is used the path is left
// as it was, so usesFile must be checked before the path is relied on.
void readMemoryCard(const SettingValue& v, MemoryCardChoice& card) {
    card.usesFile = !v.word.empty() && v.word != "folder" && v.word != "none";
    if (card.usesFile) card.path = v.text;
}

// By the time of the warning usesFile is already false, so "folder" has the same effect here as
// "none".
void readSecondMemoryCard(const SettingValue& v, Settings& s) {
    readMemoryCard(v, s.card2);
    if (v.word == "folder") v.warn("slot 2 has no folder card: none or a .ps2 file");
}

void readEyeToy(const SettingValue& v, Settings& s) {
    static constexpr Word<EyeToyMode> kWords[] = {{"absent", EyeToyMode::Absent}, {"", EyeToyMode::Absent},
                                                  {"0", EyeToyMode::Absent},      {"off", EyeToyMode::Absent},
                                                  {"shirt", EyeToyMode::Shirt},   {"1", EyeToyMode::Shirt},
                                                  {"on", EyeToyMode::Shirt}};
    constexpr std::string_view kImage = "image:";
    constexpr std::string_view kWebcam = "webcam:";
    EyeToyChoice& camera = s.eyeToy;
    // A bare "image:" names no file, so it falls through to the word table at the end, which has
    // no such word.
    if (v.word.starts_with(kImage) && v.word != kImage) {
        camera.mode = EyeToyMode::Image;
        // The prefix is recognised in the word but cut from the text, so both must begin at the
        // same character.
        camera.imageFile = v.text.substr(kImage.size());
    } else if (v.word == "webcam") {
        camera.mode = EyeToyMode::Webcam;
        camera.webcamNumber = 0;
    } else if (v.word.starts_with(kWebcam)) {
        camera.mode = EyeToyMode::Webcam;
        const std::string which = trim(v.text.substr(kWebcam.size()));
        // "webcam:3" selects camera 3 and is finished here. "webcam:Desk cam" has no number from 0
        // to 63, so the number becomes -1 and "Desk cam" is stored as the camera's name, with a
        // warning.
        if (parseIntInRange(which, 0, 63, camera.webcamNumber)) return;
        camera.webcamNumber = -1;
        camera.cameraName = which;
        v.warn("webcam:<n>, n the camera's number (ZRV.exe would open camera 0): taken as a camera name");
    } else {
        v.readChoice(kWords, camera.mode, "absent, shirt, image:<file> or webcam:<n>: absent");
    }
}

void readCameraName(const SettingValue& v, Settings& s) {
    // An empty value must not erase a name that readEyeToy() may have taken from "webcam:<name>".
    if (!v.text.empty()) s.eyeToy.cameraName = v.text;
}

void readCheatSwitches(const SettingValue& v, Settings& s) {
    CheatSettings& cheats = s.cheats;
    // The list replaces the earlier switches instead of adding to them, so all of them are cleared
    // before the words are read.
    cheats.noday = cheats.secret = cheats.missionfix = false;
    cheats.otherWords.clear();
    for (const std::string& word : cheatListWords(v.raw)) {
        // "off" and "none" are skipped, not obeyed: a list with both off and noday still turns
        // noday on. The count keeps an unknown word that occurs twice from being stored and warned
        // about twice.
        if (word == "off" || word == "none" || std::ranges::count(cheats.otherWords, word) > 0) continue;
        if (word == "noday") {
            cheats.noday = true;
        } else if (word == "secret") {
            cheats.secret = true;
        } else if (word == "missionfix") {
            cheats.missionfix = true;
        } else {
            cheats.otherWords.push_back(word);
            v.warn(
                format("'%s' is not a switch on the Cheats page (noday, secret, missionfix): kept as written", word));
        }
    }
}

void readCheatCard(const SettingValue& v, Settings& s) {
    static constexpr Word<bool> kWords[] = {{"off", false}, {"0", false}, {"", false},   {"key", true},
                                            {"on", true},   {"1", true},  {"auto", true}};
    v.readChoice(kWords, s.cheats.cardOn, "off or key: the card stays off");
    // "auto" switches the card on through the table and is the only word that also sets cardAuto;
    // any other value clears that flag.
    s.cheats.cardAuto = v.word == "auto";
}

// The list is only a candidate for the ticked cards: finish() uses it if ZRVL_CHEATS_TICKED was
// not read. It is therefore not written to the settings here.
void readCheatCardList(const SettingValue& v, State& state) {
    std::vector<std::string> nonCardNames;
    state.cardList = parseCheatCardList(v.raw, &nonCardNames);
    for (const std::string& name : nonCardNames)
        v.warn(format("'%s' is not a card (credits, licence, test, event, mission, options): left out", name));
}

void readTickedCards(const SettingValue& v, State& state) {
    // Set even for an empty list, so that having no card ticked is a choice of its own and is not
    // overridden by ZRV_CHEAT_CARD_LIST.
    state.tickedRead = true;
    state.settings.cheats.ticked = parseCheatCardList(v.raw);
}

void readCheatCardKey(const SettingValue& v, Settings& s) {
    int number = 2;
    // The starts_with test has to come first, since substr(1) throws on an empty word. F5 gives 5,
    // while F1 and F13 are outside 2-12 and end as F2 with a warning.
    v.warnUnless(v.word.starts_with('f') && parseIntInRange(v.word.substr(1), 2, 12, number), "F2..F12: F2");
    s.cheats.cardKey = format("F%d", number);
}

void readCheatCardPlace(const SettingValue& v, Settings& s) {
    static constexpr Word<const char*> kPlaces[] = {{"", ""},
                                                    {"auto", ""},
                                                    {"left", "left"},
                                                    {"right", "right"},
                                                    {"top-right", "top-right"},
                                                    {"topright", "top-right"},
                                                    {"corner", "top-right"}};
    const char* place = "";
    const bool known = v.tryChoice(kPlaces, place);
    // An unknown word is stored as it is rather than replaced, so that a place the launcher does
    // not know survives.
    s.cheats.cardPlace = known ? place : v.word;
    v.warnUnless(known, "auto, left, right or top-right (ZRV.exe reads this one as auto): kept as written");
}

void readCheatCardFollow(const SettingValue& v, Settings& s) {
    // Only an exact 0 or 1 is accepted; otherwise the earlier value stays, and the warning reports
    // any stored value but "0" as 1.
    if (v.text != "0" && v.text != "1") return v.warn(format("0 or 1: %s", s.cheats.cardFollow == "0" ? "0" : "1"));
    s.cheats.cardFollow = v.text == "0" ? "0" : "";
}

constexpr KeyReader<Settings> kKeys[] = {
    {"ZRV_DISC_IMAGE", [](auto& v, auto& s) { s.discImage = v.raw; }},
    {"ZRV_SCANLINE_FIELD", readInterlaceFlicker},
    {"ZRV_PICTURE_FIT",
     [](auto& v, auto& s) {
         // The message is an argument, so it is built on each call, and the language does not fix
         // whether that happens before or after tryChoice(). It names the right value only as long
         // as a refused word leaves pictureFit alone. The similar readers below rely on the same
         // rule.
         v.warnUnless(v.tryChoice(kPictureFitWords, s.pictureFit),
                      format("auto, fill or integer: %s", pictureFitName(s.pictureFit)));
     }},
    {"ZRV_DEINTERLACE",
     [](auto& v, auto& s) {
         v.warnUnless(v.tryChoice(kDeinterlaceWords, s.deinterlace),
                      format("weave, bob, blend or adaptive: %s", deinterlaceName(s.deinterlace)));
     }},
    {"HVR_WINDOW_SIZE", readWindowSize},
    {"ZRV_MONITOR", readMonitor},

    {"HVR_VIBRATION", [](auto& v, auto& s) { s.vibration = v.text != "0"; }},
    {"KIRX_INPUT", [](auto& v, auto& s) { s.padMap = parseInputProfile(v.raw); }},
    {"ZRV_PAD2", readPlayer2},
    {"ZRVL_PAD2_NAME", [](auto& v, auto& s) { s.player2.name = v.text; }},

    {"KIRX_WHEEL_DEVICE", [](auto& v, auto& s) { s.wheel.device = v.text.empty() ? "auto" : v.text; }},
    {"KIRX_WHEEL_PEDALS", [](auto& v, auto& s) { s.wheel.pedals = v.text.empty() ? "wheel" : v.text; }},
    {"KIRX_WHEEL_MODEL",
     [](auto& v, auto& s) {
         v.warnUnless(v.tryChoice(kWheelModelWords, s.wheel.model),
                      format("dfp, df or zrforce: %s", wheelModelKey(s.wheel.model)));
     }},
    {"KIRX_WHEEL_ROTATION", readWheelRotation},
    {"KIRX_WHEEL_FFB",
     [](auto& v, auto& s) {
         v.warnUnless(parseBool(v.text, s.wheel.ffb), format("0 or 1: %s", switchText(s.wheel.ffb)));
     }},
    {"KIRX_WHEEL_FFB_GAIN",
     [](auto& v, auto& s) {
         v.warnUnless(parseNumberUpTo(v.text, 1, s.wheel.ffbGain), "0..1: " + ffbGainText(s.wheel.ffbGain));
     }},
    {"KIRX_WHEEL_FFB_INVERT",
     [](auto& v, auto& s) {
         v.warnUnless(parseBool(v.text, s.wheel.ffbInvert), format("0 or 1: %s", switchText(s.wheel.ffbInvert)));
     }},
    {"ZRVL_FFB_ABOVE_CAP", [](auto& v, auto& s) { parseBool(v.text, s.wheel.ffbAboveCap); }},
    {"KIRX_WHEEL_LINES", [](auto& v, auto& s) { parseWheelLines(v.raw, s.wheel); }},
    {"ZRVL_WHEEL_NAME", [](auto& v, auto& s) { s.wheel.deviceName = v.text; }},
    {"ZRVL_PEDALS_NAME", [](auto& v, auto& s) { s.wheel.pedalsName = v.text; }},

    {"ZRV_MC0", [](auto& v, auto& s) { readMemoryCard(v, s.card1); }},
    {"ZRV_MC1", readSecondMemoryCard},
    {"ZRV_USB", [](auto& v, auto& s) { s.usb = v.text != "0"; }},
    {"ZRV_USB_ROOT", [](auto& v, auto& s) { s.usbRoot = v.text; }},
    {"ZRV_EYETOY", readEyeToy},
    {"ZRVL_EYETOY_CAMERA", readCameraName},

    {"ZRV_CHEATS", readCheatSwitches},
    {"ZRV_CHEAT_CARD", readCheatCard},
    {"ZRV_CHEAT_CARD_KEY", readCheatCardKey},
    {"ZRV_CHEAT_CARD_PLACE", readCheatCardPlace},
    {"ZRV_CHEAT_CARD_FOLLOW", readCheatCardFollow},
    {"ZRVL_CHEATS_PAPER", [](auto& v, auto& s) { s.cheats.paperLetter = v.word == "letter"; }},

    {"ZRVL_PREVIEW", [](auto& v, auto& s) { s.preview = v.word; }},
    {"ZRVL_EXE", [](auto& v, auto& s) { s.exe = v.text; }},
    {"ZRVL_LAST_PLAYED", [](auto& v, auto& s) { s.lastPlayed = v.text; }},
    {"ZRVL_LAST_EXIT", [](auto& v, auto& s) { parseAnyInt(v.text, s.lastExit); }},
    {"ZRVL_LAST_MINUTES", [](auto& v, auto& s) { parseAnyInt(v.text, s.lastMinutes); }},
};

// The keys that leave something for finish().
constexpr KeyReader<State> kRememberedKeys[] = {
    {"KIRX_WHEEL", readWheelUse},
    {"KIRX_WHEEL_STEER_INVERT", readSteerInvert},
    {"ZRVL_EYETOY", [](auto& v, auto& state) { state.webcamByName = v.word == "webcam"; }},
    {"ZRV_CHEAT_CARD_LIST", readCheatCardList},
    {"ZRVL_CHEATS_TICKED", readTickedCards},
};

}  // namespace

bool BaseKeyReader::read(std::string_view key, const SettingValue& value) {
    // The second table is tried only when the first does not take the key, so a key listed in both
    // would never reach the readers that fill the state.
    return readKey(kKeys, key, value, state_.settings) || readKey(kRememberedKeys, key, value, state_);
}

// To be called after the last read(), because it settles what depends on several keys, or on a key
// being absent.
void BaseKeyReader::finish() {
    Settings& settings = state_.settings;
    if (state_.cardList && !state_.tickedRead) settings.cheats.ticked = *state_.cardList;
    // Without KIRX_WHEEL the wheel is off, whatever the other wheel keys said or the settings held
    // before.
    if (!state_.wheelRead) settings.wheel.on = false;
    if (state_.steerInvert) settings.wheel.steerInvert = *state_.steerInvert;
    // ZRVL_EYETOY only fills a gap: if ZRV_EYETOY has already given a shirt, an image or a
    // numbered webcam, that stays. The number -1 is the same mark that readEyeToy() sets when it
    // has a name in place of a number.
    if (state_.webcamByName && settings.eyeToy.mode == EyeToyMode::Absent) {
        settings.eyeToy.mode = EyeToyMode::Webcam;
        settings.eyeToy.webcamNumber = -1;
    }
}

}  // namespace zrvstock
