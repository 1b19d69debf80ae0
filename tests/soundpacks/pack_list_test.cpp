/*
 * Tests the way from a pack.json on disk to a library of sound packs: values are cut out of the
 * JSON text, a folder is read into a SoundPackInfo, and the folders are gathered into a sorted
 * list, which a library keeps between reads together with a selection. Tests that need files write
 * them into a TempFolder of their own, where putPack places a pack.json and returns the folder in
 * the form the readers take. Errors and descriptions are compared word for word, so a changed
 * message in the reader has to be changed here too.
 */
#include "soundpacks/pack_list.h"

#include <gmock/gmock.h>

#include <system_error>

#include "platform/file_changes.h"
#include "soundpacks/key_scanner.h"
#include "support/file_faults.h"
#include "support/manual_clock.h"
#include "support/sound_files.h"
#include "support/test_files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;

std::string putPack(const Path& folder, std::string_view text) {
    putFile(folder / "pack.json", text);
    return pathToUtf8(folder);
}

// The layer names no file, so such a pack is usable without a WAV beside it. The name is pasted in
// unescaped and must already be valid inside a JSON string.
std::string packNamed(const std::string& name) {
    return R"({"format": 1, "name": ")" + name + R"(", "layers": [{"load": "on"}]})";
}

// A pack whose on-throttle layers name these files, in this order.
std::string packOfLoops(const std::vector<std::string>& files, std::string_view moreKeys = {}) {
    std::vector<std::string> layers;
    for (const std::string& file : files)
        layers.push_back(format(R"({"file": "%s", "rpm": 3000, "load": "on"})", file));
    return format(R"({"format": 1, "layers": [%s]%s})", join(layers, ", "), moreKeys);
}

std::vector<std::string> namesOf(const std::vector<SoundPackInfo>& packs) {
    std::vector<std::string> names;
    for (const SoundPackInfo& pack : packs) names.push_back(pack.name);
    return names;
}

// Values come back raw: escapes stay undecoded, and a string ends at the first quote, even an
// escaped one. Of duplicate keys the first counts, and a longer key such as "kk" does not match
// "k". A value that is cut off gives an empty text, the same as a missing key.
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
    // The two keys open at offsets 0 and 6. Starting at 1 passes over the first, and an end of 7
    // still admits the second, although its value stands at 10. An end of 6 shuts it out, so the
    // end limits where a key may begin, not where its value lies.
    EXPECT_EQ(jsonTextValue(R"("k":1,"k":2)", "k", 1, 7), "2");
    EXPECT_EQ(jsonTextValue(R"("k":1,"k":2)", "k", 1, 6), "");
}

