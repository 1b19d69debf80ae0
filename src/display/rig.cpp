/*
 * Works out how three screens stand round a viewer, and gives the result as words and as a plan
 * from above. Two cases run through it: for one wide picture, the texts come from onePictureTexts
 * and the plan stays flat; otherwise rigAngles feeds threeScreenAngles, whose angles serve both
 * plan and texts. Lengths are in millimetres, and angles pass between functions in degrees,
 * becoming radians only for the trigonometry. The two notes at the end match screens to monitors
 * and can warn when one is missing.
 */
#include "display/rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "launch/multi_monitor.h"
#include "settings/settings.h"
#include "util/format.h"
#include "util/text.h"

namespace zrvstock {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The tangent of half the game's view across a picture, for each unit of the picture's width over its height.
constexpr double kHalfViewPerAspect = 425 * 9 * 0.0625 * 0.5 / 276;

bool showsOnePicture(const Settings& settings) { return settings.screensMode == ScreensMode::ThreeScreens; }
double eyeDistanceMm(const Settings& settings) { return settings.eyeDistanceCm * 10.0; }

// The part of the picture that the frames hide.
double hiddenGap(const Settings& settings) {
    // Only the one wide picture with panorama on runs on without a gap; in the other cases the
    // frames' width counts.
    return showsOnePicture(settings) && settings.panorama ? 0 : settings.screenGeometry.gapMm;
}

ScreenAngles rigAngles(const Settings& settings) {
    const bool multiMonitor = settings.screensMode == ScreensMode::MultiMonitor;
    // Multi Monitor Mode lets panorama override sidesAngled, and its angle is automatic, so
    // sideAngle has no effect there.
    const bool angled = multiMonitor ? sideScreensOf(settings) == SideScreens::Angled : settings.sidesAngled;
    return threeScreenAngles(settings.screenGeometry.widthMm, settings.screenGeometry.gapMm, eyeDistanceMm(settings),
                             angled, multiMonitor || settings.sideAngleAuto, settings.sideAngle);
}

RigTexts onePictureTexts(const Settings& settings) {
    const ScreenGeometry& screen = settings.screenGeometry;
    const double gap = hiddenGap(settings);
    // A 1600 × 900 screen gives about 0.77, a view of 75°. The whole picture reaches half a width,
    // a gap and another width from the centre, which is 3 + 2 × gap / width halves. With no gap
    // that makes 3 × 0.77, or about 133° and not three times 75°, because a flat picture adds less
    // angle the further out it goes.
    const double halfView = screen.widthMm / std::max(screen.heightMm, 1.0) * kHalfViewPerAspect;
    return {format("%.0f° of the track across the three screens",
                   2 * std::atan(halfView * (3 + 2 * gap / screen.widthMm)) / kDegree),
            format("The middle screen shows ZRV's own %.0f° view; the cars are the size they are on one screen",
                   2 * std::atan(halfView) / kDegree),
            gap > 0 ? "What lies behind the frames is left out, so lines run straight across them, as through a car's "
                      "pillars."
                    : "Panorama: one continuous picture; lines step a little at the frames."};
}

const char* roleLabel(std::string_view role) {
    if (role == "center") return "Middle";
    if (role == "left") return "Left";
    return role == "right" ? "Right" : "Top";
}

std::string nameOf(const MonitorEntry* monitor) { return monitor ? monitor->name : "none found"; }

}  // namespace

ScreenAngles threeScreenAngles(double width, double gap, double distance, bool angled, bool automatic,
                               double fixedAngle) {
    if (width <= 0 || distance <= 0) return {};
    // A side screen hinges half a gap beyond the middle picture, and has half a gap of frame before its own.
    const double hinge = width / 2 + gap / 2;
    const double arm = gap / 2 + width;
    double turn = 0;
    // To face the eye, a side screen mirrors the middle one in the line from hinge to eye, hence
    // twice that line's angle. With width and distance both 600 and no gap, the turn is 2 ×
    // atan2(300, 600), or 53.1°. The middle picture also spans 53.1°, and all three span 159.4°.
    if (angled) turn = automatic ? 2 * std::atan2(hinge, distance) : fixedAngle * kDegree;
    // Wide screens close to the eye meet behind it, which is all the way round.
    const double outerX = std::max(hinge + arm * std::cos(turn), 0.0);
    // An outer edge behind the eye makes the second argument negative. atan2 then gives a half
    // angle above 90°, where an arctangent of the quotient would turn negative.
    return {.side = turn / kDegree,
            .across = 2 * std::atan2(outerX, distance - arm * std::sin(turn)) / kDegree,
            .middle = 2 * std::atan2(width / 2, distance) / kDegree};
}

