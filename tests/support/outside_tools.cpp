/*
 * Runs command-line tools through the shell and returns what they print, with both streams caught
 * in a scratch folder that lasts for the call.
 */
#include "support/outside_tools.h"

#include <cstdlib>
#include <stdexcept>

#include "support/test_files.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {

std::string outputOf(const std::string& command, const Path& folder) {
    const TempFolder streams;
    // The brackets make the redirections cover the whole command, even one of several parts.
    const std::string line = format("cd '%s' && (%s) >'%s' 2>'%s'", pathToUtf8(folder), command,
                                    pathToUtf8(streams / "output"), pathToUtf8(streams / "errors"));
    if (std::system(line.c_str()) != 0) throw std::runtime_error{command + " failed: " + textOf(streams / "errors")};
    return textOf(streams / "output");
}

std::string scanQrCode(const Path& picture) {
    return outputOf(
        "zbarimg --quiet --raw --oneshot -Sdisable -Sqrcode.enable -Sbinary " + pathToUtf8(picture.filename()),
        picture.parent_path());
}

}  // namespace zrvtest
