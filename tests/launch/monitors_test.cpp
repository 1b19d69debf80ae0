/*
 * Checks how the launcher picks monitors and sets up a game that spans several of them. A stored
 * choice is matched to a monitor, the neighbours of the main one are given roles such as left or
 * top, and each role gets its own copy of the game with its own variables, log and memory card.
 * The card is a copy made in a folder that is cleared first, so much of the care here goes into
 * not deleting or half copying a save.
 */
#include "launch/monitors.h"

#include <gmock/gmock.h>

#include "cards/card_places.h"
#include "launch/secondary_games.h"
#include "settings/settings.h"
#include "support/file_faults.h"
#include "support/test_files.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace testing;

TEST(Monitors, TheChosenOneIsKnownByItsNameBeforeItsPlace) {
    // Two monitors share a name, so the place has to tell them apart. {200, "Twin"} is at Main's
    // place, yet gives the first Twin, because the name counts more. With neither name nor place
    // known, or with no choice made, the primary monitor is taken.
    const std::vector<MonitorEntry> monitors{
        {0, "Twin", 0}, {1, "Twin", 100}, {.index = 2, .name = "Main", .x = 200, .primary = true}};
    const std::pair<MonitorChoice, int> cases[] = {
        {{true, 100, 0, "Twin"}, 1}, {{true, 200, 0, "Twin"}, 0}, {{true, 100, 0, "Gone"}, 1},
        {{true, 100, 0, ""}, 1},     {{true, 999, 0, "Gone"}, 2}, {{false, 100, 0, "Twin"}, 2},
    };
    for (const auto& [choice, index] : cases)
        EXPECT_EQ(targetMonitor(monitors, choice)->index, index) << choice.x << choice.name;
    // Without monitors there is nothing to point to, so callers have to expect null.
    EXPECT_EQ(targetMonitor({}, {}), nullptr);

    MonitorChoice choice;
    EXPECT_TRUE(selectMonitor(monitors, 1, choice));
    // A failed selection must leave the choice made before it, as the next line checks.
    EXPECT_FALSE(selectMonitor(monitors, 7, choice));
    EXPECT_EQ(choice, (MonitorChoice{true, 100, 0, "Twin"}));
}

TEST(Monitors, OfferTheWindowSizesThatFitAndTheStoredOne) {
    Settings settings;
    EXPECT_THAT(windowSizes(settings, nullptr), SizeIs(6));
    // The stored width of 1200 is not one of the offered sizes but is listed all the same, in
    // order of width, so that the current setting can be shown.
    settings.windowWidth = 1200;
    const MonitorEntry monitor{.workWidth = 1920, .workHeight = 1383};
    EXPECT_THAT(windowSizes(settings, &monitor),
                ElementsAre(WindowSize{1195, 896}, WindowSize{1200, 960}, WindowSize{1280, 960}));
}

TEST(MultiMonitor, AScreenTakesAMonitorThatTouchesAndOverlapsEnough) {
    // The main monitor covers 2560×1440 and the other is 1920×1080. At y = 720 they share 720 rows
    // and the left role is taken, at 721 they share 719 and it is not. Above, 960 shared columns
    // are enough and 959 are not. A gap of 8 pixels still counts as touching, 9 do not.
    const struct {
        const char* role;
        int x;
        int y;
        bool taken;
    } cases[] = {
        {"left", -1920, 0, true},   {"left", -1920, 720, true},  {"left", -1920, 721, false},
        {"right", 2568, 0, true},   {"right", 2569, 0, false},   {"right", -1920, 0, false},
        {"top", 1600, -1080, true}, {"top", 1601, -1080, false}, {"top", 0, 1440, false},
    };
    for (const auto& row : cases) {
        const std::vector<MonitorEntry> monitors{{0, "", 0, 0, 2560, 1440}, {1, "", row.x, row.y, 1920, 1080}};
        // The addresses are compared: the result points into the caller's list and is valid only
        // as long as that list is.
        EXPECT_EQ(monitorForRole(row.role, monitors, &monitors[0]), row.taken ? &monitors[1] : nullptr)
            << row.role << ' ' << row.x << ' ' << row.y;
    }
}

TEST(MultiMonitor, DescribesTheRigsGeometry) {
    Settings settings;
    settings.screenGeometry = {597.6, 336.2, 20};
    EXPECT_EQ(multiMonitorGeometryText(settings), "1,1,700,597.6,336.2,0.98,1,10,10,9,26.8");
    // This fits 2 × atan((597.6 / 2 + 20 / 2) / 700), that is 2 × atan(308.8 / 700) = 47.61
    // degrees.
    EXPECT_NEAR(multiMonitorAngle(settings), 47.61, 0.01);
    settings.panorama = true;
    // 10 cm would be 100 mm, but 200 is expected in the third field: the distance has a lower
    // limit.
    settings.eyeDistanceCm = 10;
    EXPECT_EQ(multiMonitorGeometryText(settings), "0,1,200,597.6,336.2,0.98,1,0,0,0,0");
}

