/*
 * Wraps the process's own facts and controls: its path, arguments, variables, console and end.
 * Text is converted from the system's wide characters to UTF-8, and a failed query gives an empty
 * result. Memory that Windows allocates for a query is freed after its contents are copied.
 */
#include "platform/environment.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cwchar>

#include "util/unicode.h"

namespace zrvstock {
namespace {

// The longest path, and the longest value of a variable.
constexpr DWORD kLongestText = 32768;

}  // namespace

Path exePath() {
    std::wstring path(kLongestText, L'\0');
    // The returned length cuts off the unused rest; a failure returns 0 and leaves an empty path.
    path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestText));
    return path;
}

std::vector<std::string> commandLineArgs() {
    int count = 0;
    wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return {};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(wideToUtf8(wide[i]));
    // The pointers and their texts share one allocation, so a single LocalFree releases both.
    LocalFree(wide);
    return arguments;
}

std::uint32_t currentProcessId() { return GetCurrentProcessId(); }

std::string environmentVariable(std::string_view name) {
    std::wstring value(kLongestText, L'\0');
    const DWORD length = GetEnvironmentVariableW(utf8ToWide(name).c_str(), value.data(), kLongestText);
    // A missing variable gives 0, and one that does not fit gives the size it needs, which is not
    // below the limit. Both end as an empty text, the same as a variable set to nothing.
    value.resize(length < kLongestText ? length : 0);
    return wideToUtf8(value);
}

std::vector<std::string> environmentEntries() {
    wchar_t* const block = GetEnvironmentStringsW();
    if (!block) return {};
    std::vector<std::string> entries;
    // The entries lie one after another, each ended by a zero, and an empty one closes the block.
    // After "A=1" the step is 3 + 1 characters.
    for (const wchar_t* entry = block; *entry; entry += std::wcslen(entry) + 1) entries.push_back(wideToUtf8(entry));
    FreeEnvironmentStringsW(block);
    return entries;
}

void endProcess(int exitCode) {
    // Ends the process without running destructors, exit handlers or library detach code, so
    // buffered output must be flushed beforehand.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exitCode));
    ExitProcess(static_cast<UINT>(exitCode));  // not reached: the call above ends this thread too
}

void attachParentConsole() {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    // Output already sent to a file or a pipe stays there instead of moving to the console.
    if (output && output != INVALID_HANDLE_VALUE && GetFileType(output) != FILE_TYPE_UNKNOWN) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

void keepControllerLibrariesLoaded() {
    for (const wchar_t* name :
         {L"xinput1_4.dll", L"xinput1_3.dll", L"xinput9_1_0.dll", L"xinput1_2.dll", L"xinput1_1.dll"}) {
        HMODULE library = nullptr;
        // Pinning keeps a loaded library until the process ends, however often FreeLibrary is
        // called on it.
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, name, &library);  // nothing when it is not loaded
    }
}

}  // namespace zrvstock
