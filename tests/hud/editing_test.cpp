/*
 * Checks how the boxes and parts of a race display are placed, hit, dragged, resized and reset
 * over a picture. The fixture holds one scene and one settings object; the layout calls look
 * things up in the scene and write to the settings. Places are stored as centres in percent of the
 * picture, while centreFraction gives them as fractions. The scene is made from the picture list,
 * so a change to the list takes effect once the scene is made again. A drag runs over several
 * calls of the pointer helper, which share the fixture's drag state.
 */
#include "hud/editing.h"

#include <gmock/gmock.h>

#include "hud/places.h"
#include "platform/resources.h"
#include "support/test_paths.h"

namespace zrvtest {
namespace {

using testing::FieldsAre;
using testing::FloatNear;

constexpr float kWide = 16.0F / 9;
// The picture starts away from the origin and is 711.1 by 400, so mixing up screen points with
// fractions, or width with height, changes the expected numbers.
constexpr Rectangle kPicture{100, 50, 400 * kWide, 400};

auto isAbout(float x, float y) { return FieldsAre(FloatNear(x, 0.001F), FloatNear(y, 0.001F)); }

struct HudLayout : testing::Test {
    Vector2 centreOf(HudSlot slot) const { return centreFraction(scene, hudBoxRect(settings, scene, slot)); }
    HudPosition stored(HudBox which) const { return {settings.hudBoxes[which].x, settings.hudBoxes[which].y}; }
    Vector2 pointAt(float across, float down) const {
        return {kPicture.x + across * kPicture.width, kPicture.y + down * kPicture.height};
    }
    // The item under the pointer is looked up before applyPointer runs. A drag that has left its
    // box finds nothing there and has to go on by the drag state.
    PointerOutcome point(HudPointer pointer, WheelResize wheel = WheelResize::AboutItsCentre) {
        return applyPointer(settings, scene, drag, pointer, hudItemAt(settings, scene, pointer.at), wheel);
    }

