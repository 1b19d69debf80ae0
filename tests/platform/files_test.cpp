#include "platform/files.h"

#include <gmock/gmock.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>

#include "platform/compress.h"
#include "platform/environment.h"
#include "platform/file_changes.h"
#include "platform/resources.h"
#include "support/fake_machine.h"
#include "support/file_faults.h"
#include "support/manual_clock.h"
#include "support/test_files.h"
#include "support/zlib_reference.h"
#include "util/dates.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::StartsWith;

const std::error_code kNone;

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
    {
        const ScopedFileGate held{[](FileStep step, const Path&) { return step == FileStep::Read ? kHeld : kNone; }};
        EXPECT_EQ(readWholeFile(file, text), ReadResult::Unreadable);
        EXPECT_EQ(whyUnreadable(file, ReadResult::Unreadable), "another program has it open");
    }
    EXPECT_EQ(whyUnreadable(file, ReadResult::Unreadable), "it broke off part-way") << "it opens now";
    EXPECT_EQ(text, "untouched");
    EXPECT_TRUE(readTextFile(file, text));
    EXPECT_EQ(text, "key");
}

// Opening one fails with a reason of the system's that would say nothing to the user.
TEST(Files, ADeviceOrAPipeInAFilesPlaceIsToldAsNotAFile) {
    const TempFolder folder;
#ifdef _WIN32
    const std::vector<Path> places{L"\\\\.\\NUL"};
#else
    const std::vector<Path> places{folder / "pipe", folder / "device"};
    ASSERT_EQ(::mkfifo(places[0].c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", places[1]);
#endif
    for (const Path& place : places) {
        std::string text;
        EXPECT_EQ(readWholeFile(place, text), ReadResult::Unreadable) << pathToUtf8(place);
        EXPECT_EQ(whyUnreadable(place, ReadResult::Unreadable), "it is a device or a pipe, not a file")
            << pathToUtf8(place);
    }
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
            const bool written = sweep.run(folder.path(), [&] { return writeFileAtomic(file, "new", error); });
            EXPECT_EQ(textOf(file), written ? "new" : "old") << sweep.where();
            EXPECT_EQ(error.empty(), written) << sweep.where();
            EXPECT_TRUE(written || sweep.struck());
            EXPECT_TRUE(kind == FaultKind::StopDead || temporaryFilesIn(folder.path()).empty()) << sweep.where();
        }
    }
}

TEST(DurableWrite, NamesTheStepThatFailed) {
    const TempFolder folder;
    const std::string name = pathToUtf8(folder / "file");
    const std::string number = " " + kInjectedNumber;
    // The file written first has a name of the write's own, beside the file.
    const std::tuple<FileStep, std::string, std::string> cases[] = {
        {FileStep::Create, "cannot write " + name + ".", ".tmp"},
        {FileStep::Flush, "write failed: " + name + ".", ".tmp"},
        {FileStep::Rename, "cannot replace " + name, ""}};
    for (const auto& [step, start, end] : cases) {
        const auto fault = failSteps({step});
        std::string error;
        EXPECT_FALSE(writeFileAtomic(folder / "file", "x", error));
        EXPECT_THAT(error, AllOf(StartsWith(start), EndsWith(end + (step == FileStep::Rename ? number : ""))));
        EXPECT_FALSE(writeFileAtomically(folder / "file", asBytes("x"), error));
        EXPECT_THAT(error, AllOf(StartsWith(start), EndsWith(end + number)));
    }
    EXPECT_THAT(temporaryFilesIn(folder.path()), IsEmpty());
}

// Two writers of one file, in one launcher or in two, each land their own whole file, whichever renames first.
TEST(DurableWrite, TwoWritersOfOneFileEachWriteTheirOwn) {
    const TempFolder folder;
    const Path file = putFile(folder / "file", "old");
    const std::string first(5000, 'a');
    const std::string second(3000, 'b');
    bool secondWritten = false;
    std::string firstError = "untouched";
    std::string secondError = "untouched";
    {
        // The second writer runs whole while the first is about to rename its file.
        bool inSecond = false;
        const ScopedFileGate between{[&](FileStep step, const Path& path) {
            if (step == FileStep::Rename && path == file && !inSecond && !secondWritten) {
                inSecond = true;
                secondWritten = writeFileAtomic(file, second, secondError);
                EXPECT_EQ(textOf(file), second);
            }
            return std::error_code{};
        }};
        EXPECT_TRUE(writeFileAtomic(file, first, firstError)) << firstError;
    }
    EXPECT_TRUE(secondWritten) << secondError;
    EXPECT_EQ(textOf(file), first);
    EXPECT_THAT(temporaryFilesIn(folder.path()), IsEmpty());
}