TEST(SoundPack, IsDescribedByWhatItsFileHolds) {
    // In the first case three of the four layers are counted, and the array under "x" adds nothing
    // to the pops. A format of "1" in quotes passes while 1.0 does not, because the text is
    // compared and not the number. Bass is found inside "settings" as well as at the top level,
    // and is shown rounded with its sign: -3.2 becomes -3.
    const std::pair<std::string, std::string_view> cases[] = {
        {R"({"format": 1, "layers": [{"load": "on"}, {"load": "off"}, {"load": 3, "load_guessed": true}, {}],
             "idle": {"file": "i", "load": "on"}, "pops": [{"file": "a"}, {"file": "b"}], "x": [{"file": "c"}]})",
         "2 on-throttle, 1 off-throttle loops, 2 pops"},
        {R"({"format": "1", "layers": [{"load": "on"}], "settings": {"bass_db": "6"}})",
         "1 on-throttle, 0 off-throttle loops, built-in pops, bass +6 dB"},
        {R"({"format": 1, "layers": [{"load": "on"}], "bass_db": -3.2})",
         "1 on-throttle, 0 off-throttle loops, built-in pops, bass -3 dB"},
        {R"({"format": 1, "layers": [{"load": "off"}]})", "cannot be used: no on-throttle loop"},
        {R"({"format": 1.0, "layers": [{"load": "on"}]})", "cannot be used: pack.json is not format 1"},
        {R"({"name": "no format", "layers": [{"load": "on"}]})", "cannot be used: pack.json is not format 1"},
        // What the file is goes before what its keys say.
        {R"({"format": 1, "layers": [{"load": "on"})", "cannot be used: pack.json is cut short"},
        {R"({"format": 1, "layers": [{"load": "on"}], "name": "cut)", "cannot be used: pack.json is cut short"},
        {R"({"format": 1, "layers": [{"load": "on"}], "limiter": nu)", "cannot be used: pack.json is cut short"},
        {R"({"format": 1, "layers": [{"load": "on"}] "name": "x"})", "cannot be used: pack.json is not JSON"},
        {"format=1\nlayers=on_3000.wav", "cannot be used: pack.json is not JSON"},
        {"", "cannot be used: pack.json is empty"},
        {" \r\n", "cannot be used: pack.json is empty"},
        {packNamed("large") + std::string(1 << 20, ' '), "cannot be used: pack.json is larger than 1 MB"},
    };
    const TempFolder folder;
    // This has to come before the loop, which leaves a pack.json in this same folder.
    EXPECT_EQ(readSoundPack(pathToUtf8(folder.path())).error, "no pack.json");
    // The loops a pack names must exist, so without this file the first case would be refused. Its
    // pops "a" and "b" are never written, which shows that missing pops do not make a pack
    // unusable.
    putFile(folder / "i", engineWav(900, 900, 0.1));  // the idle loop of the first
    for (const auto& [text, description] : cases) {
        // Each case overwrites the pack.json of the one before. The message is cut to 200
        // characters because one of the texts is over a megabyte long.
        EXPECT_EQ(describeSoundPack(readSoundPack(putPack(folder.path(), text))), description) << text.substr(0, 200);
    }
}

TEST(SoundPackList, HoldsOnlyPacksSortedByNameWithoutCase) {
    const TempFolder folder;
    // The folder names run against the expected order, so sorting by folder would give ABD, abc,
    // Ab. Sorting by bytes would put ABD first, since capitals come before small letters.
    putPack(folder / "1", packNamed("ABD"));
    putPack(folder / "2", packNamed("abc"));
    putPack(folder / "3", packNamed("Ab"));
    // With an empty name the pack is listed under its folder's name. The same goes for "broken",
    // which stays in the list although it cannot be used.
    putPack(folder / "Öl", packNamed(""));
    putPack(folder / "broken", "{}");
    putFile(folder / "no pack/on_3000.wav", "");
    putFile(folder / "cars.txt", "");
    putPack(folder / ".Ab.building", packNamed("Ab, half made"));  // what a stopped job leaves

    EXPECT_THAT(namesOf(listSoundPacks(pathToUtf8(folder.path()))), ElementsAre("Ab", "abc", "ABD", "broken", "Öl"));
#ifndef _WIN32
    // A folder's name on Linux is bytes, which need not be UTF-8: the pack is listed, and its files are found.
    const std::string notUtf8 = putPack(folder / "caf\xe9 \xed\xa0\x80", packNamed(""));
    const std::vector<SoundPackInfo> packs = listSoundPacks(pathToUtf8(folder.path()));
    // The search goes by folder, since the displayed name has lost the original bytes.
    const auto pack = std::ranges::find(packs, notUtf8, &SoundPackInfo::folder);
    ASSERT_NE(pack, packs.end());
    // Every byte that is not valid UTF-8 turns into one replacement character: one for \xe9, and
    // three for \xed\xa0\x80, which would encode a surrogate.
    EXPECT_EQ(pack->name, "caf\uFFFD \uFFFD\uFFFD\uFFFD");
    EXPECT_TRUE(pack->usable);
#endif
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(listSoundPacks(pathToUtf8(folder / "missing")).empty());
}

