// Holds a file or a folder open for a while, as a virus scanner, an editor or a backup tool does:
//
//     file_holder PATH SHARING SECONDS READY [AFTER]
//
// SHARING is "none" or the letters of what the hold lets others do meanwhile: r(ead), w(rite), d(elete). Once the
// file is open, the holder creates READY, so that a test knows that the hold has begun. With AFTER, the hold begins as
// soon as AFTER exists, as when another program opens each file that a launcher writes. It exits with 0 after the
// hold, and with 2 when it cannot open the file.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/environment.h"
#include "util/unicode.h"

namespace {

DWORD sharingOf(const std::string& letters) {
    DWORD sharing = 0;
    for (const char letter : letters) {
        if (letter == 'r') sharing |= FILE_SHARE_READ;
        if (letter == 'w') sharing |= FILE_SHARE_WRITE;
        if (letter == 'd') sharing |= FILE_SHARE_DELETE;
    }
    return sharing;
}

}  // namespace

int main() {
    const std::vector<std::string> arguments = zrvstock::commandLineArgs();
    if (arguments.size() != 5 && arguments.size() != 6) {
        std::fputs("usage: file_holder PATH SHARING SECONDS READY [AFTER]\n", stderr);
        return 3;
    }
    const std::wstring file = zrvstock::utf8ToPath(arguments[1]).wstring();
    if (arguments.size() == 6) {
        const std::wstring after = zrvstock::utf8ToPath(arguments[5]).wstring();
        while (GetFileAttributesW(after.c_str()) == INVALID_FILE_ATTRIBUTES) Sleep(1);
    }
    // A folder opens as a program's current folder or a listing holds it.
    const HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, sharingOf(arguments[2]), nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open %s (error %lu)\n", arguments[1].c_str(), GetLastError());
        return 2;
    }
    const std::wstring ready = zrvstock::utf8ToPath(arguments[4]).wstring();
    CloseHandle(CreateFileW(ready.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    std::this_thread::sleep_for(std::chrono::duration<double>{std::stod(arguments[3])});
    CloseHandle(held);
    return 0;
}
