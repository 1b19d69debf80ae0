/*
 * Builds the lists of controllers offered to each player and the sentences that explain the
 * current choice. A pad is stored by its id, so pads that share one id become a single entry and
 * get a label or warning that says so. For player 2, the slots that player 1's map uses come as a
 * bit mask, one bit per slot. player2Status leaves the actual pick to resolveControllerChoice and
 * puts its slot or reason into words.
 */
#include "devices/player_choices.h"

#include <algorithm>

#include "devices/usb_ids.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using Tone = Player2Status::Tone;

std::string player2Label(const ControllerSlot& pad, const ControllerSlots& slots, bool takenByPlayer1) {
    // The count includes the pad itself, so 1 means that its id is unique.
    const auto sharers = std::ranges::count_if(
        slots, [&](const ControllerSlot& other) { return other.isGamepad() && other.key == pad.key; });
    if (sharers < 2) return pad.name + (takenByPlayer1 ? " (player 1's now)" : "");
    return format("%s (%d connected with one id: use Automatic)",
                  isXInputGuid(pad.key) ? "Xbox-type controller" : pad.name, sharers);
}

std::string missingPlayer2Text(const Settings& settings, const ControllerSlots& slots) {
    const Player2Choice& choice = settings.player2;
    const unsigned player1Mask = padSourcesOf(settings.padMap).slotMask(slots);
    for (int number = 0; const ControllerSlot& slot : slots) {
        // Without an id the choice means a slot number. This must be worked out before number
        // moves on in the next condition.
        const bool chosen = choice.guid.empty() ? number == choice.joystick : slot.key == choice.guid;
        // The increment stands first so that it runs for every slot, chosen or not.
        if (maskHas(player1Mask, number++) && chosen) {
            return "Now: none: " + slot.name + " is player 1's controller. Pick another one, or Automatic.";
        }
    }
    return "Now: none (the chosen controller is not connected).";
}

}  // namespace

std::vector<Player1Option> player1Options(GameDevices devices, std::span<const JoystickEntry> joysticks) {
    std::vector<Player1Option> options{{"Automatic: the first game device", ""}};
    // "Automatic" already holds the empty id, so a pad without an id is dropped along with the
    // duplicates.
    const auto offer = [&](const std::string& name, const std::string& guid) {
        if (std::ranges::count(options, guid, &Player1Option::guid) == 0) options.push_back({name, guid});
    };
    // Devices go before joysticks, so where both report the same id the device's name is shown.
    for (const GameDevice& device : devices) {
        if (device.kind == DeviceKind::Controller) offer(device.name, device.sdlGuid);
    }
    for (const JoystickEntry& joystick : joysticks) {
        if (joystick.gamepad) offer(joystick.name, joystick.guid);
    }
    return options;
}

std::string player1Warning(const PadMap& map, GameDevices devices, std::span<const JoystickEntry> joysticks) {
    if (isXInputGuid(map.deviceGuid) && std::ranges::count_if(devices, &GameDevice::xinput) > 1) {
        return "Player 1: Xbox-type pads share one id, so with two connected ZRV uses neither for player 1. Choose "
               "Automatic.";
    }
    // Past this point the choice is Automatic and at least one joystick is a gamepad, so front()
    // below has an element.
    if (!map.deviceGuid.empty() || std::ranges::none_of(joysticks, &JoystickEntry::gamepad)) return {};
    const JoystickEntry& first = joysticks.front();
    // The list is in slot order: if its first entry is not slot 0, that slot is vacant and the
    // text says "none".
    if (first.slot == 0 && first.gamepad) return {};
    return "Automatic takes the first game device, now " + (first.slot == 0 ? first.name : "none") +
           ": pick your controller for player 1.";
}

std::vector<Player2Option> player2Options(const ControllerSlots& slots, const PadMap& player1) {
    std::vector<Player2Option> options{
        {"Off: nothing in port 2 (the default)", {.mode = Player2Mode::Off, .writtenExplicitly = true}},
        {"Automatic: the second controller", {.mode = Player2Mode::Auto, .writtenExplicitly = true}},
    };
    const unsigned player1Mask = padSourcesOf(player1).slotMask(slots);
    for (int number = 0; const ControllerSlot& slot : slots) {
        // Counts before the continue below, or later slots would be tested against the wrong bit.
        const bool taken = maskHas(player1Mask, number++);
        // "Off" and "Automatic" have empty ids, so a pad with an empty key counts as listed. Of
        // pads with one key, the first gives the entry.
        const auto isListed = [&](const Player2Option& option) { return option.choice.guid == slot.key; };
        if (!slot.isGamepad() || std::ranges::any_of(options, isListed)) continue;
        options.push_back(
            {player2Label(slot, slots, taken),
             {.mode = Player2Mode::Chosen, .guid = slot.key, .name = slot.name, .writtenExplicitly = true}});
    }
    return options;
}

std::string unlistedPlayer2Label(const Player2Choice& choice) {
    if (choice.guid.empty()) return format("Joystick %d (set by hand)", choice.joystick);
    return (choice.name.empty() ? "The chosen controller" : choice.name) + " (not connected)";
}

Player2Status player2Status(const Settings& settings, const ControllerSlots& slots, bool programHasPlayer2) {
    if (!programHasPlayer2) {
        // Goes before the settings, since no choice can help a program without a second player.
        return {"The ZRV program here has no player 2: port 2 stays empty, whatever is chosen above.", Tone::Warning};
    }
    if (settings.player2.mode == Player2Mode::Off) return {"Port 2 stays empty, as on a PS2 with one controller."};

    const auto [slot, reason] =
        resolveControllerChoice(settings.player2, settings.padMap, slots, settings.wheel.device);
    // A found slot settles the matter before the reason is looked at.
    if (slot != kNoSlot) return {"Now: " + slots[static_cast<std::size_t>(slot)].name + " is player 2.", Tone::Found};
    if (reason == kPlayer1HasNoController) return {"Now: none (player 1 has no controller yet)."};
    if (reason == kNoSecondController) return {"Now: none. Plug in a second controller and it becomes player 2."};
    if (reason == kControllerIdIsShared) {
        return {"Now: none: two connected Xbox-type pads share that id. Choose Automatic.", Tone::Warning};
    }
    // Other reasons end here, where the text tells a controller that player 1 holds from one that
    // is not connected.
    return {missingPlayer2Text(settings, slots), Tone::Warning};
}

}  // namespace zrvstock
