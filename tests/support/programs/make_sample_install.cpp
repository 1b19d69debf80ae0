// Writes the sample install into the current folder.
#include <raylib.h>

#include "support/sample/sample_install.h"

int main() {
    SetTraceLogLevel(LOG_WARNING);
    zrvtest::writeSampleInstall(std::filesystem::current_path());
}
