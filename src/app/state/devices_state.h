// What the Controllers page and its dialogs keep between frames.
#pragma once

#include <string>

#include "devices/live_pad.h"
#include "devices/shirt_design.h"
#include "devices/wheel_readouts.h"
#include "ui/interval_timer.h"
#include "ui/pictures.h"

namespace zrvstock {

enum class DevicesTab { Controllers = 0, Wheel = 1, EyeToy = 2 };

struct DevicesState {
    DevicesTab tab = DevicesTab::Controllers;

    PadCapture capture;

    PedalCalibration calibration;  // of Modal::CalibratePedal
    std::string forceTestMessage;

    ui::IntervalTimer lastWebcamScan;
    ShirtDesign design;
    std::string designError;
    ui::OwnedTexture designTexture;

    ui::OwnedImage designImage(std::uint32_t width) const;  // the design at that width, with its border around it
};

}  // namespace zrvstock
