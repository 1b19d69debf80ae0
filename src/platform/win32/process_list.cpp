/*
 * Answers questions about running processes from Windows: which ones exist, which executable one
 * runs, and when one started. Each method asks the system afresh and shares no state with the
 * others, so an id from the list may already have ended when it is passed on. Failure shows in the
 * result as a list cut short, an empty path or no value.
 */
#include <windows.h>

#include <tlhelp32.h>

#include "platform/system_machine.h"
#include "platform/win32/handles.h"
#include "util/unicode.h"

namespace zrvstock {

ProcessList SystemMachine::processes() {
    ProcessList list;
    const win32::OwnedHandle snapshot = win32::own(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the size is set first.
    entry.dwSize = sizeof entry;
    if (!snapshot || !Process32FirstW(snapshot.get(), &entry)) return list;
    do {
        list.entries.push_back({entry.th32ProcessID, wideToUtf8(entry.szExeFile)});
    } while (Process32NextW(snapshot.get(), &entry));
    // The loop ends on any failure, so only this error code proves that the end was reached. It
    // must be read before another call can replace it.
    list.complete = GetLastError() == ERROR_NO_MORE_FILES;
    return list;
}

Path SystemMachine::processFile(std::uint32_t id) {
    const win32::OwnedHandle process = win32::own(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
    // Counts characters, not bytes: room for 520 going in, the length without the NUL coming out.
    // A longer path fails and gives an empty result.
    DWORD length = 2 * MAX_PATH;
    std::wstring path(length, L'\0');
    if (!process || !QueryFullProcessImageNameW(process.get(), 0, path.data(), &length)) return {};
    path.resize(length);
    return path;
}

std::optional<std::uint64_t> SystemMachine::processStartTime(std::uint32_t id) {
    // 100-nanosecond units since 1601, and the distance from there to 1970 in milliseconds.
    constexpr std::uint64_t kUnitsPerMillisecond = 10'000;
    constexpr std::uint64_t kMillisecondsTo1970 = 11'644'473'600'000;
    // SYNCHRONIZE is what allows the wait below.
    const win32::OwnedHandle process =
        win32::own(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id));
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernel{};
    FILETIME user{};
    // A process that has ended can still be opened while someone holds a handle to it. A wait of
    // zero times out only while it runs.
    if (!process || WaitForSingleObject(process.get(), 0) != WAIT_TIMEOUT ||
        !GetProcessTimes(process.get(), &created, &exited, &kernel, &user)) {
        return std::nullopt;
    }
    // The cast comes before the shift, since a 32-bit value cannot be shifted by 32.
    const std::uint64_t units = static_cast<std::uint64_t>(created.dwHighDateTime) << 32 | created.dwLowDateTime;
    // Keeps the unsigned subtraction from wrapping. 116,444,736,010,000,000 units are
    // 11,644,473,601,000 ms, which gives 1,000: one second into 1970.
    if (units / kUnitsPerMillisecond <= kMillisecondsTo1970) return std::nullopt;
    return units / kUnitsPerMillisecond - kMillisecondsTo1970;
}

}  // namespace zrvstock
