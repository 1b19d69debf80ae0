// The layouts on their way from and to their file, and what the game must be told about them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/kept_file.h"
#include "telemetry/layouts.h"
#include "util/types.h"

namespace zrvstock {

struct ExtendedSettings;

Path telemetryLayoutPath(const Path& settingsPath);

// How telemetry-layout.json is kept while another launcher on the same install, or the user in a text editor, may
// write it too: each box of each view is a unit of its own, and the background one more.
std::shared_ptr<const KeptFileFormat> teleLayoutsFileFormat();

struct TeleLayoutStore {
    TeleLayouts layouts;
    bool dirty = false;         // changed here, and not yet handed to the file's store
    bool fileUnusable = false;  // a file is there that could not be used; it is kept beside a save, never lost
    std::string fileProblem;    // what is wrong with that file, while it is there
    std::string keptAs;         // the name under which a file was set aside
    std::string keptNotice;   // why it was, and where it is
    std::string saveProblem;  // why the last save did not land; empty once one has
    std::string leftBeside;   // the file was missing at the start beside what may hold it, until one is read
    std::shared_ptr<KeptFile> file;

    // The file's background becomes the settings'; without a usable file, it is the other way round.
    void load(const Path& path, ExtendedSettings& settings);

    // Hands the layouts to the file's store when they have changed, or when the game will want the file and it is
    // missing. The store saves them off the frame.
    void handChange(const ExtendedSettings& settings, double now, double delay = 0);
    bool unsaved() const { return dirty || (file && file->unsaved()); }

    // Takes what the store found: the file read again, or what became of a save. True when the layouts shown or what
    // is told of the file changed. The file's background becomes the settings'.
    bool take(const KeptFileNews& news, ExtendedSettings& settings);

    // Saves as the last try at closing does, and as a caller that needs the file now, waiting for it at most `within`.
    // False, with `saveProblem`, when it could not be written, or is still being written.
    bool saveHere(const ExtendedSettings& settings, double now, std::chrono::milliseconds within = kSaveHereWithin);

    // What the user must know of a change not saved yet, or of a file that the layouts do not show; empty when there is
    // nothing to tell.
    std::string fileNotice() const;
};

// Whether a view that is in use shows the rear-view mirror, which the game must then render.
bool needsTelemetryMirror(const TeleLayouts& layouts, const ExtendedSettings& settings);

}  // namespace zrvstock