    // Members are initialised in this order: the scene needs the pictures, and the two references
    // bind to boxes inside the settings.
    HudPictureList pictures{{readHudPictureLayout(asText(loadResource(Resource::RacePictureLayout))).value()}};
    HudScene scene = makeHudScene(pictures, false, kPicture);
    Settings settings;
    HudDrag drag;
    FullHudWidget& radar = settings.hudBoxes[HudBox::Radar];
    FullHudWidget& tower = settings.hudBoxes[HudBox::Tower];
};

TEST_F(HudLayout, AutomaticBoxesKeepClearOfTheGamesHud) {
    EXPECT_THAT(centreOf(HudBox::Radar), isAbout(0.92125F, 0.74F));
    settings.hudHide = kHidePanel;
    EXPECT_THAT(centreOf(HudBox::Radar), isAbout(0.92125F, 0.86F));

    // The delta box is 0.07 picture heights high, so 0.035 less than its centre is its top edge.
    const auto deltaTop = [&] { return centreOf(HudBox::Delta).y - 0.035F; };
    EXPECT_NEAR(deltaTop(), 0.02, 1e-4);
    settings.startLights = true;
    EXPECT_NEAR(deltaTop(), 0.115, 1e-4);
    // With the lights moved aside to 80 percent, nothing is above the box and it returns to the
    // top margin.
    settings.startLightsBox.x = 80;
    EXPECT_NEAR(deltaTop(), 0.02, 1e-4);
    settings.mirror = MirrorPlace::Both;
    EXPECT_NEAR(deltaTop(), 0.25, 1e-4);
    scene.chaseView = false;
    EXPECT_NEAR(deltaTop(), 0.62, 1e-4);
}

TEST_F(HudLayout, SizesFollowStylesColumnsAndRows) {
    EXPECT_THAT(hudBoxSize(HudBox::Tower, tower), isAbout(0.694F, 0.43F));
    EXPECT_THAT(hudBoxSize(HudBox::Tower, {.towerNames = TowerNames::Short, .towerColumns = 0, .towerRows = 2}),
                isAbout(0.154F, 0.23F));
    EXPECT_THAT(hudBoxSize(HudBox::Lap, {.style = 1}), isAbout(0.289F, 0.085F));
    EXPECT_THAT(hudBoxSize(HudBox::Map, {.size = 10, .style = 1}), isAbout(0.096F, 0.096F));

    settings.startCount = 7;
    EXPECT_NEAR(hudBoxRect(settings, scene, kStartLightsSlot).width, 24 * 6.5, 0.01);
    tower.placedByHand = false;
    // Sizes are in picture heights both ways. Half of 0.694 and a margin of 0.02 make 0.367, which
    // the aspect turns into a fraction of the width; downwards, 1 - 0.02 - 0.215 is 0.765.
    EXPECT_THAT(centreOf(HudBox::Tower), isAbout(1 - 0.367F / kWide, 0.765F)) << "an anchored tower keeps its margin";
}

TEST_F(HudLayout, ADragStartsOnlyWithARealMoveAndStopsAtTheEdge) {
    radar.size = 150;
    const Vector2 grab = pointAt(0.9F, 0.7F);
    EXPECT_TRUE(point({grab, true, true}).picked);
    // A move of 0.2 pixels is still a click, so the box stays automatic.
    EXPECT_FALSE(point({{grab.x + 0.2F, grab.y}, false, true}).changed);
    EXPECT_TRUE(isAutomatic(radar));

    EXPECT_TRUE(point({{-500, -500}, false, true}).changed);
    // At 150 percent the box is 0.36 picture heights high, so its centre stops 18 percent from the
    // top. Across, 18 / (16 / 9) is 10.125, stored to a tenth as 10.1.
    EXPECT_EQ(stored(HudBox::Radar), (HudPosition{10.1F, 18}));
    EXPECT_FALSE(point({grab}).changed) << "released";
    EXPECT_FALSE(drag.hudDragKey);
}

TEST_F(HudLayout, TheLaterBoxWinsAHitAndBoxesWinOverParts) {
    const Vector2 onMaps = pointAt(0.12F, 0.44F);
    EXPECT_EQ(hudItemAt(settings, scene, onMaps), partItem(HudElement::Map));
    moveHudBox(settings, scene, HudBox::Radar, {0.12F, 0.44F});
    EXPECT_EQ(hudItemAt(settings, scene, onMaps), boxItem(HudBox::Radar));
    setBoxOn(settings, HudBox::Map, true);
    // All three lie under this point now. The Map box and the game's map part have the same key,
    // and the key finds the box.
    EXPECT_EQ(hudItemAt(settings, scene, onMaps), findHudItem("map"));

    point({onMaps, true, true});
    point({pointAt(0.5F, 0.5F), false, true});
    EXPECT_EQ(stored(HudBox::Map), (HudPosition{50, 50}));
    EXPECT_FALSE(settings.hudElements[HudElement::Map].moved) << "it only shares the box's key";

    EXPECT_EQ(hudItemAt(settings, scene, pointAt(0.5F, 0.94F)), partItem(HudElement::GBar));
    EXPECT_EQ(hudItemAt(settings, scene, pointAt(0.3F, 0.94F)), std::nullopt) << "the pieces stand for the panel";
    // Hiding the panel takes its pieces out of the hit test as well.
    setPartShown(settings, HudElement::Panel, false);
    EXPECT_EQ(hudItemAt(settings, scene, pointAt(0.5F, 0.94F)), std::nullopt);
}

TEST_F(HudLayout, ResizingKeepsCentresSizesAndAnchors) {
    radar.size = 30;
    // 30 + 5 is below the smallest size, so the result is raised to 40. Resizing alone does not
    // make an automatic box a placed one.
    resizeHudBox(settings, scene, HudBox::Radar, 5);
    EXPECT_EQ(radar.size, 40);
    EXPECT_TRUE(isAutomatic(radar));

    resizeHudBox(settings, scene, kStartLightsSlot, 500);
    EXPECT_EQ(settings.startLightsBox, (StartLightsBox{50, 7.5F, 250}));

    EXPECT_TRUE(resizeGamePart(settings, scene, HudElement::Clock, 5));
    // The first resize of a part also stores the centre it had, marked as moved, so that it grows
    // about that point.
    EXPECT_EQ(settings.hudElements[HudElement::Clock], (HudElementLayout{true, 49.9F, 21.2F, 105}));

    // At 250 percent this part would be 2.25 pictures wide and start far left of the picture; it
    // is held to the picture's edge instead.
    scene.places[HudElement::Lap] = Rectangle{0, 0, 0.9F, 0.9F};
    resizeGamePart(settings, scene, HudElement::Lap, 150);
    EXPECT_EQ(settings.hudElements[HudElement::Lap], (HudElementLayout{true, 50, 50, 250}));
    EXPECT_EQ(gamePartRect(settings, scene, HudElement::Lap).x, kPicture.x);
}

TEST_F(HudLayout, TheWheelHoldsABoxInsideOnlyWhereItResizesAboutItsCentre) {
    radar = {.on = true, .size = 150, .placedByHand = true, .x = 90, .y = 60};
    const Vector2 over = pointAt(0.9F, 0.6F);
    for (int notch = 0; notch < 2; ++notch) point({.at = over, .wheel = 1}, WheelResize::SizeOnly);
    EXPECT_EQ(radar.size, 160);
    EXPECT_EQ(stored(HudBox::Radar), (HudPosition{90, 60})) << "the stored place stays";
    const Rectangle drawn = hudBoxRect(settings, scene, HudBox::Radar);
    // At 160 percent half the width is 0.192 / (16 / 9) = 0.108, so a centre at 0.9 would reach
    // 1.008.
    EXPECT_NEAR(drawn.x + drawn.width, kPicture.x + kPicture.width, 0.01) << "while the drawn box stays inside";

    settings.startLights = true;
    settings.startLightsBox = {96, 7.5F, 100};
    // The wheel's sign decides, not its amount: -3 takes off one step of 5.
    EXPECT_TRUE(point({.at = pointAt(0.95F, 0.075F), .wheel = -3}, WheelResize::SizeOnly).changed);
    EXPECT_EQ(settings.startLightsBox, (StartLightsBox{96, 7.5F, 95}));

    point({.at = over, .wheel = 1});
    EXPECT_EQ(radar.size, 165);
    // At 165 percent half the width is 0.111 of the picture, so the centre is moved in to 1 -
    // 0.111, stored as 88.9.
    EXPECT_EQ(stored(HudBox::Radar), (HudPosition{88.9F, 60})) << "the layout tab holds it inside";
}

TEST_F(HudLayout, TheMirrorHasAPlaceOnlyWhereItIsDrawn) {
    EXPECT_FALSE(moveGamePart(settings, scene, HudElement::Mirror, {0.5F, 0.5F}));
    EXPECT_FALSE(resizeGamePart(settings, scene, HudElement::Mirror, 5));
    EXPECT_EQ(settings, Settings{});

    settings.mirror = MirrorPlace::Both;
    EXPECT_NEAR(gamePartRect(settings, scene, HudElement::Mirror).width, 0.40625 * kPicture.width, 0.01);
    // This picture's mirror part sets the mirror's width even before the picture is selected.
    HudPicture& bumper = pictures.hudPictures.emplace_back();
    bumper.parts = {{"mirror", {0.25F, 0, 0.5F, 0.1F}}};
    scene = makeHudScene(pictures, false, kPicture);
    EXPECT_NEAR(gamePartRect(settings, scene, HudElement::Mirror).width, 0.5 * kPicture.width, 0.01);

    pictures.hudPictureIndex = 1;
    scene = makeHudScene(pictures, true, kPicture);
    EXPECT_TRUE(scene.chaseView && scene.places[HudElement::Fuel]) << "an own picture takes the chase view's parts";
    EXPECT_FALSE(scene.cutOuts[HudElement::Fuel]) << "whose pixels the selected picture does not have";
}

TEST_F(HudLayout, PositionListsFindAndStoreTheirPresets) {
    const auto shown = [&](HudBox which) {
        const PlaceList list = listPlaces(which, settings.hudBoxes[which], kWide);
        return list.choices.at(static_cast<std::size_t>(list.chosen)).label;
    };
    EXPECT_EQ(shown(HudBox::Tower), "Right side");
    applyPlace(tower, listPlaces(HudBox::Tower, tower, kWide).choices[1]);
    EXPECT_EQ(stored(HudBox::Tower), (HudPosition{73.7F, 46.4F}));
    EXPECT_EQ(shown(HudBox::Tower), "Top right, below ZRV's best and last lap");
    tower.x = 60;
    EXPECT_EQ(shown(HudBox::Tower), "Where I put it");
    makeAutomatic(tower);
    EXPECT_EQ(shown(HudBox::Tower), "Automatic");

    radar.anchor = HudAnchor::BottomLeft;
    EXPECT_EQ(shown(HudBox::Radar), "Bottom left");
    // The choices are listed once, before the loop changes the radar. Two equal presets would fail
    // here, as one would answer with the other's label.
    for (const PlaceChoice& choice : listPlaces(HudBox::Radar, radar, kWide).choices) {
        applyPlace(radar, choice);
        EXPECT_EQ(shown(HudBox::Radar), choice.label);
    }
    // At aspect 2 the radar's half width is 6 percent at size 100 and 15 at size 250, which with
    // the margin of 4 gives 10 and 19. The larger one is 30 percent high on each side of its
    // centre, so 70 is as low as it can go.
    EXPECT_EQ(defaultRadarPlacement(4, 100, 2), (HudPosition{10, 70.9F}));
    EXPECT_EQ(defaultRadarPlacement(4, 250, 2), (HudPosition{19, 70}));
}

TEST_F(HudLayout, ResetsLeaveWhatIsNotTheirs) {
    settings.startLights = tower.on = true;
    settings.mirror = MirrorPlace::Both;
    settings.radarBackground = 80;
    // The copy is taken before the timing changes, so it holds what the reset has to keep, the
    // tower's being on among it.
    Settings expected = settings;
    tower.towerRows = 4;
    settings.hudBoxes[HudBox::Splits].size = 200;
    resetTiming(settings);
    EXPECT_EQ(settings, expected);

    settings.hudHide = kHideClock;
    settings.startLook = StartLook::TwoRows;
    settings.hudElements[HudElement::Map].moved = true;
    resetHudLayout(settings);
    // The layout reset switches the tower off, but leaves the start lights, the mirror and the
    // radar's background alone.
    expected.hudBoxes[HudBox::Tower].on = false;
    EXPECT_EQ(settings, expected);

    radar = {};
    resetRadar(settings);
    expected.radarBackground = 35;
    expected.hudBoxes[HudBox::Radar].seeThrough = 65;
    EXPECT_EQ(settings, expected);
}

}  // namespace
}  // namespace zrvtest
