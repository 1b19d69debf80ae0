/*
 * Keeps the layouts in step with their file, which a KeptFile reads and writes. layoutUnits cuts
 * the file's text into units and layoutsText builds a text from units; both are handed over in
 * teleLayoutsFileFormat. load must come first, since it makes the KeptFile. After that handChange
 * passes edits on, and take brings in what was read or saved and sets the flags and texts from
 * which fileNotice picks. The background lives both in the layouts and in the settings, so a
 * change to it in load or take is copied to the settings.
 */
#include "telemetry/layout_store.h"

#include "platform/kept_file_news.h"
#include "settings/telemetry_values.h"
#include "telemetry/layout_json.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::uint64_t kLargestFile = 1 << 20;  // every kind in every view takes 3 KB
constexpr const char* kFileName = "telemetry-layout.json";
// Box units are named view/kind, so a name without a slash cannot clash with them.
constexpr const char* kBackground = "bg";

// As the file names the views.
std::string_view viewKey(TeleView view) {
    switch (view) {
        case TeleView::Monitor: return "monitor";
        case TeleView::PhoneUpright: return "phone_upright";
        case TeleView::PhoneSideways: return "phone_sideways";
    }
    return "";
}

std::string_view viewLabel(TeleView view) {
    switch (view) {
        case TeleView::Monitor: return "the monitor's layout";
        case TeleView::PhoneUpright: return "the upright phone's layout";
        case TeleView::PhoneSideways: return "the sideways phone's layout";
    }
    return "";
}

// One layout's boxes, each by itself as the file writes it.
std::optional<FileUnits> layoutUnits(std::string_view text) {
    TeleLayouts layouts = defaultTeleLayouts();
    // No units at all for a refused text; losesPart, in the format below, relies on this to tell
    // that a file would not be shown.
    if (!parseTeleLayouts(text, layouts)) return std::nullopt;
    FileUnits units{{kBackground, layouts.bgBlack ? "black" : "dark"}};
    for (const TeleView view : kTeleViews) {
        for (const TeleBox& box : layouts[view]) {
            // Holds this box alone, with the other views empty and the background at its default.
            // The unit's value is thus a complete layouts text that parseTeleLayouts can read
            // back, and it does not change when the background or another box does.
            TeleLayouts one;
            one[view] = {box};
            units.push_back({format("%s/%s", viewKey(view), teleKindInfo(box.kind).key), teleLayoutsJson(one)});
        }
    }
    return units;
}

// The order of the units becomes the order of the boxes within a view, and so their drawing order.
std::string layoutsText(const FileUnits& units) {
    TeleLayouts layouts;
    for (const FileUnit& unit : units) {
        if (unit.name == kBackground) {
            layouts.bgBlack = unit.value == "black";
            continue;
        }
        TeleLayouts one;
        // A unit that does not parse is left out, and the rest are still used.
        if (!parseTeleLayouts(unit.value, one)) continue;
        for (const TeleView view : kTeleViews) {
            // The name says which view the box belongs to, and the value must have a box in that
            // same view. The background inside the value is ignored.
            if (unit.name.starts_with(std::string(viewKey(view)) + "/") && !one[view].empty()) {
                layouts[view].push_back(one[view].front());
            }
        }
    }
    return teleLayoutsJson(layouts);
}

std::string unitLabel(const FileUnit& fileUnit) {
    const std::string& unit = fileUnit.name;
    if (unit == kBackground) return "the background";
    for (const TeleView view : kTeleViews) {
        const std::string lead = std::string(viewKey(view)) + "/";
        if (!unit.starts_with(lead)) continue;
        const int kind = teleKindIndex(std::string_view(unit).substr(lead.size()));
        // "monitor/map" becomes "the Track map of the monitor's layout". A name that fits no view
        // or kind is returned as it is.
        if (kind >= 0) return format("the %s of %s", kTeleKinds[kind].label, viewLabel(view));
    }
    return unit;
}

// Why the file is not used.
std::string whatIsWrong(const KeptFile& file, ReadResult result) {
    if (result != ReadResult::Ok)
        return format("it cannot be read (%s)", whyUnreadable(file.path(), result, kLargestFile));
    return teleLayoutsRefusal(file.known());
}

}  // namespace

Path telemetryLayoutPath(const Path& settingsPath) { return settingsPath.parent_path() / kFileName; }

std::shared_ptr<const KeptFileFormat> teleLayoutsFileFormat() {
    // Made at the first call and shared by later ones.
    static const auto format = std::make_shared<const KeptFileFormat>(KeptFileFormat{
        .name = kFileName,
        .largest = kLargestFile,
        .units = layoutUnits,
        .write = layoutsText,
        // A file that these layouts do not show is kept beside the first save.
        .losesPart = [](std::string_view text) { return !layoutUnits(text); },
        .unitLabel = unitLabel,
    });
    return format;
}

