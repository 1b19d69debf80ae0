// The lines in which the Graphics and Cameras tabs and the network page tell what the settings amount to.
#pragma once

#include <string>

#include "launch/features.h"
#include "settings/choices.h"

namespace zrvstock {

struct PadMap;
struct Settings;

struct Note {
    enum class Tone { Plain, Ok, Warning };

    std::string text;
    Tone tone = Tone::Plain;
};

// A program without the choice always draws with Vulkan.
Renderer shownRenderer(const Settings& settings, const GameProgramFeatures& features);
bool shadersPreparable(const Settings& settings, const GameProgramFeatures& features);
Note shaderStateNote(const Settings& settings, const GameProgramFeatures& features, const std::string& programStamp,
                     bool preparing);

// How the program will really draw.
struct DrawingState {
    int scale = 1;
    Drawing selected = Drawing::Exact;  // never Auto
    std::string note;
    std::string warning;  // may be empty
};

DrawingState drawingState(const Settings& settings, const GameProgramFeatures& features);

const char* effectsScaleHint(int effectsScale, int pictureScale);

// Why the 360 look cannot work with this mapping; empty when it can.
std::string rightStickNote(const PadMap& map);

// The network variables that the game gets.
std::string netSummary(const Settings& settings);

}  // namespace zrvstock
