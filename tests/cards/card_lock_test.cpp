#include "cards/card_lock.h"

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "platform/files.h"
#include "platform/process.h"
#include "platform/waits.h"
#include "support/patience.h"
#include "support/stand_ins.h"
#include "support/test_files.h"
#include "support/test_paths.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace std::chrono_literals;
using Outcome = FileLock::Outcome;

TEST(FileLock, KeepsOthersOutUntilItIsReleased) {
    const TempFolder root;
    const Path card = root / "mc0";
    FileLock first = lockCard(card, 0ms);
    ASSERT_TRUE(first.held()) << first.error().message();
    EXPECT_TRUE(isFile(root / "mc0.lock")) << "beside the card";

    const auto started = std::chrono::steady_clock::now();
    const FileLock second = lockCard(card, 200ms);
    EXPECT_EQ(second.outcome(), Outcome::Busy);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 200ms) << "it waits before it gives up";

    // One that waits gets it as soon as the first lets go, and the file goes with the last lock.
    std::thread releaser{[&] {
        std::this_thread::sleep_for(100ms);
        first.release();
    }};
    FileLock waited = lockCard(card, 5s);
    releaser.join();
    EXPECT_TRUE(waited.held());
    waited.release();
    EXPECT_TRUE(isMissing(root / "mc0.lock"));

    FileLock moved = lockCard(card, 0ms);
    const FileLock taken = std::move(moved);
    EXPECT_FALSE(moved.held());  // NOLINT(bugprone-use-after-move): what a lock leaves as it moves
    EXPECT_EQ(lockCard(card, 0ms).outcome(), Outcome::Busy) << "a lock that moved is still held";
}

TEST(FileLock, SaysWhyItCannotBeTaken) {
    const TempFolder root;
    std::filesystem::create_directories(root / "mc0.lock");
    const FileLock lock = lockCard(root / "mc0", 0ms);
    EXPECT_EQ(lock.outcome(), Outcome::Failed);
    EXPECT_TRUE(lock.error()) << "a folder in the lock's place";
}

// Every way to one card that each system lets a user spell meets one lock: a link to its folder or to the folder above,
// a path through "." or "..", and on Windows another letter case, the other slash and a short name.
TEST(FileLock, OneCardHasOneLockWhicheverWayLeadsToIt) {
    const TempFolder root;
    const Path card = root / "cards" / "Memory Card" / "mc0";
    std::filesystem::create_directories(card);
    std::error_code linked;
    std::filesystem::create_directory_symlink(root / "cards", root / "linked", linked);
    struct Way {
        std::string name;
        Path path;
    };
    std::vector<Way> ways{
        {"through . and ..", root / "cards" / "." / "Memory Card" / ".." / "Memory Card" / "mc0"},
    };
    if (const Path relative = std::filesystem::relative(card); !relative.empty()) {
        ways.push_back({"relative to the folder", relative});
    }
    if (!linked) ways.push_back({"through a link to the folder above", root / "linked" / "Memory Card" / "mc0"});
#ifdef _WIN32
    {
        ways.push_back({"in other letter case", root / "CARDS" / "memory card" / "MC0"});
        ways.push_back({"with the other slash", utf8ToPath(replaceAll(pathToUtf8(card), "\\", "/"))});
        std::wstring shortName(1024, L'\0');
        shortName.resize(GetShortPathNameW(card.c_str(), shortName.data(), 1024));
        if (!shortName.empty() && Path{shortName} != card) ways.push_back({"by its short name", Path{shortName}});
    }
#endif
    const FileLock lock = lockCard(card, 0ms);
    ASSERT_TRUE(lock.held());
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name + ": " + pathToUtf8(way.path));
        EXPECT_EQ(cardLockPath(way.path), cardLockPath(card));
        EXPECT_EQ(lockCard(way.path, 0ms).outcome(), Outcome::Busy);
    }
    // A card that is not there yet is locked by the folder that will hold it. Wine leaves a link of its own making
    // unresolved above a card that is missing (one that the file system holds it resolves).
    if (!kOnWindows) {
        EXPECT_EQ(cardLockPath(root / "linked" / "Memory Card" / "mc1"), cardLockPath(card.parent_path() / "mc1"));
    }
}

// Another launcher that holds the lock of the card "mc0" in the folder until it is killed.
void startCardHolder(const Path& folder, ChildProcess& holder) {
    const LaunchSpec spec{.program = testProgram("stand_in_card_holder"), .workingFolder = folder};
    std::string error;
    ASSERT_TRUE(spec.start(holder, error)) << error;
}

