/*
 * Checks how the text of a settings file becomes a Settings object, which warnings this gives, and
 * what would be written back. Most tests hand a table of cases to check, which loads the lines,
 * compares the warnings and looks for the expected lines among those written from the result.
 * Tests on unknown lines, raw bytes and keys that are not written look at the loaded object
 * directly. Many cases give a good line and then a bad one, since what a bad value leaves behind
 * differs from key to key: the earlier value, a default or the nearest limit.
 */
#include "settings_helpers.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;

// Some lines are read; the file that is then written must hold `written`, and the last line must give `warning`.
struct Case {
    // No line break at the end, so the number of lines after splitting is also the number of the
    // last line.
    const char* lines;
    // Full lines, parted by line breaks. Other lines in the written file are ignored, so name each
    // one that matters.
    const char* written;
    // Null means that the whole text must be read without a warning.
    const char* warning = nullptr;
};

// Loads the text of each case into settings of its own and compares the warnings, the written
// lines and the settings that were not recognised.
void check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const Loaded loaded = load(c.lines);
        const Lines lines = split(c.lines, '\n');
        Lines warnings;
        if (c.warning != nullptr) warnings.push_back(format("line %zu: %s: %s", lines.size(), lines.back(), c.warning));
        EXPECT_EQ(loaded.warnings, warnings);
        EXPECT_THAT(writtenLines(loaded.settings), IsSupersetOf(split(c.written, '\n')));
        // A key that the reader does not know would land here without a warning, so this catches a
        // misspelt key in a table.
        EXPECT_THAT(loaded.settings.otherSettings, IsEmpty());
    }
}

// A line is split at its first equals sign and nothing is trimmed but the carriage return. That
// makes "ZRV_USB " with a space an unknown key, and "  # note" a key as well, because only a # in
// the first column starts a comment. Both entries for A stay, in file order.
TEST(SettingsReader, KeepsUnknownLinesExactlyAndInOrder) {
    const Loaded loaded = load(
        "\xEF\xBB\xBFZRV_DISC_IMAGE= a=b.iso \r\n# ZRV_USB=0\n\nno equals\n=no key\nZRV_USB =0\n  # note=1\nzrv_mc0=x\n"
        "A=B=C\r\nZRV_HUD_NOTHING=on\nZRVL_NB_HUD_LAP=off\n hvr_vk_test_7 =1\nZRV_AI_PILOT=1\nZRV_BLOOM=on\nA=");
    // The byte order mark before the first key must be skipped, or the key would not be
    // recognised. The spaces around the value are part of it.
    EXPECT_EQ(loaded.settings.discImage, " a=b.iso ");
    // Neither the commented line nor the key with a space after it may change this.
    EXPECT_TRUE(loaded.settings.usb);
    EXPECT_THAT(loaded.settings.otherSettings,
                ElementsAre(Pair("ZRV_USB ", "0"), Pair("  # note", "1"), Pair("zrv_mc0", "x"), Pair("A", "B=C"),
                            Pair("ZRV_HUD_NOTHING", "on"), Pair("ZRVL_NB_HUD_LAP", "off"), Pair("A", "")));
    const std::string dropped = ": a test switch of ZRV.exe: not kept, and never passed on by the launcher";
    EXPECT_THAT(loaded.warnings,
                ElementsAre("line 12:  hvr_vk_test_7 =1" + dropped, "line 13: ZRV_AI_PILOT=1" + dropped));
}

// Replacement happens only in the text of a warning, one character for each bad byte: the pair C0
// AF gives two.
TEST(SettingsReader, QuotesBytesThatAreNotUtf8AsReplacementCharacters) {
    const Loaded loaded = load("ZRV_PICTURE_FIT=caf\xE9\nZRV_CHEATS=\xC0\xAF\nZRV_\xFF=1");
    EXPECT_THAT(loaded.warnings,
                ElementsAre("line 1: ZRV_PICTURE_FIT=caf\uFFFD: auto, fill or integer: auto",
                            "line 2: ZRV_CHEATS=\uFFFD\uFFFD: '\uFFFD\uFFFD' is not a switch on the Cheats page "
                            "(noday, secret, missionfix): kept as written"));
    // The settings keep the raw bytes, so writing the file again does not damage what the user had
    // there.
    EXPECT_THAT(loaded.settings.cheats.otherWords, ElementsAre("\xC0\xAF"));
    EXPECT_THAT(loaded.settings.otherSettings, ElementsAre(Pair("ZRV_\xFF", "1")));
}

