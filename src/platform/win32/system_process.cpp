#include "platform/system_process.h"

#include <windows.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/visible_windows.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

class WindowsProcess final : public SystemProcess {
public:
    WindowsProcess(win32::OwnedHandle handle, DWORD id, win32::OwnedHandle job)
        : handle_(std::move(handle)), job_(std::move(job)), id_(id) {}
    WindowsProcess(const WindowsProcess&) = delete;
    WindowsProcess& operator=(const WindowsProcess&) = delete;

    // The job's processes end only when told to, at `terminate` and once the child has ended, and never because the
    // job's last handle closed: a launcher that dies, or drops the record of a child that still runs, leaves the child
    // running with everything it started.
    ~WindowsProcess() override { exitCode(); }

    std::uint32_t id() const override { return id_; }

    std::optional<int> exitCode() override {
        if (WaitForSingleObject(handle_.get(), 0) != WAIT_OBJECT_0) return std::nullopt;
        DWORD code = 0;
        const int exitCode = GetExitCodeProcess(handle_.get(), &code) ? static_cast<int>(code) : kUnknownExitCode;
        // Whatever the child left behind ends with it.
        if (job_) TerminateJobObject(std::exchange(job_, nullptr).get(), kKilledExitCode);
        return exitCode;
    }

    void requestClose() override {
        for (const HWND window : win32::visibleWindowsOf(id_)) PostMessageW(window, WM_CLOSE, 0, 0);
    }

    void terminate() override {
        if (!job_ || !TerminateJobObject(job_.get(), kKilledExitCode)) TerminateProcess(handle_.get(), kKilledExitCode);
    }

private:
    win32::OwnedHandle handle_;
    win32::OwnedHandle job_;  // null: the child is on its own, or has ended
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

// The child is still suspended, so that nothing it starts can be outside the job. The job sets no limits: it ends its
// processes only at `terminate` and once the child's exit is seen, never because its last handle closed. When the
// child cannot be put in one (an older Windows may refuse a job inside the launcher's own), it runs on its own rather
// than not at all.
win32::OwnedHandle jobFor(HANDLE process) {
    win32::OwnedHandle job(CreateJobObjectW(nullptr, nullptr));
    return job && AssignProcessToJobObject(job.get(), process) ? std::move(job) : nullptr;
}

// The handles that one child inherits, and no others. A log's handle must be inheritable to be inherited at all, and
// children start on several threads at once: without this list, a child started on one thread would inherit every
// inheritable handle that the launcher holds at that moment, such as the log of a child that another thread starts.
class InheritedHandles {
public:
    explicit InheritedHandles(HANDLE handle) : handle_{handle} {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        storage_.resize(size);
        auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
        if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) return;
        if (!UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &handle_, sizeof handle_, nullptr,
                                       nullptr)) {
            DeleteProcThreadAttributeList(list);
            return;
        }
        list_ = list;
    }
    InheritedHandles(const InheritedHandles&) = delete;
    InheritedHandles& operator=(const InheritedHandles&) = delete;
    ~InheritedHandles() {
        if (list_) DeleteProcThreadAttributeList(list_);
    }

    // Null when no list could be made: the child then inherits nothing.
    LPPROC_THREAD_ATTRIBUTE_LIST list() const { return list_; }

private:
    HANDLE handle_;
    std::vector<std::byte> storage_;
    LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

}  // namespace

std::shared_ptr<SystemProcess> startSystemProcess(const LaunchSpec& spec, std::string& error) {
    std::wstring environment = joinEnvironment(spec.environmentBlock());
    std::wstring commandLine = utf8ToWide(spec.commandLine());

    win32::OwnedHandle log = openLog(spec.logFile);
    std::optional<InheritedHandles> inherited;
    if (log) {
        inherited.emplace(log.get());
        if (!inherited->list()) log.reset();  // the output is not captured rather than shared with another child
    }
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    if (log) {
        startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
        startup.StartupInfo.hStdOutput = startup.StartupInfo.hStdError = log.get();
        startup.lpAttributeList = inherited->list();
    }

    const DWORD flags = CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT | (log ? EXTENDED_STARTUPINFO_PRESENT : 0) |
                        (spec.childrenEndWithIt ? CREATE_SUSPENDED : 0);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(spec.program.c_str(), commandLine.data(), nullptr, nullptr, log != nullptr, flags,
                        environment.data(), spec.workingFolder.empty() ? nullptr : spec.workingFolder.c_str(),
                        &startup.StartupInfo, &started)) {
        const DWORD code = GetLastError();
        error = format("could not start %s (Windows error %lu)", pathToUtf8(spec.program), code);
        return nullptr;
    }
    win32::OwnedHandle process = win32::own(started.hProcess);
    const win32::OwnedHandle thread = win32::own(started.hThread);
    win32::OwnedHandle job = spec.childrenEndWithIt ? jobFor(process.get()) : nullptr;
    if (spec.childrenEndWithIt && ResumeThread(thread.get()) == static_cast<DWORD>(-1)) {
        const DWORD code = GetLastError();
        TerminateProcess(process.get(), kKilledExitCode);
        error = format("could not start %s (Windows error %lu)", pathToUtf8(spec.program), code);
        return nullptr;
    }
    return std::make_shared<WindowsProcess>(std::move(process), started.dwProcessId, std::move(job));
}

}  // namespace zrvstock
