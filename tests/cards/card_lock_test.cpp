#include "cards/card_lock.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/files.h"
#include "platform/process.h"
#include "support/test_files.h"
#include "support/test_paths.h"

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
    EXPECT_FALSE(moved.held());
    EXPECT_EQ(lockCard(card, 0ms).outcome(), Outcome::Busy) << "a lock that moved is still held";
}

TEST(FileLock, SaysWhyItCannotBeTaken) {
    const TempFolder root;
    std::filesystem::create_directories(root / "mc0.lock");
    const FileLock lock = lockCard(root / "mc0", 0ms);
    EXPECT_EQ(lock.outcome(), Outcome::Failed);
    EXPECT_TRUE(lock.error()) << "a folder in the lock's place";
}

TEST(FileLock, OneCardHasOneLockWhicheverLinkLeadsToIt) {
    if (kOnWindows) GTEST_SKIP() << "links need rights there";
    const TempFolder root;
    std::filesystem::create_directories(root / "cards/mc0");
    std::filesystem::create_directory_symlink(root / "cards", root / "game");
    const FileLock lock = lockCard(root / "game/mc0", 0ms);
    ASSERT_TRUE(lock.held());
    EXPECT_EQ(lockCard(root / "cards/mc0", 0ms).outcome(), Outcome::Busy);
}

// The system lets go of the lock of a process that ends, however it ends.
TEST(FileLock, ALauncherThatDiesBlocksNothing) {
    const TempFolder root;
    const Path card = root / "mc0";
    const LaunchSpec spec{.program = testProgram("stand_in_card_holder"), .workingFolder = root.path()};
    ChildProcess holder;
    std::string error;
    ASSERT_TRUE(spec.start(holder, error)) << error;
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (lockCard(card, 0ms).held() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(20ms);
    ASSERT_EQ(lockCard(card, 0ms).outcome(), Outcome::Busy) << "the holder never took the lock";

    holder.kill();
    EXPECT_TRUE(lockCard(card, 5s).held());
    int exitCode = 0;
    while (!holder.pollExit(exitCode)) std::this_thread::sleep_for(10ms);
}

}  // namespace
}  // namespace zrvtest
