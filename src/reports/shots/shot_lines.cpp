/*
 * Turns the state of the App into lines of the report: the data read from the disc, the variables
 * that Play would pass, the save, the cheat sheets and some closing facts. The private helpers
 * mostly make the text, and the functions at the end choose what to add. Those that take a shot
 * add lines for certain shots alone, so they can be called for each one. The cheat sheet check
 * also writes pictures to disk and returns its number of failures.
 */
#include "reports/shots/shot_lines.h"

#include <algorithm>
#include <array>
#include <span>

#include "app/app.h"
#include "app/window.h"
#include "cheats/catalogue.h"
#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "display/scanlines.h"
#include "launch/launch_environment.h"
#include "launch/multi_monitor.h"
#include "launch/probe.h"
#include "reports/garage_summary.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

std::string namesLine(const DiscDataState& data) {
    // A null pointer means that no names were read, and the status text then says why.
    if (!data.names) return format("names from the disc: none (%s)", data.namesStatus);
    return format("names from the disc: %zu cars, read in %.0f ms", data.names->carNames.size(),
                  data.namesMilliseconds);
}

std::string carDataLine(const DiscDataState& data) {
    if (!data.catalogue) return format("car data from the disc: none (%s)", data.catalogueStatus);
    const CarCatalogue& catalogue = *data.catalogue;
    // The same test as in affordablePrizeCar: a car that is sold either new or used is not a prize
    // only.
    const auto isNotSold = [](const CataloguePrizeCar& car) { return !car.soldNew && !car.soldUsed; };
    return format("car data from the disc: %zu cars; ZRV's prize table: %zu rows, %zu cars, %zu of them prizes only; "
                  "read in %.0f ms",
                  catalogue.cars.size(), catalogue.prizeRowCount, catalogue.prizeCars.size(),
                  std::ranges::count_if(catalogue.prizeCars, isNotSold), data.catalogueMilliseconds);
}

// One tally runs through all groups, so its totals are complete only after the last of them.
struct PrizeTally {
    std::size_t cars = 0;
    std::size_t courses = 0;
    std::size_t papers = 0;
    std::size_t unnamedEvents = 0;
    std::string unnamedEventIds;

    std::size_t prizes() const { return cars + courses + papers; }

    void add(const PrizeRow& row) {
        constexpr std::string_view kEventPrefix = "win:";
        // The conditional picks the counter itself, and ++ then raises it. Any type other than
        // "car" and "course" counts as a paper.
        for (const Prize& prize : row.prizes)
            ++(prize.type == "car" ? cars : prize.type == "course" ? courses : papers);
        // Rows with a title from the game are left out, and so are rows that are not events. A key
        // "win:abc" adds " abc" to the list; the prefix is checked first, so the cut below stays
        // within the key.
        if (row.titleFromGame || !row.key.starts_with(kEventPrefix)) return;
        ++unnamedEvents;
        unnamedEventIds += " " + row.key.substr(kEventPrefix.size());
    }
};

void addPrizeLines(App& app, const CarCatalogue& catalogue) {
    PrizeTally tally;
    for (const PrizeGroup& group : buildPrizeTable(catalogue, app.discData.names.get())) {
        // The tally is not reset between groups, so a group's own count is a difference: 10 prizes
        // before and 14 after make 4.
        const std::size_t earlier = tally.prizes();
        for (const PrizeRow& row : group.rows) tally.add(row);
        app.addReportLine(format("  ZR Mode prizes group %s \"%s\"%s: %zu entries, %zu prizes", group.key, group.title,
                                 group.titleFromGame ? "" : " (launcher's title)", group.rows.size(),
                                 tally.prizes() - earlier));
    }
    // The prizes listed stand next to the table's row count, so that a difference between the two
    // can be seen in the report.
    app.addReportLine(format("ZR Mode prizes: %zu prizes listed of the table's %zu rows (%zu cars, %zu courses, %zu "
                             "papers); event names made from keys: %zu%s",
                             tally.prizes(), catalogue.prizeRows.size(), tally.cars, tally.courses, tally.papers,
                             tally.unnamedEvents, tally.unnamedEventIds));
}

