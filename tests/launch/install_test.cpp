/*
 * Checks how the launcher finds its install on disk: the root folder, then the program, the disc
 * image and the pack of extra cars. Small files are put into a temporary folder, and the paths,
 * flags and texts found are compared. locateInstall fills an InstallPaths that locateProgram then
 * adds to, so the root has to be known before the program is looked for.
 */
#include "launch/install.h"

#include <gmock/gmock.h>

#include "launch/extra_cars.h"
#include "platform/file_changes.h"
#include "support/test_files.h"
#include "util/bytes.h"
#include "util/dates.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

class Install : public testing::Test {
protected:
    // Empty paths for the asked root and the settings file leave the search to start from the
    // launcher's folder. The same InstallPaths is used again, so each search has to replace what
    // the last one found.
    Path rootSeenFrom(std::string_view launcherFolder) {
        locateInstall(install, folder / launcherFolder, {}, {});
        return install.root;
    }

    TempFolder folder;
    InstallPaths install;
};

TEST_F(Install, TheRootIsAtMostSixFoldersUpUnlessTheBuildKitIsAtHand) {
    // The nine digits are the usual check input for CRC-32, whose result is 0xCBF43926. From
    // 1/2/3/4/5/6 this file is six folders up and is found; from one folder deeper it is out of
    // reach, and the launcher's own folder becomes the root.
    putFile(folder / "game/CORE.elf", "123456789");
    EXPECT_EQ(rootSeenFrom("1/2/3/4/5/6"), folder.path());
    EXPECT_TRUE(install.coreElfFound);
    readCoreElf(install);
    EXPECT_EQ(install.coreElfSize, 9U);
    EXPECT_EQ(install.coreElfCrc, 0xCBF43926);
    EXPECT_EQ(install.settingsPath, folder / "zrv-start.env");
    EXPECT_EQ(rootSeenFrom("1/2/3/4/5/6/7"), folder / "1/2/3/4/5/6/7");

    putFile(folder / "1/build-kit/zrvsetup.exe", "");
    EXPECT_EQ(rootSeenFrom("1"), folder / "1");

    // A folder named CORE.elf is enough to settle the root, but it does not count as the file
    // itself.
    createFolders(folder / "a/game/CORE.elf");
    EXPECT_EQ(rootSeenFrom("a/b"), folder / "a");
    EXPECT_FALSE(install.coreElfFound);

    EXPECT_FALSE(install.rootMissing);

    // Placed, an install is only named: whether it is there is looked at beside the frames.
    placeInstall(install, folder.path(), "elsewhere", "mine.env");
    EXPECT_TRUE(install.looking);
    EXPECT_FALSE(install.rootMissing);
    // Relative paths given by the user start at the current directory, not at the launcher's
    // folder.
    EXPECT_EQ(install.settingsPath, std::filesystem::current_path() / "mine.env");

    locateInstall(install, folder.path(), "elsewhere", "mine.env");
    EXPECT_FALSE(install.looking);
    EXPECT_EQ(install.root, std::filesystem::current_path() / "elsewhere");
    EXPECT_EQ(install.settingsPath, std::filesystem::current_path() / "mine.env");
    EXPECT_TRUE(install.rootMissing);

    // Appending "" adds a trailing separator, which must not survive in the root, or equal folders
    // would compare as different.
    locateInstall(install, folder.path(), folder.path() / "", {});
    EXPECT_EQ(install.root, folder.path());
    EXPECT_FALSE(install.rootMissing);
}

