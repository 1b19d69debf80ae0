/*
 * Creates the game folder, then has each share write its own files under the same root;
 * sampleInstall does this in a new TempFolder.
 */
#include "support/sample/sample_install.h"

namespace zrvtest {

void writeSampleInstall(const Path& root) {
    std::filesystem::create_directories(root / "game");

    addSampleProgram(root);

    addSampleDisc(root);

    addSampleCards(root);

    addSampleSaves(root);

    addSampleRacePictures(root);

    addSampleRaceLab(root);

    addSampleSoundPacks(root);
}

TempFolder sampleInstall() {
    TempFolder root;
    writeSampleInstall(root.path());
    return root;
}

}  // namespace zrvtest
