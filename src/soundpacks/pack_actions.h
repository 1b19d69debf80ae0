// What the user can have the script do: each action chooses its files and names, and starts the job.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "soundpacks/job_runner.h"

namespace zrvstock {

inline constexpr std::array<std::string_view, 9> kCylinderCounts{"2", "3", "4", "5", "6", "8", "10", "12", "16"};

// One recording of a rev sweep, as the user describes it.
struct SweepChoices {
    bool recordingOffThrottle = false;  // a coast-down, not a rev-up
    int recordingCylinders = 4;         // an index into kCylinderCounts

    int cylinderIndex() const;  // the same, within range
};

// At most 48 bytes of letters, digits, spaces, '-' and '_'; never empty.
std::string packFolderName(std::string_view text);

// Imports the sound files directly inside `folder` into a new pack named after it.
void addSoundsFromFiles(SoundPackRunner& runner, const Path& packsFolder, const Path& folder);

// Cuts loops from the recording into `packFolder` or, when that is empty, into a new pack named after the recording.
void addSoundsFromRecording(SoundPackRunner& runner, const Path& packsFolder, const Path& recording,
                            const std::string& packFolder, const SweepChoices& choices);

void checkSoundPack(SoundPackRunner& runner, const Path& packsFolder, const SoundPackInfo& pack);
void previewSoundPack(SoundPackRunner& runner, const Path& packsFolder, const SoundPackInfo& pack);

}  // namespace zrvstock