// Each text is a file as the user left it; `dropped` are the numbers of its lines that a save would not write again.
TEST(SettingsReader, TellsWhichLinesOfAHandEditedFileASaveWouldDrop) {
    // Comments of the user are lost on saving, while headings and comments in the launcher's own
    // form are not reported. The match is close: "# ---- Disc ----" passes, but "#---- Disc ----"
    // is reported.
    const struct {
        std::string text;
        std::vector<std::size_t> dropped;
    } cases[] = {
        {"# my own note\nZRV_RACE_MODE=480p\nZRV_PICTURE_FILTER=garbage\n", {1, 3}},
        {"\xEF\xBB\xBF# with a mark\r\n\r\n   \r\nno equals\r\n=no key\r\nZRV_AI_PILOT=1\r\n", {1, 4, 5, 6}},
        // Taken, if in another form, or written back as it stands.
        {"ZRV_SCANLINE_FIELD=150\nZRV_MC0=Folder\nMY_TOOL= 1\n  # note=1\nZRV_CHEATS=noday,extra\n", {}},
        // The launcher's own comments, of an older version too, and those that a hand-made change leaves behind.
        {"# Written by the ZRV Vedezorivavar launcher 1.4.2 on 2025-01-01 10:00. ZRV.exe reads this file\n"
         "# ---- Disc ----\n# ZRV_PAD2=auto\nZRV_PAD2=auto\n# ZRV_CHEATS=noday\nZRV_CHEATS=noday\n"
         "# The in-game cheat card: key = F2 in ZRV shows the cards in ZRV_CHEAT_CARD_LIST, in that order (F2 again: "
         "the next card, then hidden); off without the line.\nZRV_CHEAT_CARD_KEY=F5\n",
         {}},
        {"#---- Disc ----\nZRV_EYETOY=webcam:Desk Cam\nZRV_CHEATS=noday,,extra\n", {1, 2, 3}},
    };
    for (const auto& [text, dropped] : cases) EXPECT_EQ(linesASaveDrops(text), dropped) << text;
}

// The parser changes the settings it is given instead of starting from defaults, so what no line
// mentions stays as it was. The wheel is the exception: it is off unless a line turns it on.
TEST(SettingsReader, AnEmptyTextOnlySwitchesTheWheelOff) {
    Settings expected = randomSettings(3);
    Settings settings = expected;
    // Set by hand because the random settings may already have the wheel off, and then the change
    // would not show.
    settings.wheel.on = true;
    expected.wheel.on = false;
    Lines warnings;
    parseSettingsText("", settings, warnings);
    EXPECT_TRUE(settings == expected);
}