// A key that ends in "_" stands for all that begin with it.
constexpr std::string_view kPlayKeys[] = {
    "ZRV_ASPECT",
    "HVR_RENDERER",
    "ZRV_CAM_LOOK",
    "ZRV_CAM_LOCK",
    "ZRV_RACE_MODE",
    "ZRV_CAM_VIEWS",
    "HVR_FULLSCREEN",
    "HVR_GS_GL_FAST",
    "ZRV_CAR_DETAIL",
    "ZRV_WHEEL_BLUR",
    "ZRV_RACE_COLOUR",
    "HVR_GS_GL_SCALE",
    "ZRV_WHEEL_DETAIL",
    "ZRV_CAM_FAR_CHASE",
    "ZRV_PICTURE_FILTER",
    "HVR_DISPLAY_ASPECT",
    "HVR_DISPLAY_FILTER",
    "ZRV_SCREENS",
    "ZRV_SCREENS_GEOMETRY",
    "ZRV_MONITOR",
    "ZRV_FPS_COUNTER",
    "ZRV_FPS_STATS",
    "ZRV_NET",
    "ZRV_NET_INDEX",
    "ZRV_NET_PEERS",
    "ZRV_MIRROR",
    "ZRV_MM_",
    "ZRV_HUD_",
    "ZRV_START_",
};
// KIRX_WHEEL and HVR_SOUND_OUTPUT are reported for side copies alone; the other three are among
// Play's keys as well.
constexpr std::string_view kSideCopyKeys[] = {"ZRV_MM_", "KIRX_WHEEL", "ZRV_MONITOR", "ZRV_NET_INDEX",
                                              "HVR_SOUND_OUTPUT"};

// The text follows the order of the launch's variables, not that of the keys. Each entry brings
// its own leading space, so callers add no separator, and no match gives an empty text.
std::string variablesText(const LaunchSpec& launch, std::span<const std::string_view> keys) {
    std::string text;
    for (const auto& variable : launch.variables) {
        const std::string& name = variable.first;
        const auto matches = [&](std::string_view key) {
            // "ZRV_MM_" takes in each name that begins so, but "ZRV_NET" matches itself alone,
            // which is why "ZRV_NET_INDEX" is listed separately.
            return key.ends_with('_') ? name.starts_with(key) : name == key;
        };
        if (std::ranges::any_of(keys, matches)) text += format(" %s=%s", name, variable.second);
    }
    return text;
}

void addGarageLines(App& app, const TestShot& shot) {
    garageSummaryLine(app, std::string{shot.name});
    // A refused change has a confirmation too: its message takes the place of the title, and its
    // detail lines still follow.
    if (app.modal == Modal::GarageChangeConfirm) {
        const GarageChangePreview& preview = app.garageChange.preview;
        app.addReportLine("  confirmation: " + (preview.ok ? format("%s [%s]", preview.title, preview.confirmLabel)
                                                           : "refused: " + preview.message));
        for (const std::string& line : preview.lines) app.addReportLine("    - " + line);
    }
    // An empty reason means that nothing blocks a change.
    const std::string obstacle = app.garageChangeBlockedReason();
    app.addReportLine("  the Garage can change the save: " + (obstacle.empty() ? "yes" : format("no (%s)", obstacle)));
}

std::string progressLine(std::string_view shotName, const GameProgress& progress) {
    const SaveView& save = progress.view;
    // The arguments must keep the order and the types of the placeholders. Metres become
    // kilometres with one decimal, so 12345 gives 12.3. The totals 34 and 5 are fixed in the text
    // and are not read from the progress.
    return format("%s: progress: credits %s, Day %lld, %zu cars, races %llu won %u, distance %.1f km, prize money %s, "
                  "driver points %llu, prize cars %u, event races won %d of %d, licences %zu, missions %d/34, "
                  "coffee breaks %d/5, events listed %zu, Arcade courses %zu, machine records %zu, available cars %zu "
                  "courses %zu",
                  shotName, formatThousands(save.credits), save.day, save.cars.size(), progress.raceCount,
                  progress.raceWins, static_cast<double>(progress.distanceMetres) / 1000,
                  formatThousands(static_cast<std::uint64_t>(save.prizeMoney)), save.driverPoints, save.prizeCarCount,
                  progress.eventRacesWon, progress.eventRaceCount, progress.licences.size(), save.missionsDone,
                  save.coffeeBreaksDone, progress.events.size(), progress.arcadeCourses.size(),
                  progress.machineRecords.size(), progress.arcadeCarCount, progress.arcadeCourseCount);
}