// The system lets go of the lock of a process that ends, however it ends.
TEST(FileLock, ALauncherThatDiesBlocksNothing) {
    const TempFolder root;
    const Path card = root / "mc0";
    ChildProcess holder;
    ASSERT_NO_FATAL_FAILURE(startCardHolder(root.path(), holder));
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (lockCard(card, 0ms).held() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(20ms);
    ASSERT_EQ(lockCard(card, 0ms).outcome(), Outcome::Busy) << "the holder never took the lock";

    holder.kill();
    EXPECT_TRUE(lockCard(card, kPatience).held());
    int exitCode = 0;
    while (!holder.pollExit(exitCode)) std::this_thread::sleep_for(10ms);
}

// A launcher that waits is told who keeps it off the card: another launcher, by its process number, or another
// program that merely has the lock's file open, named as such.
TEST(FileLock, TellsAnotherLauncherFromAnotherProgram) {
    const TempFolder root;
    const Path card = root / "mc0";
    {
        ChildProcess launcher;
        ASSERT_NO_FATAL_FAILURE(startCardHolder(root.path(), launcher));
        ASSERT_TRUE(eventually([&] { return !lockCard(card, 0ms).held(); })) << "the holder never took the lock";
        // The wait runs on a thread of its own, as card work does, and is read meanwhile as the window reads it.
        const auto watch = std::make_shared<WaitWatch>();
        FileLock lock;
        std::atomic<bool> ended = false;
        std::thread waiter{[&] {
            const WatchWaits watching{watch};
            lock = lockCard(card, 300ms);
            ended = true;
        }};
        std::vector<WaitNow> seen;
        while (!ended) {
            const std::optional<WaitNow> now = watch->now();
            if (now && (seen.empty() || now->since != seen.back().since)) seen.push_back(*now);
            std::this_thread::sleep_for(2ms);
        }
        waiter.join();
        const LockHolder other{.kind = LockHolder::Kind::Launcher, .processId = launcher.processId};
        EXPECT_EQ(lock.outcome(), Outcome::Busy);
        EXPECT_EQ(lock.holder(), other);
        ASSERT_EQ(seen.size(), 1U) << "told once while it waited";
        EXPECT_EQ(seen[0].kind, WaitNow::Kind::Lock);
        EXPECT_EQ(seen[0].path, cardLockPath(card));
        EXPECT_EQ(seen[0].process, launcher.processId);
        EXPECT_FALSE(watch->now().has_value()) << "and no longer once it gave up";
        EXPECT_THAT(cardLockRefusal(lock, "memory card slot 1"),
                    testing::StartsWith("Another launcher is changing, backing up or restoring memory card slot 1"));
        launcher.kill();
        awaitExit(launcher);
    }
    const Path lockFile = cardLockPath(card);
    constexpr std::string_view kProgramRefusal =
        "Another program has mc0.lock open, the file with which launchers keep off memory card slot 1 while one works "
        "on it, so nothing was changed. Try again once that program has closed it.";
#ifdef _WIN32
    // A scanner that shares nothing keeps every launcher out; one that shares all keeps none out.
    for (const std::string_view sharing : {"none", "rwd"}) {
        SCOPED_TRACE(sharing);
        putFile(lockFile, "");
        const TempFolder ready;
        const LaunchSpec spec{.program = testProgram("file_holder"),
                              .arguments = {pathToUtf8(lockFile), std::string{sharing}, "5", pathToUtf8(ready / "r")}};
        ChildProcess program;
        std::string error;
        ASSERT_TRUE(spec.start(program, error)) << error;
        ASSERT_TRUE(eventually([&] { return isFile(ready / "r"); }));
        const FileLock lock = lockCard(card, 100ms);
        if (sharing == "rwd") {
            EXPECT_TRUE(lock.held());
        } else {
            EXPECT_EQ(lock.outcome(), Outcome::Busy);
            EXPECT_EQ(lock.holder().kind, LockHolder::Kind::Program);
            EXPECT_EQ(cardLockRefusal(lock, "memory card slot 1"), kProgramRefusal);
        }
        program.kill();
        awaitExit(program);
    }
#else
    // A program that locks the file, and did not write it as a launcher does.
    putFile(lockFile, "saved by a sync tool");
    const int held = ::open(lockFile.c_str(), O_RDWR);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const FileLock lock = lockCard(card, 100ms);
    ::close(held);
    EXPECT_EQ(lock.holder().kind, LockHolder::Kind::Program);
    EXPECT_EQ(lock.outcome(), Outcome::Busy);
    EXPECT_EQ(cardLockRefusal(lock, "memory card slot 1"), kProgramRefusal);
#endif
}

}  // namespace
}  // namespace zrvtest
