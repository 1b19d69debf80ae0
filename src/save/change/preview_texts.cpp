/*
 * Turns a planned change to a save into the question, button label, detail lines and list of
 * expected field changes that a preview holds. describeEdit builds the shared pieces of wording
 * and hands them to the function for that kind of change; describeRepair works from a repair
 * report instead. The save, the change and the report are read and not altered: the results go
 * into the preview passed in. The functions for single edits set the list of expected changes
 * afresh, so the credits field has to be added after they have run.
 */
#include "save/change/preview_texts.h"

#include "save/change/change_texts.h"
#include "save/save_compare.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using zrvsave::CarRecord;
using zrvsave::SaveData;
namespace field = zrvsave::field;

// The pieces that most texts are made of.
struct Wording {
    std::string car;
    std::string price;        // " (Cr. 50)"
    std::string creditsLine;  // empty when nothing is charged
};

void describeOilChange(const CarRecord& record, const Wording& words, GarageChangePreview& preview) {
    preview.title = "Change the oil of your " + words.car + "?";
    preview.confirmLabel = "Change the oil" + words.price;
    preview.lines = {"Oil: " + formatKm(record.oilKm()) +
                         " on this oil -> fresh oil, as ZRV's own oil change leaves it (ZRV counts the first 300 km "
                         "as fresh)",
                     words.creditsLine + " (ZRV's price for an oil change)"};
    // The credits field is not listed here or in the other edits: describeEdit appends it when the
    // change is charged.
    preview.expectedChanges = {field::kOil};
}

void describeWash(const CarRecord& record, const Wording& words, GarageChangePreview& preview) {
    preview.title = "Wash your " + words.car + "?";
    preview.confirmLabel = "Wash it" + words.price;
    // dirtShare() is a fraction, shown as a whole percentage: 0.374 reads as "37%".
    preview.lines = {format("Dirt: %.0f%% -> 0%%, as ZRV's own car wash leaves it", record.dirtShare() * 100),
                     words.creditsLine + " (ZRV's price for a car wash)"};
    preview.expectedChanges = {field::kDirt};
}

// The button has no price and the text says that credits stay unchanged, so this wording fits a
// change whose `charged` is false.
void describeRigidityRemoval(const Wording& words, GarageChangePreview& preview) {
    preview.title = "Remove Increase Rigidity from your " + words.car + "?";
    preview.confirmLabel = "Remove it";
    preview.lines = {"Increase Rigidity: taken off the car (in all three of its setting copies)",
                     "The part is no longer marked as bought for this car, so ZRV's tune shop offers it again",
                     "Credits: unchanged (ZRV has no such service)"};
    // Two separate places change, the fitted flag and the bit that marks the part as bought, and
    // the lines above tell the player of both.
    preview.expectedChanges = {field::kRigidityFlag, field::ownedParts(zrvsave::kIncreaseRigidityPartBit)};
}

void describeRigidityRefresh(const CarRecord& record, const Wording& words, GarageChangePreview& preview) {
    const double wear = record.bodyWearKm();
    preview.title = "Rigidity Refresh for your " + words.car + "?";
    preview.confirmLabel = "Rigidity Refresh" + words.price;
    // The remark about the maximum appears from kMostBodyWearKm upwards, that value included.
    preview.lines = {"Body wear: " + formatKm(wear) + (wear >= kMostBodyWearKm ? " (ZRV's maximum)" : "") +
                         " -> 0 km, as ZRV's own Rigidity Refresher Plan leaves it",
                     record.hasIncreaseRigidity()
                         ? "Increase Rigidity stays fitted: the body is as it was just after the part was fitted"
                         : "This car has no Increase Rigidity; ZRV offers the plan to it all the same (to every car "
                           "it has a tune shop for)",
                     words.creditsLine + " (ZRV's price for the Rigidity Refresher Plan)"};
    preview.expectedChanges = {field::kBodyWear};
}

void describeNewCar(const SaveData& save, const GarageChange& change, const std::string& colour, const Wording& words,
                    GarageChangePreview& preview) {
    // New or used is separate from paid or free: this picks the odometer line and the diary's
    // word, while `charged` picks the title, the button and the credits line.
    const bool isNew = change.acquiredKind == zrvsave::AcquiredKind::BoughtNew;
    // The index counts from 0 and the shown days from 1: with dayIndex 0 the line reads "Day 1 ->
    // Day 2".
    const std::int64_t day = save.dayIndex + 1;
    preview.title = change.charged ? "Buy the " + words.car + "?" : "Add the " + words.car + " to your garage, free?";
    preview.confirmLabel = change.charged ? "Buy it" + words.price : "Add it";
    preview.lines = {
        format("Adds the %s in %s to your garage (%d cars then)", words.car, colour, save.garageCarCount() + 1),
        isNew ? "Odometer: 0 km (a new car)"
              : "Odometer: " + formatThousands(change.distanceMetres / 1000) +
                    " km (the lowest ZRV's used-car lot gives a car of its year)",
        change.charged ? words.creditsLine : "Credits: unchanged (added free)",
        format("One day passes, as when you buy a car in ZRV: Day %lld -> Day %lld; ZRV's diary lists it as bought %s",
               day, day + 1, isNew ? "new" : "used"),
        "Arcade mode: the car joins your list of cars (if it is not there yet)"};
    // Appended after the list is assigned, since the assignment would drop it. For a black prize
    // version nothing is said about the prize count.
    if (!change.blackPrizeVersion) {
        preview.lines.emplace_back(
            "ZRV does not count a car added this way as a prize won (your prize-car count stays as it is)");
    }
    // The garage entry is named by its slot, so `newSlot` has to be chosen before this runs.
    preview.expectedChanges = {field::kCalendarCount, field::kNewCalendarEntry, field::kToday,
                               field::garageEntry(preview.newSlot), field::kArcadeCars};
}

