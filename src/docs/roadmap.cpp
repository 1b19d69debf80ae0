/*
 * Holds a fixed list of planned work, as titled sections with bullets in the order of the array,
 * and hands out a read-only view of it.
 */
#include "docs/roadmap.h"

namespace zrvstock {

// The titles and bullets are views too, so text added here must be a literal or something else
// that lives as long as the program.
std::span<const RoadmapSection> roadmapSections() {
    // The array is static because the returned span only points at it, and a local array would be
    // gone by the time the caller reads it. It is built once, on the first call, since the bullets
    // are vectors that need memory of their own. Neighbouring literals with no comma between them
    // join into one bullet, as the long lines here do, so a comma left out between two bullets
    // merges them without an error.
    static const RoadmapSection sections[] = {
        {"Vantis",
         {"Vantis recompiled for PC first, the same way as ZRV.",
          "Then motorbikes racing alongside cars: to begin with, a ghost bike from Vantis riding in a ZRV race.",
          "Next, contact between bikes and cars.", "Then AI riders on bikes in the races.",
          "And the bikes in ZRV's menus and in your garage."}},
        {"One launcher",
         {"One launcher with HVR, ZRV and Vantis tabs.", "Later, tabs for two more games of the series."}},
        {"Online",
         {"Online play through a hosted relay server: no port forwarding.",
          "Smooth opponents: their cars are predicted between updates, so far-away players do not jump about.",
          "Your own car always runs on your own PC, so it answers your wheel at once.",
          "The host decides the number of laps and the finishing order, so every player gets the same result."}},
        {"Engine sound",
         {"Backfire pops when you lift off and when you change down.", "Exhaust flames to go with them.",
          "Engine sounds from other recordings, to choose for a car."}},
        {"Garage",
         {"Compare cars: a real performance test, each car driven with ZRV's own physics for exact times, not "
          "estimates.",
          "Downforce at speed, from ZRV's car data.",
          "Garage changes on .ps2 memory card files too (folder cards today)."}},
        {"Screens",
         {"ZRV's own Multi Monitor Mode: up to 6 screens, each one a view of the same race.",
          "Side views for side screens, with bezel correction for angled screens.",
          "Triple screens from one PC: one ZRV drawing the centre and both sides."}},
        {"Picture",
         {"Menus, car select and the garage in 480p too (races are in 480p already).", "VSync on or off.",
          "NVIDIA NIS sharpening.", "TV (CRT) upscaling and the CRT look: screen curve, glow and shadow mask.",
          "Sharper distant textures, and sharper reflections and shadows at higher resolutions."}},
        {"Car and wheel detail",
         {"Cars at full detail further away: twice as far, four times as far, or always.",
          "The same choices for wheels and rims.", "Wheel-spin blur on or off."}},
        {"HUD",
         {"More of your own HUD: speed, revs, gear, map and a timing tower, each placed and sized as you like.",
          "The rear-view mirror on your phone's browser."}},
        {"Classic edition",
         {"The PS2-faithful ZRV: the game as it was on the PS2, with the scanline filter and a few extras you turn "
          "on."}},
    };
    // The span takes its length from the array, so a new section needs no count to be changed
    // elsewhere.
    return sections;
}

}  // namespace zrvstock
