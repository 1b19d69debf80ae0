/*
 * Checks the two ways settings leave the launcher: as the text of the settings file and as the
 * environment handed to the game. Most tests fill a Settings by hand, write it and look for exact
 * lines; some read the text back to see what survived. The last ones hold the environment against
 * the file's lines and the key catalogue against the reader, so a key added in one place has to be
 * added in the others.
 */
#include <set>

#include "settings/game_environment.h"
#include "settings/key_catalogue.h"
#include "settings/setting_lines.h"
#include "settings_helpers.h"
#include "support/test_files.h"

namespace zrvtest {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

// The file is a contract with the game program, so its whole text is pinned. The sample leaves out the two comment
// lines that depend on the time and on the build.
TEST(SettingsWriter, TheDefaultsGiveTheKnownFile) {
    const std::string text = writeSettingsText({}, "9.9");
    // Turning the line ends into bare line feeds and back gives the same text only if each line
    // feed already had its carriage return: a lone one in a\nb would come back as a\r\nb.
    EXPECT_EQ(text, replaceAll(replaceAll(text, "\r\n", "\n"), "\n", "\r\n"));
    EXPECT_THAT(text, HasSubstr("\r\n# Written by the ZRV Vedezorivavar launcher 9.9 on 20"));

    Lines lines = writtenLines({});
    // The count of 1 also pins that the removed line is there, exactly once.
    EXPECT_EQ(std::erase_if(lines,
                            [](const std::string& line) {
                                return line.starts_with("# The Zorvane (USA) disc image (KVRA-40215");
                            }),
              1U);
    // Carriage returns are taken out of the sample, so it matches with either kind of line end.
    EXPECT_EQ(join(lines, "\n"), replaceAll(textOf(sourceFolder() / "tests" / "settings" / "defaults.env"), "\r", ""));
}

TEST(SettingsWriter, ClampsWhatIsOutOfRange) {
    // Numbers are pulled to the nearest limit: the box {120, -3, 10} is written as 100.0,0.0,40.
    // Some fields depend on another: the delay {3, 1} becomes 3.0,3.0 because its end may not lie
    // before its start. A choice of nothing, as in cameraViews and fpsStats, is written as
    // everything.
    Settings s;
    s.raceColour = 24;
    s.lutMode = LutMode::File;
    s.lutStrength = 140;
    s.internalScale = 6;
    s.cameraViews = 0;
    s.triggerRange = 10;
    s.fpsStats = 0;
    s.netMode = NetMode::Loop;
    s.netIndex = 0;
    s.netPeers = 40;
    s.engineBass = static_cast<EngineBass>(9);
    s.startCount = 9;
    s.startLightsBox = {120, -3, 10};
    s.startDelay = {3, 1};
    s.hudElements[HudElement::Position] = {true, 120, -3, 300};
    s.storedBoxes[0] = {true, static_cast<HudAnchor>(9), 20, 95};
    // The top byte FF is dropped, and the third colour comes out as the second one's aaaaaa.
    s.radarColours = {{0xFF123456, 0xAAAAAA, 0xBBBBBB, 0, 0}};
    s.eyeDistanceCm = 10;
    // Three of the four entries are dropped: car code 0, an empty folder, and a folder with a bar
    // in it. Only 3=d is left.
    s.soundPackCars = {{0, "a"}, {1, ""}, {2, "b|c"}, {3, "d"}};
    s.wheel.ffbGain = 3;
    EXPECT_THAT(writtenLines(s), IsSupersetOf({"ZRV_RACE_COLOUR=32",
                                               "ZRV_LUT=off",
                                               "ZRV_LUT_STRENGTH=100",
                                               "HVR_GS_GL_SCALE=4",
                                               "HVR_GS_GL_FAST=1",
                                               "ZRV_CAM_FAR_CHASE=off",
                                               "ZRV_CAM_VIEWS=bumper,bonnet,roof,close,chase,far",
                                               "ZRV_TRIGGER_RANGE=30",
                                               "ZRV_FPS_STATS=all",
                                               "ZRV_NET_INDEX=1",
                                               "ZRV_NET_PEERS=16",
                                               "ZRV_ENGINE_BASS=high",
                                               "ZRV_START_COUNT=5",
                                               "ZRV_START_LIGHTS_BOX=100.0,0.0,40",
                                               "ZRV_START_DELAY=3.0,3.0",
                                               "ZRV_HUD_MOVE=position:100.0,0.0,250",
                                               "ZRVL_NB_HUD_SPEED=on,7,50,90",
                                               "ZRV_RADAR_COLOURS=123456,aaaaaa,aaaaaa,000000,000000",
                                               "ZRVL_NB_MM_GEOMETRY=698.1,392.7,18.1,20",
                                               "ZRVL_SOUND_CARS=3=d",
                                               "KIRX_WHEEL_FFB_GAIN=1"}));
}

// These lines are for the game alone, so reading the file back says nothing about them.
TEST(SettingsWriter, DerivesTheGamesKeysFromTheChoices) {
    Settings s;
    s.gameVideoModes = true;
    s.aspect = Aspect::SquarePixels;
    // The game's own key says bilinear while the launcher's key says nis.
    s.pictureFilter = PictureFilter::Nis;
    // With both set, span is what HVR_FULLSCREEN gets.
    s.spanMonitors = s.exclusiveFullScreen = true;
    s.internalScale = 2;
    s.drawing = Drawing::Fast;
    s.mirror = MirrorPlace::Page;
    s.cheats.cardOn = true;
    s.soundPackMode = SoundPackMode::PerCar;
    s.soundPackAll = "v8";
    s.soundPackMapPath = "cars.txt";
    s.lastPlayed = "2024-03-05 09:07";
    const Lines lines = writtenLines(s);
    EXPECT_THAT(lines, IsSupersetOf({"ZRV_RACE_MODE=game", "ZRV_ASPECT=4:3", "HVR_DISPLAY_ASPECT=pixels",
                                     "ZRV_PICTURE_FILTER=bilinear", "ZRVL_NB_UPSCALER=nis", "HVR_FULLSCREEN=span",
                                     "HVR_GS_GL_FAST=1", "ZRV_PAGES=local", "ZRV_CHEAT_CARD=key",
                                     "ZRV_CHEAT_CARD_LIST=all", "ZRV_SOUND_PACK=off", "ZRV_SOUND_PACK_MAP=cars.txt"}));
    // lastPlayed is set, yet no line for the minutes is written.
    EXPECT_THAT(lines, Each(Not(StartsWith("ZRVL_LAST_MINUTES"))));

    // The pack key and the map key take turns: per car, the pack is off and the map is named; for
    // every car, it is the other way round.
    s.soundPackMode = SoundPackMode::EveryCar;
    EXPECT_THAT(writtenLines(s), IsSupersetOf({"ZRV_SOUND_PACK=v8", "ZRV_SOUND_PACK_MAP=off"}));
}

TEST(SettingsWriter, ANameCannotAddSettingsOrVariables) {
    // The s suffix keeps the text behind the zero byte, which a plain literal would lose on its
    // way into a string.
    const std::string name = "Pad\r\nZRV_CHEATS=noday\n\0ZRV_USB=0"s;
    Settings s;
    s.discImage = s.wheel.deviceName = s.cheats.cardKey = name;
    s.monitor = {true, 0, 0, name};
    s.otherSettings = {{"A\nZRV_CHEATS", name}};

    const Settings back = load(writeSettingsText(s, name)).settings;
    EXPECT_FALSE(back.cheats.noday);
    EXPECT_EQ(back.otherSettings.size(), 1U);
    // Each carriage return and line feed becomes a space and the zero byte a question mark, so the
    // value stays on one line.
    EXPECT_THAT(buildGameEnvironment(s, true),
                IsSupersetOf({Pair("ZRV_DISC_IMAGE", "Pad  ZRV_CHEATS=noday ?ZRV_USB=0"), Pair("ZRV_CHEATS", "off")}));
}

TEST(SettingsWriter, AnUnknownKindOfWheelIsKeptOnlyWhileTheWheelIsOff) {
    Settings s = load("KIRX_WHEEL=xinput").settings;
    // The unknown kind is passed on although false holds back unknown keys, because KIRX_WHEEL
    // itself is a known key.
    EXPECT_THAT(buildGameEnvironment(s, false), Contains(Pair("KIRX_WHEEL", "xinput")));
    s.wheel.on = true;
    const std::string text = timelessSettingsText(s);
    EXPECT_TRUE(load(text).settings.wheel.on);
    EXPECT_THAT(text, Not(HasSubstr("Other settings")));
}

TEST(GameEnvironment, SaysThatCheatsAreOffAndPassesUnknownKeysOnlyOnRequest) {
    Settings s;
    s.otherSettings = {{"MY_TOOL", " 1 "}, {"ZRVL_FUTURE", "1"}};
    const KeyValues known = buildGameEnvironment(s, false);
    EXPECT_THAT(known.front(), Pair("ZRV_DISC_IMAGE", ""));
    EXPECT_THAT(known, Each(Not(Key(testing::AnyOf("MY_TOOL", "ZRV_PAD2", "KIRX_WHEEL")))));
    const KeyValues all = buildGameEnvironment(s, true);
    // Passed-on keys go in before the two cheat entries, which stay last. ZRVL_FUTURE is held back
    // even on request, and the spaces in the value are kept.
    EXPECT_THAT(KeyValues(all.end() - 3, all.end()),
                ElementsAre(Pair("MY_TOOL", " 1 "), Pair("ZRV_CHEATS", "off"), Pair("ZRV_CHEAT_CARD", "off")));
}

TEST(GameEnvironment, CarriesEveryGameKeyOfTheFileAndNoneOfTheLaunchers) {
    for (unsigned seed = 0; seed < 50; ++seed) {
        Settings s = randomSettings(seed);
        EXPECT_THAT(buildGameEnvironment(s, true), Each(Not(Key(StartsWith("ZRVL_")))));

        // Unknown keys would stand in the file but not in an environment built with false, so they
        // are cleared before the two are compared.
        s.otherSettings.clear();
        s.cheats.secret = s.cheats.cardOn = true;
        const std::string text = timelessSettingsText(s);
        KeyValues gameLines;
        for (const SettingLine& line : settingLines(text))
            if (!line.key.starts_with("ZRVL_")) gameLines.emplace_back(line.key, line.value);
        // Both are lists, so the order has to match as well as the keys and values.
        ASSERT_EQ(buildGameEnvironment(s, false), gameLines);
    }
}

TEST(KeyCatalogue, ListsDistinctKeysThatTheReaderKnows) {
    const Lines& keys = managedSettingKeys();
    // The count is pinned: a new key has to change it here too.
    EXPECT_EQ(keys.size(), 199U);
    EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), keys.size());
    // The joined text gives each key an empty value. A key that the reader did not know would end
    // up in otherSettings.
    EXPECT_THAT(load(join(keys, "=\n") + "=").settings.otherSettings, testing::IsEmpty());
}

}  // namespace
}  // namespace zrvtest
