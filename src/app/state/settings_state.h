// What the launcher knows of its settings file: how the last reading went, and the store that saves the window's
// changes beside the frames.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/kept_file.h"

namespace zrvstock {

struct SettingsFileState {
    std::unique_ptr<KeptFile> kept;     // made when the settings are loaded
    std::vector<std::string> warnings;  // of the values in the file that could not be used
    bool onDisk = false;
    bool unreadable = false;  // the file is there but could not be read, and is never saved over
    bool dirty = false;       // changed in the window, and not yet handed to the file's store
    double changedAt = 0;
    bool saveFailed = false;  // tried again every few seconds, and at exit
    std::string saveProblem;  // why the last save did not land; empty once one has
    int saveFailures = 0;     // saves that failed, for Play, which waits for its own
};

}  // namespace zrvstock
