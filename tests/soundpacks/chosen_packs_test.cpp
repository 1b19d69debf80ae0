/*
 * Checks how chosen sound packs that cannot be used are found, described and left out of what the
 * game gets. A reader function turns a folder into a SoundPackInfo; unusableChosenPacks runs it
 * over the packs that the mode makes use of, and its list then feeds the texts, the passed values
 * and the map. ChosenPacksCheck repeats that look in the background and limits how often it
 * happens. FakePacks stands in for the disk in the first tests, while the later ones read real
 * files in a temporary folder.
 */
#include "soundpacks/chosen_packs.h"

#include <gmock/gmock.h>

#include <map>

#include "platform/clock.h"
#include "platform/file_changes.h"
#include "soundpacks/pack_choices.h"
#include "support/file_faults.h"
#include "support/manual_clock.h"
#include "support/test_files.h"
#include "support/test_paths.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;

// Packs by folder: a folder that is not here is one that can be used.
class FakePacks {
public:
    void breakPack(const std::string& folder, const std::string& error) { errors_[folder] = error; }
    void mend(const std::string& folder) { errors_.erase(folder); }
    int reads() const { return reads_; }

    // The returned function holds a pointer to this object, so the FakePacks has to outlive it.
    // Copies of the function share the errors and the count, which is why a pack broken or mended
    // later shows in a reader that was handed out before.
    ReadSoundPack reader() {
        return [this](const std::string& folder) {
            ++reads_;
            const auto error = errors_.find(folder);
            SoundPackInfo pack{.folder = folder, .name = "pack " + folder, .usable = error == errors_.end()};
            if (!pack.usable) pack.error = error->second;
            return pack;
        };
    }

private:
    std::map<std::string, std::string> errors_;
    int reads_ = 0;
};

ExtendedSettings choosing(SoundPackMode mode, std::string all, std::vector<CarSoundPack> cars = {}) {
    ExtendedSettings settings;
    settings.soundPackMode = mode;
    settings.soundPackAll = std::move(all);
    settings.soundPackCars = std::move(cars);
    // Set in every mode, so a map of off in a result comes from the mode and not from an empty
    // path.
    settings.soundPackMapPath = "packs/cars.txt";
    return settings;
}

TEST(ChosenPacks, OnlyThoseThatCannotBeUsedAreLeftOutOfWhatTheGameGets) {
    FakePacks packs;
    packs.breakPack("six", "on_2000.wav is empty");
    packs.breakPack("v8", "no pack.json");

    struct Case {
        ExtendedSettings settings;
        std::vector<std::string> unusable;
        std::string pack;
        std::string map;
        std::string text;
    };
    // What is looked at depends on the mode: car 7's broken six does not matter while one pack
    // serves every car, and nothing matters while packs are off. Per car, the pack for the rest
    // comes first and a folder is listed once, so v8 and two cars with six give v8, six. The text
    // gives the reason of the first pack alone.
    const Case cases[] = {
        {choosing(SoundPackMode::EveryCar, "six"),
         {"six"},
         "off",
         "off",
         "The sound pack pack six cannot be used (on_2000.wav is empty): ZRV gets its own engines."},
        {choosing(SoundPackMode::EveryCar, "good", {{7, "six"}}), {}, "good", "off", ""},
        {choosing(SoundPackMode::Off, "six", {{7, "six"}}), {}, "off", "off", ""},
        {choosing(SoundPackMode::PerCar, "good", {{7, "six"}, {8, "good"}}),
         {"six"},
         "off",
         "packs/cars.txt",
         "The sound pack pack six cannot be used (on_2000.wav is empty): Play leaves it out."},
        {choosing(SoundPackMode::PerCar, "v8", {{7, "six"}, {9, "six"}, {0, "good"}}),
         {"v8", "six"},
         "off",
         "packs/cars.txt",
         "2 sound packs cannot be used, pack v8 among them (no pack.json): Play leaves them out."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.settings.soundPackAll + " " + std::to_string(static_cast<int>(row.settings.soundPackMode)));
        const std::vector<UnusablePack> unusable = unusableChosenPacks(row.settings, packs.reader());
        std::vector<std::string> folders;
        for (const UnusablePack& pack : unusable) folders.push_back(pack.folder);
        EXPECT_EQ(folders, row.unusable);

        const PassedSoundPacks passed = passedSoundPacks(row.settings, unusable);
        EXPECT_EQ(passed.pack, row.pack);
        EXPECT_EQ(passed.map, row.map);
        EXPECT_EQ(unusablePacksText(unusable, row.settings.soundPackMode), row.text);
    }

    // The map that the game reads holds the cars that get a pack they can play; the settings are not changed.
    ExtendedSettings perCar = choosing(SoundPackMode::PerCar, "good", {{7, "six"}, {8, "good"}});
    const std::vector<UnusablePack> unusable = unusableChosenPacks(perCar, packs.reader());
    EXPECT_EQ(unusablePacksBrief(unusable), "sound pack pack six cannot be used: on_2000.wav is empty");
    EXPECT_THAT(shorterUnusablePacksBriefs(unusable),
                ElementsAre("pack six cannot be used: on_2000.wav is empty", "pack six: on_2000.wav is empty"));
    // Car 7 loses its line because its pack is broken, while car 8 and the pack for the rest stay.
    EXPECT_THAT(soundPackMapText(settingsAsPassed(perCar, unusable)),
                testing::EndsWith("car.\r\n8 good\r\nall good\r\n"));
    EXPECT_EQ(perCar.soundPackCars.size(), 2U);
}