// A number out of range is treated in different ways here. The scanline field is pulled to its
// limit without a warning, 150 to 100 and -4 to 0, while a window size, rotation or gain is
// refused. A refused value mostly leaves the earlier good one, but a bad ZRV_PAD2 or ZRV_EYETOY
// turns the device off even after a good line.
TEST(SettingsReader, ReadsTheWindowAndTheDevices) {
    // Rotation is rounded to whole degrees, so 900.5 is written as 901, and a gain of 0.2049 as
    // 0.2. KIRX_WHEEL_STEER_INVERT outranks the invert word in KIRX_WHEEL_LINES, which counts only
    // when that key is absent. A folder card is possible in slot 1 only, so ZRV_MC1=folder ends as
    // none. A camera given by name goes to the launcher's own keys, since ZRV_EYETOY takes just a
    // number.
    check({
        {"ZRV_SCANLINE_FIELD=150", "ZRV_SCANLINE_FIELD=100"},
        {"ZRV_SCANLINE_FIELD=7\nZRV_SCANLINE_FIELD=50.5", "ZRV_SCANLINE_FIELD=7", "a number 0-100: 7"},
        {"ZRV_SCANLINE_FIELD=-4\nZRV_SCANLINE_FIELD=x", "ZRV_SCANLINE_FIELD=0", "a number 0-100: 0"},
        {"ZRV_DEINTERLACE= Off\nZRV_DEINTERLACE=x", "ZRV_DEINTERLACE=weave", "weave, bob, blend or adaptive: weave"},
        {"ZRV_DEINTERLACE=sideways", "ZRV_DEINTERLACE=blend", "weave, bob, blend or adaptive: blend"},
        {"HVR_WINDOW_SIZE=800X600\nHVR_WINDOW_SIZE=900x200", "HVR_WINDOW_SIZE=800x600",
         "<width>x<height>, 320x224 to 16384x16384: 800x600"},
        {"HVR_WINDOW_SIZE=huge", "HVR_WINDOW_SIZE=1280x960", "<width>x<height>, 320x224 to 16384x16384: 1280x960"},
        {"ZRV_MONITOR=-1920,0   Left one\nZRV_MONITOR=\nZRV_MONITOR=5, 6", "ZRV_MONITOR=-1920,0 Left one",
         "<x>,<y> <name>: -1920,0 Left one"},
        {"ZRV_MONITOR=left", "# ZRV_MONITOR=0,0", "<x>,<y> <name>: left out (the main display)"},
        {"ZRV_PAD2=  Automatic", "ZRV_PAD2=auto"},
        {"ZRV_PAD2=GUID:0123456789ABCDEF0123456789ABCDEF", "ZRV_PAD2=guid:0123456789abcdef0123456789abcdef"},
        {"ZRV_PAD2=joystick:3\nZRV_PAD2=joystick:03", "ZRV_PAD2=off",
         "auto, off, joystick:<0..3> or guid:<32 hex>: taken as off"},
        {"KIRX_WHEEL=Host\nKIRX_WHEEL_MODEL=DF\nKIRX_WHEEL_MODEL=x", "KIRX_WHEEL=dinput\nKIRX_WHEEL_MODEL=df",
         "dfp, df or zrforce: df"},
        {"KIRX_WHEEL_ROTATION=900.5\nKIRX_WHEEL_ROTATION=89.9", "KIRX_WHEEL_ROTATION=901", "degrees 90-3600: 901"},
        {"KIRX_WHEEL_FFB=TRUE\nKIRX_WHEEL_FFB=2", "KIRX_WHEEL_FFB=1", "0 or 1: 1"},
        {"KIRX_WHEEL_FFB=maybe", "KIRX_WHEEL_FFB=0", "0 or 1: 0"},
        {"KIRX_WHEEL_FFB_GAIN=0.2049\nKIRX_WHEEL_FFB_GAIN=nan", "KIRX_WHEEL_FFB_GAIN=0.2", "0..1: 0.2"},
        {"KIRX_WHEEL_FFB_GAIN=1.5", "KIRX_WHEEL_FFB_GAIN=0.1", "0..1: 0.1"},
        {"KIRX_WHEEL_FFB_INVERT=yes\nKIRX_WHEEL_FFB_INVERT=-1", "KIRX_WHEEL_FFB_INVERT=1", "0 or 1: 1"},
        {"KIRX_WHEEL_STEER_INVERT=1\nKIRX_WHEEL_STEER_INVERT=2", "KIRX_WHEEL_STEER_INVERT=1", "0 or 1: 1"},
        {"KIRX_WHEEL_STEER_INVERT=x", "KIRX_WHEEL_STEER_INVERT=0", "0 or 1: 0"},
        {"KIRX_WHEEL_LINES=steer rz invert", "KIRX_WHEEL_STEER_INVERT=1"},
        {"KIRX_WHEEL_STEER_INVERT=no\nKIRX_WHEEL_LINES=steer rz invert", "KIRX_WHEEL_STEER_INVERT=0"},
        {"ZRV_MC0=a.ps2\nZRV_MC0=Folder\nZRV_MC1=folder", "ZRV_MC0=folder\nZRV_MC1=none",
         "slot 2 has no folder card: none or a .ps2 file"},
        {"ZRV_EYETOY=WEBCAM", "ZRV_EYETOY=webcam:0"},
        {"ZRV_EYETOY=Image:My Shirt.png", "ZRV_EYETOY=image:My Shirt.png"},
        {"ZRV_EYETOY=on\nZRV_EYETOY=image:", "ZRV_EYETOY=absent", "absent, shirt, image:<file> or webcam:<n>: absent"},
        {"ZRV_EYETOY=webcam: Desk Cam", "ZRV_EYETOY=absent\nZRVL_EYETOY=webcam\nZRVL_EYETOY_CAMERA=Desk Cam",
         "webcam:<n>, n the camera's number (ZRV.exe would open camera 0): taken as a camera name"},
    });
}

