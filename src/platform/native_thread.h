// The system's side of a thread that nothing joins, one back end each in win32/ and posix/.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace zrvstock::native {

// What such a thread runs; the thread deletes it once it has run.
class ThreadBody {
public:
    virtual ~ThreadBody() = default;
    virtual void run() = 0;
};

// Starts a thread that runs `body` and ends. Throws std::system_error when the system refuses, as std::thread does.
void startDetachedThread(std::unique_ptr<ThreadBody> body);

// The same for any callable, which the thread then owns.
template <std::invocable Call>
void startDetachedThread(Call call) {
    struct Body final : ThreadBody {
        explicit Body(Call given) : call{std::move(given)} {}
        void run() override { call(); }
        Call call;
    };
    startDetachedThread(std::make_unique<Body>(std::move(call)));
}

}  // namespace zrvstock::native
