#include "telemetry/layout_store.h"

#include "platform/file_changes.h"
#include "platform/files.h"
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

}  // namespace

Path telemetryLayoutPath(const Path& settingsPath) { return settingsPath.parent_path() / "telemetry-layout.json"; }

void TeleLayoutStore::load(const Path& file, ExtendedSettings& settings) {
    layouts = defaultTeleLayouts();
    layouts.bgBlack = settings.telemetryBlack;
    std::string text;
    const ReadResult result = readWholeFile(file, text, kLargestFile);
    const bool accepted = result == ReadResult::Ok && parseTeleLayouts(text, layouts);
    fileUnusable = !accepted && result != ReadResult::Missing;
    fileProblem = fileUnusable ? whatIsWrong(file, result, text) : "";
    settings.telemetryBlack = layouts.bgBlack;
}

bool TeleLayoutStore::saveIfDue(const Path& file, const ExtendedSettings& settings, std::string& error) {
    const bool inUse = hasTelemetryWindow(settings) || settings.lanPages;
    if (!dirty && !(inUse && isMissing(file))) return true;

    // A file that was not used is kept beside the new one, set aside only once the new one is on the disk.
    FileReplacement replaced = replaceFile(file, teleLayoutsJson(layouts), fileUnusable);
    if (!replaced.setAside.empty()) keptAs = pathToUtf8(replaced.setAside.filename());
    if (!replaced) {
        error = std::move(replaced.error);
        return false;
    }
    fileUnusable = false;
    fileProblem.clear();
    dirty = false;
    return true;
}

std::string TeleLayoutStore::fileNotice() const {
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
