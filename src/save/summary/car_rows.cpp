// The garage rows of the save summary: each car's name, colour, origin, parts and settings.
#include <algorithm>
#include <map>
#include <utility>

#include "disc/game_names.h"
#include "save/summary/summary_parts.h"
#include "util/format.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using zrvsave::AcquiredKind;

// How each car came into the garage, by its code and the day.
using AcquisitionIndex = std::map<std::pair<std::uint64_t, std::int64_t>, AcquiredKind>;

// Entries lacking a kind or a car are passed over. When two entries name the same car on the same
// day, the later one in the calendar replaces the earlier.
AcquisitionIndex indexAcquisitions(const std::vector<zrvsave::CalendarEntry>& calendar) {
    AcquisitionIndex index;
    for (const zrvsave::CalendarEntry& entry : calendar) {
        if (entry.kind && entry.carCode) index[{*entry.carCode, entry.dayIndex}] = *entry.kind;
    }
    return index;
}

const char* acquiredLabel(AcquiredKind kind) {
    switch (kind) {
        case AcquiredKind::BoughtNew: return "Bought new";
        case AcquiredKind::BoughtUsed: return "Bought used";
        case AcquiredKind::Traded: return "Traded";
        case AcquiredKind::Prize: return "Prize car";
        default: return "Got";
    }
}

// Needs carCode and dayAdded to be set already. The match takes both, so the same model obtained
// on another day does not lend its origin to this car; with no match the text gives just the day
// and prizeCar is left alone.
void fillObtained(SaveCarRow& row, const AcquisitionIndex& acquisitions) {
    const auto found = acquisitions.find({row.carCode, row.dayAdded});
    if (found == acquisitions.end()) {
        row.obtainedText = format("Day %d", shownDay(row.dayAdded));
        return;
    }
    row.obtainedText = format("%s, day %d", acquiredLabel(found->second), shownDay(row.dayAdded));
    row.prizeCar = found->second == AcquiredKind::Prize;
}

void fillName(SaveCarRow& row, const GameNames* names) {
    if (names) {
        row.name = names->textAt(row.carCode);
        row.fullName = names->textOf(row.carCode);
        // An empty fullName means that it would add nothing to the name; carOfRow in the garage
        // view puts the short name back in its place.
        if (row.fullName == row.name) row.fullName.clear();
    }
    row.nameFromDisc = !row.name.empty();
    if (row.nameFromDisc) return;
    const std::string label = names && names->spec ? names->spec->rowName(row.carCode).value_or("") : "";
    // A label that begins with '#' is treated like a missing one, and the car is then named by its
    // code. nameFromDisc stays false for a label as well, since it was settled before this
    // fallback.
    row.name = label.empty() || label.starts_with('#') ? "Car " + codeText(row.carCode) : label;
}

void fillColour(SaveCarRow& row, std::optional<std::uint64_t> colourReference, const GameNames* names) {
    if (const auto colour = names ? names->entryText(row.carCode, row.colourIndex, colourReference) : std::nullopt) {
        row.colourName = colour->name;
        row.hasSwatch = true;
        row.swatchRed = colour->red;
        row.swatchGreen = colour->green;
        row.swatchBlue = colour->blue;
    }
    // Covers both a colour that was not found and one found without a name; the second still keeps
    // its swatch. Index 0 reads "Colour 1", and the sum is made in 64 bits so that the highest
    // index cannot wrap round.
    if (row.colourName.empty()) row.colourName = format("Colour %d", std::int64_t{row.colourIndex} + 1);
}

// Equal names share one line with a suffix, and different ones get a line each; an end without a
// name gets none. frontTyres in the garage view takes these lines apart again by the same prefix
// and suffix constants, so the text on both sides has to change together.
std::vector<std::string> tyreLines(const std::string& front, const std::string& rear) {
    if (!front.empty() && front == rear) return {front + std::string{kBothTyresSuffix}};
    std::vector<std::string> lines;
    if (!front.empty()) lines.push_back(std::string{kFrontTyresPrefix} + front);
    if (!rear.empty()) lines.push_back("Rear: " + rear);
    return lines;
}

// Standard parts have no name on the disc, which is what leaves them out.
std::vector<std::string> partLines(const std::vector<std::uint64_t>& partIds, const GameNames& names) {
    std::vector<std::string> lines;
    zrvsave::FrontRear<std::string> tyres;
    for (const std::uint64_t partId : partIds) {
        std::string name = names.partName(partId);
        if (name.empty()) continue;
        // Tyres are held back until the loop ends because front and rear may be apart in the list
        // and have to be compared with each other. If a list had two named front tyres, the last
        // would count.
        switch (zrvsave::specCodeTable(partId)) {
            case zrvsave::spec_table::kFrontTire: tyres.front = std::move(name); break;
            case zrvsave::spec_table::kRearTire: tyres.rear = std::move(name); break;
            case zrvsave::spec_table::kWheel: lines.push_back("Wheels: " + name); break;
            default: lines.push_back(std::move(name));
        }
    }
    const std::vector<std::string> first = tyreLines(tyres.front, tyres.rear);
    // Puts the tyres ahead of the other parts, which stay in the order of the part list.
    lines.insert(lines.begin(), first.begin(), first.end());
    return lines;
}