TEST(SoundPack, CannotBeUsedWhenALoopItNamesCannotBePlayed) {
    const TempFolder folder;
    const std::string wav{asText(engineWav(3000, 3000, 0.1))};  // its header is 44 bytes long
    std::string withList = wav;
    // The chunk goes in behind the 12 bytes of RIFF, size and WAVE: 8 bytes of chunk header, 3 of
    // content and 1 of padding. The explicit length of 12 is needed because the literal contains
    // null bytes. A reader that forgot the padding would look for the next chunk one byte too
    // early.
    withList.insert(12, std::string_view{"LIST\3\0\0\0abc\0", 12});  // an odd size, and the pad byte after it
    putFile(folder / "good.wav", wav);
    putFile(folder / "list.wav", withList);
    putFile(folder / "öl.wav", wav);
    putFile(folder / "empty.wav", "");
    putFile(folder / "text.wav", "ID3, and then an MP3");
    // In a 44-byte header the fmt chunk fills bytes 12 to 35. A cut at 30 therefore falls inside
    // it, while the cut at 36 below leaves it whole and drops the data chunk altogether.
    putFile(folder / "header cut.wav", wav.substr(0, 30));
    putFile(folder / "data cut.wav", wav.substr(0, wav.size() - 1));
    putFile(folder / "no data.wav", wav.substr(0, 36));
    putFile(folder / "silent.wav", asText(engineWav(3000, 3000, 0)));
    // In pack.json this name takes 304 characters, 50 times 6 plus ".wav", but on disk it is only
    // 54 characters long. A length limit applied before the escapes are decoded would wrongly
    // refuse it.
    std::string longName;  // 50 letters, each written as an escape of six characters
    std::string onDisk;
    for (int letter = 0; letter < 50; ++letter) {
        longName += R"(\u00f6)";
        onDisk += "ö";
    }
    putFile(folder / (onDisk + ".wav"), wav);
    longName += ".wav";
    createFolders(folder / "folder.wav");

    // The first loop that fails, in the order of the file, decides the error: "gone.wav" is
    // reported and not the "empty.wav" after it. Idle and limiter files are checked like the
    // layers, but a null idle and a missing pop are accepted.
    const std::pair<std::string, std::string_view> cases[] = {
        {packOfLoops({"good.wav", "list.wav", R"(\u00f6l.wav)"}, R"(, "idle": null, "pops": [{"file": "x"}])"), ""},
        {packOfLoops({longName, "good.wav", "gone.wav", "empty.wav"}), "gone.wav is missing"},
        {packOfLoops({"folder.wav"}), "folder.wav is a folder"},
        {packOfLoops({"empty.wav"}), "empty.wav is empty"},
        {packOfLoops({"text.wav"}), "text.wav is not a WAV file"},
        {packOfLoops({"header cut.wav"}), "header cut.wav is cut short"},
        {packOfLoops({"data cut.wav"}), "data cut.wav is cut short"},
        {packOfLoops({"no data.wav"}), "no data.wav has no fmt or data chunk"},
        {packOfLoops({"silent.wav"}), "silent.wav holds no sound"},
        {packOfLoops({"../good.wav"}), R"("../good.wav" is not a plain file name)"},
        {packOfLoops({"good.wav"}, R"(, "idle": {"file": "good.wav"}, "limiter": {"file": "gone.wav"})"),
         "gone.wav is missing"},
    };
    for (const auto& [text, error] : cases) {
        const SoundPackInfo pack = readSoundPack(putPack(folder.path(), text));
        EXPECT_EQ(pack.error, error) << text;
        EXPECT_EQ(pack.usable, error.empty()) << text;
    }

    putPack(folder.path(), packOfLoops({"good.wav"}));
    // The fault is limited to the loop, so pack.json itself can still be read and the error names
    // good.wav.
    const auto fault = failSteps({FileStep::Read}, "good.wav");
    EXPECT_EQ(readSoundPack(pathToUtf8(folder.path())).error,
              "good.wav cannot be read (" + kInjectedError.message() + ")");
}

