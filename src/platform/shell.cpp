/*
 * Turns the launcher's requests to open something or pick a path into calls on the machine. The
 * three dialog functions fill a FileDialog record and pass it to one helper, which refuses it in
 * hidden test mode just as shellOpen refuses to open anything.
 */
#include "platform/shell.h"

#include <utility>

#include "platform/background_task.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/test_mode.h"

namespace zrvstock {
namespace {

FileDialog makeDialog(FileDialog::Kind kind, WindowHandle owner, std::string_view title) {
    FileDialog dialog;
    dialog.kind = kind;
    dialog.owner = owner;
    dialog.title = title;
    return dialog;
}

// A refused dialog looks like a cancelled one, so callers need no extra case for it.
Path show(const FileDialog& dialog) { return hiddenTestMode() ? Path() : machine().showDialog(dialog); }

}  // namespace

bool shellOpen(const Path& path) { return !hiddenTestMode() && machine().open(path); }

void makeAndOpenFolder(Path folder) {
    BackgroundTask<bool>{}.start([folder = std::move(folder)](const std::stop_token&) {
        // The folder has to exist before the desktop can open it. Hidden test mode stops the
        // opening but not this step.
        createFolders(folder);
        return shellOpen(folder);
    });
}

Path openFileDialog(WindowHandle owner, std::string_view title, std::vector<FileFilter> filters, const Path& start,
                    bool mustExist) {
    FileDialog dialog = makeDialog(FileDialog::Kind::Open, owner, title);
    dialog.filters = std::move(filters);
    dialog.mustExist = mustExist;
    // An existing D:\discs\race.iso gives the folder D:\discs and the name race.iso; a path that
    // does not exist sets neither.
    if (isFile(start)) {
        dialog.startFolder = start.parent_path();
        dialog.fileName = start.filename();
    } else if (isFolder(start)) {
        dialog.startFolder = start;
    }
    return show(dialog);
}

Path saveFileDialog(WindowHandle owner, std::string_view title, std::vector<FileFilter> filters, const Path& suggested,
                    std::string_view defaultExtension) {
    FileDialog dialog = makeDialog(FileDialog::Kind::Save, owner, title);
    dialog.filters = std::move(filters);
    // The suggested file need not exist, so its path is split without looking at the disk. A bare
    // name leaves the start folder empty.
    dialog.startFolder = suggested.parent_path();
    dialog.fileName = suggested.filename();
    dialog.defaultExtension = defaultExtension;
    return show(dialog);
}

Path pickFolder(WindowHandle owner, std::string_view title, const Path& start) {
    FileDialog dialog = makeDialog(FileDialog::Kind::Folder, owner, title);
    dialog.mustExist = true;
    if (isFolder(start)) dialog.startFolder = start;
    return show(dialog);
}

}  // namespace zrvstock