// The looks run on a thread; the test waits for each one that starts.
TEST(ChosenPacksCheck, LooksAgainAfterThreeSecondsOrWhenTheChoiceChanges) {
    const ManualClock clock;
    FakePacks packs;
    ChosenPacksCheck check;
    // take hands over the result of a look and says whether there was one, so false here means
    // that startLook did not start any.
    const auto look = [&](const ExtendedSettings& settings) {
        check.startLook(
            settings, clockSeconds(),
            [read = packs.reader()](const std::string& folder, const PackReads&, PackReads&) { return read(folder); });
        return check.take(kWithoutWindow);
    };
    ExtendedSettings settings = choosing(SoundPackMode::EveryCar, "six");
    EXPECT_TRUE(look(settings));
    EXPECT_TRUE(check.found().empty());

    packs.breakPack("six", "six.wav is missing");
    // At 2.75 seconds the last look still counts, so the broken pack goes unnoticed. checkNow
    // reads at once all the same, which makes the second read.
    clock.advance(2.75);
    EXPECT_FALSE(look(settings));
    EXPECT_TRUE(check.found().empty());
    EXPECT_EQ(check.checkNow(settings, packs.reader()).size(), 1U);
    EXPECT_EQ(packs.reads(), 2);

    packs.mend("six");
    // It is now 3.25 seconds since the first look but only 0.5 since checkNow. That a look starts
    // shows that checkNow does not restart the three seconds.
    clock.advance(0.5);
    EXPECT_TRUE(look(settings));
    EXPECT_TRUE(check.found().empty());

    packs.breakPack("v8", "no pack.json");
    // The clock has not moved, so the changed choice alone starts this look, the fourth read.
    settings.soundPackAll = "v8";
    EXPECT_TRUE(look(settings));
    EXPECT_THAT(check.found(), ElementsAre(UnusablePack{"v8", "pack v8", "no pack.json"}));
    EXPECT_EQ(packs.reads(), 4);
}

// A pack is looked at as its folder's entries, and read again only when one of them looks different.
TEST(ChosenPacksCheck, ReadsAgainOnlyAPackWhoseFilesChanged) {
    const TempFolder folder;
    const Path pack = folder / "v8";
    const Path packFile = putFile(pack / "pack.json", R"({"format": 1, "layers": [{"file": "on.wav", "load": "on"}]})");
    putFile(pack / "on.wav", "RIFF");
    const auto settle = [](const Path& file) { setWriteTime(file, FileTime::clock::now() - std::chrono::hours{1}); };
    settle(packFile);
    settle(pack / "on.wav");
    const CountedReads reads{packFile};

    PackReads kept;
    // The reads of the last round move into last and kept starts empty, so kept ends up with just
    // what this round put there.
    const auto readAgain = [&] {
        PackReads last = std::exchange(kept, {});
        return readSoundPackAgain(pathToUtf8(pack), last, kept);
    };
    EXPECT_EQ(readAgain().error, "on.wav is cut short");
    EXPECT_EQ(readAgain().error, "on.wav is cut short");
    // The second answer came from the kept reads: pack.json was opened once for both.
    EXPECT_EQ(reads.opened, 1);

    // The file grows from 4 to 12 bytes, so its entry differs by size as well as by time.
    // pack.json is untouched but opened again, because a change to one file makes the whole pack
    // be read again.
    putFile(pack / "on.wav", "RIFF....WAVE");
    settle(pack / "on.wav");
    EXPECT_EQ(readAgain().error, "on.wav has no fmt or data chunk");
    EXPECT_EQ(reads.opened, 2);
}

}  // namespace
}  // namespace zrvtest

namespace zrvtest {
namespace {

// The game's map holds one folder a line; the settings file would turn the break into a space.
TEST(ChosenPacks, APackWhoseFolderHasALineBreakIsLeftOutOfTheMapWithTheReason) {
    if (kOnWindows) GTEST_SKIP() << "Windows allows no line break in a name";
    const TempFolder folder;
    const std::string broken = pathToUtf8(putFile(folder / "v8\nsecond line" / "pack.json", "{}").parent_path());
    const SoundPackInfo pack = readSoundPack(broken);
    EXPECT_FALSE(pack.usable);
    EXPECT_EQ(pack.error, "its folder's path has a line break, which the game's list of packs cannot hold");

    const ExtendedSettings perCar = choosing(SoundPackMode::PerCar, "", {{7, broken}});
    const std::vector<UnusablePack> unusable = unusableChosenPacks(perCar, readSoundPack);
    ASSERT_EQ(unusable.size(), 1U);
    EXPECT_EQ(unusable[0].folder, broken);
    // Written unfiltered, the folder would run over two lines, and the game's list would hold a
    // line that starts with second line.
    EXPECT_THAT(soundPackMapText(perCar), testing::HasSubstr("\r\n7 " + broken));
    // The pack for the rest is empty too, so nothing but the heading is left.
    EXPECT_THAT(soundPackMapText(settingsAsPassed(perCar, unusable)), testing::EndsWith("car.\r\n"));
}

}  // namespace
}  // namespace zrvtest
