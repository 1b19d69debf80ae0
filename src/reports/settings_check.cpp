// Which of the settings reach the game program: a launch record held against the settings and the Full list.
#include <algorithm>

#include "app/app.h"
#include "launch/multi_monitor.h"
#include "launch/probe.h"
#include "reports/full_list.h"
#include "settings/game_environment.h"
#include "settings/settings_file.h"
#include "settings/value_words.h"
#include "util/product.h"
#include "util/text.h"

namespace zrvstock {
namespace {

// The last of several wins, as it does in the game.
std::string valueOf(const Variables& variables, std::string_view key, std::string_view fallback = {}) {
    // Searching from the back finds the last entry first: with A=1, B=2, A=3 the value of A is 3.
    // Without a fallback, a missing key and an empty value both come back as an empty text.
    const auto found = std::ranges::find(variables.rbegin(), variables.rend(), key, &Variables::value_type::first);
    return found == variables.rend() ? std::string{fallback} : found->second;
}

// Sorts the passed variables into launcher keys, keys off the Full list and the rest. A launcher
// key is never also counted as off the list, since its prefix is tested first. A name passed twice
// is counted twice.
void reportVerdicts(App& app, const Variables& passed) {
    int launcherKeys = 0;
    int offList = 0;
    bool namesRenderer = false;
    for (const auto& [name, value] : passed) {
        if (name.starts_with("ZRVL_")) {
            ++launcherKeys;
        } else if (!isOnFullList(name)) {
            ++offList;
            app.addReportLine("  not on the Full list (kept from the file as written): " + name);
        }
        // Stands outside the branches above because it must see the name whether or not it is on
        // the list. One entry with an accepted value is enough, and a later one does not take it
        // back.
        if (name == "HVR_RENDERER" && (value == "auto" || value == "vk" || value == "gl")) namesRenderer = true;
    }
    // FAIL is only a word in the report; nothing is returned, and dryRunReport still ends with 0.
    app.addReportLine(format("check: launcher (ZRVL_) keys passed to ZRV.exe: %d (%s)", launcherKeys,
                             launcherKeys == 0 ? "ok" : "FAIL"));
    app.addReportLine(format("check: HVR_RENDERER=auto|vk|gl passed: %s", namesRenderer ? "yes (ok)" : "NO (FAIL)"));
    app.addReportLine(format("check: keys passed that are not on the Full list: %d", offList));
}

// Picks the variables worth printing for a side copy, so that its line does not repeat the whole
// environment. "ZRV_NET" has no underscore at its end and so also matches the bare name.
bool setsSideCopyApart(std::string_view name) {
    return name.starts_with("ZRV_MM_") || name.starts_with("ZRV_NET") || name == "KIRX_WHEEL" ||
           name == "HVR_SOUND_OUTPUT" || name == "ZRV_MONITOR";
}

void reportSideCopies(App& app, const LaunchSpec& main) {
    // The copies are derived from the main launch and the current rig. They are only listed here,
    // not started.
    const std::vector<LaunchSpec> copies =
        makeSecondaryLaunchSpecs(main, app.settings, multiMonitorRig(app.settings, app.programFeatures, app.monitors));
    app.addReportLine(format("ZRV Multi Monitor Mode: chosen; %s; %zu side copy(ies) with this monitor layout",
                             app.multiMonitorActive() ? "live" : "not live here", copies.size()));
    for (const LaunchSpec& copy : copies) {
        std::string line = "  side copy:";
        for (const auto& [name, value] : copy.variables) {
            if (setsSideCopyApart(name)) line += format(" %s=%s", name, value);
        }
        app.addReportLine(std::move(line));
    }
}

void reportStoredChoices(App& app) {
    // Takes the lines from the text that the settings would be saved as, so the report shows the
    // choices now held in memory. Filtering by prefix also drops comments and blank lines.
    std::vector<std::string> lines = split(writeSettingsText(app.settings, product::kVersion), '\n');
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("ZRVL_NB_"); });
    app.addReportLine(format("stored, never passed (ZRVL_NB_): %zu line(s)", lines.size()));
    for (std::string& line : lines) {
        // Splitting at line feeds leaves the carriage return of a Windows line end, which would
        // otherwise end up inside the report line.
        if (line.ends_with('\r')) line.pop_back();
        app.addReportLine("  " + line);
    }
}

