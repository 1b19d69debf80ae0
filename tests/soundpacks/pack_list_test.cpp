#include "soundpacks/pack_list.h"

#include <gmock/gmock.h>

#include "soundpacks/key_scanner.h"
#include "support/manual_clock.h"
#include "support/test_files.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;

std::string putPack(const Path& folder, std::string_view text) {
    putFile(folder / "pack.json", text);
    return pathToUtf8(folder);
}

std::string packNamed(const std::string& name) {
    return R"({"format": 1, "name": ")" + name + R"(", "layers": [{"load": "on"}]})";
}

std::vector<std::string> namesOf(const std::vector<SoundPackInfo>& packs) {
    std::vector<std::string> names;
    for (const SoundPackInfo& pack : packs) names.push_back(pack.name);
    return names;
}

TEST(KeyScanner, TakesValuesAsTheyStand) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"k": " a, b "})", " a, b "},
        {R"({"k": "caf\u00e9 \"x\""})", R"(caf\u00e9 \)"},
        {"{\"k\" :\r\n\t-3.5 \r\n\"j\": 1}", "-3.5"},
        {R"({"kk": 1, "k": 2, "k": 3})", "2"},
        {R"("k": 7)", "7"},
        {R"({"k": "open)", ""},
        {R"({"k": )", ""},
        {R"({"k")", ""},
        {"", ""},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(jsonTextValue(text, "k"), value) << text;
    EXPECT_EQ(jsonTextValue(R"("k":1,"k":2)", "k", 1, 7), "2");
    EXPECT_EQ(jsonTextValue(R"("k":1,"k":2)", "k", 1, 6), "");
}

TEST(SoundPack, IsDescribedByWhatItsFileHolds) {
    const std::pair<std::string, std::string_view> cases[] = {
        {R"({"format": 1, "layers": [{"load": "on"}, {"load": "off"}, {"load": 3, "load_guessed": true}, {}],
             "idle": {"file": "i", "load": "on"}, "pops": [{"file": "a"}, {"file": "b"}], "x": [{"file": "c"}]})",
         "2 on-throttle, 1 off-throttle loops, 2 pops"},
        {R"({"format": "1", "layers": [{"load": "on"}], "settings": {"bass_db": "6"}})",
         "1 on-throttle, 0 off-throttle loops, built-in pops, bass +6 dB"},
        {R"({"format": 1, "layers": [{"load": "on"}], "bass_db": -3.2})",
         "1 on-throttle, 0 off-throttle loops, built-in pops, bass -3 dB"},
        {R"({"format": 1, "layers": [{"load": "off"}]})", "cannot be used: no on-throttle loop"},
        {R"({"format": 1, "layers": [{"load": "on"})", "cannot be used: no on-throttle loop"},
        {R"({"format": 1.0, "layers": [{"load": "on"}]})", "cannot be used: pack.json is not format 1"},
        {"", "cannot be used: pack.json is not format 1"},
        {packNamed("large") + std::string(1 << 20, ' '), "cannot be used: pack.json is larger than 1 MB"},
    };
    const TempFolder folder;
    EXPECT_EQ(readSoundPack(pathToUtf8(folder.path())).error, "no pack.json");
    for (const auto& [text, description] : cases) {
        EXPECT_EQ(describeSoundPack(readSoundPack(putPack(folder.path(), text))), description) << text.substr(0, 200);
    }
}

TEST(SoundPackList, HoldsOnlyPacksSortedByNameWithoutCase) {
    const TempFolder folder;
    putPack(folder / "1", packNamed("ABD"));
    putPack(folder / "2", packNamed("abc"));
    putPack(folder / "3", packNamed("Ab"));
    putPack(folder / "Öl", packNamed(""));
    putPack(folder / "broken", "{}");
    putFile(folder / "no pack/on_3000.wav", "");
    putFile(folder / "odd/pack.json/inside", "");
    putFile(folder / "cars.txt", "");
    putPack(folder / ".Ab.building", packNamed("Ab, half made"));  // what a stopped job leaves

    EXPECT_THAT(namesOf(listSoundPacks(pathToUtf8(folder.path()))), ElementsAre("Ab", "abc", "ABD", "broken", "Öl"));
    EXPECT_TRUE(listSoundPacks(pathToUtf8(folder / "missing")).empty());
}

TEST(SoundPackLibrary, ReadsTheDiskOnceInThreeSecondsAndKeepsItsSelection) {
    const ManualClock clock;
    const TempFolder folder;
    const std::string first = putPack(folder / "m", packNamed("Middle"));
    SoundPackLibrary library{.folder = folder.path()};
    library.refreshSoundPacks(false);
    ASSERT_NE(library.chosenPack(), nullptr);
    EXPECT_EQ(library.soundPackName(first), "Middle");

    putPack(folder / "a", packNamed("Ahead"));
    clock.advance(2.75);
    library.refreshSoundPacks(false);
    EXPECT_THAT(namesOf(library.soundPacks), ElementsAre("Middle"));
    clock.advance(0.25);
    library.refreshSoundPacks(false);
    EXPECT_THAT(namesOf(library.soundPacks), ElementsAre("Ahead", "Middle"));

    std::filesystem::remove_all(folder / "m");
    library.refreshSoundPacks(true);
    EXPECT_EQ(library.selectedSoundPack, first);
    EXPECT_EQ(library.chosenPack(), nullptr);
    EXPECT_EQ(library.soundPackName(first), "m");
}

TEST(SoundPackLibrary, InADemoIgnoresTheDiskAndKeepsAStagedList) {
    const TempFolder folder;
    putPack(folder / "real", packNamed("Real"));
    SoundPackLibrary library{.folder = folder.path(), .demo = true};
    library.refreshSoundPacks(true);
    EXPECT_THAT(namesOf(library.soundPacks), ElementsAre("starter-v6", "My Supra recording"));
    EXPECT_EQ(library.selectedSoundPack, pathToUtf8(folder / "starter-v6"));

    library.soundPacks.pop_back();
    library.refreshSoundPacks(true);
    EXPECT_THAT(namesOf(library.soundPacks), ElementsAre("starter-v6"));
}

}  // namespace
}  // namespace zrvtest