void TeleLayoutStore::load(const Path& path, ExtendedSettings& settings) {
    file = std::make_shared<KeptFile>(path, teleLayoutsFileFormat());
    const ReadResult result = file->load();
    layouts = defaultTeleLayouts();
    // Set before the parse, which replaces it when the file is accepted and leaves it alone when
    // not. Either way the copy back to the settings below is right.
    layouts.bgBlack = settings.telemetryBlack;
    const bool accepted = result == ReadResult::Ok && parseTeleLayouts(file->known(), layouts);
    // A missing file is no fault: the defaults are shown without a complaint.
    fileUnusable = !accepted && result != ReadResult::Missing;
    fileProblem = fileUnusable ? whatIsWrong(*file, result) : "";
    settings.telemetryBlack = layouts.bgBlack;
    if (file->unreadable()) file->showInstead(teleLayoutsJson(layouts));
    keptAs.clear();
    dirty = false;
    const std::string beside = missingButBeside(*file);
    leftBeside = beside.empty() ? ""
                                : format("%s and may hold your layouts: the default layouts are shown. To use "
                                         "that file, quit the launcher and rename it to %s.",
                                         beside, kFileName);
}

void TeleLayoutStore::handChange(const ExtendedSettings& settings, double now, double delay) {
    // Nothing can be handed over before load has made the file.
    if (!file) return;
    const bool inUse = hasTelemetryWindow(settings) || settings.lanPages;
    // A missing file is written only if the window or the LAN pages will use it. While a change is
    // still unsaved this is false, so repeated calls do not hand the same layouts over again.
    const bool wanted = inUse && !file->unsaved() && file->missing();
    if (!dirty && !wanted) return;
    // From here on unsaved() depends on the file's own answer.
    dirty = false;
    file->change(teleLayoutsJson(layouts), now, delay);
}

bool TeleLayoutStore::take(const KeptFileNews& news, ExtendedSettings& settings) {
    using Kind = KeptFileNews::Kind;
    switch (news.kind) {
        case Kind::Unreadable: return false;  // read again at the next look
        case Kind::Waiting: saveProblem = saveWaitsText(kFileName); return true;
        case Kind::NotSaved: saveProblem = notSavedText(news, "the telemetry layouts", kFileName); return true;
        case Kind::Gone: {
            // The layouts shown stay, and the next save writes them when the game will want them.
            const bool told = fileUnusable;
            fileUnusable = false;
            fileProblem.clear();
            // The layouts do not change, but if the file had been refused, its notice has just
            // gone and the caller must know.
            return told;
        }
        case Kind::Read: {
            leftBeside.clear();
            TeleLayouts read = defaultTeleLayouts();
            read.bgBlack = settings.telemetryBlack;
            const bool usable = parseTeleLayouts(*news.text, read);
            // After a refused file, even equal layouts count as a change, because the notice about
            // that file has to go.
            const bool same = usable && !fileUnusable && read == layouts;
            fileUnusable = !usable;
            fileProblem = usable ? "" : teleLayoutsRefusal(*news.text);
            keptAs.clear();
            if (same) return false;  // written in another way: nothing to show or tell
            if (usable) layouts = read;
            if (!usable) layouts = defaultTeleLayouts();
            settings.telemetryBlack = layouts.bgBlack;
            return true;
        }
        case Kind::Saved: break;
    }
    // Only a completed save gets here; the other kinds have returned above.
    saveProblem.clear();
    fileUnusable = false;
    fileProblem.clear();
    keptAs = news.keptAs.empty() ? "" : pathToUtf8(news.keptAs.filename());
    keptNotice = keptBesideText(news, kFileName);
    // The file's own changes and the window's are both in it now.
    if (news.text && !dirty) {
        // Reached only when no newer edit is waiting; an edit made since the hand-over would be
        // overwritten here.
        TeleLayouts merged = defaultTeleLayouts();
        if (parseTeleLayouts(*news.text, merged)) layouts = merged;
        settings.telemetryBlack = layouts.bgBlack;
    }
    return true;
}

bool TeleLayoutStore::saveHere(const ExtendedSettings& settings, double now, std::chrono::milliseconds within) {
    handChange(settings, now);
    if (!file) return true;
    if (const std::optional<KeptFileNews> news = file->saveHere(now, within)) {
        // The caller's settings are const and stay as they are: take writes the background into
        // this copy and into the layouts.
        ExtendedSettings copy = settings;
        take(*news, copy);
    }
    // handChange has left dirty false, so the file alone decides. A save still running when the
    // time is up counts as unsaved.
    return !file->unsaved();
}

// Tells one thing at a time, a failed or waiting save first.
std::string TeleLayoutStore::fileNotice() const {
    if (!saveProblem.empty()) return saveProblem;  // until a save lands
    if (!leftBeside.empty()) return leftBeside;
    // keptAs decides, because keptNotice keeps its old text when keptAs is cleared.
    if (!keptAs.empty()) return keptNotice;
    if (fileProblem.empty()) return "";
    return format("%s is not used: %s. These are the default layouts; a change keeps that file beside the new one.",
                  kFileName, fileProblem);
}

// A mirror counts only in a view that is in use: the monitor's with the telemetry window, the
// phones' with the LAN pages. One in a phone layout asks for nothing while those pages are off.
bool needsTelemetryMirror(const TeleLayouts& layouts, const ExtendedSettings& settings) {
    const bool onPhone = hasMirror(layouts, TeleView::PhoneUpright) || hasMirror(layouts, TeleView::PhoneSideways);
    return (hasTelemetryWindow(settings) && hasMirror(layouts, TeleView::Monitor)) || (settings.lanPages && onPhone);
}

}  // namespace zrvstock
