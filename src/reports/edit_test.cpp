// --edit-test: one real change to the save, by the Garage page's own road, reported step by step.
#include "app/app.h"
#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "platform/files.h"
#include "platform/running_programs.h"
#include "reports/edit_action.h"
#include "reports/garage_summary.h"
#include "save/change/change_texts.h"
#include "util/product.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// The run ends with 1 when the action was understood but the save was not changed as asked, and
// with 2 when it stopped before any request was made: no test copy, or an action that cannot be
// resolved.
constexpr int kExitNotChanged = 1;
constexpr int kExitRefused = 2;

// A "ZRV Test Build" folder is one that people play in. Links are resolved so that none can lead into it.
bool isTestCopy(const Path& root) {
    std::error_code error;
    const Path real = std::filesystem::weakly_canonical(root, error);
    // Both conditions must hold: the marker file lies directly in the root, and the resolved path
    // contains the forbidden folder name nowhere, in whatever case it is written.
    return isFile(root / "edit-test-root.txt") && !containsNoCase(pathToUtf8(error ? root : real), "zrv test build");
}

std::string extraCarsText(const DiscDataState& disc, const Path& pack) {
    // An empty key means that no pack is in use. With a key, a loading error is added behind the
    // pack's path, so both can appear in one line.
    if (disc.extraCarsKey.empty()) {
        return "none (no " + pathToUtf8(pack) + ", or ZRV_EXTRA_CARS=off, or a ZRV program without them)";
    }
    return "reza (" + pathToUtf8(pack) + ")" + (disc.extraCarsError.empty() ? "" : ": " + disc.extraCarsError);
}

// Brings the app to the state that the action is judged against. The extra cars come first, then
// the names and the catalogue, each started and then polled, and the save is refreshed last.
// parseEditAction needs the garage view and the catalogue, so this must run before it.
void loadGarage(App& app) {
    app.refreshExtraCars();
    app.startNames();
    app.pollNames(true);
    app.startCatalogue();
    app.pollCatalogue(true);
    app.testSaveCopy.clear();
    app.refreshSave(true);

    const DiscDataState& disc = app.discData;
    app.addReportLine("extra cars: " + extraCarsText(disc, app.extraCarsPackPath()));
    app.addReportLine(disc.names ? format("names from the disc: %zu cars", disc.names->carNames.size())
                                 : "names from the disc: none (" + disc.namesStatus + ")");
    app.addReportLine(disc.catalogue ? format("car data from the disc: %zu cars", disc.catalogue->cars.size())
                                     : "car data from the disc: none (" + disc.catalogueStatus + ")");
}

// The checks of the page give an empty text when they have no objection.
std::string verdict(const std::string& objection, std::string_view yes, std::string_view no) {
    return objection.empty() ? std::string{yes} : format("%s (%s)", no, objection);
}

// The page would stop at any of these; the test goes on, and leaves the decision to the plan.
void reportPageChecks(App& app, const GarageChange& request) {
    // A request whose slot matches no car in the garage gets no button line.
    if (const GarageView::Car* car = app.garageView.findCar(request.slot)) {
        const std::string note = carConditionNote(app.garageView, *car, request.kind);
        app.addReportLine("the page's button: " + verdict(note, "enabled", "disabled"));
    }
    if (request.kind == GarageChangeKind::Rename) {
        app.addReportLine("the name: " + verdict(checkPlayerName(request.newName), "ZRV takes it", "refused"));
    }
    app.addReportLine("the Garage can change the save: " + verdict(app.garageChangeBlockedReason(), "yes", "no"));
}

// A refused preview prints its message in place of the title; its lines and the list of fields are
// printed either way.
void reportPreview(App& app, const GarageChangePreview& preview) {
    app.addReportLine("confirmation: " + (preview.ok ? format("%s [%s]", preview.title, preview.confirmLabel)
                                                     : "refused: " + preview.message));
    for (const std::string& line : preview.lines) app.addReportLine("  - " + line);
    app.addReportLine("  fields allowed to change: " + join(preview.expectedChanges, ", "));
}

void commit(App& app) {
    // Zero means not running, a positive number running and a negative one unknown. The same
    // reading is reported and handed to the commit, so the two cannot disagree.
    const int gameState = isZrvRunning();
    app.addReportLine(format("ZRV running now: %s", gameState == 0 ? "no" : gameState > 0 ? "YES" : "cannot tell"));

    app.commitGarageChange(gameState);
    const GarageChangeResult& result = app.garageChange.result;
    for (const std::string& line : result.lines) app.addReportLine("  " + line);
    // Success is asked first. "NOT PUT BACK" marks a failure that left the save half changed,
    // which is worse than "NOT CHANGED".
    const char* outcome = result.ok ? "ok" : result.leftHalfChanged ? "NOT PUT BACK" : "NOT CHANGED";
    app.addReportLine(format("result: %s · %s", outcome, result.message));
}

// The garage view makes up a name for a colour that has none.
std::string discColourName(const GameNames* names, const GarageView::Car& car) {
    // Without the disc's names, without an entry for this car and colour, or with an empty name,
    // the fallback text is used.
    const std::optional<CarColour> colour = names ? names->entryText(car.carId, car.colourIndex) : std::nullopt;
    return colour && !colour->name.empty() ? colour->name : "no name in ZRV's data";
}

void reportAddedCar(App& app) {
    const GarageChangeState& change = app.garageChange;
    // Looks in the garage view for the slot that the preview gave the new car, so it belongs after
    // the commit. Changes of other kinds add no line.
    const GarageView::Car* car = app.garageView.findCar(change.preview.newSlot);
    if (change.request.kind != GarageChangeKind::AddCar || !car) return;
    app.addReportLine(format("read back: garage slot %d is %s (code %u), colour index %d (%s)", car->slot, car->label,
                             car->carId, car->colourIndex, discColourName(app.discData.names.get(), *car)));
}

}  // namespace

int App::runEditTest() {
    addReportLine(format("%s launcher %s, %s edition: --edit-test %s", product::kName, product::kVersion,
                         product::kEdition, options.editTest));
    // Comes before loadGarage, so a folder that is not a test copy is turned away before its save
    // or disc is read.
    if (!isTestCopy(install.root)) {
        addReportLine(
            "REFUSED: --edit-test works only on a test copy (a ZRV folder with edit-test-root.txt, not under a ZRV "
            "Test Build folder): " +
            pathToUtf8(install.root));
        return kExitRefused;
    }
    loadGarage(*this);

    // The catalogue pointer is null when the disc gave no car data. Purchases are then refused,
    // while repair, rename and the services still work.
    const std::optional<GarageChange> request = parseEditAction(options.editTest, garageView, discData.catalogue.get());
    if (!request) {
        addReportLine("REFUSED: not an action this mode knows, or no such car / garage slot: " + options.editTest);
        return kExitRefused;
    }
    reportPageChecks(*this, *request);

    requestGarageChange(*request);
    // The confirmation is not left open: the test reads the preview itself and goes on to the
    // commit without an answer from anyone.
    modal = Modal::None;
    reportPreview(*this, garageChange.preview);
    // A refused plan ends the run here, so commit is reached only with a preview that is ok.
    if (!garageChange.preview.ok) return kExitNotChanged;

    commit(*this);
    garageSummaryLine(*this, "after");
    reportAddedCar(*this);
    return garageChange.result.ok ? 0 : kExitNotChanged;
}

}  // namespace zrvstock
