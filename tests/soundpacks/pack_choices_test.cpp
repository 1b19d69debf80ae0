/*
 * Checks the sound pack choices in the settings: the map file written for the game, the edits to
 * the choice per car, the switch of mode and the rows of cars to choose from. The list of choices
 * may hold the same car twice, and the edits and the rows have to cope with that.
 */
#include "soundpacks/pack_choices.h"

#include <gmock/gmock.h>

#include "support/test_files.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;

TEST(SoundPackMap, IsWrittenOnlyWhileTheGameIsPointedAtIt) {
    const TempFolder folder;
    const Path file = folder / "sound-packs/cars.txt";
    ExtendedSettings settings;
    settings.soundPackMapPath = soundPackMapPathIn(folder / "sound-packs");
    settings.soundPackMode = SoundPackMode::PerCar;
    std::string error;
    // With no choice made there is nothing to write: the call succeeds and creates neither the
    // file nor its folder.
    EXPECT_TRUE(writeSoundPackMap(settings, error));
    EXPECT_TRUE(snapshotOf(folder.path()).empty());

    // The largest 32-bit code is written in full. Code 0 and the empty folder get no line, but a|b
    // does, although the settings file drops a folder with a bar.
    settings.soundPackCars = {{4294967295, "C:\\my packs\\V8"}, {0, "no car"}, {5, ""}, {82, "a|b"}};
    settings.soundPackAll = "C:\\the rest";
    const std::string text =
        "# ZRV sound packs per car, written by the ZRV Vedezorivavar launcher (Sound > Sound packs).\r\n"
        "# One line per car: <ZRV car code> <pack folder>; 'all <pack folder>' is for every other car.\r\n"
        "4294967295 C:\\my packs\\V8\r\n"
        "82 a|b\r\n"
        "all C:\\the rest\r\n";
    EXPECT_TRUE(writeSoundPackMap(settings, error));
    EXPECT_EQ(textOf(file), text);

    settings.soundPackMode = SoundPackMode::EveryCar;
    settings.soundPackCars.clear();
    // In another mode the call succeeds and leaves the old map as it was, even with the choices
    // cleared.
    EXPECT_TRUE(writeSoundPackMap(settings, error));
    EXPECT_EQ(textOf(file), text);
}

TEST(SoundPackChoices, ReachEveryEntryOfACarAndKeepTheOrder) {
    ExtendedSettings settings;
    settings.soundPackCars = {{1, "a"}, {2, "b"}, {1, "c"}};
    EXPECT_EQ(carSoundPackFolder(settings, 1), "a");
    // Car 1 has two entries. A lookup finds the first, setting changes both in place, and clearing
    // removes both; a new car goes to the end.
    setCarSoundPack(settings, 1, "x");
    setCarSoundPack(settings, 3, "y");
    EXPECT_EQ(settings.soundPackCars, (std::vector<CarSoundPack>{{1, "x"}, {2, "b"}, {1, "x"}, {3, "y"}}));
    clearCarSoundPack(settings, 1);
    EXPECT_EQ(settings.soundPackCars, (std::vector<CarSoundPack>{{2, "b"}, {3, "y"}}));
    EXPECT_EQ(carSoundPackFolder(settings, 1), "");
}

TEST(SoundPackChoices, OnlyEveryCarTakesTheOfferedPackAndOnlyForWantOfOne) {
    ExtendedSettings settings;
    chooseSoundPackMode(settings, SoundPackMode::PerCar, "first");
    chooseSoundPackMode(settings, SoundPackMode::EveryCar, "second");
    chooseSoundPackMode(settings, SoundPackMode::EveryCar, "third");
    EXPECT_EQ(settings.soundPackAll, "second");
}

TEST(SoundCarRows, ListTheGarageAndThenTheCarsThatLeftIt) {
    using Row = SoundCarRow;
    const Row garage[] = {{9, "Nine"}, {0, "No car"}, {4, "Four"}, {9, "Another nine"}};
    const CarSoundPack choices[] = {{7, "a"}, {4, "a"}, {82, "a"}, {7, "b"}};
    const auto carName = [](std::uint32_t code) { return code == 7 ? "Seven" : ""; };

    // Code 0 and the second 9 get no row. Car 4 is in the garage already, 7 is listed once, and 82
    // has no name and is shown by its code.
    EXPECT_THAT(soundCarRows(garage, choices, true, carName),
                ElementsAre(Row{9, "Nine"}, Row{4, "Four"}, Row{7, "Seven"}, Row{82, "Car code 82"}));
    // With an empty garage three named cars come first; 82 is one of them and is not repeated for
    // its choice.
    EXPECT_THAT(soundCarRows({}, choices, true, carName),
                ElementsAre(Row{82, "Supra RZ '97"}, Row{59, "Ka '01"}, Row{757, "Escort Rally Car '98"},
                            Row{7, "Seven"}, Row{4, "Car code 4"}));
    EXPECT_TRUE(soundCarRows({}, {}, false, carName).empty());
}

}  // namespace
}  // namespace zrvtest
