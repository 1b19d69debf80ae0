#include "platform/files.h"

#include <gmock/gmock.h>

#include "platform/compress.h"
#include "platform/file_changes.h"
#include "platform/resources.h"
#include "support/file_faults.h"
#include "support/test_files.h"
#include "support/zlib_reference.h"
#include "util/dates.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;
using testing::Key;

// And says why, in words for the user.
TEST(Files, AReadTellsMissingFromUnreadable) {
    const TempFolder folder;
    std::string text = "untouched";
    EXPECT_EQ(readWholeFile(folder / "none/file", text), ReadResult::Missing);
    EXPECT_EQ(whyUnreadable(folder / "none/file", ReadResult::Missing), "it is not there");
    EXPECT_EQ(readWholeFile(folder.path(), text), ReadResult::Unreadable);
    EXPECT_EQ(whyUnreadable(folder.path(), ReadResult::Unreadable), "it is a folder");
    const Path file = putFile(folder / "für", "\xEF\xBB\xBFkey");
    EXPECT_EQ(readWholeFile(file, text, 5), ReadResult::TooLarge);
    EXPECT_EQ(whyUnreadable(file, ReadResult::TooLarge, 1 << 20), "it is larger than 1 MB");
    {
        const auto denied = failSteps({FileStep::Read, FileStep::Inspect});
        EXPECT_EQ(readWholeFile(file, text), ReadResult::Unreadable);
        EXPECT_EQ(whyUnreadable(file, ReadResult::Unreadable), kInjectedError.message());
    }
    EXPECT_EQ(whyUnreadable(file, ReadResult::Unreadable), "it broke off part-way") << "it opens now";
    EXPECT_EQ(text, "untouched");
    EXPECT_TRUE(readTextFile(file, text));
    EXPECT_EQ(text, "key");
}

TEST(Files, AShortReadFails) {
    const TempFolder folder;
    const InputFile file{putFile(folder / "file", "0123456789")};
    Bytes bytes;
    EXPECT_TRUE(file.read(8, 2, bytes) && asText(bytes) == "89");
    EXPECT_FALSE(file.read(8, UINT64_MAX, bytes));
    putFile(folder / "file", "01234");
    EXPECT_FALSE(file.read(0, 10, bytes));
}

TEST(Files, AFolderIsMeasuredAndRemovedAtEveryDepth) {
    const TempFolder folder;
    putFile(folder / "top/b", "12");
    putFile(folder / "top/a/deep/c", "345");
    std::uint64_t count = 9;
    EXPECT_EQ(folderSize(folder / "top", &count), 5U);
    EXPECT_EQ(count, 2U);
    EXPECT_EQ(folderSize(folder / "top/b", &count) + count, 0U);
    if (!kOnWindows) std::filesystem::create_directory_symlink(folder / "kept", folder / "top/link");
    putFile(folder / "kept/file", "x");

    EXPECT_FALSE(removeTree(folder / "top"));
    EXPECT_TRUE(isMissing(folder / "top"));
    EXPECT_THAT(snapshotOf(folder.path()), ElementsAre(Key("kept/file")));
}

