#include "telemetry/layout_store.h"

#include "platform/file_changes.h"
#include "platform/files.h"
#include "settings/telemetry_values.h"
#include "telemetry/layout_json.h"

namespace zrvstock {
namespace {

constexpr std::uint64_t kLargestFile = 1 << 20;  // every kind in every view takes 3 KB

}  // namespace

Path telemetryLayoutPath(const Path& settingsPath) { return settingsPath.parent_path() / "telemetry-layout.json"; }

void TeleLayoutStore::load(const Path& file, ExtendedSettings& settings) {
    layouts = defaultTeleLayouts();
    layouts.bgBlack = settings.telemetryBlack;
    std::string text;
    const ReadResult result = readWholeFile(file, text, kLargestFile);
    const bool accepted = result == ReadResult::Ok && parseTeleLayouts(text, layouts);
    fileUnusable = !accepted && result != ReadResult::Missing;
    settings.telemetryBlack = layouts.bgBlack;
}

bool TeleLayoutStore::saveIfDue(const Path& file, const ExtendedSettings& settings, std::string& error) {
    const bool inUse = hasTelemetryWindow(settings) || settings.lanPages;
    if (!dirty && !(inUse && isMissing(file))) return true;

    if (fileUnusable && !setAsideBadFile(file, error)) return false;
    fileUnusable = false;
    if (!writeFileAtomic(file, teleLayoutsJson(layouts), error)) return false;
    dirty = false;
    return true;
}

bool needsTelemetryMirror(const TeleLayouts& layouts, const ExtendedSettings& settings) {
    const bool onPhone = hasMirror(layouts, TeleView::PhoneUpright) || hasMirror(layouts, TeleView::PhoneSideways);
    return (hasTelemetryWindow(settings) && hasMirror(layouts, TeleView::Monitor)) || (settings.lanPages && onPhone);
}

}  // namespace zrvstock
