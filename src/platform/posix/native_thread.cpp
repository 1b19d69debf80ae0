/*
 * Runs the body on a thread that nobody joins; the thread owns it.
 */
#include "platform/native_thread.h"

#include <thread>

namespace zrvstock::native {

void startDetachedThread(std::unique_ptr<ThreadBody> body) {
    std::thread([body = std::move(body)] { body->run(); }).detach();
}

}  // namespace zrvstock::native