// A write removes what cut-off writes of the same file left: a leftover of a process that no longer runs, and one older
// than ten minutes whatever wrote it. A younger one of a process that runs is its writer's, under way. Launchers
// before this one wrote through "<path>.tmp", whose process is not known: it goes once it is old. A removal that a hold
// refuses is tried once, never waited for, and the next write tries again.
TEST(DurableWrite, ClearsWhatCutOffWritesOfTheFileLeft) {
    using std::chrono::minutes;
    FakeMachine machine;
    machine.runningPrograms = {"zero", "one", "two"};
    machine.startTimes = {1, 2, 3};  // processes 1 and 2 run; 7 does not
    const std::string ours = format("file.%u-900.tmp", currentProcessId());
    const struct {
        std::string_view name;
        std::string leftover;
        minutes age;
        bool held;
        bool stays;
    } cases[] = {
        {"a process that ended", "file.7-1.tmp", minutes{0}, false, false},
        {"a process that runs, young", "file.2-1.tmp", minutes{9}, false, true},
        {"this process, young", ours, minutes{9}, false, true},
        {"a process that runs, old", "file.2-1.tmp", minutes{11}, false, false},
        {"this process, old", ours, minutes{11}, false, false},
        {"held, of a process that ended", "file.7-1.tmp", minutes{0}, true, true},
        {"held, old", "file.2-1.tmp", minutes{60}, true, true},
        {"an earlier launcher's, young", "file.tmp", minutes{9}, false, true},
        {"an earlier launcher's, old", "file.tmp", minutes{11}, false, false},
        {"another file's", "other.7-1.tmp", minutes{60}, false, true},
        {"not a write's", "file.7-x.tmp", minutes{60}, false, true},
        {"the user's own", "file.7-1.txt", minutes{60}, false, true},
    };
    for (const auto& c : cases) {
        for (const bool durable : {false, true}) {
            SCOPED_TRACE(format("%s, %s", c.name, durable ? "a save's file" : "the launcher's own"));
            const ManualClock clock;
            const TempFolder folder;
            const Path file = putFile(folder / "file", "old");
            const Path leftover = putFile(folder / c.leftover, "cut off");
            setWriteTime(leftover, FileTime::clock::now() - c.age);
            const auto write = [&] {
                std::string error;
                EXPECT_TRUE(durable ? writeFileAtomically(file, asBytes("new"), error)
                                    : writeFileAtomic(file, "new", error))
                    << error;
            };
            int removals = 0;
            const double start = clockSeconds();
            {
                const ScopedFileGate hold{[&](FileStep step, const Path& path) {
                    if (step != FileStep::Remove || path != leftover) return kNone;
                    ++removals;
                    return c.held ? kHeld : kNone;
                }};
                write();
            }
            EXPECT_EQ(textOf(file), "new");
            EXPECT_EQ(isPresent(leftover), c.stays);
            EXPECT_EQ(clockSeconds(), start) << "nothing was waited for";
            EXPECT_EQ(removals, c.stays && !c.held ? 0 : 1);
            if (c.held) {
                write();
                EXPECT_TRUE(isMissing(leftover)) << "the next write removes it";
            }
        }
    }
}

// A write that fails removes what it wrote, and nothing else that is not yet a leftover.
TEST(DurableWrite, AFailedWriteRemovesOnlyItsOwnFile) {
    const TempFolder folder;
    const Path file = putFile(folder / "file", "old");
    putFile(folder / format("file.%u-900.tmp", currentProcessId()), "this launcher's, under way");
    putFile(folder / "file.tmp", "an earlier launcher's, under way");
    std::string error;
    for (const bool durable : {false, true}) {
        const auto fault = failSteps({FileStep::Rename});
        EXPECT_FALSE(durable ? writeFileAtomically(file, asBytes("new"), error) : writeFileAtomic(file, "new", error));
        EXPECT_THAT(temporaryFilesIn(folder.path()),
                    ElementsAre(format("file.%u-900.tmp", currentProcessId()), "file.tmp"));
    }
    EXPECT_EQ(textOf(file), "old");
}

