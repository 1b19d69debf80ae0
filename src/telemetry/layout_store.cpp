#include "telemetry/layout_store.h"

#include <optional>

#include "platform/file_changes.h"
#include "settings/telemetry_values.h"
#include "telemetry/layout_json.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::uint64_t kLargestFile = 1 << 20;  // every kind in every view takes 3 KB
constexpr const char* kFileName = "telemetry-layout.json";

// Why the file is not used.
std::string whatIsWrong(const Path& file, ReadResult result, std::string_view text) {
    if (result == ReadResult::Ok) return teleLayoutsRefusal(text);
    return format("it cannot be read (%s)", whyUnreadable(file, result, kLargestFile));
}

// The file as one look and one read found it. It is looked at before it is read, so that a change in between shows
// at the next look.
struct FileNow {
    FileLook look;
    ReadResult result = ReadResult::Missing;
    std::string text;
};

FileNow readLayoutsFile(const Path& file) {
    FileNow now{.look = lookAtFile(file)};
    now.result = readWholeFile(file, now.text, kLargestFile);
    return now;
}

void take(TeleLayoutStore& store, const Path& file, FileNow now, ExtendedSettings& settings) {
    store.layouts = defaultTeleLayouts();
    store.layouts.bgBlack = settings.telemetryBlack;
    const bool accepted = now.result == ReadResult::Ok && parseTeleLayouts(now.text, store.layouts);
    store.fileUnusable = !accepted && now.result != ReadResult::Missing;
    store.fileProblem = store.fileUnusable ? whatIsWrong(file, now.result, now.text) : "";
    settings.telemetryBlack = store.layouts.bgBlack;
    store.keptAs.clear();  // what is told of the file is now what it holds
    // A file that could not be read is read again at the next look.
    const bool read = now.result != ReadResult::Unreadable;
    store.fileText = read ? std::move(now.text) : "";
    store.fileLook = read ? now.look : FileLook{};
}

// Whether the file holds what neither this launcher wrote nor it read, which a save must not take the place of
// unseen. Layouts the same as these are no loss, however they are written. Nothing when it cannot be read to tell.
std::optional<bool> changedSinceKnown(const TeleLayoutStore& store, const Path& file, std::string& error) {
    if (store.fileLook.sameFile(lookAtFile(file))) return false;
    const FileNow now = readLayoutsFile(file);
    if (now.result == ReadResult::Missing) return false;
    if (now.result == ReadResult::Unreadable) {
        error = format("%s cannot be read to see whether another program changed it (%s)", kFileName,
                       whyUnreadable(file, now.result, kLargestFile));
        return std::nullopt;
    }
    if (now.text == store.fileText) return false;
    TeleLayouts there;
    return now.result != ReadResult::Ok || !parseTeleLayouts(now.text, there) || there != store.layouts;
}

}  // namespace

Path telemetryLayoutPath(const Path& settingsPath) { return settingsPath.parent_path() / kFileName; }

void TeleLayoutStore::load(const Path& file, ExtendedSettings& settings) {
    take(*this, file, readLayoutsFile(file), settings);
}

bool TeleLayoutStore::follow(const Path& file, ExtendedSettings& settings) {
    if (dirty || fileLook.sameFile(lookAtFile(file))) return false;
    FileNow now = readLayoutsFile(file);
    if (now.result == ReadResult::Ok && now.text == fileText) {
        fileLook = now.look;  // the launcher's own save, or one of the same text
        return false;
    }
    if (now.result == ReadResult::Missing) {
        // The layouts shown stay, and the next save writes them when the game will want them.
        const bool told = fileUnusable;
        fileUnusable = false;
        fileProblem.clear();
        fileText.clear();
        fileLook = now.look;
        return told;
    }
    // One that cannot be read now is read again at the next look.
    if (now.result == ReadResult::Unreadable) return false;
    // One that cannot be used may have been caught half-written.
    TeleLayouts read;
    const bool usable = now.result == ReadResult::Ok && parseTeleLayouts(now.text, read);
    if (!usable && !now.look.settled) return false;
    if (usable && !fileUnusable && read == layouts) {  // written in another way: nothing to show or tell
        fileText = std::move(now.text);
        fileLook = now.look;
        return false;
    }
    take(*this, file, std::move(now), settings);
    return true;
}

bool TeleLayoutStore::saveIfDue(const Path& file, const ExtendedSettings& settings, std::string& error) {
    const bool inUse = hasTelemetryWindow(settings) || settings.lanPages;
    if (!dirty && !(inUse && isMissing(file))) return true;

    // A file that was not used, or that changed meanwhile, is kept beside the new one, set aside only once the new
    // one is on the disk.
    bool changedMeanwhile = false;
    if (!fileUnusable) {
        const std::optional<bool> changed = changedSinceKnown(*this, file, error);
        if (!changed) return false;
        changedMeanwhile = *changed;
    }
    std::string text = teleLayoutsJson(layouts);
    FileReplacement replaced = replaceFile(file, text, fileUnusable || changedMeanwhile);
    if (!replaced.setAside.empty()) {
        keptAs = pathToUtf8(replaced.setAside.filename());
        keptAfterOutsideChange = changedMeanwhile;
    }
    if (!replaced) {
        error = std::move(replaced.error);
        return false;
    }
    fileUnusable = false;
    fileProblem.clear();
    fileText = std::move(text);
    fileLook = lookAtFile(file);
    dirty = false;
    return true;
}

std::string TeleLayoutStore::fileNotice() const {
    if (!keptAs.empty() && keptAfterOutsideChange) {
        return format("%s was changed outside the launcher while a change made here was waiting to be saved. Both "
                      "are kept: these layouts in %s, and the file as it was changed as %s beside it.",
                      kFileName, kFileName, keptAs);
    }
    if (!keptAs.empty()) {
        return format("The %s that was there, which these layouts did not show, is kept as %s beside it.", kFileName,
                      keptAs);
    }
    if (fileProblem.empty()) return "";
    return format("%s is not used: %s. These are the default layouts; a change keeps that file beside the new one.",
                  kFileName, fileProblem);
}

bool needsTelemetryMirror(const TeleLayouts& layouts, const ExtendedSettings& settings) {
    const bool onPhone = hasMirror(layouts, TeleView::PhoneUpright) || hasMirror(layouts, TeleView::PhoneSideways);
    return (hasTelemetryWindow(settings) && hasMirror(layouts, TeleView::Monitor)) || (settings.lanPages && onPhone);
}

}  // namespace zrvstock