// The warning carries no line number and comes once for the final gain, though both lines are
// above the cap of 25%.
TEST(SettingsReader, WarnsOnceOfAGainAboveTheCap) {
    const std::string gains = "KIRX_WHEEL_FFB_GAIN=0.5\nKIRX_WHEEL_FFB_GAIN=0.3\n";
    // The value is kept as the file has it, not lowered to the cap.
    EXPECT_EQ(load(gains).settings.wheel.ffbGain, 0.3F);
    EXPECT_THAT(
        load(gains).warnings,
        ElementsAre(
            "KIRX_WHEEL_FFB_GAIN above 25% without ZRVL_FFB_ABOVE_CAP=1: shown as set, the slider stops at 25%"));
    // The line that lifts the cap comes after the gains, so the test for the warning has to wait
    // until the whole text has been read.
    EXPECT_THAT(load(gains + "ZRVL_FFB_ABOVE_CAP=1").warnings, IsEmpty());
}

// Lists accept commas, semicolons, spaces and tabs between words, in any capitalisation, and drop
// repeats. A later ZRV_CHEATS line replaces the earlier one as a whole: secret is gone from the
// result. Known switches are written first in the order of the page, then the unknown words.
TEST(SettingsReader, ReadsTheCheats) {
    // In a card list, "all" adds just the cards that are not there yet: "test;;ALL Foo" gives test
    // first and then the other five. ZRVL_CHEATS_TICKED outranks ZRV_CHEAT_CARD_LIST even when
    // that line comes later. A bad key such as F13 falls back to F2 instead of the F9 set before
    // it, and f05 is read as F5. An unknown place is kept, in small letters, with a warning.
    check({
        {"ZRV_CHEATS=secret\nZRV_CHEATS=Extra;extra off,\tnoday", "ZRV_CHEATS=noday,extra",
         "'extra' is not a switch on the Cheats page (noday, secret, missionfix): kept as written"},
        {"ZRV_CHEAT_CARD=auto\nZRV_CHEAT_CARD=maybe", "# ZRV_CHEAT_CARD=key", "off or key: the card stays off"},
        {"ZRV_CHEAT_CARD_LIST=test;;ALL Foo", "ZRVL_CHEATS_TICKED=test,credits,licence,event,mission,options",
         "'foo' is not a card (credits, licence, test, event, mission, options): left out"},
        {"ZRVL_CHEATS_TICKED=event,foo,event\nZRV_CHEAT_CARD_LIST=all", "ZRVL_CHEATS_TICKED=event"},
        {"ZRV_CHEAT_CARD_KEY=f05", "ZRV_CHEAT_CARD_KEY=F5"},
        {"ZRV_CHEAT_CARD=1\nZRV_CHEAT_CARD_KEY=F9\nZRV_CHEAT_CARD_KEY=F13", "ZRV_CHEAT_CARD_KEY=F2", "F2..F12: F2"},
        {"ZRV_CHEAT_CARD_PLACE=Corner", "ZRV_CHEAT_CARD_PLACE=top-right"},
        {"ZRV_CHEAT_CARD_PLACE=Middle", "ZRV_CHEAT_CARD_PLACE=middle",
         "auto, left, right or top-right (ZRV.exe reads this one as auto): kept as written"},
        {"ZRV_CHEAT_CARD_FOLLOW=0\nZRV_CHEAT_CARD_FOLLOW=no", "ZRV_CHEAT_CARD_FOLLOW=0", "0 or 1: 0"},
        {"ZRV_CHEAT_CARD=key\nZRV_CHEAT_CARD_FOLLOW=2", "ZRV_CHEAT_CARD=key", "0 or 1: 1"},
    });
}