SideScreens sideScreensOf(const Settings& settings) {
    if (settings.panorama) return SideScreens::Panorama;
    return settings.sidesAngled ? SideScreens::Angled : SideScreens::Flat;
}

void chooseSideScreens(Settings& settings, SideScreens sides) {
    settings.sidesAngled = sides == SideScreens::Angled;
    // Each choice goes back to the automatic angle, so an earlier sideAngle has no effect until
    // sideAngleAuto is turned off again.
    settings.sideAngleAuto = true;
    settings.panorama = sides == SideScreens::Panorama;
}

double RigPlan::scaleToFit(double width, double depth) const {
    // The depth must hold whichever lies lower, the eye or the side screen's far edge, since a
    // strongly turned screen can reach past the viewer.
    return std::min(width / (3.2 * pictureWidth), depth / std::max(eyeY, sideEndY));
}

RigPlan rigPlan(const Settings& settings) {
    const double width = settings.screenGeometry.widthMm;
    const double turn = showsOnePicture(settings) ? 0 : rigAngles(settings).side * kDegree;
    const double start = width / 2 + hiddenGap(settings);
    return {.pictureWidth = width,
            .sideStartX = start,
            .sideEndX = start + width * std::cos(turn),
            .sideEndY = width * std::sin(turn),
            .eyeY = eyeDistanceMm(settings)};
}

RigTexts rigTexts(const Settings& settings) {
    if (showsOnePicture(settings)) return onePictureTexts(settings);
    const ScreenAngles angles = rigAngles(settings);
    return {format("%.0f° seen across the three screens", angles.across),
            format("Middle screen %.1f° · side screens at %.1f°", angles.middle, angles.side),
            settings.screensMode == ScreensMode::MultiMonitor
                ? "Each screen's ZRV draws its own view: the side ones turned to face you (Angled), or the picture "
                  "going on flat across them (Flat, Panorama). Measure your side screens' real angle and your eyes' "
                  "distance to set this."
                : "Pick \"Three screens, one wide picture\" to play ZRV across them."};
}

Note multiMonitorScreensNote(const Settings& settings, std::span<const MonitorEntry> monitors) {
    const MonitorEntry* middle = targetMonitor(monitors, settings.monitor);
    Note note;
    std::vector<std::string> pieces;
    for (const MultiMonitorScreen& screen : multiMonitorInstances(settings)) {
        const MonitorEntry* monitor = monitorForRole(screen.role, monitors, middle);
        // One role without a monitor turns the whole note into a warning, though the other screens
        // are still listed.
        if (!monitor) note.tone = Note::Tone::Warning;
        pieces.push_back(format("%s: %s", roleLabel(screen.role), nameOf(monitor)));
    }
    note.text = join(pieces, "   ") + ".";
    return note;
}

Note neighbourMonitorsNote(const Settings& settings, std::span<const MonitorEntry> monitors) {
    const MonitorEntry* middle = targetMonitor(monitors, settings.monitor);
    if (!middle) return {"Middle screen: the monitor ZRV opens on."};
    const MonitorEntry* left = monitorForRole("left", monitors, middle);
    const MonitorEntry* right = monitorForRole("right", monitors, middle);
    return {format("Middle screen: %s (Display > Screen shape). Left: %s. Right: %s.", middle->name, nameOf(left),
                   nameOf(right)),
            showsOnePicture(settings) && !(left && right) ? Note::Tone::Warning : Note::Tone::Plain};
}

}  // namespace zrvstock
