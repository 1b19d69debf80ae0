// A packaged install made wholly of invented content, with something to show on every page.
#pragma once

#include "support/test_files.h"

namespace zrvtest {

void writeSampleInstall(const Path& root);

// The same in a folder of its own.
TempFolder sampleInstall();

// Its shares, each in a file of its own beside this one. A test that needs little can write only some of them.
void addSampleProgram(const Path& root);

void addSampleDisc(const Path& root);

// Other games' saves on slot 1's folder card, photos, and a card file with the sample save that no slot is set to.
inline constexpr std::string_view kSampleCardFile = "cards/second.ps2";  // below the game folder
void addSampleCards(const Path& root);

void addSampleSaves(const Path& root);

void addSampleRacePictures(const Path& root);

void addSampleRaceLab(const Path& root);

void addSampleSoundPacks(const Path& root);

}  // namespace zrvtest