// Lists of views and stats are written in the launcher's order, not the user's, and unknown words
// are left out with a warning. A list in which nothing can be used means all of them, so
// ZRV_CAM_VIEWS=none does not leave the game without a camera.
TEST(SettingsReader, ReadsThePictureAndTheCameras) {
    // A scale of 6 is lowered to 4 and, with no preset in the file, is stored as custom; a scale
    // of 0 becomes 1 and the 720p preset stays. Trigger range 10 is raised to 30 with a warning.
    // With ZRV_CAM_FAR_CHASE=off the view far is written as chase. Switches such as
    // ZRV_TEXTURE_DUMP take a folder name as on, and 0 as off.
    check({
        {"ZRV_RACE_MODE=game\nZRV_RACE_MODE=1080i", "ZRV_RACE_MODE=480p", "480p or game: 480p"},
        {"ZRV_RACE_COLOUR=16\nZRV_RACE_COLOUR=8", "ZRV_RACE_COLOUR=16", "16 or 32: 32"},
        {"ZRV_PICTURE_FILTER=lanczos\nZRV_PICTURE_FILTER=Sharp", "ZRV_PICTURE_FILTER=bilinear",
         "sharp is not a choice here: shown as Bilinear Filtering"},
        {"ZRV_PICTURE_FIT=Integer\nZRV_PICTURE_FIT=stretch", "ZRV_PICTURE_FIT=fill", "auto, fill or integer: integer"},
        {"HVR_FULLSCREEN=on", "HVR_FULLSCREEN=0"},
        {"ZRV_ASPECT=21:9\nZRV_ASPECT=4:3", "ZRV_ASPECT=16:9"},
        {"ZRV_ASPECT=21:9\nZRV_ASPECT=5:4", "ZRV_ASPECT=21:9", "16:9, 4:3, 21:9, 32:9 or 48:9: 16:9"},
        {"ZRV_ASPECT=21:9\nHVR_DISPLAY_ASPECT=pixels", "ZRV_ASPECT=16:9"},
        {"HVR_GS_GL_SCALE=6", "HVR_GS_GL_SCALE=4\nZRVL_RES_PRESET=custom",
         "1, 2, 3 or 4 (6x and 8x are not offered): 4"},
        {"ZRVL_RES_PRESET=720p\nHVR_GS_GL_SCALE=3\nHVR_GS_GL_SCALE=0", "HVR_GS_GL_SCALE=1\nZRVL_RES_PRESET=720p",
         "1, 2, 3 or 4: 1 (native)"},
        {"ZRV_EFFECTS_SCALE=1", "ZRV_EFFECTS_SCALE=0", "0 (normal), 2, 3 or 4: 0"},
        {"HVR_RENDERER=Vulkan", "HVR_RENDERER=vk"},
        {"HVR_RENDERER=gl\nHVR_RENDERER=dx", "HVR_RENDERER=auto", "auto, vk or gl: auto"},
        {"ZRV_WHEEL_BLUR=off\nZRV_WHEEL_BLUR=no", "ZRV_WHEEL_BLUR=on", "on or off: on"},
        {"ZRV_TEXTURE_DUMP=some folder\nZRV_DRIVE_LOG=\nZRV_AI_DRIVERS=0",
         "ZRV_TEXTURE_DUMP=on\nZRV_DRIVE_LOG=off\nZRV_AI_DRIVERS=off"},
        {"ZRV_FPS_STATS=fps\nZRV_FPS_STATS=,,", "ZRV_FPS_STATS=all"},
        {"ZRV_FPS_STATS=Graph, FPS,heat", "ZRV_FPS_STATS=fps,graph",
         "stats from fps,frametime,worst,low1,graph,cpu,gpu,ram,vram,resolution,renderer: fps,graph"},
        {"ZRV_CAM_VIEWS=roof,,bumper", "ZRV_CAM_VIEWS=bumper,roof",
         "views from bumper,bonnet,roof,close,chase,far: bumper,roof"},
        {"ZRV_CAM_VIEWS=none", "ZRV_CAM_FAR_CHASE=on",
         "views from bumper,bonnet,roof,close,chase,far: bumper,bonnet,roof,close,chase,far"},
        {"ZRV_CAM_VIEWS=far\nZRV_CAM_FAR_CHASE=off", "ZRV_CAM_VIEWS=chase"},
        {"ZRV_CAM_LOCK=far,x", "ZRV_CAM_LOCK=bumper,bonnet,roof",
         "views from bumper,bonnet,roof,close,chase,far, or none: bumper,bonnet,roof"},
        {"ZRV_TRIGGER_RANGE=55%", "ZRV_TRIGGER_RANGE=55"},
        {"ZRV_TRIGGER_RANGE=10", "ZRV_TRIGGER_RANGE=30", "30 to 100: 30"},
        {"ZRV_TRIGGER_RANGE=full", "ZRV_TRIGGER_RANGE=100", "30 to 100: 100"},
    });
}

