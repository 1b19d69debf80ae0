/*
 * Holds the fixed table of codes and the lookups into it. Each record views a press array and a
 * group array defined above it, which live as long as the program. Callers reach a record by index
 * through codeAt or by id through findCheatCard, and tickedCheatCards turns the ids in the
 * settings into records. All three hand out references or pointers into the one table, so two of
 * them mean the same code exactly when their addresses are equal.
 */
#include "cheats/catalogue.h"

#include <algorithm>

#include "settings/settings.h"

namespace zrvcheats {
namespace {

// Every press below is one of these four buttons, which is what lets the event entry say that none
// of its presses is on the d-pad.
constexpr PadMask kTriangle = maskOf(zrvstock::Ps2Button::Triangle);
constexpr PadMask kCircle = maskOf(zrvstock::Ps2Button::Circle);
constexpr PadMask kCross = maskOf(zrvstock::Ps2Button::Cross);
constexpr PadMask kSquare = maskOf(zrvstock::Ps2Button::Square);

// Sixteen presses in four groups, and each group holds all four buttons once.
constexpr std::array kCreditsPresses{kSquare, kTriangle, kCross,    kCircle, kCircle, kSquare, kTriangle, kCross,
                                     kSquare, kCross,    kTriangle, kCircle, kCross,  kSquare, kCircle,   kTriangle};
constexpr std::array kCreditsGroups{4, 4, 4, 4};

// The group sizes add up to the presses, 4 + 4 + 3 + 2 = 13. Nothing checks this: with a press
// missing, groupsOf would only shorten the last group, so change both arrays and the memory aid
// together.
constexpr std::array kLicencePresses{kCross,  kSquare, kCross, kSquare,   kTriangle, kTriangle, kCircle,
                                     kCircle, kSquare, kCross, kTriangle, kCross,    kCircle};
constexpr std::array kLicenceGroups{4, 4, 3, 2};

constexpr std::array kTestPresses{kTriangle, kCross, kCross,  kSquare,   kCircle, kTriangle, kSquare,
                                  kSquare,   kCross, kCircle, kTriangle, kCircle, kCross};
// The one code with five groups: 3 + 2 + 3 + 3 + 2 = 13.
constexpr std::array kTestGroups{3, 2, 3, 3, 2};

// The event entry's extra note spells out the count of 13 as text, so it must be edited along with
// this array.
constexpr std::array kEventPresses{kCircle,   kTriangle, kSquare, kSquare,   kCross, kCircle, kCross,
                                   kTriangle, kCircle,   kSquare, kTriangle, kCross, kSquare};
constexpr std::array kEventGroups{4, 3, 3, 3};

constexpr std::array kMissionPresses{kSquare, kSquare, kCircle, kCross, kTriangle, kCross,   kTriangle,
                                     kCircle, kSquare, kCircle, kCross, kTriangle, kTriangle};
constexpr std::array kMissionGroups{3, 4, 3, 3};

// All four buttons once, then three pairs: 4 + 2 + 2 + 2 = 10.
constexpr std::array kOptionsPresses{kCross, kTriangle, kCircle, kSquare, kCross,
                                     kCross, kTriangle, kSquare, kCircle, kCircle};
constexpr std::array kOptionsGroups{4, 2, 2, 2};

}  // namespace

// The header's extern declaration gives this constexpr array external linkage; without it the
// table would be private to this file. Fields must be named in the order in which Code declares
// them, and needsDay367 and hiddenMenu stay false where left out. An entry beyond kCodeCount fails
// to compile, while a missing one would leave a blank record at the end. The ids are also compared
// as text in isMission, placeShortText and historyText, so renaming one changes their answers
// without an error.
constexpr std::array<Code, kCodeCount> catalogue{{
    {.id = "credits",
     .title = "10,000,000 credits",
     .shortTitle = "10M credits",
     .placeShort = "ZR Mode map",
     .placeLong = "On the ZR Mode map (Home, the dealers, the tuners), nothing open.",
     .effect = "Adds 10,000,000 credits at once. Works again and again.",
     .memoryAid = "Square Triangle X O. Turn it around, the last press first: O Square Triangle X. Next comes Square X "
                  "Triangle O. To finish, X Square O Triangle.",
     .dayEffect = "Adds 0 days",
     .history = "In the game since 2005, hidden behind the day check. A modder came across it while reading ZRV's menu "
                "scripts.",
     .extraNote =
         "ZRV adds the credits with no cap; the display probably stops at 99,999,999, so nine times is plenty.",
     .needsDay367 = true,
     .masks = kCreditsPresses,
     .groupSizes = kCreditsGroups},
    {.id = "licence",
     .title = "Pass a licence",
     .shortTitle = "Pass a licence",
     .placeShort = "Licence Center",
     .placeLong = "In the Licence Center, with the licence highlighted (not opened).",
     .effect = "All 16 tests of the highlighted licence become passed (no medal).",
     .memoryAid = "X Square, X Square. Then Triangle Triangle, O O. Square X Triangle. And last, X O.",
     .dayEffect = "Adds 16 days",
     .history = "This is the code that its finder's first video shows. Some news sites printed it one press short (12 "
                "presses); that version never works.",
     .extraNote = "Each test counts as a day in ZRV's calendar, so the day counter jumps by 16.",
     .needsDay367 = true,
     .masks = kLicencePresses,
     .groupSizes = kLicenceGroups},
    {.id = "test",
     .title = "Gold on a licence test",
     .shortTitle = "Gold one test",
     .placeShort = "Licence test list",
     .placeLong = "Inside a licence, with the test highlighted.",
     .effect = "The highlighted test gets a gold medal.",
     .memoryAid = "Triangle X X, Square O. Triangle Square Square, X O Triangle. End on O X.",
     .dayEffect = "Adds 1 day",
     .history = "Part of the same find. One test at a time: handy for the one you cannot gold.",
     .extraNote = "Only the highlighted test changes.",
     .needsDay367 = true,
     .masks = kTestPresses,
     .groupSizes = kTestGroups},
    {.id = "event",
     .title = "Win an event race",
     .shortTitle = "Win a race",
     .placeShort = "Event race list",
     .placeLong = "In an event (series), with the race highlighted.",
     .effect = "Records first place for the highlighted race. It pays no prize money itself.",
     .memoryAid =
         "O Triangle Square Square. Then X O X, like a sandwich. Next, Triangle O Square. To close, Triangle X Square.",
     .dayEffect = "Adds 1 day",
     .history = "Same find. A player on a forum reported that using it, then choosing Enter Series and abandoning, "
                "gives the championship's prize car.",
     .extraNote = "None of its 13 presses is on the d-pad, so the cursor ends on that race.",
     .needsDay367 = true,
     .masks = kEventPresses,
     .groupSizes = kEventGroups},
    {.id = "mission",
     .title = "Mission Hall code",
     .shortTitle = "Mission Hall (10M)",
     .placeShort = "Mission Hall",
     .placeLong = "In the Mission Hall.",
     .effect = "Gives 10,000,000 credits. Probably meant to pass a mission: a bug in the shipped game.",
     .memoryAid = "2 Squares, O. X Triangle twice. O Square O. X, 2 Triangles.",
     .dayEffect = "Adds 0 days",
     .history = "Probably a mission skip wired to the money call by mistake. A forum poster noted that a working "
                "version would make Mission 34 trivial.",
     .extraNote = "Same effect as the map code.",
     .needsDay367 = true,
     .masks = kMissionPresses,
     .groupSizes = kMissionGroups},
    {.id = "options",
     .title = "Hidden Options pages",
     .shortTitle = "Hidden Options pages",
     .placeShort = "Options screen",
     .placeLong = "On the Options screen, typed on controller 2.",
     .effect = "Adds two pages to Options: Special Settings and Detail Monitor Settings.",
     .memoryAid = "All four once: X Triangle O Square. Then, three pairs to end the code: X X, Triangle Square, O O.",
     .dayEffect = "No day rule",
     .history = "Known before the other codes were found: it was posted to a cheats website and documented by a "
                "game-research website.",
     .extraNote = "The pages are gone when you leave Options (type it again next time); what you set on them is saved.",
     .hiddenMenu = true,
     .masks = kOptionsPresses,
     .groupSizes = kOptionsGroups},
}};

// Clamps while the index is still signed: -1 gives the first code and 6 the last, where casting
// first would turn -1 into a huge number.
const Code& codeAt(int index) { return catalogue[static_cast<std::size_t>(std::clamp(index, 0, kCodeCount - 1))]; }

}  // namespace zrvcheats

namespace zrvstock {

const zrvcheats::Code* findCheatCard(std::string_view id) {
    // Compares only the id field, case included, so "Mission" finds nothing.
    const auto found = std::ranges::find(zrvcheats::catalogue, id, &zrvcheats::Code::id);
    return found == zrvcheats::catalogue.end() ? nullptr : &*found;
}

zrvcheats::CodeList tickedCheatCards(const CheatSettings& cheats) {
    zrvcheats::CodeList codes;
    for (const std::string& id : cheats.ticked) {
        const zrvcheats::Code* code = findCheatCard(id);
        // Repeats are found by address, and the first tick decides the place: event, credits,
        // event gives event, credits. The list can never grow past kCodeCount, so the scan stays
        // short.
        if (code != nullptr && std::ranges::find(codes, code) == codes.end()) codes.push_back(code);
    }
    return codes;
}

}  // namespace zrvstock
