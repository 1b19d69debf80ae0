/*
 * Connects the program to the Windows shell: file and folder dialogs, opening a path with its
 * usual program, and playing sounds. showDialog sends open and save requests to the common dialogs
 * and folder requests to the COM picker, for which it sets COM up and down. An empty path stands
 * for both a cancelled dialog and a failed one.
 */
#include <windows.h>

#include <commdlg.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <shobjidl.h>

#include "platform/system_machine.h"
#include "platform/win32/handles.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr DWORD kLongestPath = 32768;

// The result points into `text`, which must outlive its use. Passing a temporary would leave it
// dangling.
const wchar_t* orNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

// Every description and pattern list ends in a NUL; the string's own terminator ends the whole.
std::wstring joinFilters(const std::vector<FileFilter>& filters) {
    std::wstring text;
    for (const FileFilter& filter : filters) {
        // "Sound" with "*.wav" becomes Sound, NUL, *.wav, NUL.
        text += utf8ToWide(filter.description) + L'\0' + utf8ToWide(filter.patterns) + L'\0';
    }
    return text;
}

Path chooseFile(const FileDialog& dialog) {
    const bool saving = dialog.kind == FileDialog::Kind::Save;
    const std::wstring filters = joinFilters(dialog.filters);
    const std::wstring title = utf8ToWide(dialog.title);
    const std::wstring extension = utf8ToWide(dialog.defaultExtension);
    // Cut to 32,767 characters so that the resize below leaves at least one NUL. The dialog reads
    // the proposed name from this buffer and writes the chosen one over it.
    std::wstring name = dialog.fileName.native().substr(0, kLongestPath - 1);
    name.resize(kLongestPath);

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = static_cast<HWND>(dialog.owner);
    request.lpstrFilter = orNull(filters);
    request.lpstrFile = name.data();
    request.nMaxFile = kLongestPath;
    request.lpstrInitialDir = orNull(dialog.startFolder.native());
    request.lpstrTitle = title.c_str();
    request.lpstrDefExt = orNull(extension);
    // OFN_NOCHANGEDIR keeps browsing from moving the process's current folder, on which relative
    // paths depend.
    request.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (saving) request.Flags |= OFN_OVERWRITEPROMPT;
    if (dialog.mustExist) request.Flags |= OFN_FILEMUSTEXIST;

    const BOOL chosen = saving ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request);
    // Going through c_str() stops at the first NUL; the whole string would bring its padding into
    // the path.
    return chosen ? Path(name.c_str()) : Path();
}

// Needs COM to be set up on this thread.
Path chooseFolder(const FileDialog& dialog) {
    win32::ComPtr<IFileOpenDialog> picker;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(picker.put())))) {
        return {};
    }
    FILEOPENDIALOGOPTIONS options = 0;
    picker->GetOptions(&options);
    // Added to the options already set, so the picker's defaults stay. FOS_FORCEFILESYSTEM keeps
    // out shell items that have no path.
    picker->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    picker->SetTitle(utf8ToWide(dialog.title).c_str());

    win32::ComPtr<IShellItem> start;
    // A start folder that is empty or cannot be resolved is skipped, and the picker opens where it
    // chooses.
    if (!dialog.startFolder.empty() &&
        SUCCEEDED(SHCreateItemFromParsingName(dialog.startFolder.c_str(), nullptr, IID_PPV_ARGS(start.put())))) {
        picker->SetFolder(start.get());
    }

    win32::ComPtr<IShellItem> item;
    wchar_t* name = nullptr;
    // Show also reports Cancel as a failure. The order matters: there is no result before Show
    // succeeds.
    if (FAILED(picker->Show(static_cast<HWND>(dialog.owner))) || FAILED(picker->GetResult(item.put())) ||
        FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &name))) {
        return {};
    }
    Path folder(name);
    CoTaskMemFree(name);
    return folder;
}

}  // namespace

Path SystemMachine::showDialog(const FileDialog& dialog) {
    if (dialog.kind != FileDialog::Kind::Folder) return chooseFile(dialog);

    // This fails when the thread already uses another COM model; the picker is still tried, but
    // that setup is not ours to undo. A repeated setup succeeds and needs its own CoUninitialize.
    const bool comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    Path folder = chooseFolder(dialog);
    // The picker's COM pointers are locals of chooseFolder, so they are gone before COM shuts
    // down.
    if (comStarted) CoUninitialize();
    return folder;
}

bool SystemMachine::open(const Path& path) {
    // Results up to 32 are error numbers.
    return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) >
           32;
}

bool SystemMachine::playSound(const Path& path) {
    // Returns while the sound still plays. SND_NODEFAULT keeps Windows from playing its default
    // sound when the file is missing.
    return PlaySoundW(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

// A null name stops the sound that is playing.
void SystemMachine::stopSound() { PlaySoundW(nullptr, nullptr, 0); }

}  // namespace zrvstock
