#include "support/sample/sample_install.h"

namespace zrvtest {

void addSampleProgram(const Path& root) {
    putFile(root / "game" / "CORE.elf", noise(48 * 1024));
    copyFile(testProgram("stand_in_game"), root / "ZRV.exe");
    copyFile(testProgram("stand_in_build_kit"), root / "build-kit" / "zrvsetup.exe");
}

}  // namespace zrvtest
