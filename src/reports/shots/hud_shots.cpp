// The shots of the Race HUD page. Those that are named "dragged" get their drags from drag_tests.cpp.
#include "platform/clock.h"
#include "reports/shots/shot_lists.h"
#include "reports/shots/steps.h"

namespace zrvstock::shots {
namespace {

using enum HudBox;
using Box = FullHudWidget;

// HudBox already brings names such as Map and Lap into scope, so just this one name of Page is
// added.
constexpr Page RaceHud = Page::RaceHud;

StageStep tab(RaceHudTab which) { return set(&HudState::raceHudTab, which); }
// The key is looked up while the list of shots is being built; the step merely stores the result.
StageStep pick(std::string_view key) { return set(&HudState::hudLayoutSelection, findHudItem(key)); }

// The type of the value follows from the member pointer alone. std::type_identity_t keeps the
// value out of the deduction, so it is converted to the field's type instead of clashing with it.
template <class Field>
StageStep setBox(HudBox box, Field Box::*field, std::type_identity_t<Field> value) {
    return [=](App& app) { app.settings.hudBoxes[box].*field = value; };
}

template <class... Boxes>
StageStep turnOn(Boxes... boxes) {
    // Makes one step for each box, in the order given: turnOn(Tower, Splits) becomes two setBox
    // steps. Position, size and style keep the values they had.
    return inTurn(setBox(boxes, &Box::on, true)...);
}

// Leaves the on switch alone, so a box that is off stays off; showAt does both. The four-corners
// shot goes from 0 to 100 on both axes.
StageStep place(HudBox box, float x, float y) {
    return inTurn(setBox(box, &Box::placedByHand, true), setBox(box, &Box::x, x), setBox(box, &Box::y, y));
}

StageStep showAt(HudBox box, float x, float y) { return inTurn(turnOn(box), place(box, x, y)); }
StageStep size(HudBox box, int percent) { return setBox(box, &Box::size, percent); }
StageStep seeThrough(HudBox box, int percent) { return setBox(box, &Box::seeThrough, percent); }
// Styles count from 0, so 1 is the second.
StageStep secondStyle(HudBox box) { return setBox(box, &Box::style, 1); }
StageStep towerNames(TowerNames names) { return setBox(Tower, &Box::towerNames, names); }
StageStep towerRows(int rows) { return setBox(Tower, &Box::towerRows, rows); }

// The columns are flags joined with |, and they replace the earlier set as a whole: 0 leaves no
// optional column.
StageStep towerTable(TowerNames names, std::uint32_t columns, int rows) {
    return inTurn(towerNames(names), setBox(Tower, &Box::towerColumns, columns), towerRows(rows));
}

// A row may stop early and take the rest from here: {Speed, 60, 90} means size 100, style 0 and
// see-through 20.
struct BoxLook {
    HudBox box;
    float x;
    float y;
    int size = 100;
    int style = 0;
    int seeThrough = 20;
};

StageStep showBoxes(std::vector<BoxLook> looks) {
    return [looks = std::move(looks)](App& app) {
        for (const BoxLook& look : looks) {
            // Makes the step and runs it at once on this App, so the box is on and placed before
            // its look is set.
            showAt(look.box, look.x, look.y)(app);
            Box& box = app.settings.hudBoxes[look.box];
            // These three are written for each row, even when the row left them out, so a default
            // replaces what an earlier step had set.
            box.size = look.size;
            box.style = look.style;
            box.seeThrough = look.seeThrough;
        }
    };
}

// The tower's names, columns and row count follow as a step of their own, because BoxLook has no
// fields for them.
StageStep newerBoxesWithChoices() {
    return inTurn(showBoxes({
                      {Tower, 14, 50, 90, 0, 30},
                      {Map, 86, 30, 120, 1, 10},
                      {Splits, 50, 22, 90},
                      {Revs, 50, 8, 120, 1},
                      {Speed, 60, 90},
                      {Gear, 40, 90, 140},
                      {Lap, 86, 70},
                  }),
                  towerTable(TowerNames::Short, kTowerGap | kTowerLast, 6));
}

// Stages the same eleven boxes in two variants, so that the pair of shots covers both sides of
// each choice below. With styles false, the tower and the map have size 90, the tower stands at 12
// and shows 8 rows, and the radar range is 25; with true these become 100, 10, 6 and 40.
StageStep stageAllHudBoxes(bool styles) {
    // Lap gets 1 - style, so it shows its second style in the shot where the others show their
    // first. Pedals, Tower, Splits, Speed and Gear name no style and keep 0 in both.
    const int style = styles ? 1 : 0;
    const int towerAndMapSize = styles ? 100 : 90;
    const StageStep boxes = showBoxes({
        {Radar, 90, 60, 90, style},
        {Delta, 50, 30, 100, style},
        {Pedals, 97, 88},
        {GMeter, 7, 88, 100, style},
        {Tower, styles ? 10.0F : 12.0F, 44, towerAndMapSize},
        {Map, 88, 24, towerAndMapSize, style},
        {Splits, 50, 19},
        {Revs, 50, 8, 100, style},
        {Speed, 76, 90},
        {Gear, 68, 90},
        {Lap, 26, 7, 100, 1 - style},
    });
    const StageStep tower = styles ? towerTable(TowerNames::Short, kTowerGap | kTowerLast, 6)
                                   : towerTable(TowerNames::Car, kTowerGap | kTowerInterval | kTowerBest, 8);
    const StageStep radar = inTurn(set(&Settings::radarShow, RadarShow::Always),
                                   set(&Settings::radarRange, styles ? 40 : 25), on(&Settings::radarLabels));
    const StageStep lights = inTurn(on(&Settings::startLights), set(&Settings::startCount, 5),
                                    set(&Settings::startLook, styles ? StartLook::OneRow : StartLook::TwoRows),
                                    set(&Settings::startLightsBox, {50, 45, 100}));
    // The selection is cleared, so that no item is left picked from before.
    return inTurn(boxes, tower, radar, lights, set(&HudState::hudLayoutSelection, std::nullopt));
}

// Has the signature of a step itself, so a shot lists it by name without a call. Each line
// replaces the layout of one part as a whole.
void moveEveryGamePart(App& app) {
    HudElementLayouts& parts = app.settings.hudElements;
    parts[HudElement::Position] = {true, 50, 30, 100};
    parts[HudElement::Lap] = {true, 72, 30, 150};
    parts[HudElement::Clock] = {true, 50, 62, 80};
    parts[HudElement::BestTimes] = {true, 14, 84, 100};
    parts[HudElement::Map] = {true, 84, 52, 70};
    parts[HudElement::Panel] = {true, 50, 46, 60};
    parts[HudElement::Fuel] = {true, 94, 30, 150};
    parts[HudElement::Warnings] = {true, 50, 80, 150};
    parts[HudElement::GBar] = {true, 50, 12, 100};
    parts[HudElement::GearSpeed] = {true, 22, 62, 120};
    parts[HudElement::Mirror] = {true, 26, 88, 70};
}

// Changes the two coordinates and keeps the size of the box, unlike stageAllHudBoxes, which sets
// all three numbers.
void lightsInTheMiddle(App& app) {
    app.settings.startLightsBox.x = 50;
    app.settings.startLightsBox.y = 50;
}

// Three lights are lit, and they stay so for longer than any shot takes.
void reactionTestUnderWay(App& app) {
    // The clock is read when the step runs. Read while the list is being built, it would add the
    // time of all earlier shots to these 2.5 seconds.
    app.hudPage.reaction.reactionStart = clockSeconds() - 2.5;
    // Ten minutes ahead.
    app.hudPage.reaction.reactionLightsOut = clockSeconds() + 600;
}

// The shots that name drivers without this step show the tower with no sample names to draw on.
void sampleDriverNames(App& app) { setTowerNamesSampleMode(app.hudPage.drivers, true); }

}  // namespace

// The steps named here are copied into each shot that lists them, so a change to one of them
// changes several pictures.
TestShots hudLayoutShots() {
    constexpr std::uint32_t kHideAll = kHidePosition | kHideLap | kHideClock | kHideBestTimes | kHidePanel | kHideMap;
    const StageStep lights = on(&Settings::startLights);
    // Switches the boxes on without placing them; newerBoxesWithChoices gives the same seven boxes
    // positions and sizes too.
    const StageStep newerBoxes = turnOn(Tower, Map, Splits, Revs, Speed, Gear, Lap);
    // Leaves the map's style as it is; the rotating shot adds the second style on top.
    const StageStep simpleMap =
        inTurn(showAt(Map, 84, 32), size(Map, 120), setBox(Map, &Box::mapDetail, MapDetail::Simple), pick("map"));
    // Comes last in the four shots that use it, after their item has been picked.
    const StageStep downToChoices = scroll("racehud-col", 1000);
    return {
        {"F23-race-hud-layout", RaceHud, {pick("radar")}},
        {"F23b-race-hud-four-corners",
         RaceHud,
         {showAt(Radar, 0, 0), showAt(Delta, 100, 0), showAt(Pedals, 0, 100), showAt(GMeter, 100, 100), lights,
          lightsInTheMiddle, pick("gmeter")}},
        {"F23c-race-hud-styles",
         RaceHud,
         {place(Radar, 85, 72), size(Radar, 120), secondStyle(Radar), secondStyle(Delta), showAt(GMeter, 12, 80),
          secondStyle(GMeter), lights, set(&Settings::startCount, 4), set(&Settings::startLook, StartLook::OneRow),
          pick("delta")}},
        {"F23d-race-hud-zrv-hidden",
         RaceHud,
         {set(&Settings::hudHide, kHideAll), set(&Settings::mirror, MirrorPlace::Page), pick("position")}},
        {"F23e-race-hud-mirror-every-view", RaceHud, {set(&Settings::mirror, MirrorPlace::Both), pick("mirror")}},
        {"F23g-race-hud-dragged", RaceHud, {turnOn(Pedals, GMeter), lights}},
        {"F23h-race-hud-zrv-moved", RaceHud, {moveEveryGamePart, pick("gearspeed")}},
        {"F23i-race-hud-zrv-dragged", RaceHud, {pick("position")}},
        {"F23f-race-hud-start-lights", RaceHud, {lights, pick("lights")}},
        {"F23j-race-hud-new-boxes", RaceHud, {newerBoxes, pick("tower")}},
        {"F23k-race-hud-new-choices", RaceHud, {newerBoxesWithChoices(), pick("tower"), downToChoices}},
        {"F23o-race-hud-map-simple", RaceHud, {simpleMap, downToChoices}},
        {"F23p-race-hud-map-simple-rotating", RaceHud, {simpleMap, secondStyle(Map), downToChoices}},
        {"F23q-race-hud-lap-race-time", RaceHud, {showAt(Lap, 86, 70), secondStyle(Lap), pick("lap"), downToChoices}},
        {"F23l-race-hud-new-dragged", RaceHud, {newerBoxes, pick("map")}},
    };
}

TestShots radarShots() {
    // Comes first in each of these shots. None of them switches the radar on: the last one sets it
    // off, and the others take it as the settings have it.
    const StageStep radarTab = tab(RaceHudTab::Radar);
    return {
        {"F23m-race-hud-radar", RaceHud, {radarTab}},
        {"F23n-race-hud-radar-choices",
         RaceHud,
         {radarTab, place(Radar, 87.1F, 35.7F), size(Radar, 90), seeThrough(Radar, 25), secondStyle(Radar),
          set(&Settings::radarShow, RadarShow::Near), set(&Settings::radarRange, 10), set(&Settings::radarCars, 60),
          set(&Settings::radarBackground, 75),
          set(&Settings::radarColours, {{0x56C880, 0xFFFFFF, 0xFFFFFF, 0xFF3B30, 0x3E7EFF}})}},
        {"F23o-race-hud-radar-80m",
         RaceHud,
         {radarTab, off(&Settings::radarLabels), set(&Settings::radarRange, 80),
          set(&Settings::radarColours, {{0xF2B33D, 0xFFFFFF, 0xF08A3C, 0xE5484D, 0x000000}})}},
        {"F23p-race-hud-radar-off", RaceHud, {radarTab, setBox(Radar, &Box::on, false)}},
    };
}

TestShots startLightsShots() {
    // In the hold shot, reactionTestUnderWay is the last step, so its clock reading is as fresh as
    // it can be when the picture is drawn.
    const StageStep lightsTab = tab(RaceHudTab::StartLights);
    // Shared by two shots, so that the form has the same hold settings in its upper and lower
    // part.
    const StageStep freeCarOnHold = inTurn(on(&Settings::startHold), on(&Settings::startCarFree));
    return {
        {"F23q-race-hud-lights", RaceHud, {lightsTab}},
        {"F23r-race-hud-lights-hold",
         RaceHud,
         {lightsTab, on(&Settings::startLights), set(&Settings::startLook, StartLook::OneRow),
          set(&Settings::startCount, 5), freeCarOnHold, set(&Settings::startDelay, {0.5F, 2.5F}),
          set(&Settings::startAi, StartReaction::Slow), set(&Settings::startJump, JumpStartHold::TenSeconds),
          reactionTestUnderWay}},
        {"F23s-race-hud-lights-scrolled",
         RaceHud,
         {lightsTab, freeCarOnHold, set(&ReactionTest::reactionResult, "Reaction: 0.231 s"),
          scroll("lights-form", 1000)}},
    };
}

TestShots allBoxesShots() {
    return {
        {"F23t-race-hud-all-boxes", RaceHud, {stageAllHudBoxes(false)}},
        {"F23u-race-hud-all-boxes-styles", RaceHud, {stageAllHudBoxes(true)}},
    };
}

// Three of these shots belong together: sample names with the driver column, the same column
// without any sample names, and sample names with aiDriverNames off.
TestShots timingShots() {
    const StageStep timingTab = tab(RaceHudTab::Timing);
    // Sets the names but neither the columns nor the row count, so a shot that needs a certain
    // height adds towerRows, as the one without drivers does with 4.
    const StageStep driverTower = inTurn(turnOn(Tower), towerNames(TowerNames::Driver));
    return {
        {"F23v-race-hud-timing", RaceHud, {timingTab}},
        {"F23w-race-hud-timing-on", RaceHud, {timingTab, turnOn(Tower, Splits)}},
        {"F23x-race-hud-timing-drivers",
         RaceHud,
         {timingTab, sampleDriverNames, turnOn(Tower, Splits), size(Tower, 110), seeThrough(Tower, 10),
          towerTable(TowerNames::Driver, kTowerGap | kTowerBest | kTowerLast, 6)}},
        {"F23y-race-hud-timing-no-drivers", RaceHud, {timingTab, driverTower, towerRows(4)}},
        {"F23ya-race-hud-timing-names-off",
         RaceHud,
         {timingTab, sampleDriverNames, off(&Settings::aiDriverNames), driverTower}},
        {"F23z-race-hud-timing-dragged", RaceHud, {timingTab, turnOn(Tower, Splits)}},
        {"F23za-race-hud-timing-scrolled",
         RaceHud,
         {timingTab, turnOn(Tower, Splits), towerTable(TowerNames::Short, 0, 16), size(Splits, 120),
          seeThrough(Splits, 40), scroll("timing-col", 1000)}},
        {"F23zb-race-hud-layout-tower-drivers", RaceHud, {sampleDriverNames, driverTower, pick("tower")}},
    };
}

}  // namespace zrvstock::shots
