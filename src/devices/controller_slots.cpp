/*
 * Works out which joystick slot, if any, player 2 gets. The connected devices become a table of
 * slots; player 1's mapping is read as profile rows into four sources and a mask of those in use;
 * slotMask turns these into the slots that player 1 occupies. Player 2's choice is then resolved
 * against what is left: automatically, by number or by id. Nothing is kept between calls, so the
 * table and player 1's mask must describe the same set of devices. A result without a slot carries
 * a reason instead.
 */
#include "devices/controller_slots.h"

#include <algorithm>
#include <map>
#include <vector>

#include "devices/usb_ids.h"
#include "settings/device_choices.h"
#include "settings/value_parsing.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

constexpr std::array<std::uint16_t, 18> kLogitechWheels{0xC24F, 0xC260, 0xC261, 0xC262, 0xC266, 0xC267,
                                                        0xC268, 0xC26D, 0xC26E, 0xC293, 0xC294, 0xC295,
                                                        0xC298, 0xC299, 0xC29A, 0xC29B, 0xCA03, 0xCA04};
constexpr std::array kWheelWords{"wheel",   "pedal",  "racing",    "driving force", "dfgt",
                                 "g25",     "g27",    "g29",       "g920",          "g923",
                                 "fanatec", "podium", "clubsport", "thrustmaster",  "moza"};

// The controls that read source 0 until a row says otherwise.
constexpr std::array kPadControls{"button select", "button l3",   "button r3",       "button start",  "button up",
                                  "button right",  "button down", "button left",     "button l2",     "button r2",
                                  "button l1",     "button r1",   "button triangle", "button circle", "button cross",
                                  "button square", "stick rx",    "stick ry",        "stick lx",      "stick ly",
                                  "pressure l2",   "pressure r2"};

// A control row is its first word, the words that name the control, the source, and the input's index there.
struct ControlRow {
    std::string_view kind;
    // Words between the kind and the source number: with 2, as for stick-half, the source is word
    // 3 and the index word 4, counting from 0.
    std::size_t namingWords;
};
constexpr ControlRow kControlRows[] = {{"stick", 1},      {"button", 1},      {"pressure", 1},   {"wheel-button", 1},
                                       {"stick-half", 2}, {"wheel-steer", 0}, {"wheel-pedal", 2}};

using Words = std::vector<std::string>;
using SourceMasks = std::map<std::string, unsigned>;  // by control: the bit of the source that it reads, or none

// The highest index into PadSources::sources. Parsing against it is what keeps a row from writing
// outside that array.
constexpr int kLastSource = 3;

// source <source> mapped|raw <joystick>, or source-guid <source> mapped|raw <id>
void readSourceRow(const Words& words, PadSources& result) {
    int number = 0;
    // A malformed row is dropped, and the source keeps its earlier value, at first the joystick of
    // its own number.
    if (words.size() != 4 || !parseIntInRange(words[1], 0, kLastSource, number)) return;
    if (words[2] != "mapped" && words[2] != "raw") return;

    PadSource source{.raw = words[2] == "raw"};
    if (words[0] == "source") {
        const int slotCount = source.raw ? kJoystickSlotCount : kGamepadSlotCount;
        if (!parseIntInRange(words[3], 0, slotCount - 1, source.joystick)) return;
    } else {
        if (words[3].size() != kXInputGuid.size()) return;
        // The joystick number stays kNoSlot, since joystickSlot looks the id up among the
        // connected controllers.
        source.guid = toLower(words[3]);
    }
    result.sources[static_cast<std::size_t>(number)] = std::move(source);
}