// The order of the tests matters. Parts are also empty when there is no record or no names, so
// asking row.parts first would call such a car standard without knowing it.
const char* partsNote(const SaveCarRow& row, const GameNames* names) {
    if (!row.hasRecord) return "As it came: ZRV keeps a car's parts and settings once it has been driven.";
    if (!names) return "Part names come from your ZRV disc image.";
    return row.parts.empty() ? "Standard parts." : "Everything else is standard.";
}

// Works in whole numbers, and the padding keeps inner zeros: 3250 gives "3.250" and 1005 gives
// "1.005", not "1.5".
std::string ratioText(unsigned thousandths) { return format("%u.%03u", thousandths / 1000, thousandths % 1000); }

std::string gearRatiosText(const zrvsave::CarSettings& settings) {
    std::vector<std::string> ratios;
    for (const std::uint16_t ratio : settings.gearRatios) {
        // The first zero ends the gears, so {3250, 1900, 0, 0} becomes "3.250 / 1.900".
        if (ratio == 0) break;
        ratios.push_back(ratioText(ratio));
    }
    const std::string forward = join(ratios, " / ");
    return settings.reverseRatio == 0 ? forward : forward + "  (reverse " + ratioText(settings.reverseRatio) + ")";
}

std::vector<SaveCarSetting> settingLines(const zrvsave::CarSettings& settings) {
    const auto both = [](auto value) { return format("%u / %u", value.front, value.rear); };
    const auto three = [](auto values) { return format("%u / %u / %u", values[0], values[1], values[2]); };
    const auto& d = settings.dampers;

    std::vector<SaveCarSetting> lines;
    // Tests the same zero that ends the loop in gearRatiosText, so a line without any forward gear
    // is not shown. Most settings below appear even at 0; gear ratios, final drive and nitrous are
    // left out instead.
    if (settings.gearRatios[0] != 0) lines.push_back({"Gear ratios", gearRatiosText(settings)});
    if (settings.finalDrive != 0) lines.push_back({"Final drive", ratioText(settings.finalDrive)});
    lines.push_back({"Ride height F / R", both(settings.rideHeight)});
    lines.push_back({"Springs F / R", both(settings.springs)});
    lines.push_back({"Dampers", format("%u %u %u %u / %u %u %u %u", d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7])});
    lines.push_back({"Camber F / R", both(settings.camber)});
    lines.push_back({"Toe F / R", both(settings.toe)});
    lines.push_back({"Anti-roll bars F / R", both(settings.antiRollBars)});
    lines.push_back({"LSD front", three(settings.limitedSlip.front)});
    lines.push_back({"LSD rear", three(settings.limitedSlip.rear)});
    lines.push_back({"Traction control", format("%u", settings.tractionControl)});
    lines.push_back({"Brake balance F / R", both(settings.brakeBalance)});
    lines.push_back({"Ballast", settings.ballastWeight == 0
                                    ? "none"
                                    : format("%u, position %d", settings.ballastWeight, settings.ballastPosition)});
    if (settings.nitrous != 0) lines.push_back({"Nitrous", format("%u", settings.nitrous)});
    return lines;
}

// The record, where there is one, is newer than the index entry.
SaveCarRow carRow(const zrvsave::GarageEntry& entry, const zrvsave::CarRecord* record, const GameNames* names) {
    // Null without a record; the colour then comes from the index entry, and parts and settings
    // stay empty.
    const zrvsave::ParameterBlock* block = record ? &record->activeBlock() : nullptr;
    SaveCarRow row;
    row.slot = entry.slot;
    row.hasRecord = record != nullptr;
    row.carCode = entry.carId;
    row.colourIndex = block ? block->colourNumber : entry.colourNumber;
    row.odometerMetres = record ? record->odometerMetres : entry.odometerAtPurchase;
    // Dividing by 100.0 rather than 100 keeps the fraction: 12345 gives 123.45.
    row.powerHp = entry.powerHundredths / 100.0;
    row.weightKg = entry.weightKg;
    row.dayAdded = entry.dayAdded;
    // The calls below read what is set above: the name needs carCode, the colour needs carCode and
    // colourIndex, and partsNote needs hasRecord and the finished parts list.
    fillName(row, names);
    fillColour(row, block ? block->colourReference : std::nullopt, names);
    if (block && names) row.parts = partLines(block->parts, *names);
    if (block) row.settings = settingLines(block->settings);
    row.partsNote = partsNote(row, names);
    return row;
}

}  // namespace

std::vector<SaveCarRow> buildCarRows(const zrvsave::SaveData& save, const GameNames* names) {
    const AcquisitionIndex acquisitions = indexAcquisitions(save.calendar);
    std::vector<SaveCarRow> rows;
    for (const zrvsave::GarageEntry& entry : save.garageIndex) {
        if (!entry.holdsCar()) continue;
        // The reference holds until the next emplace_back may move the rows, so the rest of this
        // row is filled within the same pass.
        SaveCarRow& row = rows.emplace_back(carRow(entry, save.carRecord(entry.slot), names));
        row.driving = entry.slot == save.ridingSlot;
        fillObtained(row, acquisitions);
    }
    // Moves the car being driven to the front and keeps the others in index order: slots 0, 1, 2
    // with 2 being driven become 2, 0, 1.
    std::ranges::stable_partition(rows, &SaveCarRow::driving);
    return rows;
}

}  // namespace zrvstock
