// A rig of three screens: its angles, its plan from above, and the monitors that make it up.
#pragma once

#include <span>
#include <string>

#include "display/notes.h"
#include "launch/monitors.h"

namespace zrvstock {

// In degrees.
struct ScreenAngles {
    double side = 0;    // how far each side screen is turned toward the viewer
    double across = 0;  // from the left picture's outer edge to the right one's
    double middle = 0;  // of the middle picture
};

// Lengths in millimetres. With `automatic` the side screens face the eye. All zero without a width or a distance.
ScreenAngles threeScreenAngles(double width, double gap, double distance, bool angled, bool automatic,
                               double fixedAngle);

enum class SideScreens { Angled = 0, Flat = 1, Panorama = 2 };

SideScreens sideScreensOf(const Settings& settings);
void chooseSideScreens(Settings& settings, SideScreens sides);

// The right half of the rig from above, in millimetres from the middle of the middle picture; y runs toward the eye.
struct RigPlan {
    double pictureWidth = 0;
    double sideStartX = 0;
    double sideEndX = 0;
    double sideEndY = 0;
    double eyeY = 0;

    // The largest scale at which the plan stays within that width, and within that depth below the middle screen.
    double scaleToFit(double width, double depth) const;
};

RigPlan rigPlan(const Settings& settings);

struct RigTexts {
    std::string headline;
    std::string detail;
    std::string advice;
};

RigTexts rigTexts(const Settings& settings);

// Which monitor is which screen: in Multi Monitor Mode, and for the one wide picture.
Note multiMonitorScreensNote(const Settings& settings, std::span<const MonitorEntry> monitors);
Note neighbourMonitorsNote(const Settings& settings, std::span<const MonitorEntry> monitors);

}  // namespace zrvstock