void readControlRow(const Words& words, SourceMasks& controls) {
    const auto row = std::ranges::find(kControlRows, words[0], &ControlRow::kind);
    if (row == std::end(kControlRows)) return;
    const std::size_t sourceAt = 1 + row->namingWords;
    int source = 0;
    std::int64_t index = 0;
    if (words.size() < sourceAt + 2 || !parseIntInRange(words[sourceAt], 0, kLastSource, source) ||
        !parseInt(words[sourceAt + 1], index)) {
        return;
    }
    // A pedal's second word is its mode, not a part of its name.
    const auto keyWords = static_cast<std::ptrdiff_t>(row->kind == "wheel-pedal" ? 2 : sourceAt);
    // The key has the form used in kPadControls, so a row replaces the default source, or an
    // earlier row for the same control. Source 2 gives 1 << 2 = 4; a negative index gives 0, so
    // that the control reads no source.
    controls[join({words.begin(), words.begin() + keyWords}, " ")] = index >= 0 ? 1U << source : 0;
}

const ControllerSlot& slotAt(const ControllerSlots& slots, int slot) { return slots[static_cast<std::size_t>(slot)]; }

// The gamepads that player 1 has left and that fit.
template <class Predicate>
std::vector<int> freeGamepads(const ControllerSlots& slots, unsigned player1Mask, Predicate fits) {
    std::vector<int> found;
    for (int slot = 0; slot < kGamepadSlotCount; ++slot) {
        const ControllerSlot& controller = slotAt(slots, slot);
        if (controller.isGamepad() && !maskHas(player1Mask, slot) && fits(controller)) found.push_back(slot);
    }
    return found;
}

Player2Slot automaticPlayer2(const ControllerSlots& slots, unsigned player1Mask, std::uint32_t wheelVidPid) {
    if (player1Mask == 0) return {.reason = kPlayer1HasNoController};
    // The slots come in ascending order, so the front one is the lowest number that fits.
    const std::vector<int> pads =
        freeGamepads(slots, player1Mask, [&](const ControllerSlot& slot) { return !slot.isWheelLike(wheelVidPid); });
    return pads.empty() ? Player2Slot{.reason = kNoSecondController} : Player2Slot{pads.front()};
}

Player2Slot player2ByNumber(int number, const ControllerSlots& slots, unsigned player1Mask) {
    if (number < 0 || number >= kGamepadSlotCount || !slotAt(slots, number).isGamepad()) {
        return {.reason = format("joystick %d is not a connected controller", number)};
    }
    if (maskHas(player1Mask, number)) return {.reason = format("joystick %d is player 1's", number)};
    return {number};
}

Player2Slot player2ById(std::string_view guid, const ControllerSlots& slots, unsigned player1Mask) {
    // Player 1's slots are already left out, so of two pads with the same id the one that player 1
    // does not use is still a single match.
    const std::vector<int> pads =
        freeGamepads(slots, player1Mask, [&](const ControllerSlot& slot) { return equalsNoCase(slot.key, guid); });
    if (pads.size() == 1) return {pads.front()};
    return {.reason = pads.empty() ? "the chosen controller is not connected" : kControllerIdIsShared};
}

}  // namespace

bool ControllerSlot::isWheelLike(std::uint32_t wheelVidPid) const {
    // For an XInput id the subtype alone decides; the vendor and name tests below are not reached.
    if (isXInputGuid(key)) return key.substr(12, 2) == "02";  // XInput's subtype for wheels

    const std::uint32_t ids = sdlGuidVidPid(key);
    const auto vendor = static_cast<std::uint16_t>(ids >> 16);
    const auto product = static_cast<std::uint16_t>(ids);
    // The wheel id is 0 when resolveControllerChoice could not parse one. Without the first test,
    // a controller whose ids are 0 too would then pass for that wheel.
    if ((ids != 0 && ids == wheelVidPid) || isWheelMaker(vendor)) return true;
    if (vendor == kLogitechVendor && std::ranges::count(kLogitechWheels, product) > 0) return true;
    return std::ranges::any_of(kWheelWords, [&](const char* word) { return containsNoCase(name, word); });
}

ControllerSlots controllerSlotsFromJoysticks(std::span<const JoystickEntry> joysticks) {
    ControllerSlots slots;
    for (const JoystickEntry& joystick : joysticks) {
        const auto slot = static_cast<std::size_t>(joystick.slot);
        // A negative slot becomes a huge unsigned number, so this one test drops it along with
        // those past the end.
        if (slot < slots.size()) slots[slot] = {true, joystick.gamepad, toLower(joystick.guid), joystick.name};
    }
    return slots;
}