// The names of a writer's own, and what is told from them.
TEST(OwnNames, TellTheirStemAndProcess) {
    const Path first = ownName("folder/zrv-sound-pack-job-", ".txt");
    const Path second = ownName("folder/zrv-sound-pack-job-", ".txt");
    EXPECT_NE(first, second);
    const std::string name = pathToUtf8(first.filename());
    const std::optional<OwnName> own = parseOwnName(name, ".txt");
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->stem, "zrv-sound-pack-job-");
    EXPECT_EQ(own->process, currentProcessId());

    const struct {
        std::string_view name;
        std::string_view stem;  // empty: no leftover of a write
        std::uint32_t process;
    } leftovers[] = {
        {"garage.812-3.tmp", "garage", 812},
        {"GARAGE.812-3.TMP", "GARAGE", 812},
        {"icon0.ico.1-1.tmp", "icon0.ico", 1},
        {"zrv-start.env.tmp", "zrv-start.env", 0},
        {"garage12-3.tmp", "garage12-3", 0},
        {"garage.x-3.tmp", "garage.x-3", 0},
        {"garage.0-3.tmp", "garage.0-3", 0},
        {"garage.4294967296-3.tmp", "garage.4294967296-3", 0},
        {".tmp", "", 0},
        {"garage.812-3.new", "", 0},
        {"garage", "", 0},
    };
    for (const auto& c : leftovers) {
        SCOPED_TRACE(c.name);
        const std::optional<OwnName> left = writeLeftover(c.name);
        ASSERT_EQ(left.has_value(), !c.stem.empty());
        if (!left) continue;
        EXPECT_EQ(left->stem, c.stem);
        EXPECT_EQ(left->process, c.process);
    }
}

// A folder of one's own is made only where nothing is: one that an earlier process of the same number left is passed
// over, and kept as it was.
TEST(OwnNames, AFolderPassesOverOneThatIsTaken) {
    const TempFolder folder;
    const Path stem = folder / "below" / "staging-";
    const std::string last = pathToUtf8(ownName(stem, "").filename());
    const auto count = std::stoul(last.substr(last.rfind('-') + 1));
    const Path taken = putFile(Path{stem} += format("%u-%lu/x", currentProcessId(), count + 1), "x").parent_path();
    std::string error;
    const Path made = createOwnFolder(stem, error);
    EXPECT_EQ(made, Path{stem} += format("%u-%lu", currentProcessId(), count + 2)) << error;
    EXPECT_TRUE(isFolder(made));
    EXPECT_EQ(textOf(taken / "x"), "x");

    const auto refused = failSteps({FileStep::Create});
    EXPECT_TRUE(createOwnFolder(stem, error).empty());
    EXPECT_THAT(error, AllOf(StartsWith("cannot create " + pathToUtf8(stem)), HasSubstr(kInjectedError.message())));
}

// A virus scanner or a backup tool that opens each new file for a moment refuses renames and removals meanwhile.
TEST(DurableWrite, AHoldOfAMomentIsWaitedOutAndALongOneNamed) {
    const ManualClock clock;
    enum class Change { Replace, WriteSaveFile, Remove };
    const struct {
        std::string_view name;
        std::error_code error;
        int heldFor;  // tries
        bool done;
    } cases[] = {
        {"a moment", kHeld, 8, true},
        {"long", kHeld, 1000, false},
        {"not a hold", kInjectedError, 1, false},
    };
    for (const auto& c : cases) {
        for (const Change change : {Change::Replace, Change::WriteSaveFile, Change::Remove}) {
            SCOPED_TRACE(format("%s, change %d", c.name, static_cast<int>(change)));
            const TempFolder folder;
            const Path file = putFile(folder / "file", "old");
            const FileStep held = change == Change::Remove ? FileStep::Remove : FileStep::Rename;
            int tries = 0;
            const double start = clockSeconds();
            FileReplacement replaced;
            {
                const ScopedFileGate hold{[&](FileStep step, const Path& path) {
                    return step == held && path == file && ++tries <= c.heldFor ? c.error : kNone;
                }};
                if (change == Change::Replace) replaced = replaceFile(file, "new");
                if (change == Change::WriteSaveFile && !writeFileAtomically(file, asBytes("new"), replaced.error)) {
                    replaced.failure = kInjectedError;
                }
                if (change == Change::Remove) replaced.failure = removeFile(file);
            }
            const double waited = clockSeconds() - start;
            EXPECT_EQ(static_cast<bool>(replaced), c.done) << replaced.error;
            if (change == Change::Remove) {
                EXPECT_EQ(isMissing(file), c.done);
            } else {
                EXPECT_EQ(textOf(file), c.done ? "new" : "old");
            }
            EXPECT_THAT(temporaryFilesIn(folder.path()), IsEmpty());
            if (c.heldFor == 1) {
                EXPECT_EQ(tries, 1) << "tried once";
                EXPECT_EQ(waited, 0);
            } else if (c.done) {
                EXPECT_EQ(tries, c.heldFor + 1);
                EXPECT_GT(waited, 0.5);
                EXPECT_LT(waited, 2.0);
            } else {
                EXPECT_GE(tries, 10);
                EXPECT_GE(waited, 2.0);
                EXPECT_LT(waited, 2.5);
            }
        }
    }
}

