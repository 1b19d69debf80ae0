// Second opinions from the Linux machine's own tools.
#pragma once

#include <string>

#include "support/test_paths.h"

namespace zrvtest {

// What a shell command prints when it runs in that folder. Throws when it fails.
std::string outputOf(const std::string& command, const Path& folder);

// The text of the QR code in a picture file.
std::string scanQrCode(const Path& picture);

}  // namespace zrvtest
