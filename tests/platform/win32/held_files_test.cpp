// Files that another program holds open, with each of the ways of sharing that CreateFileW offers.
#include <gmock/gmock.h>

#include <filesystem>

#include "cards/backup.h"
#include "cards/zip.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "platform/process.h"
#include "save/change_fixture.h"
#include "save/save_loader.h"
#include "save/summary/save_view.h"
#include "support/save_builder.h"
#include "support/stand_ins.h"
#include "support/test_files.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// None, a scanner's (read), an editor's (read and write), and each of those letting the file be deleted or renamed.
constexpr std::string_view kSharings[] = {"none", "r", "rw", "d", "rd", "rwd"};

// A program of its own that holds the file; the hold has begun when this returns.
class Holder {
public:
    Holder(const Path& file, std::string_view sharing, double seconds) {
        const Path ready = readyFolder_ / "ready";
        const LaunchSpec spec{
            .program = testProgram("file_holder"),
            .arguments = {pathToUtf8(file), std::string{sharing}, format("%g", seconds), pathToUtf8(ready)}};
        std::string error;
        if (!spec.start(child_, error)) throw std::runtime_error{error};
        if (!eventually([&] { return isFile(ready) || child_.pollExit(exitCode_); }) || !isFile(ready)) {
            throw std::runtime_error{"the holder did not take " + pathToUtf8(file)};
        }
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    ~Holder() {
        if (child_.handle) child_.kill();
    }

    int awaitEnd() { return awaitExit(child_); }

private:
    TempFolder readyFolder_;
    ChildProcess child_;
    int exitCode_ = 0;
};

TEST(HeldFiles, AHoldOfAMomentIsWaitedOut) {
    for (const std::string_view sharing : kSharings) {
        SCOPED_TRACE(sharing);
        const TempFolder folder;
        const Path file = putFile(folder / "zrv-start.env", "old");
        {
            Holder holder{file, sharing, 0.5};
            std::string error;
            EXPECT_TRUE(writeFileAtomic(file, "new", error)) << error;
            EXPECT_EQ(holder.awaitEnd(), 0);
        }
        {
            Holder holder{file, sharing, 0.5};
            std::string error;
            EXPECT_TRUE(writeFileAtomically(file, asBytes("newer"), error)) << error;
        }
        EXPECT_EQ(textOf(file), "newer");
        {
            Holder holder{file, sharing, 0.5};
            EXPECT_FALSE(removeFile(file));
        }
        EXPECT_TRUE(eventually([&] { return isMissing(file); }));  // held with deletion shared, it goes at the close
        EXPECT_THAT(temporaryFilesIn(folder.path()), IsEmpty());
    }
}

// A hold that lets others delete the file lets a rename replace it too, at least under Wine; the others keep it.
// A look tells the file by its identity whatever another program's hold shares, so that a held file never looks
// changed, while another file moved into its place with the same size and time does.
TEST(HeldFiles, ALookTellsTheFileByItsIdentityThroughAnyHold) {
    const TempFolder folder;
    const Path file = putFile(folder / "drivers.json", "same size");
    const FileLook before = lookAtFile(file);
    ASSERT_TRUE(before.identity.known());
    for (const std::string_view sharing : kSharings) {
        SCOPED_TRACE(sharing);
        Holder holder{file, sharing, 5};
        EXPECT_EQ(lookAtFile(file).identity, before.identity);
    }
    const Path next = putFile(folder / "drivers.json.new", "same SIZE");
    ASSERT_FALSE(setWriteTime(next, inspectPath(file).writeTime));
    std::filesystem::rename(next, file);
    const FileLook after = lookAtFile(file);
    EXPECT_EQ(after.size, before.size);
    EXPECT_EQ(after.writeTime, before.writeTime);
    EXPECT_NE(after.identity, before.identity);
}

TEST(HeldFiles, ALongHoldIsNamedAndLeavesTheFileAsItWas) {
    for (const std::string_view sharing : kSharings) {
        SCOPED_TRACE(sharing);
        const bool mayReplace = sharing.find('d') != std::string_view::npos;
        const TempFolder folder;
        const Path file = putFile(folder / "zrv-start.env", "old");
        bool replacedOnce = false;
        {
            const Holder holder{file, sharing, 60};
            for (const bool setAsideOld : {false, true}) {
                const FileReplacement replaced = replaceFile(file, "new", setAsideOld);
                replacedOnce |= static_cast<bool>(replaced);
                if (replaced) continue;
                EXPECT_TRUE(replaced.heldElsewhere);
                EXPECT_EQ(whyNotWritten(file, replaced), "another program has zrv-start.env open");
            }
            std::string error;
            if (writeFileAtomically(file, asBytes("new"), error)) {
                replacedOnce = true;
            } else {
                EXPECT_THAT(error,
                            HasSubstr("cannot replace " + pathToUtf8(file) + ": another program has it open (error "));
            }
        }
        EXPECT_TRUE(mayReplace || !replacedOnce);
        EXPECT_EQ(textOf(file), replacedOnce ? "new" : "old");
        EXPECT_THAT(temporaryFilesIn(folder.path()), IsEmpty());
    }
}

// The launcher shares what it reads with everyone, so only a hold that shares no reading keeps it out.
TEST(HeldFiles, AReadThatAHoldRefusesSaysSo) {
    const TempFolder folder;
    const Path zip = putFile(folder / "ZRV-mc0-backup.zip", "not read");
    {
        const Holder holder{zip, "none", 60};
        std::vector<ZipEntry> entries;
        std::string error;
        EXPECT_FALSE(readZip(zip, entries, error));
        EXPECT_EQ(error, "cannot read " + pathToUtf8(zip) + " (another program has it open)");
    }
    const Holder holder{zip, "r", 60};
    Bytes bytes;
    EXPECT_EQ(readWholeFile(zip, bytes), ReadResult::Ok);
}

// The Garage tells why it has no save to show, and a change of it why it was not made: neither as a changed save.
TEST(HeldFiles, AHeldGarageFileIsNamedAsHeld) {
    const TestCard card;
    const Path save = card.location.saveFolder;
    const std::string shown = fileFingerprints(save);
    const std::string held = "another program has garage open; try again once it is closed";
    for (const std::string_view sharing : {"none", "d"}) {
        SCOPED_TRACE(sharing);
        const Holder holder{save / "garage", sharing, 60};
        const zrvsave::SaveData read = zrvsave::loadSaveFolder(save);
        EXPECT_EQ(read.error, held);
        EXPECT_EQ(buildSaveView(read, nullptr).verdict, std::nullopt);
        EXPECT_EQ(card.commit(GarageChange::rename("Kim"), shown).message, "Nothing was changed: " + held + ".");
    }
    {
        const Holder holder{save / "garage", "r", 60};
        EXPECT_TRUE(zrvsave::loadSaveFolder(save).loaded);
    }
    EXPECT_TRUE(card.commit(GarageChange::rename("Kim"), shown).ok);
}

// A restore cannot move a card folder that holds a file another program has open: it names that file, and changes
// nothing.
// A restore that cannot move the card folder, as while another program holds the folder or a file in it, names what
// is held, and changes nothing.
TEST(HeldFiles, ARestoreNamesWhatKeepsTheCardInPlace) {
    for (const bool folder : {false, true}) {
        for (const std::string_view sharing : kSharings) {
            SCOPED_TRACE(std::string{folder ? "the save's folder, " : "its garage file, "} + std::string{sharing});
            const TempFolder root;
            const Path card = root / "game" / "mc0";
            // Empty, so that the restore makes no backup of it first, which a hold that shares nothing would refuse.
            const Path garage = putFile(card / "BAKVRA-40215GAMEDATA" / "garage", "");
            const Path zip = root / "given.zip";
            std::string error;
            ASSERT_TRUE(writeZip(zip, {{"mc0/BAKVRA-40215GAMEDATA/garage", Bytes{'n', 'e', 'w'}}}, error)) << error;
            std::string message;
            bool done = false;
            {
                const Holder holder{folder ? garage.parent_path() : garage, sharing, 6};
                done = restoreCardFolder(zip, card, 1, root / "backups", "9.9", message, error);
            }
            // Windows refuses to move a folder that holds what is open, whatever it shares; Wine moves it. A folder
            // that shares nothing cannot even be listed for the backup of the card as it was.
            if (done) continue;
            const std::string what = folder ? "mc0\\BAKVRA-40215GAMEDATA" : "mc0\\BAKVRA-40215GAMEDATA\\garage";
            EXPECT_THAT(
                error,
                AnyOf(StartsWith("nothing was changed: the card folder is in use (another program has " + what +
                                 " open)"),
                      AllOf(StartsWith("nothing was changed: the card could not be backed up first (cannot list "),
                            HasSubstr("BAKVRA-40215GAMEDATA: another program has it open)"))));
            EXPECT_EQ(textOf(garage), "");
        }
    }
}

}  // namespace
}  // namespace zrvtest
