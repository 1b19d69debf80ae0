// The four tabs of the Garage page, and what they are given for one frame.
#pragma once

#include <optional>
#include <string>

#include "app/settings_editor.h"
#include "app/state/garage_state.h"
#include "pages/garage/car_pictures.h"
#include "save/change/garage_change.h"
#include "save/garage/car_stats.h"
#include "ui/ui.h"

namespace zrvstock {

struct GarageFrame {
    GarageState& state;
    SettingsEditor settings;
    const GarageView& garage;
    const GameNames* names;  // like the catalogue, null until it has been read
    const CarCatalogue* catalogue;
    CarPictures pictures;
    std::string blockedReason;        // why the save cannot be changed now
    bool blockedReasonAbove = false;  // it is shown whole over the tab, which need not repeat it
    std::string packProblem;          // why the extra-cars pack is not used; on My garage also that there is none

    // What the user asked for. The page acts on it once the tab is drawn.
    std::optional<GarageChange> request = {};
    bool showCarData = false;

    CarUnits units() const { return {settings->powerUnit, settings->torqueUnit}; }
};

// These need a garage with cars.
void drawMyGarageTab(ui::Ui& ui, GarageFrame& frame, int& selectedSlot, Rectangle area);
void drawOwnedCar(ui::Ui& ui, GarageFrame& frame, const GarageView::Car& car, Rectangle area);
void drawCompareTab(ui::Ui& ui, GarageFrame& frame, Rectangle area);

// These need the catalogue.
struct DealerOffer;
void drawDealersTab(ui::Ui& ui, GarageFrame& frame, Rectangle area);
void drawDealerCar(ui::Ui& ui, GarageFrame& frame, const DealerOffer& offer, Rectangle area);
void drawPrizesTab(ui::Ui& ui, GarageFrame& frame, Rectangle area);

}  // namespace zrvstock