// The values that Play may change on their way from the file to the game.
struct Passage {
    // These are references, so both sets of variables and the features must outlive the Passage.
    const Variables& file;
    const Variables& passed;
    const GameProgramFeatures& features;

    std::string sound(std::string_view key, GameProgramFeatures::Flag feature) const {
        // "<absent>" tells a variable that is not there from one that is there with an empty
        // value.
        return format("the file says %s, Play passes %s%s", valueOf(file, key, "<absent>"),
                      valueOf(passed, key, "<absent>"),
                      features.lacks(feature) ? " (this ZRV program does not read it)" : "");
    }

    // The note appears only when the two values differ. If the variable is missing on both sides,
    // both read as empty and count as equal.
    std::string pictureFilter() const {
        const std::string stored = valueOf(file, "ZRV_PICTURE_FILTER");
        const std::string given = valueOf(passed, "ZRV_PICTURE_FILTER");
        return format("the file says %s, Play passes %s%s", stored, given,
                      stored == given ? "" : " (this ZRV program does not read " + stored + ")");
    }

    std::string internalResolution(Drawing drawing) const {
        return format("the file says HVR_GS_GL_SCALE=%s HVR_GS_GL_FAST=%s (drawing %s), "
                      "Play passes HVR_GS_GL_SCALE=%s HVR_GS_GL_FAST=%s%s",
                      valueOf(file, "HVR_GS_GL_SCALE"), valueOf(file, "HVR_GS_GL_FAST"),
                      wordFor(kDrawingWords, drawing), valueOf(passed, "HVR_GS_GL_SCALE", "(none)"),
                      valueOf(passed, "HVR_GS_GL_FAST", "(none)"),
                      features.lacks(&GameProgramFeatures::internalResolution)
                          ? " (this ZRV program's internal resolution was not checked with ZRV: native)"
                          : "");
    }
};

}  // namespace

void App::reportSettingsCheck(const LaunchSpec& spec) {
    addReportLine("Full edition: ZRV program reads (its strings, read only): " + describeGameProgram(programFeatures) +
                  (options.releaseLook ? "; release look" : ""));
    reportVerdicts(*this, spec.variables);
    if (settings.screensMode == ScreensMode::MultiMonitor) reportSideCopies(*this, spec);
    reportStoredChoices(*this);

    // Built afresh from the settings, this is the "file says" side; the variables of the launch
    // spec are the "Play passes" side. Holding the two together shows what changed on the way.
    const Variables file = buildGameEnvironment(settings, true);
    const Passage passage{file, spec.variables, programFeatures};
    addReportLine("engine bass: " + passage.sound("ZRV_ENGINE_BASS", &GameProgramFeatures::engineBass));
    for (const std::string_view key : {"ZRV_SOUND_PACK", "ZRV_SOUND_PACK_MAP"}) {
        addReportLine(format("sound packs: %s: %s", key, passage.sound(key, &GameProgramFeatures::soundPacks)));
    }
    // One refreshed list serves both the summary and the line for each pack below, so the two
    // agree. When it is empty, neither is printed.
    const std::vector<UnusablePack>& unusable = refreshUnusableSoundPacks(true);
    if (!unusable.empty()) addReportLine("sound packs: " + unusablePacksText(unusable, settings.soundPackMode));
    for (const UnusablePack& pack : unusable) addReportLine(format("  %s cannot be used: %s", pack.folder, pack.error));
    addReportLine("picture filter: " + passage.pictureFilter());
    addReportLine("internal resolution: " + passage.internalResolution(settings.drawing));
}

}  // namespace zrvstock
