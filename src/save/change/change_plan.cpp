/*
 * Decides whether a change can be made to a loaded save, and fills in the preview that the user
 * confirms. A repair is tried on the save's files; any other change first passes checks that give
 * readable reasons, then is carried out in full on a copy. The empty text means consent at every
 * level, so the first reason found ends the checks and becomes the preview's message. The edit
 * that the trial runs is also open to other callers, who get its note instead of these worded
 * refusals.
 */
#include "save/change/change_plan.h"

#include "disc/game_names.h"
#include "save/change/change_texts.h"
#include "save/change/preview_texts.h"
#include "save/change/save_folder.h"
#include "save/save_edits.h"
#include "save/save_repair.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using zrvsave::CarRecord;
using zrvsave::SaveData;
using enum GarageChangeKind;

// Runs after the edit has succeeded and extends the note that the edit left. The comparison comes
// before the subtraction, so the balance cannot go below zero: 5,000 credits pay a price of 5,000
// and leave 0, while 4,999 are refused.
bool charge(SaveData& save, const GarageChange& change, std::string& note) {
    if (!change.charged) return true;
    if (!save.garage || save.garage->credits < change.price) {
        note = "not enough credits";
        return false;
    }
    return zrvsave::setCredits(save, save.garage->credits - change.price, note += "; ");
}

// The price goes to addCar with the car instead of through charge, and an uncharged car carries no
// price at all, which differs from a price of 0. A negative slot means that the car was not added;
// newSlot receives it even then.
bool addRequestedCar(SaveData& save, const GarageChange& change, std::string& note, int* newSlot) {
    const zrvsave::NewCar car{.carId = change.carId,
                              .colourIndex = change.colourIndex,
                              .odometerMetres = change.distanceMetres,
                              .powerHundredths = change.powerHundredths,
                              .weightKg = change.weightKg,
                              .acquiredKind = change.acquiredKind,
                              .price = change.charged ? std::optional{change.price} : std::nullopt};
    const int slot = zrvsave::addCar(save, car, note);
    if (newSlot) *newSlot = slot;
    return slot >= 0;
}

// Each of the refusal functions gives the empty text when it has no objection.

std::string refreshRefusal(const SaveData& save, const GarageChange& change) {
    if (!change.tuneShop) return refusal::kNoTuneShop;
    const CarRecord* car = save.carRecord(change.slot);
    // A missing record or a fixed condition is no objection here, because servicedCarRefusal looks
    // at both later and words the reason.
    if (!car || car->conditionFixed || car->bodyWearKm() > kFreshBodyKm) return {};
    return "Body wear is " + formatKm(car->bodyWearKm()) +
           ": ZRV counts the body as fresh at 500 km or less and says the Rigidity Refresher Plan is already done.";
}

// Comes before the trial so that the user sees both amounts, where charge would only give a short
// note. An uncharged change passes even when the save has no garage data.
std::string creditsRefusal(const SaveData& save, const GarageChange& change) {
    if (!change.charged) return {};
    if (!save.garage) return refusal::kNoCredits;
    if (save.garage->credits >= change.price) return {};
    return "Not enough credits: this costs " + formatCredits(change.price) + " and the save has " +
           formatCredits(save.garage->credits) + ".";
}

// Every car has a first colour, and a hidden offer's own colour need not be among those that the disc lists.
bool hasColour(const GarageChange& change, const GameNames* names) {
    const HiddenCarOffer* offer = findHiddenCarOffer(change.label);
    if (change.colourIndex == 0 || (offer && offer->colourIndex == change.colourIndex)) return true;
    // Without names, only the first colour and a hidden offer's own can be accepted. With 4 rows
    // for the car, indexes 1 to 3 pass here and 4 is refused.
    return names && change.colourIndex > 0 && change.colourIndex < names->rowCount(change.carId);
}

std::string newCarRefusal(const GarageChange& change, const GameNames* names) {
    if (change.label.empty()) return "This car is not in ZRV's car data on this disc.";
    if (hasColour(change, names)) return {};
    // The text counts colours from 1, so index 3 is reported as colour 4. The sum is made in 64
    // bits so that a very large index does not overflow.
    return format("This car does not come in colour %d.", change.colourIndex + std::int64_t{1});
}

std::string servicedCarRefusal(const SaveData& save, const GarageChange& change) {
    const CarRecord* car = save.carRecord(change.slot);
    // Removing rigidity needs just the record, so it returns before the test for a fixed
    // condition, which stops the other services.
    if (change.kind == RemoveRigidity) {
        return car ? "" : "This car has no full record in the save (ZRV makes one the first time you take it out).";
    }
    if (!car) return refusal::kNeverDriven;
    return car->conditionFixed ? refusal::kConditionFixed : "";
}

