/*
 * Builds the SaveView of one save in a fixed order: first the verdict, which an unread save gets
 * too, then the figures, car rows and progress rows, for which the save must have been read.
 */
#include "save/summary/save_view.h"

#include "save/summary/save_wording.h"
#include "save/summary/summary_parts.h"

namespace zrvstock {
namespace {

void fillFigures(SaveView& view, const zrvsave::SaveData& save) {
    view.saveName = save.saveName;
    view.needsRepair = save.needsRepair();
    view.dayIndex = save.dayIndex;
    view.day = shownDay(save.dayIndex);
    // A save without a date gives an empty text, which saveDateText hands back unchanged.
    view.dateText = saveDateText(save.date().value_or(""));
    view.hasCredits = save.garage.has_value();
    // hasCredits tells a garage with 0 credits from a save that has no garage.
    view.credits = save.garage ? save.garage->credits : 0;

    const zrvsave::CareerFigures& career = save.career;
    view.driverPoints = saturatingSum(career.points[0], career.points[1]);
    view.raceCount = career.races;
    view.raceWins = career.racesWon;
    view.prizeMoney = career.prizeMoney;
    view.prizeCarCount = career.prizeCars;
    view.distanceMetres = career.distanceMetres[0];
}

}  // namespace

SaveView buildSaveView(const zrvsave::SaveData& save, const GameNames* names) {
    SaveView view;
    view.ok = save.loaded;
    view.source = save.source;
    view.namesUsed = names != nullptr;
    fillVerdict(view, save);
    if (!view.ok) return view;

    fillFigures(view, save);
    view.cars = buildCarRows(save, names);
    fillProgressRows(view, save, names);
    return view;
}

}  // namespace zrvstock