TEST(SoundPackList, HoldsAPackWhosePackJsonCannotBeRead) {
    const TempFolder folder;
    putPack(folder / "locked", packNamed("Locked"));
    createFolders(folder / "folder/pack.json");
    createFolders(folder / "loop");
    std::error_code noLinks;
    // The link points to itself, so opening it fails with too many levels of links. Where links
    // cannot be created, the error code is set instead of an exception thrown, and the case is
    // left out of the expected list below.
    std::filesystem::create_symlink("pack.json", folder / "loop/pack.json", noLinks);

    const auto fault = failSteps({FileStep::Read}, "locked");
    std::vector<std::pair<std::string, std::string>> listed;
    for (const SoundPackInfo& pack : listSoundPacks(pathToUtf8(folder.path())))
        listed.emplace_back(pack.name, pack.error);
    // The second pack is called "locked" after its folder, because the "Locked" in its pack.json
    // could not be read. The entries stand in the order of the sorted list.
    std::vector<std::pair<std::string, std::string>> expected{
        {"folder", "pack.json is a folder"}, {"locked", "pack.json cannot be read (" + kInjectedError.message() + ")"}};
    if (!noLinks) {
        expected.emplace_back("loop", "pack.json cannot be read (" +
                                          std::make_error_code(std::errc::too_many_symbolic_link_levels).message() +
                                          ")");
    }
    EXPECT_EQ(listed, expected);
}

TEST(SoundPackLibrary, ReadsTheDiskOnceInThreeSecondsAndKeepsItsSelection) {
    const ManualClock clock;
    const TempFolder folder;
    const std::string first = putPack(folder / "m", packNamed("Middle"));
    SoundPackLibrary library{.folder = folder.path()};
    library.refreshSoundPacks(false, kWithoutWindow);
    ASSERT_NE(library.chosenPack(), nullptr);
    EXPECT_EQ(library.soundPackName(first), "Middle");

    putPack(folder / "a", packNamed("Ahead"));
    // After 2.75 seconds the old list still stands. The further 0.5 makes 3.25, past the three
    // seconds, and the new pack appears.
    clock.advance(2.75);
    library.refreshSoundPacks(false, kWithoutWindow);
    EXPECT_THAT(namesOf(library.soundPacks), ElementsAre("Middle"));
    clock.advance(0.5);
    library.refreshSoundPacks(false, kWithoutWindow);
    EXPECT_THAT(namesOf(library.soundPacks), ElementsAre("Ahead", "Middle"));

    std::filesystem::remove_all(folder / "m");
    // Passing true reads the disk at once, though the clock has not moved since the last read. The
    // selection is kept as a folder path, so it outlives its pack: chosenPack gives null, and the
    // name falls back to the folder's.
    library.refreshSoundPacks(true, kWithoutWindow);
    EXPECT_EQ(library.selectedSoundPack, first);
    EXPECT_EQ(library.chosenPack(), nullptr);
    EXPECT_EQ(library.soundPackName(first), "m");
}

TEST(SoundPackLibrary, InADemoIgnoresTheDiskAndKeepsAStagedList) {
    const TempFolder folder;
    putPack(folder / "real", packNamed("Real"));
    SoundPackLibrary library{.folder = folder.path(), .demo = true};
    // Even a forced refresh leaves the pack on disk out. The selected path is built from the
    // library's folder, although nothing exists there.
    library.refreshSoundPacks(true);
    EXPECT_THAT(namesOf(library.soundPacks), ElementsAre("starter-v6", "My Supra recording"));
    EXPECT_EQ(library.selectedSoundPack, pathToUtf8(folder / "starter-v6"));

    // A shortened list must stay short, which shows that a later refresh does not fill the staged
    // packs in again.
    library.soundPacks.pop_back();
    library.refreshSoundPacks(true);
    EXPECT_THAT(namesOf(library.soundPacks), ElementsAre("starter-v6"));
}

}  // namespace
}  // namespace zrvtest
