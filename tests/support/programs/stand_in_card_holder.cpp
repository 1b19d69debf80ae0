// Stands in for another launcher that works on a memory card: takes the lock of the card "mc0" in its working folder
// and keeps it until it is killed. It gives up after a minute, so that a failed test leaves nothing behind.
#include <chrono>
#include <filesystem>
#include <thread>

#include "cards/card_lock.h"

int main() {
    using namespace zrvstock;
    const FileLock lock = lockCard(std::filesystem::current_path() / "mc0", std::chrono::seconds(10));
    if (!lock.held()) return 1;
    std::this_thread::sleep_for(std::chrono::minutes(1));
    return 0;
}
