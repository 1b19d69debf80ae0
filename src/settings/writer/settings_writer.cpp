// The frame of the settings file, and its sections on the disc, the cheats and the settings that are only kept.
#include "settings/settings_file.h"
#include "settings/writer/sections.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/product.h"
#include "util/text.h"

namespace zrvstock {
namespace {

void writeHeader(SettingsText& out, std::string_view version) {
    out.comment("# Zorvane settings: ZRV Vedezorivavar.");
    // The line begins with the constant from sections.h, so code that looks for it can use the
    // same text. It holds the time of writing, so two files with equal settings can still differ
    // here.
    out.comment(format("%s%s on %s. ZRV.exe reads this file", kWrittenByLead, version, nowText()));
    out.comment("# when it is started without arguments (the launcher's Play does that, or a");
    out.comment("# double-click). KEY=VALUE, one per line; '#' starts a comment. A setting that");
    out.comment("# is already in the environment wins over this file.");
    out.endSection();
}

void writeDisc(SettingsText& out, const Settings& s, std::optional<std::uint64_t> retailSize) {
    out.comment("# ---- Disc ----");
    // The size is optional: without one, the same sentence is written without the number of bytes.
    out.comment(retailSize ? "# The Zorvane (USA) disc image (KVRA-40215, " + formatThousands(*retailSize) + " bytes)."
                           : "# The Zorvane (USA) disc image (KVRA-40215).");
    out.set("ZRV_DISC_IMAGE", s.discImage);
    out.endSection();
}

void writeCheatSwitches(SettingsText& out, const CheatSettings& cheats) {
    out.comment("# ZRV_CHEATS, a comma list, changes ZRV's menu scripts in memory as they are read from the disc (the");
    out.comment("# disc and your save are not changed by it): noday = the five codes work before Day 367; secret =");
    out.comment("# controller 1 may type the hidden Options code; missionfix = the Mission Hall code passes the");
    out.comment(
        "# highlighted mission instead of giving 10,000,000 credits. What a code does is saved when ZRV saves:");
    out.comment("# back up your save first (Saves page).");
    // The three known words come first, in a fixed order, and the other words follow as they were,
    // so a word the launcher has no switch for survives a save. With noday and missionfix on and
    // another word "abc", the line reads "noday,missionfix,abc".
    std::vector<std::string> words;
    if (cheats.noday) words.emplace_back("noday");
    if (cheats.secret) words.emplace_back("secret");
    if (cheats.missionfix) words.emplace_back("missionfix");
    words.insert(words.end(), cheats.otherWords.begin(), cheats.otherWords.end());
    // With no words the key is left out, and a comment line shows how it would look.
    if (words.empty())
        out.comment("# ZRV_CHEATS=noday");
    else
        out.set("ZRV_CHEATS", join(words, ","));
}

void writeCheatCard(SettingsText& out, const CheatSettings& cheats) {
    out.comment(format("# The in-game cheat card: key = %s in ZRV shows the cards in ZRV_CHEAT_CARD_LIST, in that "
                       "order (%s again: the next card, then hidden); off without the line.",
                       cheats.cardKey, cheats.cardKey));
    if (cheats.cardOn) {
        out.set("ZRV_CHEAT_CARD", cheats.cardAuto ? "auto" : "key");
        // With the card on, an empty list of ticks means every card and is written as "all".
        out.set("ZRV_CHEAT_CARD_LIST", cheats.ticked.empty() ? "all" : join(cheats.ticked, ","));
    } else {
        out.comment("# ZRV_CHEAT_CARD=key");
    }
    // Left out only when the card is off and its key is the usual F2. Any other key is written
    // even while the card is off, so that the player's choice is not lost.
    if (cheats.cardOn || cheats.cardKey != "F2") out.set("ZRV_CHEAT_CARD_KEY", cheats.cardKey);
    out.setUnlessEmpty("ZRV_CHEAT_CARD_PLACE", cheats.cardPlace);
    out.setUnlessEmpty("ZRV_CHEAT_CARD_FOLLOW", cheats.cardFollow);
}

// The switches and the card share one section, which is ended here and not in the two helpers.
void writeCheats(SettingsText& out, const CheatSettings& cheats) {
    out.comment(
        "# ---- Cheats: ZRV's own button codes (the launcher's Cheats page; everything off = ZRV as shipped) ----");
    writeCheatSwitches(out, cheats);
    writeCheatCard(out, cheats);
    out.endSection();
}

void writeOtherSettings(SettingsText& out, const Settings& s) {
    // A copy, because the settings are read-only here and one entry may have to be taken out.
    KeyValues kept = s.otherSettings;
    // Later lines win, so a kept kind of wheel would switch the chosen wheel off again.
    if (s.wheel.on) std::erase_if(kept, [](const auto& setting) { return setting.first == "KIRX_WHEEL"; });
    // Tested after the removal above: if the kind of wheel was the only kept setting, no heading
    // is written over an empty section.
    if (kept.empty()) return;
    out.comment("# ---- Other settings (kept as they were) ----");
    // The kept lines go out in their stored order, which matters when a key occurs twice, as the
    // later one wins.
    for (const auto& [key, value] : kept) out.set(key, value);
    out.endSection();
}

}  // namespace

void writeExtendedSettings(SettingsText& out, const Settings& settings) {
    writeGraphicsSettings(out, settings);
    writeFeatureSettings(out, settings);
    writeHudSettings(out, settings);
    writeStoredChoices(out, settings);
}

// Builds the whole text in memory and returns it; saving it is up to the caller. The cheats get
// only their own part of the settings, the other sections the whole.
std::string writeSettingsText(const Settings& settings, std::string_view version) {
    SettingsText out;
    writeHeader(out, version);
    writeDisc(out, settings, product::kRetailDiscSize);
    writePictureSettings(out, settings);
    writeDeviceSettings(out, settings);
    writeCheats(out, settings.cheats);
    writeExtendedSettings(out, settings);
    // Comes after the sections that the game reads, and later lines win, so a kept key that is
    // also written above overrides it. A key that gets a section of its own should no longer be
    // among the kept ones.
    writeOtherSettings(out, settings);
    writeLauncherSettings(out, settings);
    return out.text();
}

}  // namespace zrvstock
