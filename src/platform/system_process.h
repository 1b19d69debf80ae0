// The system's side of a child process; each back end implements it. Everyone else uses process.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/process.h"

namespace zrvstock {

class SystemProcess {
public:
    virtual ~SystemProcess() = default;

    virtual std::uint32_t id() const = 0;
    // Nothing while the process runs. Never waits.
    virtual std::optional<int> exitCode() = 0;
    virtual void requestClose() = 0;
    virtual void terminate() = 0;
};

inline constexpr int kKilledExitCode = 1;
inline constexpr int kUnknownExitCode = -1;

// Null, with `error` set, when the program could not be started.
std::shared_ptr<SystemProcess> startSystemProcess(const LaunchSpec& spec, std::string& error);

}  // namespace zrvstock