ControllerSlots controllerSlotsFromDevices(GameDevices devices) {
    ControllerSlots slots;
    std::size_t next = 0;
    // XInput devices are numbered first, then the others, each group in list order: when another
    // pad is listed before an XInput pad, the XInput pad still gets 0 and the other 1. Devices
    // beyond the last slot are dropped.
    for (const bool xinput : {true, false}) {
        for (const GameDevice& device : devices) {
            if (device.xinput != xinput || next == slots.size()) continue;
            slots[next++] = {true, xinput || device.kind == DeviceKind::Controller, toLower(device.sdlGuid),
                             device.name};
        }
    }
    return slots;
}

int PadSource::joystickSlot(const ControllerSlots& slots) const {
    int slot = joystick;
    if (!guid.empty()) {
        const auto hasId = [&](const ControllerSlot& other) { return other.present && equalsNoCase(other.key, guid); };
        // Two joysticks with the same id leave the source without a slot, rather than taking the
        // first.
        if (std::ranges::count_if(slots, hasId) != 1) return kNoSlot;
        slot = static_cast<int>(std::ranges::find_if(slots, hasId) - slots.begin());
    }
    if (slot < 0 || slot >= kJoystickSlotCount || !slotAt(slots, slot).present) return kNoSlot;
    return raw || (slot < kGamepadSlotCount && slotAt(slots, slot).gamepad) ? slot : kNoSlot;
}

unsigned PadSources::slotMask(const ControllerSlots& slots) const {
    unsigned mask = 0;
    for (int number = 0; const PadSource& source : sources) {
        // The number must go up for unused sources as well, or the bits of usedMask would slip
        // against the array.
        const int slot = maskHas(usedMask, number++) ? source.joystickSlot(slots) : kNoSlot;
        if (slot != kNoSlot) mask |= 1U << slot;
    }
    return mask;
}

// Read from the rows that the game gets, since those that the launcher does not understand count too.
PadSources padSourcesOf(const PadMap& padMap) {
    PadSources result;
    SourceMasks controls;
    // Mask 1 is the bit of source 0. If rows move these 22 controls to source 1 and no wheel row
    // reads source 0, usedMask ends as 2 and source 0 no longer claims a joystick.
    for (const char* control : kPadControls) controls[control] = 1;
    for (const std::string& row : splitRows(writeInputProfile(padMap))) {
        const Words words = splitWords(row);
        if (words[0] == "source" || words[0] == "source-guid") {
            readSourceRow(words, result);
        } else {
            readControlRow(words, controls);
        }
    }
    // Combined after the last row, because a later row can take a control away from a source.
    for (const auto& [control, mask] : controls) result.usedMask |= mask;
    return result;
}

Player2Slot resolvePlayer2(const Pad2Reading& value, const ControllerSlots& slots, unsigned player1Mask,
                           std::uint32_t wheelVidPid) {
    switch (value.kind) {
        case Pad2Kind::Auto: return automaticPlayer2(slots, player1Mask, wheelVidPid);
        case Pad2Kind::Off: return {.reason = "off"};
        case Pad2Kind::Joystick: return player2ByNumber(value.joystick, slots, player1Mask);
        case Pad2Kind::Guid: return player2ById(value.guid, slots, player1Mask);
    }
    return {.reason = "?"};
}

Player2Slot resolveControllerChoice(const Player2Choice& choice, const PadMap& padMap, const ControllerSlots& slots,
                                    std::string_view wheelId) {
    Pad2Reading value;
    // The choice goes through its settings text and back, so it meets the same rules as any text
    // given to parsePad2Choice. A parse error becomes the reason.
    if (std::string error; !parsePad2Choice(pad2ChoiceText(choice), value, error)) return {.reason = error};
    return resolvePlayer2(value, slots, padSourcesOf(padMap).slotMask(slots), parseVidPid(wheelId).value_or(0));
}

}  // namespace zrvstock
