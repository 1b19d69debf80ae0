#include "platform/system_process.h"

#include <windows.h>

#include <utility>

#include "platform/win32/handles.h"
#include "platform/win32/visible_windows.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

class WindowsProcess final : public SystemProcess {
public:
    WindowsProcess(win32::OwnedHandle handle, DWORD id) : handle_(std::move(handle)), id_(id) {}

    std::uint32_t id() const override { return id_; }

    std::optional<int> exitCode() override {
        if (WaitForSingleObject(handle_.get(), 0) != WAIT_OBJECT_0) return std::nullopt;
        DWORD code = 0;
        return GetExitCodeProcess(handle_.get(), &code) ? static_cast<int>(code) : kUnknownExitCode;
    }

    void requestClose() override {
        for (const HWND window : win32::visibleWindowsOf(id_)) PostMessageW(window, WM_CLOSE, 0, 0);
    }

    void terminate() override { TerminateProcess(handle_.get(), kKilledExitCode); }

private:
    win32::OwnedHandle handle_;
    DWORD id_;
};

// Each entry ends in a NUL and the block in one more; an empty block still needs both.
std::wstring joinEnvironment(const std::vector<std::string>& entries) {
    std::wstring block;
    for (const std::string& entry : entries) block += utf8ToWide(entry) + L'\0';
    return block + L'\0';
}

win32::OwnedHandle openLog(const Path& file) {
    if (file.empty()) return nullptr;
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    return win32::own(CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

std::shared_ptr<SystemProcess> startSystemProcess(const LaunchSpec& spec, std::string& error) {
    std::wstring environment = joinEnvironment(spec.environmentBlock());
    std::wstring commandLine = utf8ToWide(spec.commandLine());

    const win32::OwnedHandle log = openLog(spec.logFile);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (log) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = startup.hStdError = log.get();
    }

    PROCESS_INFORMATION started{};
    if (!CreateProcessW(spec.program.c_str(), commandLine.data(), nullptr, nullptr, log != nullptr,
                        CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT, environment.data(),
                        spec.workingFolder.empty() ? nullptr : spec.workingFolder.c_str(), &startup, &started)) {
        const DWORD code = GetLastError();
        error = format("could not start %s (Windows error %lu)", pathToUtf8(spec.program), code);
        return nullptr;
    }
    CloseHandle(started.hThread);
    return std::make_shared<WindowsProcess>(win32::own(started.hProcess), started.dwProcessId);
}

}  // namespace zrvstock
