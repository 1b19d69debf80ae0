#include "support/sparse_file.h"

#include <windows.h>
#include <winioctl.h>

#include <system_error>

#include "util/unicode.h"

namespace zrvtest {

// Without the sparse mark, Windows would have to find room for every byte up to the new end.
void makeSparseFile(const Path& path, std::uint64_t size) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD returned = 0;
    const bool made =
        file != INVALID_HANDLE_VALUE &&
        DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr) &&
        SetFilePointerEx(file, LARGE_INTEGER{.QuadPart = static_cast<LONGLONG>(size)}, nullptr, FILE_BEGIN) &&
        SetEndOfFile(file);
    const DWORD error = GetLastError();
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    if (!made) {
        throw std::system_error(static_cast<int>(error), std::system_category(),
                                "cannot make the sparse file " + pathToUtf8(path));
    }
}

}  // namespace zrvtest
