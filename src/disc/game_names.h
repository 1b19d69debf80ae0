// The game's own words for its cars, colours, tuning parts, events and licences, read from the disc.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "disc/completion_list.h"
#include "disc/game_text.h"
#include "disc/load_serial.h"
#include "disc/spec_db.h"
#include "util/types.h"

namespace zrvstock {

struct CarNameRow {
    std::uint32_t fullName = 0;     // index into the string table; begins with the maker's name
    std::uint32_t displayName = 0;  // index into the string table
    std::uint32_t extraValue = 0;   // kept as read
};

struct CarColour {
    std::string name;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint32_t number = 0;  // within its car, counted from 1
};

// Never changed once loaded, so any thread may read it. A lookup that finds nothing gives the empty text.
struct GameNames {
    std::string discPath;
    std::shared_ptr<const zrvsave::SpecDb> spec;
    std::vector<std::string> strings;
    std::map<std::uint32_t, CarNameRow> carNames;             // by car id
    std::map<std::uint32_t, std::uint32_t> carVariations;     // car id to colour-list id
    std::map<std::uint32_t, std::vector<CarColour>> colours;  // by colour-list id
    std::map<zrvsave::SpecCode, std::uint8_t> partTypes;      // part id to part-type index
    TextSections texts;
    std::shared_ptr<const CompletionList> completion;  // null when the disc gives none
    std::uint64_t serial = nextLoadSerial();

    // The car's display name, or its full name when it has none.
    std::string textAt(std::uint64_t carId) const;
    // The car's full name.
    std::string textOf(std::uint64_t carId) const;
    // The car's colour of that index (from 0). A code of the variation table overrides the car's own colour list.
    std::optional<CarColour> entryText(std::uint64_t carId, std::int32_t colourIndex,
                                       std::optional<zrvsave::SpecCode> variation = std::nullopt) const;
    // How many colours the car comes in.
    int rowCount(std::uint64_t carId) const;

    std::string lookup(std::string_view section, std::string_view key) const;
    std::string lookupEventName(std::string_view key) const { return lookup("EventName", key); }
    std::string lookupLicenseName(std::string_view key) const { return lookup("LicenseName", key); }
    std::string partName(zrvsave::SpecCode part) const;
    std::string wheelName(zrvsave::SpecCode part) const;
};

// The spec database that saves are read with: none without names.
inline const zrvsave::SpecDb* specDbOf(const GameNames* names) { return names ? names->spec.get() : nullptr; }

// Null when the disc or its spec database cannot be read. Names without any car name are still returned, with
// `error` set.
// Gives up, with what it has, once `stop` is asked.
std::shared_ptr<const GameNames> loadGameNames(const Path& discPath, std::string& error, std::stop_token stop = {});

}  // namespace zrvstock