int checkCheatSheet(App& app, bool letter) {
    const std::string_view paper = letter ? "Letter" : "A4";
    // The cards are those ticked in the settings, so six must be ticked beforehand for the wording
    // of the report to hold.
    const std::vector<ui::OwnedImage> pages = app.renderCheatSheet(tickedCheatCards(app.settings.cheats), letter, true);
    const bool fits = pages.size() == 1;
    app.addReportLine(format("cheats: six-card sheet (%s): %zu page(s)%s", paper, pages.size(),
                             fits ? " (ok: one page)" : " (FAIL: not one page)"));

    // A wrong page count is one failure, and each picture that can't be written is another: two
    // pages of which one fails to be written give 2. The pages are written even when their number
    // is wrong.
    int failures = fits ? 0 : 1;
    std::size_t number = 0;
    for (const ui::OwnedImage& page : pages) {
        // Pages count from 1, and the paper is part of the name, so the Letter run does not
        // overwrite the A4 pictures: sheet-six-a4-page1.png, sheet-six-letter-page1.png.
        const Path file = app.options.cheatFiles / format("sheet-six-%s-page%zu.png", toLower(paper), ++number);
        if (writePng(page, file)) {
            app.addReportLine(
                format("cheats: sheet picture %s (%dx%d)", pathToUtf8(file), page.width(), page.height()));
        } else {
            app.addReportLine("FAIL: sheet picture " + pathToUtf8(file));
            ++failures;
        }
    }
    return failures;
}

}  // namespace

void addDiscDataLines(App& app) {
    app.addReportLine(namesLine(app.discData));
    app.addReportLine(carDataLine(app.discData));
    // The prize lines need the catalogue but not the names, which may still be null here.
    if (app.discData.catalogue) addPrizeLines(app, *app.discData.catalogue);
}

void addLaunchLines(App& app, const TestShot& shot) {
    // Leaves before the launch is worked out, so other shots don't pay for it.
    if (!shot.isAmong({"F02", "F03", "F04", "F05", "F06", "F08", "F16", "F23"})) return;
    const LaunchSpec launch = app.playLaunchSpec();
    app.addReportLine(format("%s: Play passes%s; preview filter mode %d", shot.name, variablesText(launch, kPlayKeys),
                             static_cast<int>(scalingFilterCode(app.settings.pictureFilter))));

    const std::vector<RigScreen> rig = multiMonitorRig(app.settings, app.programFeatures, app.monitors);
    // The side copies are derived from the very launch reported above, so the lines can be
    // compared. Without side copies, no line is added.
    for (const LaunchSpec& copy : makeSecondaryLaunchSpecs(launch, app.settings, rig)) {
        app.addReportLine(format("%s: side copy%s", shot.name, variablesText(copy, kSideCopyKeys)));
    }
}

void addSaveLines(App& app, const TestShot& shot) {
    if (shot.isAmong({"F11", "F17", "F20"})) addGarageLines(app, shot);
    if (shot.isAmong({"F10b"})) app.addReportLine(progressLine(shot.name, app.gameProgress));
}

int checkCheatSheets(App& app) {
    // Kept in a statement of its own, because C++ does not fix which side of a + runs first, and
    // the A4 lines are to come before the Letter ones.
    const int failuresOnA4 = checkCheatSheet(app, false);
    return failuresOnA4 + checkCheatSheet(app, true);
}

void addClosingLines(App& app) {
    const InstallPaths& install = app.install;
    // Marks the two counts below when the launcher runs in demo mode.
    const std::string_view demo = app.options.demo ? " (demo)" : "";
    app.addReportLine("Full edition: ZRV program reads (the real program, its strings): " +
                      (install.programFound ? describeGameProgram(probeGameProgram(install.programPath))
                                            : std::string{kNoProgramError}));
    app.addReportLine(format("monitors: %zu%s", app.monitors.size(), demo));
    app.addReportLine(format("network addresses listed: %zu%s", app.launch.lanAddresses.size(), demo));
    app.addReportLine(
        format("devices opened by the launcher: %d (enumeration only in this mode)", app.gameDevices.openedCount));
    // Printing the flag's address also makes the program refer to it, so linking with a library
    // that lacks the flag fails.
    app.addReportLine(format("raylib: the guarded build (flag kirx_skip_hidden_swap at %#llx)",
                             reinterpret_cast<std::uintptr_t>(&kirx_skip_hidden_swap)));
}

}  // namespace zrvstock