void describeRename(const SaveData& save, const std::string& newName, GarageChangePreview& preview) {
    preview.title = "Change your name in ZRV to \"" + newName + "\"?";
    preview.confirmLabel = "Change the name";
    preview.lines = {
        "Name: \"" + save.playerName() + "\" -> \"" + newName + "\" (ZRV's Home screen, licences and records show it)",
        "Nothing else changes: credits, cars, days and progress stay as they are"};
    preview.expectedChanges = {field::kPlayerName};
}

// Equal amounts are given once, as in "Cr. 50, unchanged"; otherwise both are shown with an arrow.
std::string repairedCredits(const zrvsave::RepairReport& report) {
    if (report.creditsBefore == report.creditsAfter) return formatCredits(report.creditsAfter) + ", unchanged";
    return formatCredits(report.creditsBefore) + " -> " + formatCredits(report.creditsAfter);
}

// The number is that of the records found at the end, while the singular or plural of "slot"
// follows the slots listed. The two counts come from different members of the report and need not
// agree.
std::string movedRecordsLine(const zrvsave::RepairReport& report) {
    std::vector<std::string> slots;
    for (const int slot : report.movedSlots) slots.push_back(std::to_string(slot));
    return format("Car records: the %d written at the end go to their places (garage slot%s %s)",
                  report.appendedRecords, plural(slots.size()), join(slots, ", "));
}

}  // namespace

void describeEdit(const SaveData& save, const GarageChange& change, const GameNames* names,
                  GarageChangePreview& preview) {
    // The price text is made for free changes too; it is up to each function whether the button
    // shows it. The credits line stays empty unless the change is charged.
    Wording words{changeCarName(change), " (" + formatCredits(change.price) + ")", ""};
    if (change.charged) {
        // Needs a decoded garage part and a price no higher than the credits, because the
        // subtraction is unsigned and would wrap round. With 12,000 credits and a price of 50 the
        // line ends in 11,950.
        const std::uint64_t credits = save.garage->credits;
        words.creditsLine = "Credits: " + formatCredits(credits) + " -> " + formatCredits(credits - change.price);
    }
    // OilChange, Wash and RigidityRefresh dereference this pointer, so their slot must have a car
    // record. The other kinds do not touch it, which lets an added car or a new name go without
    // one.
    const CarRecord* record = save.carRecord(change.slot);
    switch (change.kind) {
        case GarageChangeKind::OilChange: describeOilChange(*record, words, preview); break;
        case GarageChangeKind::Wash: describeWash(*record, words, preview); break;
        case GarageChangeKind::RemoveRigidity: describeRigidityRemoval(words, preview); break;
        case GarageChangeKind::AddCar:
            describeNewCar(save, change, changeColourName(change, names), words, preview);
            break;
        case GarageChangeKind::RigidityRefresh: describeRigidityRefresh(*record, words, preview); break;
        case GarageChangeKind::Rename: describeRename(save, change.newName, preview); break;
        // A repair is worded by describeRepair from its report, so the preview's texts are left as
        // they are here.
        case GarageChangeKind::Repair: break;
    }
    // Comes after the switch because each edit assigns the whole list; added earlier, this entry
    // would be lost.
    if (change.charged) preview.expectedChanges.emplace_back(field::kCredits);
}

void describeRepair(const zrvsave::RepairReport& report, GarageChangePreview& preview) {
    preview.title = "Repair this save?";
    preview.confirmLabel = "Repair it";
    // Lines are appended to what the preview already holds, unlike in the edits, so it should come
    // in with none. The expected changes are not set here.
    std::vector<std::string>& lines = preview.lines;
    if (report.gameDataCopies > 1) {
        lines.push_back(format("Save data: the newest of the %u saves in the file is kept, at ZRV's size (237,760 "
                               "bytes); it is the one shown here",
                               report.gameDataCopies));
    }
    // Either kind of appended data makes the file too long, so one of them is enough for the size
    // line.
    if (report.appendedHeaders > 0 || report.appendedRecords > 0) {
        lines.push_back("Garage file: " + formatThousands(report.garageSizeBefore) +
                        " -> 1,280,064 bytes, ZRV's size (the data written past its end is taken out)");
    }
    // The credits are told as part of the header's line, so a repair with neither of these two
    // header outcomes says nothing about them.
    if (report.header == zrvsave::HeaderRepair::NewestMoved) {
        lines.push_back("Garage header: the newer one from the end of the file goes to its start; credits " +
                        repairedCredits(report));
    } else if (report.header == zrvsave::HeaderRepair::StartKept) {
        lines.push_back(format("Garage header: the one at the start of the file stays (it matches the save data; the "
                               "%d at the end %s older); credits %s",
                               report.appendedHeaders, report.appendedHeaders == 1 ? "is" : "are",
                               repairedCredits(report)));
    }
    if (report.appendedRecords > 0) lines.push_back(movedRecordsLine(report));
    lines.emplace_back("Nothing else changes: the same result as the save tool's repair (zrvsave.py repair)");
}

}  // namespace zrvstock
