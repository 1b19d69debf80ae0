// The layouts on their way from and to their file, and what the game must be told about them.
#pragma once

#include <string>

#include "platform/files.h"
#include "telemetry/layouts.h"
#include "util/types.h"

namespace zrvstock {

struct ExtendedSettings;

Path telemetryLayoutPath(const Path& settingsPath);

// Another launcher on the same install, or the user in a text editor, may write the file while this one runs. So
// each save looks at what is there first, and a file that nothing here waits to replace is followed.
struct TeleLayoutStore {
    TeleLayouts layouts;
    bool dirty = false;                   // changed since they were last written
    bool fileUnusable = false;            // a file is there that could not be read; it is set aside, never written over
    std::string fileProblem;              // what is wrong with that file, while it is there
    std::string keptAs;                   // the name under which it was set aside
    bool keptAfterOutsideChange = false;  // it was set aside because it changed while a change here waited

    std::string fileText;  // what the file held when it was last read or written here
    FileLook fileLook;     // and how it looked then

    // The file's background becomes the settings'; without a usable file, it is the other way round.
    void load(const Path& file, ExtendedSettings& settings);

    // Reads the file again when it changed, unless a change of the layouts waits to be saved: that save keeps both.
    // A text that cannot be used yet may be one caught half-written, and is only taken once the file has settled.
    // True when the layouts or what is told of the file changed.
    bool follow(const Path& file, ExtendedSettings& settings);

    // Writes the file when the layouts have changed, or when the game will want it and it is missing. A file that
    // changed since it was last read or written here, and holds other layouts, is kept beside the new one.
    bool saveIfDue(const Path& file, const ExtendedSettings& settings, std::string& error);

    // What the user must know of a file that the layouts do not show; empty when there is none.
    std::string fileNotice() const;
};

// Whether a view that is in use shows the rear-view mirror, which the game must then render.
bool needsTelemetryMirror(const TeleLayouts& layouts, const ExtendedSettings& settings);

}  // namespace zrvstock
