// The save codec and the repair. A save is too large to mutate well, so an input is a list of damages to a sound one.
#include "fuzz_target.h"
#include "save/save_compare.h"
#include "save/save_loader.h"
#include "save/save_repair.h"
#include "save/save_writer.h"
#include "support/save_builder.h"
#include "util/bytes.h"

namespace zrvtest {
namespace {

using namespace zrvsave;

// Each is followed by a 32-bit position and a 32-bit value.
enum Damage : std::uint8_t { kGameDataWord, kGarageWord, kGameDataSize, kGarageSize, kDamageKinds };

const SaveFiles& startingFiles(bool appended) {
    static const SaveFiles sound = SaveBuilder{}.car({.record = drivenCar()}).car({}).riding(0).files();
    static const SaveFiles longer =
        withAppendedSave(sound, SaveBuilder{}.car({.record = drivenCar({.dirt = 1})}).credits(5).files());
    return appended ? longer : sound;
}

SaveFiles damagedFiles(ByteSpan input) {
    ByteReader script{input};
    SaveFiles files = startingFiles(script.u8() % 2 != 0);
    while (script.remaining() >= 9) {
        const int damage = script.u8() % kDamageKinds;
        Bytes& file = files[damage == kGameDataWord || damage == kGameDataSize ? kGameDataFileName : kGarageFileName];
        const std::size_t position = script.u32() % (file.size() + 2000);
        const std::uint32_t value = script.u32();
        if (damage == kGameDataSize || damage == kGarageSize) {
            file.resize(position);
        } else {
            ByteWriter{file}.at(position).u32(value);
        }
    }
    return files;
}

}  // namespace

std::vector<Bytes> fuzzSeeds() {
    Bytes counts{0};
    for (const std::uint32_t at : {40'512, 47'316, 47'320, 79'352, 79'368, 80'640, 80'660, 88'400, 101'300, 101'316}) {
        ByteWriter{counts}.u8(kGameDataWord).u32(64 + at).u32(0xFFFFFFF0);
    }
    Bytes tail{1};
    ByteWriter{tail}.u8(kGarageWord).u32(kGarageFileSize + 64 + 1276).u32(999).u8(kGarageWord).u32(64 + 1184).u32(~0U);
    Bytes cut{0};
    ByteWriter{cut}.u8(kGarageSize).u32(1000);
    return {counts, tail, cut};
}

void fuzzOne(ByteSpan input) {
    const SaveData save = decodeSave(damagedFiles(input));
    if (!save.loaded) return;

    SaveFiles repaired;
    RepairReport report;
    std::string error;
    if (repairSave(save, repaired, error, report)) {
        const SaveData mended = decodeSave(repaired);
        demand(mended.passesLoadChecks() && !mended.needsRepair(), "a repaired save is sound");
        demand(compareSaves(matchGarageHeader(save), mended).empty(), "a repair changes no field");
    }
    if (!save.garage->headerMatches) return;

    // Encoding makes the checksums good, so damaged values also get to pass as a sound save's.
    const auto encoded = encodeSave(save, save.files);
    demand(encoded.has_value(), "whatever was decoded can be encoded");
    const SaveData again = decodeSave(*encoded);
    demand(again.passesLoadChecks() && compareSaves(save, again).empty(), "encoding loses nothing");
}

}  // namespace zrvtest
