// Stands in for another launcher that works on a memory card: takes the lock of the card named by its argument and
// keeps it until it is killed. It gives up after a minute, so that a failed test leaves nothing behind.
#include <chrono>
#include <thread>

#include "platform/file_lock.h"
#include "util/unicode.h"

int main(int argc, char** argv) {
    using namespace zrvstock;
    if (argc != 2) return 2;
    const FileLock lock = lockCard(utf8ToPath(argv[1]), std::chrono::seconds(10));
    if (!lock.held()) return 1;
    std::this_thread::sleep_for(std::chrono::minutes(1));
    return 0;
}