// A rename depends on the name alone and leaves before the credits check. For the rest the order
// decides which reason the user reads: the refresh's own conditions, then the credits, then the
// car.
std::string requestRefusal(const SaveData& save, const GarageChange& change, const GameNames* names) {
    if (change.kind == Rename) return checkNewPlayerName(change.newName, save.playerName());
    std::string reason = change.kind == RigidityRefresh ? refreshRefusal(save, change) : "";
    if (reason.empty()) reason = creditsRefusal(save, change);
    if (reason.empty())
        reason = change.kind == AddCar ? newCarRefusal(change, names) : servicedCarRefusal(save, change);
    return reason;
}

// Makes the change on a copy.
std::string trialRefusal(SaveData copy, const GarageChange& change, int& newSlot) {
    std::string note;
    if (applyGarageChangeInMemory(copy, change, note, &newSlot)) return {};
    // These tests match the wording of the edit functions' notes. If that wording changes, the
    // refusal falls through to the general sentence below, with the raw note in brackets.
    if (contains(note, "garage is full")) return "The garage is full (1,000 cars): ZRV cannot take another one.";
    if (contains(note, "does not have Increase Rigidity")) return refusal::kNoRigidity;
    return "This change cannot be made to this save (" + note + ").";
}

// The two planners fill in the preview's texts, or give the refusal.

std::string planEdit(const SaveData& save, const GarageChange& change, const GameNames* names,
                     GarageChangePreview& preview) {
    // Asked before the load checks, so that a save with the old card's extra data gets the advice
    // to repair it and not the general refusal.
    if (save.needsRepair()) {
        return "This save still holds the extra data an older ZRV Vedezorivavar memory card wrote: repair it first "
               "(Saves > Save details > Repair), then try again.";
    }
    if (!save.passesLoadChecks()) return "ZRV's own checks fail on this save, so the launcher does not change it.";
    std::string reason = requestRefusal(save, change, names);
    if (reason.empty()) reason = trialRefusal(save, change, preview.newSlot);
    // The texts are written only once the trial has succeeded, so a refused edit leaves the
    // preview without a question or lines.
    if (reason.empty()) describeEdit(save, change, names, preview);
    return reason;
}

// Carries out the repair into local files that are dropped on return; just the report goes into
// the preview.
std::string planRepair(const SaveData& save, GarageChangePreview& preview) {
    zrvsave::SaveFiles repaired;
    zrvsave::RepairReport report;
    std::string error;
    if (zrvsave::repairSave(save, repaired, error, report)) {
        describeRepair(report, preview);
        return {};
    }
    if (error.starts_with(zrvsave::kNothingToRepair)) {
        return "Nothing to repair: this save has no extra data from the old memory-card bug.";
    }
    return "The launcher cannot repair this save safely (" + error + "). Nothing was changed.";
}

}  // namespace

bool applyGarageChangeInMemory(SaveData& save, const GarageChange& change, std::string& note, int* newSlot) {
    switch (change.kind) {
        // The edit comes first and the payment second, so when charge fails the save already holds
        // the unpaid edit.
        case OilChange: return zrvsave::changeOil(save, change.slot, note) && charge(save, change, note);
        case Wash: return zrvsave::washCar(save, change.slot, note) && charge(save, change, note);
        case RemoveRigidity: return zrvsave::removeRigidity(save, change.slot, note) && charge(save, change, note);
        case RigidityRefresh: return zrvsave::refreshRigidity(save, change.slot, note) && charge(save, change, note);
        case AddCar: return addRequestedCar(save, change, note, newSlot);
        case Rename:
            // The name is checked here as well, since a caller may come without having passed
            // requestRefusal. The note doubles as the result: empty means that the name is
            // acceptable.
            note = checkPlayerName(change.newName);
            return note.empty() && zrvsave::renamePlayer(save, change.newName, note);
        case Repair: break;
    }
    note = "the repair works on the files, not on the save in memory";
    return false;
}

GarageChangePreview planGarageChange(const SaveData& save, const Path& saveFolder, const GarageChange& change,
                                     const GameNames* names) {
    GarageChangePreview preview;
    preview.fingerprint = fileFingerprints(saveFolder);
    if (!save.heldFile.empty()) {
        preview.message = "Nothing was changed: " + save.error + ".";  // neither a damaged save nor a changed one
    } else if (!save.loaded) {
        preview.message = "This save cannot be read: " + save.error;
    } else {
        preview.message = change.kind == Repair ? planRepair(save, preview) : planEdit(save, change, names, preview);
    }
    // An unreadable folder is reported only if nothing else stood in the way, so it does not hide
    // a more exact reason. Without a fingerprint the preview cannot be ok, as the commit would
    // have nothing to compare the files with.
    if (preview.message.empty() && preview.fingerprint.empty()) preview.message = "The save's files cannot be read.";
    preview.ok = preview.message.empty();
    return preview;
}

}  // namespace zrvstock
