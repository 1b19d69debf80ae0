// The layouts on their way from and to their file, and what the game must be told about them.
#pragma once

#include <string>

#include "telemetry/layouts.h"
#include "util/types.h"

namespace zrvstock {

struct ExtendedSettings;

Path telemetryLayoutPath(const Path& settingsPath);

struct TeleLayoutStore {
    TeleLayouts layouts;
    bool dirty = false;         // changed since they were last written
    bool fileUnusable = false;  // a file is there that could not be read; it is set aside, never written over
    std::string fileProblem;    // what is wrong with that file, while it is there
    std::string keptAs;         // the name under which it was set aside

    // The file's background becomes the settings'; without a usable file, it is the other way round.
    void load(const Path& file, ExtendedSettings& settings);

    // Writes the file when the layouts have changed, or when the game will want it and it is missing.
    bool saveIfDue(const Path& file, const ExtendedSettings& settings, std::string& error);

    // What the user must know of a file that the layouts do not show; empty when there is none.
    std::string fileNotice() const;
};

// Whether a view that is in use shows the rear-view mirror, which the game must then render.
bool needsTelemetryMirror(const TeleLayouts& layouts, const ExtendedSettings& settings);

}  // namespace zrvstock