// Explicit launcher keys outrank what the reader would work out from the game's keys.
// ZRV_SOUND_PACK alone implies the mode all and ZRV_SOUND_PACK_MAP the mode cars, but
// ZRVL_SOUND_MODE=off stands even though both follow it.
TEST(SettingsReader, ReadsScreensNetworkSoundAndPageState) {
    // In ZRVL_SOUND_CARS an entry needs a code from 1 up to what 32 bits hold, so 4294967296 and 0
    // are dropped, as is 7 without a folder; of the two entries for 12 the last one counts.
    // ZRVL_COMPARE_CARS drops x, 1000 and the second 5, then stops at four cars, which is why the
    // 4 is missing. That list and the zoom are corrected without a warning.
    check({
        {"ZRV_PAGES=LAN\nZRV_MIRROR=Both", "ZRV_PAGES=off\nZRV_MIRROR=screen", "screen, both or page: screen"},
        {"ZRVL_TELEMETRY_SCREEN=2\nZRV_TELEMETRY_MONITOR=7", "ZRV_TELEMETRY_MONITOR=0\nZRVL_TELEMETRY_SCREEN=2"},
        {"ZRV_SCREENS=3\nZRVL_NB_MM_MODE=1\nZRV_SCREENS=2", "ZRV_SCREENS=3\nZRVL_NB_MM_MODE=0", "1 or 3: 3"},
        {"ZRV_SCREENS=two", "ZRV_SCREENS=1", "1 or 3: 1"},
        {"ZRVL_NB_MM_MODE=1\nZRV_SCREENS=1", "ZRVL_NB_MM_MODE=1"},
        {"ZRV_SCREENS_GEOMETRY=600,340,0\nZRV_SCREENS_GEOMETRY=600,200,10",
         "ZRV_SCREENS_GEOMETRY=600,340,0\nZRVL_NB_MM_GEOMETRY=600,340,18.1,70",
         "<width>,<height>,<gap> in mm: your rig's defaults"},
        {"ZRV_NET=loop\nZRV_NET_INDEX=4\nZRV_NET_INDEX=17", "ZRV_NET_INDEX=4", "1..16: 1"},
        {"ZRV_NET=loop\nZRV_NET_PEERS=4\nZRV_NET_PEERS=17", "ZRV_NET_PEERS=6", "a count 1..16: 6"},
        {"ZRV_SOUND_PACK=Packs\\V8", "ZRVL_SOUND_MODE=all\nZRVL_SOUND_ALL=Packs\\V8"},
        {"ZRV_SOUND_PACK_MAP=cars.txt", "ZRVL_SOUND_MODE=cars"},
        {"ZRVL_SOUND_MODE=off\nZRV_SOUND_PACK=a\nZRV_SOUND_PACK_MAP=b", "ZRVL_SOUND_MODE=off"},
        {"ZRVL_SOUND_CARS=12=a| |4294967296=b|0=c|7=| 12 = d ", "ZRVL_SOUND_CARS=12=d",
         "<car code>=<pack folder>|...: the entries that read"},
        {"ZRVL_COMPARE_CARS=5,x,5,1000,1,2,3,4\nZRVL_PREVIEW_ZOOM=9", "ZRVL_COMPARE_CARS=5,1,2,3\nZRVL_PREVIEW_ZOOM=4"},
        {"ZRVL_COMPARE_UNITS=kw,lbft\nZRVL_COMPARE_UNITS=watt", "ZRVL_COMPARE_UNITS=hp,lbft"},
    });
}