TEST_F(Install, EachPlaceOfTheProgramWinsOverTheOnesAfterIt) {
    locateInstall(install, folder / "launcher", folder.path(), {});
    // With no program anywhere, the path still names Zorvane.exe in the root, so there is
    // something to show.
    locateProgram(install, folder / "asked.exe", folder / "own/stored.exe");
    EXPECT_FALSE(install.programFound);
    EXPECT_EQ(install.programPath, folder / "Zorvane.exe");
    EXPECT_EQ(programStamp(install), "none");

    // Weakest place first: the files stay, so each new one has to beat all those put before it. In
    // these rows a program directly in the root makes a Package, one in a subfolder a development
    // tree.
    const std::pair<const char*, const char*> fromLastToFirst[] = {
        {"recomp/out/zrv-msvc-stock/kirxRuntime/ZRV.exe", "development tree"},
        {"recomp/out/zrv-msvc/kirxRuntime/ZRV.exe", "development tree"},
        {"launcher/ZRV.exe", "development tree"},
        {"ZRV.exe", "Package"},
        {"Zorvane.exe", "Package"},
        {"own/stored.exe", "development tree"},
        {"asked.exe", "Package"},
    };
    for (const auto& [place, kind] : fromLastToFirst) {
        putFile(folder / place, "12345");
        locateProgram(install, folder / "asked.exe", folder / "own/stored.exe");
        EXPECT_EQ(install.programPath, folder / place);
        EXPECT_EQ(install.installKind, kind) << place;
    }
    setWriteTime(install.programPath, timeToFileTime(1'700'000'000));
    // The stamp is the size in bytes, then the write time in nanoseconds, so replacing the program
    // changes it.
    EXPECT_EQ(programStamp(install), "5-1700000000000000000");
}

TEST_F(Install, OnlyImageFilesCountAsDiscs) {
    // The last decoy makes c.iso a folder, which is no image in spite of its name.
    for (const char* decoy : {"disc/a.txt", "disc/b.iso.part", "disc/c.iso/inside"}) putFile(folder / decoy, "");
    EXPECT_EQ(findDiscImage(folder.path()), Path());
    const Path second = putFile(folder / "Game iso/a.bin", "");
    EXPECT_EQ(findDiscImage(folder.path()), second);
    // The disc folder goes before "Game iso", although a.bin sorts before z.ISO, and the case of
    // the extension does not matter.
    const Path first = putFile(folder / "disc/z.ISO", "");
    EXPECT_EQ(findDiscImage(folder.path()), first);
}

TEST_F(Install, TheDiscIsCheckedAsFarAsItCanBe) {
    const auto check = [&](std::string_view start, std::string id, std::size_t size,
                           std::optional<std::uint64_t> retail) {
        Bytes image;
        id.resize(32, ' ');
        // An ISO 9660 volume descriptor sits at sector 16, 16 × 2048 = 32768, and has its
        // 32-character volume name at offset 40. An image of 34816 bytes ends exactly with that
        // sector, so 34815 is one byte too short to be read as one.
        ByteWriter{image}.at(32768).text(start, 40).text(id);
        image.resize(size);
        return checkDisc(pathToUtf8(putFile(folder / "disc.iso", image)), retail);
    };
    constexpr std::string_view kIso = "\001CD001";
    EXPECT_TRUE(check(kIso, "ZORVANEVOL01", 34816, 34816).isExpectedImage());
    EXPECT_FALSE(check(kIso, "ZORVANEVOL01", 34817, 34816).isExpectedImage());
    EXPECT_FALSE(check(kIso, "ZORVANEVOL012", 34816, 34816).isExpectedImage());
    EXPECT_FALSE(check("\002CD001", "ZORVANEVOL01", 34816, 34816).isExpectedImage());
    EXPECT_FALSE(check(kIso, "ZORVANEVOL01", 34815, {}).isIso9660);
    EXPECT_FALSE(checkDisc(pathToUtf8(folder.path()), {}).exists);

    // Without a known retail size the image can still be the expected one, so sizeMatches being
    // false is no proof of a wrong disc.
    const DiscCheck sizeUnknown = check(kIso, "ZORVANEVOL01", 40000, {});
    EXPECT_TRUE(sizeUnknown.isExpectedImage());
    EXPECT_FALSE(sizeUnknown.sizeMatches);

    // Only an ISO 9660 descriptor has a volume name: other bytes at its place are no name.
    EXPECT_EQ(check(kIso, " OTHERDISC ", 34816, {}).volumeId, "OTHERDISC");
    EXPECT_EQ(check("\002CD001", "OTHERDISC", 34816, {}).volumeId, "");
    EXPECT_EQ(checkDisc(pathToUtf8(putFile(folder / "noise.bin", noise(1 << 20))), {}).volumeId, "");
}

TEST_F(Install, TheExtraCarsKeyIsEmptyUnlessTheGameWillUseThePackAndThenTheReasonSaysWhy) {
    const Path pack = folder / "reza.zrvx";
    const auto use = [&](const GameProgramFeatures& features, std::string_view packSwitch) {
        const ExtraCarsUse found = extraCarsUse(pack, features, packSwitch);
        EXPECT_NE(found.key.empty(), found.absent.empty()) << "a key or a reason, never both nor neither";
        return found.key.empty() ? "absent: " + found.absent : found.key;
    };
    EXPECT_EQ(use({}, ""), "absent: no pack at " + pathToUtf8(pack));
    // An empty file is enough for a key: the name, path and write time make it up, not the
    // content. A new write time therefore gives a new key.
    setWriteTime(putFile(pack, ""), timeToFileTime(1'700'000'000));
    for (const char* on : {"", "1", "reza"})
        EXPECT_EQ(use({}, on), "reza|" + pathToUtf8(pack) + "|1700000000000000000");
    // The switch is trimmed and compared without regard to case, but the reason repeats it as the
    // user spelled it.
    for (const auto& [off, reason] : {std::pair{"0", "ZRV_EXTRA_CARS=0 turns it off"},
                                      {"none", "ZRV_EXTRA_CARS=none turns it off"},
                                      {" Off ", "ZRV_EXTRA_CARS=Off turns it off"}}) {
        EXPECT_EQ(use({}, off), std::string("absent: ") + reason);
    }
    // Features with ok set were read from the program, so a missing flag counts. The default ones
    // above were not read, and the pack is given the benefit of the doubt.
    EXPECT_EQ(use({.ok = true}, ""), "absent: the ZRV program is one without extra cars");

    // A folder in the pack's place is looked at too, so that the user hears that it is no pack.
    std::filesystem::remove(pack);
    std::filesystem::create_directory(pack);
    EXPECT_EQ(use({}, ""), "reza|" + pathToUtf8(pack) + "|0");
}

}  // namespace
}  // namespace zrvtest
