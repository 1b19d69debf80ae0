// One loaded save: what its files say, and what the reader found while reading them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_listing.h"
#include "save/car_record.h"
#include "save/career.h"
#include "util/types.h"

namespace zrvsave {

inline constexpr int kGarageSlots = 1000;
inline constexpr std::uint64_t kCreditLimit = 99'999'999;
inline constexpr std::uint64_t kGameDataFileSize = 237'760;
inline constexpr std::uint64_t kGarageFileSize = 1'280'064;

// The game-data file has the name of the folder it lies in.
inline constexpr const char* kSaveFolderName = zrvstock::kZrvSaveFolder.data();
inline constexpr std::array kSaveFileNames = zrvstock::kZrvSaveFiles;
inline constexpr const char* kGameDataFileName = kSaveFileNames[0];
inline constexpr const char* kGarageFileName = kSaveFileNames[1];

// A save folder's files by name.
using SaveFiles = std::map<std::string, Bytes>;

struct GarageEntry {
    std::int32_t slot = 0;
    std::uint64_t carId = 0;
    std::uint8_t state = 0;      // 1: the car is in the garage
    std::uint32_t occupied = 0;  // not 0: the entry holds a car
    std::int32_t colourNumber = 0;
    std::uint32_t powerHundredths = 0;  // of a PS
    std::int32_t weightKg = 0;
    std::int32_t dayAdded = 0;
    std::int64_t odometerAtPurchase = 0;  // metres
    bool recordKept = false;              // the record in the garage file belongs to this car, not to an earlier one

    bool holdsCar() const { return state == 1 && occupied != 0; }

    bool operator==(const GarageEntry&) const = default;
};

// The game writes the same stamp into the game data and the garage file, and loads only a matching pair.
struct SaveStamp {
    std::uint32_t key = 0;
    std::uint32_t counter = 0;

    bool operator==(const SaveStamp&) const = default;
};

// What an old memory-card bug left past the end of the garage file, in file order.
struct AppendedHeader {
    SaveStamp stamp;
    std::uint64_t credits = 0;
    std::uint64_t fileOffset = 0;
};

struct AppendedRecord {
    std::int32_t slot = 0;
    std::uint64_t fileOffset = 0;
};

struct GaragePart {
    std::uint64_t actualSize = kGarageFileSize;
    std::uint64_t expectedSize = kGarageFileSize;
    bool headerMatches = false;  // the header at the start of the file carries the game data's stamp
    SaveStamp stamp;
    std::uint64_t credits = 0;
    std::vector<AppendedHeader> appendedHeaders;
    std::vector<AppendedRecord> appendedRecords;
};

struct Integrity {
    bool envelopeCrcOk = false;
    bool innerMagicOk = false;
    bool innerLengthOk = false;
    bool innerCrcOk = false;

    bool intact() const { return envelopeCrcOk && innerMagicOk && innerLengthOk && innerCrcOk; }
};

enum class MessageKind { Unusual = 0, Note = 1, Info = 2 };

struct ReaderMessage {
    MessageKind kind = MessageKind::Info;
    std::string text;
};

struct SaveData {
    // When `loaded` is false only these five mean anything.
    bool loaded = false;
    bool unsupported = false;  // written by the game in a form this launcher cannot decode; says nothing of damage
    std::string error;
    std::string heldFile;  // the save's file that another program holds open, so that it could not be read now
    std::string source;

    std::uint32_t gameDataCopies = 1;
    Integrity integrity;
    std::vector<ReaderMessage> messages;

    // From the game data.
    SaveStamp stamp;
    std::string saveName;
    std::int64_t dayIndex = 0;  // the game shows this plus one as the Day
    CareerFigures career;
    std::int32_t ridingSlot = -1;
    CarRecord currentCar;                  // the record of the car in the riding slot
    std::vector<GarageEntry> garageIndex;  // in slot order, empty slots included
    std::vector<CalendarEntry> calendar;
    std::vector<RaceRecord> raceRecords;
    std::optional<std::string> championship;  // the event id of one in progress
    std::vector<BestTimeRecord> bestTimes;
    std::optional<ProgressPart> progress;  // only when the reader had the spec database
    ArcadePart arcade;

    // From the garage file.
    std::optional<GaragePart> garage;
    std::map<std::int32_t, CarRecord> garageRecords;  // by slot

    // The files as read, the icons among them. A rebuild starts from these, so no unknown byte is lost.
    SaveFiles files;

    bool passesLoadChecks() const;
    bool needsRepair() const;
    // Not read for a reason that may pass, as a file that another program held: worth reading again soon.
    bool unreadForNow() const { return !loaded && (!heldFile.empty() || error.starts_with("cannot read ")); }
    int garageCarCount() const;
    const std::string& playerName() const { return saveName; }
    // Today as "2005-04-02"; none for a day outside the years 0 to 9999.
    std::optional<std::string> date() const;

    // The record that counts for the car in a slot: the current car's for the riding slot, else the garage file's.
    // Null for an empty slot and for a car that has never been driven.
    const CarRecord* carRecord(int slot) const;
    CarRecord* carRecord(int slot);
};

}  // namespace zrvsave