// The reason of a long hold, told apart from a folder that may not be written.
TEST(DurableWrite, ALongHoldIsToldAsOneWhereverItFails) {
    const TempFolder folder;
    const Path file = putFile(folder / "file", "old");
    const ManualClock clock;
    for (const auto& [error, reason, replacing] :
         {std::tuple{kHeld, "another program has file open", ": another program has it open"},
          std::tuple{kDenied, "the launcher may not write there (permission denied)", ""}}) {
        SCOPED_TRACE(reason);
        for (const FileStep step : {FileStep::Create, FileStep::Rename}) {
            const ScopedFileGate refused{[&](FileStep taken, const Path&) { return taken == step ? error : kNone; }};
            const FileReplacement replaced = replaceFile(file, "new", step == FileStep::Rename);
            if (step == FileStep::Create && error == kHeld) continue;  // a new file of its own is never held
            EXPECT_EQ(whyNotWritten(file, replaced), reason);
            EXPECT_EQ(replaced.heldElsewhere, error == kHeld);
            std::string written;
            EXPECT_FALSE(writeFileAtomically(file, asBytes("new"), written));
            if (step == FileStep::Rename) {
                EXPECT_EQ(written,
                          format("cannot replace %s%s (error %d)", pathToUtf8(file), replacing, error.value()));
            }
        }
    }
    EXPECT_EQ(snapshotOf(folder.path()), (FolderSnapshot{{"file", toBytes("old")}}));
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

// Only a file is set aside: a folder in its place, with all that it holds, is in the way of the write and stays.
TEST(FileChanges, AFolderInTheFilesPlaceIsNeverMoved) {
    const TempFolder folder;
    const Path file = putFile(folder / "file/inside", "kept").parent_path();
    for (const bool setAsideOld : {false, true}) {
        const FileReplacement replaced = replaceFile(file, "new", setAsideOld);
        EXPECT_FALSE(replaced) << setAsideOld;
        EXPECT_EQ(whyNotWritten(file, replaced), "a folder of that name is in the way");
        EXPECT_TRUE(replaced.setAside.empty());
        EXPECT_EQ(snapshotOf(folder.path()), (FolderSnapshot{{"file/inside", toBytes("kept")}})) << setAsideOld;
    }
    std::string error;
    EXPECT_FALSE(setAsideBadFile(file, error));
    EXPECT_THAT(error, HasSubstr("cannot set aside"));
    EXPECT_TRUE(isFolder(file));

    // Nor does a folder of the name that earlier launchers wrote first stand in the way.
    std::filesystem::remove_all(file);
    std::filesystem::create_directory(folder / "file.tmp");
    EXPECT_TRUE(replaceFile(file, "new"));
    EXPECT_EQ(textOf(file), "new");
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
    EXPECT_THAT(error, HasSubstr("cannot set aside"));
    EXPECT_EQ(snapshotOf(folder.path()), before);

    Path keptAs;
    EXPECT_TRUE(setAsideBadFile(folder / "a", error, &keptAs));
    EXPECT_EQ(keptAs, folder / "a.bad3");
    FolderSnapshot after = before;
    after.erase("a");
    after["a.bad3"] = toBytes("a");
    EXPECT_EQ(snapshotOf(folder.path()), after);
}

// A replacement that keeps the old file beside the new one: the path holds the old file or the new one wherever the
// replacement fails or stops, and before each of its steps, whether the disk gives the old file a second name or only
// a copy of it.
TEST(FileChanges, AReplacementThatKeepsTheOldFileNeverLeavesThePathFree) {
    const auto oldAndCopies = [](const TempFolder& folder) {
        putFile(folder / "a.bad", "older");
        return putFile(folder / "a", "old");
    };
    for (const FaultKind kind : {FaultKind::Fail, FaultKind::StopDead}) {
        for (FaultSweep sweep{kind}; sweep.next();) {
            const TempFolder folder;
            const Path file = oldAndCopies(folder);
            const FileReplacement replaced = sweep.run(folder.path(), [&] { return replaceFile(file, "new", true); });
            const std::string now = textOf(file);
            ASSERT_TRUE(now == "old" || now == "new") << sweep.where();
            EXPECT_EQ(static_cast<bool>(replaced), now == "new") << sweep.where();
            if (replaced) {
                EXPECT_EQ(textOf(replaced.setAside), "old") << sweep.where();
            }
            EXPECT_EQ(textOf(folder / "a.bad"), "older") << sweep.where();
        }
    }
    for (const bool secondNames : {true, false}) {
        SCOPED_TRACE(secondNames ? "second names" : "copies");
        const TempFolder folder;
        const Path file = oldAndCopies(folder);
        int creates = 0;
        const ScopedFileGate watch(folder.path(), [&](FileStep step, const Path& at) {
            // Past the seam, which this gate stands in.
            EXPECT_TRUE(std::filesystem::is_regular_file(file))
                << "before step " << static_cast<int>(step) << " on " << pathToUtf8(at);
            // The new file is created first, then the old one's second name, which such a disk refuses.
            return !secondNames && step == FileStep::Create && ++creates == 2 ? kDenied : std::error_code{};
        });
        const FileReplacement replaced = replaceFile(file, "new", true);
        ASSERT_TRUE(replaced) << replaced.error;
        EXPECT_EQ(textOf(file), "new");
        EXPECT_EQ(replaced.setAside, folder / "a.bad2");
        EXPECT_EQ(textOf(folder / "a.bad2"), "old");
        EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
    }
}

// A start that finds a file missing is told what may hold it: its copies, and what a write that was cut off left,
// which is kept under a copy's name so that the next write does not clear it away. A live writer's file stays its own.
TEST(FileChanges, WhatIsLeftBesideAMissingFileIsKept) {
    const TempFolder folder;
    const Path file = folder / "a";
    putFile(folder / "a.bad", "copy");
    setWriteTime(folder / "a.bad", FileTime::clock::now() - std::chrono::hours{1});
    FakeMachine machine;
    putFile(folder / "a.7-1.tmp", "cut off");
    const Path live = ownName(folder / "a.", ".tmp");
    putFile(live, "being written");
    putFile(folder / "b.7-1.tmp", "another file's");
    EXPECT_EQ(keepWhatWasLeft(file), (std::vector<Path>{folder / "a.bad2", folder / "a.bad"}));
    EXPECT_EQ(textOf(folder / "a.bad2"), "cut off");
    EXPECT_TRUE(isFile(live));
    EXPECT_TRUE(isFile(folder / "b.7-1.tmp"));
    EXPECT_TRUE(keepWhatWasLeft(folder / "c").empty());
}

// The start's sweep of a folder that the launcher shares removes what every cut-off write of a process that no longer
// runs left, but a live writer's, what a cut-off write of a missing file left while its reader keeps that as a copy of
// it, and a file whose name tells no writer, which may be anyone's.
TEST(FileChanges, TheSweepOfAFolderLeavesOnlyWhatMayBeAllThatIsLeftOfAFileAndWhatMayBeAnyonesFile) {
    const TempFolder folder;
    FakeMachine machine;  // in which process 7 no longer runs
    putFile(folder / "kept", "present");
    const struct {
        std::string name;
        bool stays;
    } files[] = {
        {"kept.7-1.tmp", false},
        {"missing.7-1.tmp", true},
        {"other.7-2.tmp", false},
        {"other.tmp", true},
        {pathToUtf8(ownName(folder / "other.", ".tmp").filename()), true},
        {"other.7-3.new", true},
    };
    for (const auto& file : files) {
        putFile(folder / file.name, "cut off");
        setWriteTime(folder / file.name, FileTime::clock::now() - std::chrono::minutes{5});
    }
    setWriteTime(folder / "other.tmp", FileTime::clock::now() - std::chrono::hours{1});
    clearWriteLeftovers(folder.path(), {"kept", "missing"});
    for (const auto& file : files) EXPECT_EQ(isFile(folder / file.name), file.stays) << file.name;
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
