#include "platform/native_thread.h"

#include <windows.h>

#include <system_error>

namespace zrvstock::native {
namespace {

DWORD WINAPI runBody(void* body) {
    const std::unique_ptr<ThreadBody> owned{static_cast<ThreadBody*>(body)};
    owned->run();
    return 0;
}

}  // namespace

// Started by the system itself, not through the threads library that std::thread uses here: when many of that
// library's threads that nothing joins start and end at once, a new one now and then runs nothing, or what another
// thread left, so that its work never ends or the program crashes.
void startDetachedThread(std::unique_ptr<ThreadBody> body) {
    const HANDLE thread = CreateThread(nullptr, 0, runBody, body.get(), 0, nullptr);
    if (!thread) throw std::system_error{static_cast<int>(GetLastError()), std::system_category(), "CreateThread"};
    body.release();  // the thread owns it now
    CloseHandle(thread);
}

}  // namespace zrvstock::native
