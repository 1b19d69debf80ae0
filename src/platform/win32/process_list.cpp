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
    entry.dwSize = sizeof entry;
    if (!snapshot || !Process32FirstW(snapshot.get(), &entry)) return list;
    do {
        list.entries.push_back({entry.th32ProcessID, wideToUtf8(entry.szExeFile)});
    } while (Process32NextW(snapshot.get(), &entry));
    list.complete = GetLastError() == ERROR_NO_MORE_FILES;
    return list;
}

Path SystemMachine::processFile(std::uint32_t id) {
    const win32::OwnedHandle process = win32::own(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
    DWORD length = 2 * MAX_PATH;
    std::wstring path(length, L'\0');
    if (!process || !QueryFullProcessImageNameW(process.get(), 0, path.data(), &length)) return {};
    path.resize(length);
    return path;
}

}  // namespace zrvstock