// Places are rounded to one decimal and missing last fields are filled in: the tower gains an 8,
// the map gains detailed. A box with too many fields is refused as a whole, so a style on
// ZRV_HUD_GEAR, which takes none, turns it off. Hidden parts are written in a fixed order under
// their newer names: besttimes and clock both become one times.
TEST(SettingsReader, ReadsTheHud) {
    // The radar's see-through value also sets its background when no line does: 40 see-through
    // gives ZRV_RADAR_BG=60, that is 100 - 40, but an explicit 5 stays. A start delay needs its
    // minimum first, so 3,1 is refused, while 0.25 is rounded to 0.3. Range 5 is raised to 10 in
    // silence, yet 2000 falls back to 25 with a warning. Colours that do not read are replaced one
    // by one, so the good ones keep their positions.
    check({
        {"ZRV_HUD_MOVE=Map:33.35,1,40; nothing:1,1,100", "ZRV_HUD_MOVE=map:33.4,1.0,40",
         "<part>:<x>,<y>,<size 40-250>;... (parts: position, lap, clock, besttimes, map, panel, fuel, warnings, gbar, "
         "gearspeed, mirror): map:33.4,1.0,40"},
        {"ZRV_HUD_HIDE=map,besttimes,,clock", "ZRV_HUD_HIDE=times,map"},
        {"ZRV_HUD_HIDE=map\nZRV_HUD_HIDE=x", "ZRV_HUD_HIDE=", "parts from position,lap,times,panel,map: none hidden"},
        {"ZRV_HUD_TOWER=on,1,2,50,0,Driver,last+gap", "ZRV_HUD_TOWER=on,1.0,2.0,50,0,driver,gap+last,8"},
        {"ZRV_HUD_MAP=on,auto,auto,50,0,rotating", "ZRV_HUD_MAP=on,auto,auto,50,0,rotating,detailed"},
        {"ZRV_HUD_DELTA=off\nZRV_HUD_DELTA=on,10,10,100,20,number,extra", "ZRV_HUD_DELTA=on,auto,auto,100,20,bar",
         "off or on,<x>,<y>,<size 40-250>,<see-through 0-90>[,<style>]: on,auto,auto,100,20,bar"},
        {"ZRV_HUD_GEAR=on,1,1,100,20,bar", "ZRV_HUD_GEAR=off",
         "off or on,<x>,<y>,<size 40-250>,<see-through 0-90>[,<style>]: off"},
        {"ZRV_HUD_GEAR=on,1,1,100,20\nZRVL_HUD_GEAR=9,9,100,20", "ZRV_HUD_GEAR=on,1.0,1.0,100,20"},
        {"ZRV_HUD_RADAR=off\nZRVL_HUD_RADAR=3,100,40", "ZRVL_HUD_RADAR=7.9,14.0,100,40,round\nZRV_RADAR_BG=60"},
        {"ZRV_RADAR_BG=5\nZRV_HUD_RADAR=on,auto,auto,100,40", "ZRV_RADAR_BG=5"},
        {"ZRV_START_LIGHTS_BOX=1,2,39", "ZRV_START_LIGHTS_BOX=50.0,7.5,100", "<x>,<y>,<size 40-250>: 50,7.5,100"},
        {"ZRV_START_DELAY=0.25,2.04\nZRV_START_JUMP=t10", "ZRV_START_DELAY=0.3,2.0\nZRV_START_JUMP=h10"},
        {"ZRV_START_DELAY=3,1", "ZRV_START_DELAY=0.2,3.0", "<min>,<max> seconds, 0 to 5: 0.2,3.0"},
        {"ZRV_RADAR_RANGE=5", "ZRV_RADAR_RANGE=10"},
        {"ZRV_RADAR_RANGE=2000", "ZRV_RADAR_RANGE=25", "10 to 80 m: 25"},
        {"ZRV_RADAR_COLOURS=#ABCDEF, 010203,0,12345g", "ZRV_RADAR_COLOURS=abcdef,010203,010203,ff8c00,000000",
         "five RRGGBB colours (you, other, close, alongside, background): the defaults for the others"},
    });
}

// These keys leave no line in the written file for check to find, so the fields are compared
// directly.
TEST(SettingsReader, ReadsTheKeysThatAreNeverWritten) {
    const Loaded good =
        load("ZRV_HUD_ZOOM_KEY=q\nZRV_HUD_ZOOM_PAD=17\nZRV_RADAR_ZOOM=20, 100\nZRV_TELEMETRY_LAYOUT=dash");
    EXPECT_THAT(good.warnings, IsEmpty());
    EXPECT_EQ(good.settings.hudZoomKey, 'Q');
    // 17 is the highest control number; 18 is refused below and gives -1.
    EXPECT_EQ(good.settings.hudZoomPad, 17);
    // One bit for each zoom step in the list: 20 sets bit 2 and 100 sets bit 8.
    EXPECT_EQ(good.settings.radarZoom, 0b100000100U);
    EXPECT_EQ(good.settings.telemetryLayout, TelemetryLayoutChoice::Dash);

    const Loaded bad = load("ZRV_HUD_ZOOM_KEY=F5\nZRV_HUD_ZOOM_PAD=18\nZRV_RADAR_ZOOM=20,25");
    EXPECT_EQ(bad.warnings.size(), 3U);
    EXPECT_EQ(bad.settings.hudZoomKey, 'Z');
    EXPECT_EQ(bad.settings.hudZoomPad, -1);
    // 25 is not a step, so it is warned about and left out, while the 20 beside it still counts.
    EXPECT_EQ(bad.settings.radarZoom, 0b100U);
}