TEST(MultiMonitor, EachSideCopyHasItsOwnViewMonitorAndLog) {
    Settings settings;
    settings.screensMode = ScreensMode::MultiMonitor;
    settings.topScreen = TopScreen::LiveView;
    // No monitor lies to the left, so there are two copies, right before top. With the main game
    // that makes three peers.
    const std::vector<MonitorEntry> monitors{
        {0, "A", 0, 0, 100, 100}, {1, "", 0, -100, 100, 100}, {2, "C", 100, 0, 100, 100}};
    const LaunchSpec main{.variables = {{"KIRX_WHEEL", "dfp"}}, .logFile = "logs/launcher-play.log"};

    const auto specs = makeSecondaryLaunchSpecs(main, settings, multiMonitorRig(settings, {}, monitors));
    ASSERT_THAT(specs, SizeIs(2));
    // The main game's wheel must not be handed on, so KIRX_WHEEL is expected to turn from "dfp" to
    // "none".
    EXPECT_THAT(specs[0].variables, IsSupersetOf(Variables{{"ZRV_MM_NAME", "RIGHT"},
                                                           {"ZRV_NET_INDEX", "3"},
                                                           {"ZRV_NET_PEERS", "3"},
                                                           {"ZRV_MM_MONITORS", "2"},
                                                           {"ZRV_MM_HOST", "0"},
                                                           {"ZRV_MM_PAD", "follow"},
                                                           {"KIRX_WHEEL", "none"},
                                                           {"ZRV_MONITOR", "100,0 C"}}));
    // A monitor without a name is given by its place alone, with no space after it.
    EXPECT_THAT(
        specs[1].variables,
        IsSupersetOf(Variables{{"ZRV_MM_STYLE", "live"}, {"ZRV_MM_POSITION", "center"}, {"ZRV_MONITOR", "0,-100"}}));
    EXPECT_EQ(specs[1].logFile, "logs/zrv-top.log");
}

class SecondaryCard : public Test {
protected:
    SecondaryCard() {
        cards.slots[0].folder = root / "game/mc0";
        // This leftover shows whether the folder is really cleared: if it stayed, the copy would
        // not equal the card.
        putFile(root / "multi-monitor/left/mc0/stale", "old");
    }

    bool prepare() { return prepareSecondaryCard(root.path(), cards, {.role = "left"}, spec, error); }

    TempFolder root;
    CardPlaces cards;
    LaunchSpec spec;
    std::string error;
};

TEST_F(SecondaryCard, IsAFreshCopyOfTheFolderCardOrTheCardFile) {
    putFile(root / "game/mc0/SAVE/data", "progress");
    ASSERT_TRUE(prepare()) << error;
    EXPECT_EQ(snapshotOf(root / "multi-monitor/left/mc0"), snapshotOf(root / "game/mc0"));
    EXPECT_THAT(spec.variables, ElementsAre(Pair("ZRV_MC0", "folder"),
                                            Pair("ZRV_MC0_FOLDER", pathToUtf8(root / "multi-monitor/left/mc0"))));

    // The name left-overs begins with "left" but is a different folder, so this card must be
    // accepted. Comparing the paths as plain text would refuse it. Afterwards the mc0 copy has to
    // be gone, with card.ps2 alone in its place.
    cards.slots[0].cardFile = putFile(root / "multi-monitor/left-overs/mine.ps2", "card");
    cards.slots[0].usesCardFile = true;
    ASSERT_TRUE(prepare()) << error;
    EXPECT_EQ(snapshotOf(root / "multi-monitor/left"), (FolderSnapshot{{"card.ps2", toBytes("card")}}));
    EXPECT_THAT(spec.variables, Contains(Pair("ZRV_MC0", pathToUtf8(root / "multi-monitor/left/card.ps2"))));
}

TEST_F(SecondaryCard, IsRefusedWhenClearingItsFolderWouldDeleteThePlayersCard) {
    const Path card = putFile(root / "multi-monitor/left/deep/mine.ps2", "precious");
    // Every slot is tried, not just the first, which is the one copied. The path goes through
    // "game/..", so it has to be resolved before it is compared.
    for (CardSlot& slot : cards.slots) {
        slot.cardFile = root / "game/../multi-monitor/left/deep/mine.ps2";
        slot.usesCardFile = true;
        EXPECT_FALSE(prepare());
        EXPECT_THAT(error, HasSubstr("mine.ps2"));
        EXPECT_EQ(textOf(card), "precious");
        // Switched off again so that the next pass is refused because of its own slot.
        slot.usesCardFile = false;
    }
}

TEST_F(SecondaryCard, IsNeverReportedReadyWhenPartOfItIsMissing) {
    putFile(root / "game/mc0/SAVE/data", "progress");
    for (FaultSweep sweep{FaultKind::Fail}; sweep.next();) {
        // Success under a fault is allowed, but then the copy has to be whole; otherwise the error
        // must say what failed.
        if (sweep.run(root.path(), [&] { return prepare(); })) {
            EXPECT_EQ(snapshotOf(root / "multi-monitor/left/mc0"), snapshotOf(root / "game/mc0")) << sweep.where();
        } else {
            EXPECT_THAT(error, AnyOf(StartsWith("could not make "), StartsWith("could not copy "))) << sweep.where();
        }
        // Each pass starts without the last one's files, which could otherwise make an incomplete
        // copy look whole.
        std::filesystem::remove_all(root / "multi-monitor");
    }
}

}  // namespace
}  // namespace zrvtest