TEST(Files, WriteTimesKeepTheirFractions) {
    const TempFolder folder;
    const FileTime time = timeToFileTime(1'700'000'000) + std::chrono::milliseconds{250};
    EXPECT_FALSE(setWriteTime(putFile(folder / "file", ""), time));
    EXPECT_EQ(inspectPath(folder / "file").writeTime, time);
}

TEST(DurableWrite, LeavesTheOldFileOrTheNewOneWhereverItFails) {
    for (const FaultKind kind : {FaultKind::Fail, FaultKind::StopDead}) {
        for (FaultSweep sweep{kind}; sweep.next();) {
            const TempFolder folder;
            const Path file = putFile(folder / "file", "old");
            std::string error;
            const bool written = sweep.run([&] { return writeFileAtomic(file, "new", error); });
            EXPECT_EQ(textOf(file), written ? "new" : "old") << sweep.where();
            EXPECT_EQ(error.empty(), written) << sweep.where();
            EXPECT_TRUE(written || sweep.struck());
            EXPECT_TRUE(kind == FaultKind::StopDead || isMissing(folder / "file.tmp")) << sweep.where();
        }
    }
}

TEST(DurableWrite, NamesTheStepThatFailed) {
    const TempFolder folder;
    const std::string name = pathToUtf8(folder / "file");
    const std::tuple<FileStep, std::string, const char*> cases[] = {
        {FileStep::Create, "cannot write " + name + ".tmp", " (error 5)"},
        {FileStep::Flush, "write failed: " + name + ".tmp", " (error 5)"},
        {FileStep::Rename, "cannot replace " + name + " (error 5)", ""}};
    for (const auto& [step, message, number] : cases) {
        const auto fault = failSteps({step});
        std::string error;
        EXPECT_FALSE(writeFileAtomic(folder / "file", "x", error));
        EXPECT_EQ(error, message);
        EXPECT_FALSE(writeFileAtomically(folder / "file", asBytes("x"), error));
        EXPECT_EQ(error, message + number);
    }
}

TEST(DurableWrite, OnlyTheLaunchersOwnFilesGetTheirFoldersMade) {
    const TempFolder folder;
    const Bytes large = noise((16 << 20) + 5);
    std::string error;
    EXPECT_FALSE(writeFileAtomically(folder / "a/b/file", large, error));
    EXPECT_TRUE(writeFileAtomic(folder / "a/b/file", large, error));
    EXPECT_TRUE(bytesOf(folder / "a/b/file") == large);
}

TEST(FileChanges, NewFilesAndMovesNeverReplaceAnything) {
    const TempFolder folder;
    putFile(folder / "a", "a");
    putFile(folder / "a.bad", "earlier");
    EXPECT_TRUE(writeNewFile(folder / "a", asBytes("other")));
    EXPECT_TRUE(movePath(folder / "a", folder / "a.bad"));
    std::string error;
    EXPECT_TRUE(setAsideBadFile(folder / "a", error));
    EXPECT_EQ(snapshotOf(folder.path()), (FolderSnapshot{{"a.bad", toBytes("earlier")}, {"a.bad2", toBytes("a")}}));
}

// With every name taken, a file that cannot be moved (one that another program holds open, say) must not cost the
// oldest copy, however often it is tried; once it moves, it takes exactly that copy's name.
TEST(FileChanges, SettingAsideWithEveryNameTakenLosesACopyOnlyToTheNewOne) {
    const TempFolder folder;
    const FileTime now = FileTime::clock::now();
    for (int number = 1; number <= kMostSetAsideCopies; ++number) {
        const Path kept = folder / (number == 1 ? std::string("a.bad") : format("a.bad%d", number));
        putFile(kept, format("copy %d", number));
        setWriteTime(kept, now - std::chrono::hours(number == 3 ? 100 : number));  // the third is the oldest
    }
    putFile(folder / "a", "a");
    const FolderSnapshot before = snapshotOf(folder.path());
    std::string error;
    {
        const ScopedFileGate held = failSteps({FileStep::Rename});
        for (int attempt = 0; attempt < 3; ++attempt) EXPECT_FALSE(setAsideBadFile(folder / "a", error));
    }
    EXPECT_THAT(error, testing::HasSubstr("cannot set aside"));
    EXPECT_EQ(snapshotOf(folder.path()), before);

    Path keptAs;
    EXPECT_TRUE(setAsideBadFile(folder / "a", error, &keptAs));
    EXPECT_EQ(keptAs, folder / "a.bad3");
    FolderSnapshot after = before;
    after.erase("a");
    after["a.bad3"] = toBytes("a");
    EXPECT_EQ(snapshotOf(folder.path()), after);
}

TEST(Compression, IsReadByZlib) {
    for (const Bytes& plain : {Bytes{}, Bytes{7}, Bytes(600'000, 0), noise(600'000), compressibleBytes(600'000)}) {
        const auto packed = deflateRaw(plain);
        ASSERT_TRUE(packed) << plain.size();
        EXPECT_TRUE(zlibInflate(*packed, plain.size()) == plain);
    }
}

TEST(Resources, AreTheFilesOfTheSourceTree) {
    const auto files = listFolder(sourceFolder() / "resources" / "embedded");
    ASSERT_FALSE(files.empty());
    for (const FolderEntry& file : files) {
        EXPECT_TRUE(asText(loadResource(static_cast<Resource>(std::stoi(file.name)))) == textOf(file.path))
            << file.name;
    }
    EXPECT_TRUE(loadResource(Resource::None).empty());
}

}  // namespace
}  // namespace zrvtest
