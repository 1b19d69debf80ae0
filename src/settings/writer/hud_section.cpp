// The section on the HUD boxes, the start lights, the game's own HUD and the radar.
#include <algorithm>

#include "settings/hud_values.h"
#include "settings/value_names.h"
#include "settings/value_words.h"
#include "settings/writer/sections.h"
#include "util/format.h"

namespace zrvstock {
namespace {

// This writer and the four after it leave the section open, because writeHudSettings ends it once
// for all of them. An endSection here would split the HUD section.
void writeBoxes(SettingsText& out, const Settings& s) {
    out.comment("# (Driving > Race HUD > HUD layout) off, or on,<x>,<y>,<size>,<see-through>[,<style>]: x and y the "
                "box's centre in");
    out.comment("# percent of the game picture (one decimal), or auto,auto (clear of ZRV's own HUD in every view); "
                "size 40-250 percent;");
    out.comment("# see-through 0-90 percent; styles: radar round or square, delta bar or number, gmeter trail or dot. "
                "Radar: the cars");
    out.comment("# close around you; delta: your time against your best lap; pedals: throttle and brake; gmeter: the "
                "g-forces on the car;");
    out.comment("# tower: the timing tower, then <name> car, short or driver, <columns> gap+int+best+last (any of "
                "them) and <rows> 4-16;");
    out.comment("# map: the race map, locked or rotating; splits: the split times; revs: the rev lights, bar or "
                "lights; speed; gear;");
    out.comment("# lap: our lap counter, lap or clock (with the race time)");
    out.set("ZRVL_HUD_DEFAULTS", "7");
    // One key per box, its name built from the box table and its value from the box's settings
    // together with the screen's aspect ratio. A box that is switched off loses its placement in
    // this key; writePlacementsOfHiddenBoxes stores it under a ZRVL_HUD_ key instead.
    for (const HudBox box : kHudBoxes)
        out.set(format("ZRV_HUD_%s", kHudBoxInfo[box].keyName),
                hudBoxText(box, s.hudBoxes[box], aspectRatio(s.aspect)));
}

void writeStartLights(SettingsText& out, const Settings& s) {
    const StartLightsBox& box = s.startLightsBox;
    out.comment("# start lights: 1 = lights over ZRV's own countdown (they follow it and go out at the start), 0 = "
                "ZRV's countdown");
    out.comment("# only (the default); 3, 4 or 5 lights (5 the default); their box: <x>,<y>,<size> (50,7.5,100 the top "
                "centre);");
    out.comment("# look: row (one row) or two (two rows)");
    out.setSwitch("ZRV_START_LIGHTS", s.startLights);
    // The number of lights is kept within the choices named above, so a stored 1 becomes 3 and a
    // stored 9 becomes 5.
    out.setNumber("ZRV_START_COUNT", std::clamp(s.startCount, 3, 5));
    // The values are clamped before they are formatted, each to its own range: 50, 7.5 and 100
    // give "50.0,7.5,100", and an x of 104.2 is written as 100.0. The size shares its limits with
    // the other HUD sizes through kMinHudSize and kMaxHudSize.
    out.set("ZRV_START_LIGHTS_BOX",
            format("%.1f,%.1f,%d", std::clamp(box.x, 0.0F, 100.0F), std::clamp(box.y, 0.0F, 100.0F),
                   std::clamp(box.size, kMinHudSize, kMaxHudSize)));
    out.set("ZRV_START_LOOK", wordFor(kStartLookWords, s.startLook));
}

void writeHeldStart(SettingsText& out, const Settings& s) {
    // Clamped first because it is the lower bound for the longest delay below. That keeps the pair
    // in order, and std::clamp needs a lower bound that is not above the upper one.
    const float shortest = std::clamp(s.startDelay.shortest, 0.0F, 5.0F);
    out.comment("# holding the start (Driving > Race HUD > Start lights; offline races with a standing start only, "
                "never LAN races or");
    out.comment("# replays): on or off (the default: ZRV's own start). On: the lights go out a random <min>,<max> "
                "seconds (0-5) after");
    out.comment("# the last one; each AI car reacts instant (ZRV's own), quick (0.1-0.3 s), normal (0.2-0.6 s) or slow "
                "(0.4-1.0 s);");
    out.comment("# your car held, or free from the first light (moving off early is a jump start); a jump start holds "
                "your car h5 or");
    out.comment("# h10 seconds after the lights go out");
    out.setOnOff("ZRV_START_HOLD", s.startHold);
    // The longest delay is never below the shortest: 3 and 2 are written as "3.0,3.0", and 7 and 9
    // as "5.0,5.0".
    out.set("ZRV_START_DELAY", format("%.1f,%.1f", shortest, std::clamp(s.startDelay.longest, shortest, 5.0F)));
    // The clamp compares the enumerators by their order, so Instant has to stay the lowest and
    // Slow the highest. A reaction added after Slow would be written as Slow until this bound is
    // moved. Like the delay and the other held-start choices, it is written even when holding is
    // off.
    out.set("ZRV_START_AI",
            wordFor(kStartReactionWords, std::clamp(s.startAi, StartReaction::Instant, StartReaction::Slow)));
    out.set("ZRV_START_CAR", wordFor(kStartCarFreeWords, s.startCarFree));
    out.set("ZRV_START_JUMP", wordFor(kJumpStartWords, s.startJump));
}

void writeGameHud(SettingsText& out, const Settings& s) {
    out.comment("# hidden in races: a list of position (the race position, top left), lap (the lap counter), clock "
                "(the race clock),");
    out.comment("# besttimes (best and last lap; times = clock and besttimes), panel (speedo, revs, gear and digital "
                "speed) and map");
    out.comment("# (the course map); empty = nothing hidden (the default). ZRV's messages always show");
    // Written with set and not with setUnlessEmpty, since an empty list has a meaning of its own
    // in this format.
    out.set("ZRV_HUD_HIDE", hudHideText(s.hudHide));
    out.comment("# ZRV's own parts moved and resized: <part>:<x>,<y>,<size>;... (x, y the centre in % of the HUD area, "
                "size 40-250 %),");
    out.comment("# parts position, lap, clock, besttimes, map, panel (the bumper and bonnet views' dash), fuel, "
                "warnings, gbar,");
    out.comment(
        "# gearspeed (the chase views' four pieces) and mirror; empty = every part where ZRV puts it (the default)");
    out.set("ZRV_HUD_MOVE", hudMoveText(s.hudElements));
}

void writeRadar(SettingsText& out, const Settings& s) {
    // A copy, as the settings themselves must stay unchanged. The close colour is replaced by the
    // one for other cars, so a different close colour in the settings does not reach the file.
    RadarColours colours = s.radarColours;
    colours[RadarColour::Close] = colours[RadarColour::Other];
    out.comment("# radar (Driving > Race HUD > Radar, HVR's radar settings): show always, or near (only while a car is "
                "within the");
    out.comment("# range); range 10-80 m; zoom off (no zoom button: ZRV's own controls keep every key); labels: the "
                "metres on the");
    out.comment("# rings, on or off; cars: the cars' opacity 10-100 %; bg: the background's opacity 0-100 %; colours "
                "RRGGBB: your car,");
    out.comment("# other cars, close (the other cars' colour), alongside (under 6 m, and the side bars), background. "
                "The phone and");
    out.comment("# top-screen radars use the same (the pages' /config)");
    out.set("ZRV_RADAR_SHOW", wordFor(kRadarShowWords, s.radarShow));
    // The limits of the three numbers in this group differ: a range or a car opacity of 5 is
    // raised to 10, but a background opacity of 5 stays, because the background may vanish
    // altogether and the cars may not.
    out.setNumber("ZRV_RADAR_RANGE", std::clamp(s.radarRange, 10, 80));
    out.set("ZRV_RADAR_ZOOM", "off");
    out.setOnOff("ZRV_RADAR_LABELS", s.radarLabels);
    out.setNumber("ZRV_RADAR_CARS", std::clamp(s.radarCars, 10, 100));
    out.setNumber("ZRV_RADAR_BG", std::clamp(s.radarBackground, 0, 100));
    out.set("ZRV_RADAR_COLOURS", radarColoursText(colours));
}

}  // namespace

// Five groups share one heading and one end of section. A new group has to be called before
// endSection, and it must not end the section itself.
void writeHudSettings(SettingsText& out, const Settings& settings) {
    out.comment(
        "# ---- HUD widgets and start lights (in races, over ZRV's own HUD), and parts of ZRV's own HUD hidden ----");
    writeBoxes(out, settings);
    writeStartLights(out, settings);
    writeHeldStart(out, settings);
    writeGameHud(out, settings);
    writeRadar(out, settings);
    out.endSection();
}

}  // namespace zrvstock