// An older file gives the place as one number. If the box equals the default of the launcher that
// wrote the file, the user presumably did not choose it, and today's default takes over. Otherwise
// the place is turned into coordinates and kept: with 21 instead of 20 in the last field, place 4
// becomes 50.0,86.0.
TEST(SettingsReader, ReplacesOnlyThoseBoxesThatWereAnOlderLaunchersDefault) {
    const char* today = "ZRV_HUD_RADAR=on,auto,auto,100,20,round";
    // ZRVL_HUD_DEFAULTS tells which set of old defaults to compare with, in either case and also
    // when it comes after the boxes, so the comparison has to wait for the end of the text. The
    // box on,4,100,20 is a default without the mark but a choice under 4b, and under 6 neither box
    // is a default.
    check({
        {"ZRV_HUD_RADAR=on,4,100,20", today},
        {"ZRV_HUD_RADAR=on,4,100,21", "ZRV_HUD_RADAR=on,50.0,86.0,100,21,round"},
        {"ZRVL_HUD_DEFAULTS=4b\nZRV_HUD_RADAR=on,4,100,20", "ZRV_HUD_RADAR=on,50.0,86.0,100,20,round"},
        {"ZRV_HUD_RADAR=on,0,100,20\nZRVL_HUD_DEFAULTS=4B", today},
        {"ZRV_HUD_RADAR=on,0,100,20\nZRV_HUD_DELTA=on,6,100,20\nZRVL_HUD_DEFAULTS=6",
         "ZRV_HUD_RADAR=on,92.1,86.0,100,20,round\nZRV_HUD_DELTA=on,50.0,65.5,100,20,bar"},
    });
}

// Rank decides between keys, not their order in the file. For drawing, ZRVL_DRAWING comes before
// ZRVL_NB_DRAWING, and that before HVR_GS_GL_FAST. For the aspect it is the ZRVL_NB_ key that
// prevails: 32:9 is written although ZRV_ASPECT=16:9 follows it.
TEST(SettingsReader, OlderKeysYieldToTheKeysThatReplacedThem) {
    // Shared by the older keys whose warning does not list the values they take.
    const char* refused = "not a value the launcher writes: the default";
    // A second ZRVL_NB_INTERNAL_RES line changes nothing: the scale stays 3 and no warning is
    // given. Old values are translated on the way, ms to detailed and no to off, and hiding the
    // position hides the lap as well. ZRVL_NB_HUD_HIDE_MAP=0 does not bring back a map that
    // ZRV_HUD_HIDE already hides.
    check({
        {"ZRVL_NB_ASPECT=32:9\nZRV_ASPECT=16:9", "ZRV_ASPECT=32:9"},
        {"HVR_GS_GL_FAST=1", "ZRVL_DRAWING=fast"},
        {"ZRVL_DRAWING=exact\nHVR_GS_GL_FAST=1\nZRVL_NB_DRAWING=fast", "ZRVL_DRAWING=exact"},
        {"ZRVL_NB_DRAWING=fast\nHVR_GS_GL_FAST=0", "ZRVL_DRAWING=fast"},
        {"HVR_GS_GL_SCALE=2\nHVR_GS_GL_FAST=1\nHVR_GS_GL_FAST=yes", "HVR_GS_GL_FAST=1",
         "0 (exact) or 1 (fast): 1 (fast)"},
        {"HVR_GS_GL_SCALE=3\nHVR_GS_GL_FAST=0\nHVR_GS_GL_FAST=2", "HVR_GS_GL_FAST=0",
         "0 (exact) or 1 (fast): 0 (exact)"},
        {"ZRVL_NB_INTERNAL_RES=3\nZRVL_NB_INTERNAL_RES=2\nZRVL_NB_FPS_COUNTER=ms",
         "HVR_GS_GL_SCALE=3\nZRV_FPS_COUNTER=detailed"},
        {"ZRVL_NB_WHEEL_DETAIL=4x\nZRVL_NB_WHEEL_BLUR=no", "ZRV_WHEEL_DETAIL=4x\nZRV_WHEEL_BLUR=off"},
        {"ZRV_CAR_DETAIL=full\nZRVL_NB_WHEEL_BLUR=0\nZRVL_NB_CAR_DETAIL=game", "ZRV_CAR_DETAIL=full\nZRV_WHEEL_BLUR=on",
         refused},
        {"ZRVL_NB_HUD_HIDE_POSITION=1\nZRVL_NB_CRT_GLOW=anything", "ZRV_HUD_HIDE=position,lap"},
        {"ZRV_HUD_HIDE=map\nZRVL_NB_HUD_HIDE_MAP=0", "ZRV_HUD_HIDE=map"},
        {"ZRVL_NB_MM_ANGLE=flat\nZRVL_NB_MM_ANGLE=91", "ZRVL_NB_MM_ANGLE=flat", refused},
        {"ZRVL_NB_MM_TOP=live\nZRVL_NB_MM_TOP=x", "ZRVL_NB_MM_TOP=off", refused},
        {"ZRVL_NB_HUD_MAP=on,3,150,40\nZRVL_NB_HUD_MAP=on,3,250,40", "ZRVL_NB_HUD_MAP=on,3,150,40", refused},
    });
}

}  // namespace
}  // namespace zrvtest
