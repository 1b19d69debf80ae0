// The steps that choose cars and ask for changes to a save. No change is ever confirmed.
#pragma once

#include <string>
#include <string_view>

#include "reports/shots/test_shot.h"
#include "save/change/garage_change.h"
#include "save/garage/garage_choices.h"

namespace zrvstock::shots {

// Picks a car of the garage. When none fits, the first is taken.
using CarRule = bool (*)(const GarageView::Car&);

StageStep showGarageCar(CarRule rule);
StageStep requestCarService(GarageChangeKind kind, CarRule rule);

// The result of the change that was last asked for. The backup need not exist.
StageStep showGarageChangeDone(std::string_view backupName);

// These two leave the way to pay and the chosen colour as they are.
StageStep showDealerCar(DealerView view, std::string label);
StageStep filterByMaker(std::string_view maker);

struct DealerChoice {
    DealerView view;
    std::string label;
    bool pay = false;
    int colour = -1;  // none
};

StageStep chooseAtDealer(DealerChoice choice);
// Also opens the confirmation, provided that the view has such a car.
StageStep requestDealerChange(DealerChoice choice);

// The labels of prize cars that the save on view can pay for; empty when there is none.
std::string affordablePrizeCar(const App& app);  // one that no dealer sells
std::string colourChoiceCar(const App& app);     // one that comes in at least three colours

}  // namespace zrvstock::shots
