/*
 * Tests the garage list, the services, the comparison of cars and the messages shown when a save,
 * disc or extra-cars pack cannot be used. Each test starts from the fixture's sample install and
 * changes one thing: the save on the card, a file, or a field of the launcher. Slow reads run
 * beside the frames, so a test settles the launcher before it looks at their result. Where a test
 * claims that no frame waits, it slows the disc or card and checks which file steps were taken
 * within frames.
 */
#include <algorithm>
#include <future>

#include "garage_fixture.h"
#include "platform/file_changes.h"
#include "support/disc/disc_image.h"
#include "support/file_faults.h"
#include "support/sample/sample_disc.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using namespace std::chrono_literals;

// The widget's id ends in the number of the kind, which is why the tests below can compare plain
// digits.
std::string service(GarageChangeKind kind) { return format("garage-service-%d", kind); }
std::string row(int slot) { return format("garage-slot-%d", slot); }

TEST_F(GaragePage, ShowsTheDrivenCarFirstAndKeepsItSelectedThroughTheSorts) {
    EXPECT_EQ(drawn("garage-slot-").front(), "1");
    // A new order keeps the selected car in view; the first car of the order is at the list's top.
    const Rectangle list = launcher.widget("garage-list").rect;
    // The sort has scrolled to the selected car, so the list is wheeled far up before its first
    // row is measured.
    launcher.choose("garage-sort", "Name").wheel(ui::centreOf(list), 20);
    EXPECT_EQ(launcher.widget(row(11)).rect.y, list.y + 1) << "the Brezza";
    launcher.choose("garage-sort", "Power");
    // Nine of the twelve cars fit into the view, and rows out of view are not drawn.
    EXPECT_THAT(drawn("garage-slot-"), ElementsAre("1", "10", "4", "2", "5", "11", "8", "7", "0"));
    EXPECT_TRUE(launcher.widget(row(kSampleDrivenSlot)).selected);
    EXPECT_THAT(shown(), AllOf(HasSubstr("Harbour Blue"), HasSubstr("Turbo kit 2"), HasSubstr("Power 371 hp"),
                               HasSubstr("0-300 km/h not reached"), HasSubstr("100-0 km/h braking about 41 m")));
}

TEST_F(GaragePage, OffersOnlyTheServicesThatACarCanHaveAndSaysWhyNot) {
    struct Case {
        int slot;
        // The kinds whose buttons are drawn and enabled, in drawing order.
        std::vector<std::string> offered;
        const char* reason;
    };
    const Case cases[]{
        {kSampleDirtySlot, {"0", "1", "4"}, "This car does not have Increase Rigidity."},
        {kSampleRigidSlot, {"0", "2"}, "Body wear is 500 km or less"},
        {kSampleUndrivenSlot, {}, "get in it once in ZRV first"},
        {kSampleFixedSlot, {}, "ZRV keeps this car's condition as it is."},
    };
    for (const auto& [slot, offered, reason] : cases) {
        launcher.click(row(slot));
        std::vector<std::string> kinds = drawn("garage-service-");
        // A service that the car cannot have may still be drawn as a disabled button, so the drawn
        // ids alone do not tell what is offered.
        std::erase_if(kinds, [&](const std::string& kind) { return !enabled("garage-service-" + kind); });
        EXPECT_EQ(kinds, offered) << "slot " << slot;
        EXPECT_THAT(shown(), HasSubstr(reason));
    }
}

TEST_F(GaragePage, AnOilChangeIsMadeToTheSelectedCar) {
    launcher.click(row(kSampleDirtySlot)).click(service(GarageChangeKind::OilChange));
    EXPECT_THAT(shown(), HasSubstr("Change the oil of your Hoshimi Kaze Roadster '97?"));
    launcher.click("change-go").click("change-ok");
    EXPECT_THAT(shown(),
                AllOf(HasSubstr("The oil is fresh."), HasSubstr("Cr. 186,400"), HasSubstr("1 oil change due")));
    EXPECT_FALSE(enabled(service(GarageChangeKind::OilChange)));
}

TEST_F(GaragePage, NothingIsChangedWhileTheGameRuns) {
    launcher->otherGameRunning = true;
    EXPECT_FALSE(enabled(service(GarageChangeKind::Wash)));
    EXPECT_THAT(shown(), HasSubstr("ZRV is running"));
    // The dealers open on a car that costs too much. With payment off, only the running game can
    // be what disables the button.
    openTab("Car Dealers").click("dealer-pay");
    EXPECT_FALSE(enabled("dealer-buy"));
    EXPECT_THAT(shown(), HasSubstr("ZRV is running"));
}

TEST_F(GaragePage, ANoteThatCannotBeReadIsNamedWithTheWayOut) {
    // Stands for the backup made before the interrupted change, the one that the message tells the
    // user to restore.
    putFile(launcher.install / "backups/ZRV-mc0-2026-10-08_0315-07-before-edit.zip", "zip");
    launcher->scanCards();
    launcher.settle();
    // It appears while the page is open.
    const Path note = putFile(pendingGarageChangePath(launcher.install / "backups"), "title=Wash?\r\n");
    // The reads of the note fail until the test ends, so the recovery further down comes from the
    // note being gone and not from its becoming readable.
    const auto gate = failSteps({FileStep::Read}, "garage-change-pending.txt");
    launcher.wait(2).settle();  // the note is looked at beside the frames
    const std::string text = shown();
    EXPECT_THAT(text, AllOf(HasSubstr("The note of an earlier Garage change cannot be read."),
                            HasSubstr("restore the backup made before that change (Saves > Restore)"),
                            HasSubstr("and then remove the note " + pathToUtf8(note) + ".")));
    EXPECT_FALSE(enabled(service(GarageChangeKind::Wash)));
    // Payment is switched off here as well, so that a lack of credits cannot be the reason for the
    // disabled button.
    openTab("Car Dealers").click("dealer-pay");
    EXPECT_FALSE(enabled("dealer-buy"));
    EXPECT_THAT(shown(),
                AllOf(HasSubstr(pathToUtf8(note)), HasSubstr("No car can be bought or added now: see above.")));

    // Once the user has removed it, the save may be changed again, without a look at another page.
    openTab("My garage").click(row(kSampleDirtySlot));
    removeFile(note);
    launcher.wait(2).settle();
    EXPECT_THAT(shown(), Not(HasSubstr("cannot be read")));
    EXPECT_TRUE(enabled(service(GarageChangeKind::Wash)));
}

// Without its pack the launcher cannot tell what the pack's car is, nor whether ZRV offers it a service.
TEST_F(GaragePage, ThePacksCarIsNotChangedWhileThePackIsNotUsedAndTheStripSaysWhy) {
    // The services whose buttons are enabled for the selected car, read anew at each call.
    const auto offered = [&] {
        std::vector<std::string> kinds = drawn("garage-service-");
        std::erase_if(kinds, [&](const std::string& kind) { return !enabled("garage-service-" + kind); });
        return kinds;
    };
    // Kept so that each use of the pack starts from the program's real features and not from what
    // the case before left.
    const GameProgramFeatures features = launcher->programFeatures;
    // Puts the pack in place, or removes it when there is none, sets whether the program supports
    // extra cars, and has the launcher read it all again.
    const auto usePack = [&](const std::optional<Bytes>& pack, bool programHasExtraCars = true) {
        if (pack) {
            putFile(launcher->extraCarsPackPath(), *pack);
        } else {
            removeFile(launcher->extraCarsPackPath());
        }
        launcher->programFeatures = features;
        // A program without extra cars counts as such only when its features are known, so that
        // case also sets ok. In the other cases ok keeps its value.
        launcher->programFeatures.ok |= !programHasExtraCars;
        launcher->programFeatures.extraCars = programHasExtraCars;
        launcher->discData.extraCarsKey = "?";
        launcher->pollCatalogue(true);
    };
    usePack(sampleExtraCarsPack());
    launcher.click(row(kSampleExtraCarSlot));
    // What the car is offered with a good pack is kept as the measure for the end of the test. It
    // must not be empty, or the empty lists in between would show nothing.
    const std::vector<std::string> withPack = offered();
    EXPECT_THAT(withPack, Not(testing::IsEmpty()));

    Bytes damaged = sampleExtraCarsPack();
    // One flipped bit in the last byte is enough to change the pack's SHA-256.
    damaged.back() ^= 1;
    struct Case {
        const char* what;
        std::optional<Bytes> pack;
        bool programHasExtraCars;
        std::string reason;
    };
    const Case cases[]{
        {"damaged", damaged, true, "the pack is damaged (its SHA-256 does not match)"},
        {"not there", std::nullopt, true, "no pack at " + pathToUtf8(launcher->extraCarsPackPath())},
        {"a program without it", sampleExtraCarsPack(), false, "the ZRV program is one without extra cars"},
    };
    for (const Case& pack : cases) {
        SCOPED_TRACE(pack.what);
        usePack(pack.pack, pack.programHasExtraCars);
        launcher.click(row(kSampleExtraCarSlot));
        EXPECT_THAT(shown(), AllOf(HasSubstr("Car #229 is the extra-cars pack's car, which the launcher reads from "
                                             "the pack, and the pack is not used: " +
                                             pack.reason + ". Until it can be used, no change is made to that car."),
                                   HasSubstr("No change while the extra-cars pack is not used (see above).")));
        EXPECT_THAT(offered(), testing::IsEmpty());
        launcher.click(row(kSampleDirtySlot));
        // The block concerns the pack's car alone: another car can still be washed in the same
        // state.
        EXPECT_THAT(offered(), Contains(format("%d", GarageChangeKind::Wash)));
    }

    usePack(sampleExtraCarsPack());
    launcher.click(row(kSampleExtraCarSlot));
    // With the good pack back, the same services return, without a restart.
    EXPECT_EQ(offered(), withPack);
    EXPECT_THAT(shown(), Not(HasSubstr("extra-cars pack")));

    // Without the pack's car, a missing pack is no matter for My garage.
    useSave(SaveBuilder().car({.carId = sampleDiscContents().cars.front().id}).files());
    usePack(std::nullopt);
    EXPECT_THAT(shown(), Not(HasSubstr("extra-cars pack")));
}

TEST_F(GaragePage, AFullGarageDrawsOnlyTheRowsInViewAndLoadsOnlyTheirPictures) {
    const std::vector<DiscCar>& models = sampleDiscContents().cars;
    SaveBuilder builder;
    // Fills the garage to its last slot, going round the disc's models again and again.
    for (std::size_t slot = 0; slot < zrvsave::kGarageSlots; ++slot)
        builder.car({.carId = models[slot % models.size()].id});
    useSave(builder.files());
    launcher->releaseTextures();
    // Releasing the textures first makes the count below tell what this view loads, not what an
    // earlier frame left behind.
    EXPECT_TRUE(state().pictures.textures.empty());

    EXPECT_THAT(drawn("garage-slot-"), ElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "8"));
    launcher.settle();  // the pictures are read beside the frames
    // Nine rows in view, nine pictures, though the garage has a thousand cars.
    EXPECT_EQ(state().pictures.textures.size(), 9u);
    launcher->ui.setScroll("garage-list", ui::kScrollToEnd);
    // At the other end there are again nine rows, and the last of them can be selected.
    EXPECT_THAT(drawn("garage-slot-"), AllOf(testing::SizeIs(9), Contains("999")));
    EXPECT_EQ(launcher.click(row(999))->selectedGarageSlot, 999);
}

// On a disc that answers slowly, the pictures that come into view are read beside the frames, and then drawn.
TEST_F(GaragePage, ReadsThePicturesWithoutAFrameWaitingForTheDisc) {
    launcher->releaseTextures();
    {
        const ScopedFileGate slow = slowSteps({FileStep::Read}, 200ms, ".iso");
        // Taking the steps also empties the record, so the second call below reports just the
        // frames drawn while the disc is slow.
        launcher.takeFileStepsInFrames();
        for (int step = 0; step < 4; ++step) launcher.wait(0.5);
        EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty());
    }
    launcher.settle();
    // An entry without a texture belongs to a car whose picture could not be had, so the filled
    // ones are counted separately. The entries themselves must match the rows in view.
    const auto drawnPictures = std::ranges::count_if(state().pictures.textures,
                                                     [](const auto& entry) { return static_cast<bool>(entry.second); });
    EXPECT_GT(drawnPictures, 0);
    EXPECT_THAT(drawn("garage-slot-"), SizeIs(state().pictures.textures.size())) << "one for each car in view";
}

// The page shows the other slot's save once the look at it has come back; no frame waits for that card meanwhile.
TEST_F(GaragePage, AnotherSlotOnASlowShareShowsWithoutAFrameWaitingForIt) {
    {
        // Reading, listing and inspecting are all slowed, so that any way of touching the card
        // within a frame would be noticed.
        const ScopedFileGate slow = slowSteps({FileStep::Read, FileStep::List, FileStep::Inspect}, 200ms, "mc");
        launcher.takeFileStepsInFrames();
        launcher.choose("garage-card", "Slot 2");
        for (int step = 0; step < 4; ++step) launcher.wait(0.5);
        EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty());
        launcher.settle();
    }
    EXPECT_THAT(shown(), HasSubstr("No ZRV save on memory card slot 2"));
}

// 200 cars, a car bought at the dealers and a new order, at both window sizes.
TEST_F(GaragePage, TheSelectedCarOfALongGarageIsKeptInView) {
    const std::vector<DiscCar>& models = sampleDiscContents().cars;
    SaveBuilder builder;
    // Enough for both purchases below.
    builder.credits(100'000'000);
    for (std::size_t slot = 0; slot < 200; ++slot) builder.car({.carId = models[slot % models.size()].id});
    useSave(builder.files());
    // A row outside the view is not drawn at all, so that is asked first. Then the row's top and
    // bottom edges must both lie within the list, which rules out a row cut off at either end.
    const auto wholeInView = [&](int slot) {
        if (!launcher.frame().has(row(slot))) return false;
        const Rectangle list = launcher->ui.scrollStates.at("garage-list").view;
        const Rectangle rect = launcher.widget(row(slot)).rect;
        return ui::contains(list, {rect.x, rect.y}) && ui::contains(list, {rect.x, ui::bottomOf(rect)});
    };

    // Slots 0 to 199 are taken, so the first purchase goes to slot 200 and the one at the second
    // window size to 201.
    int added = 200;
    for (const auto& [width, height] : {std::pair{1280, 800}, {1920, 1080}}) {
        SCOPED_TRACE(width);
        launcher.resize(width, height);
        // In the save's own order a new car comes last. Starting from the top of the list, it
        // comes into view only if the page scrolls to it.
        openTab("My garage").choose("garage-sort", "ZRV's order")->ui.setScroll("garage-list", 0);
        openTab("Car Dealers").choose("dealer-view", "Prize Cars").click("dealer-car-mazdaspeed_6_05");
        launcher.click("dealer-buy").click("change-go").click("change-ok");
        ASSERT_EQ(launcher->selectedGarageSlot, added);
        openTab("My garage");
        EXPECT_TRUE(wholeInView(added)) << "the car just added";
        EXPECT_TRUE(launcher.widget(row(added++)).selected);

        // The car of the first rows whose name comes last moves far down when the list is sorted by name.
        launcher->ui.setScroll("garage-list", 0);
        std::vector<std::string> names;
        for (int slot = 0; slot < 8; ++slot) names.push_back(launcher->garageView.findCar(slot)->name);
        // The names were pushed in slot order, so the position of the greatest one is also its
        // slot.
        const int last = static_cast<int>(std::ranges::max_element(names) - names.begin());
        launcher.click(row(last)).choose("garage-sort", "Name");
        EXPECT_TRUE(wholeInView(last)) << "the selected car after a new sort";
        // An offset above zero shows that the list really moved, and that the car was not in view
        // by chance.
        EXPECT_GT(launcher->ui.scrollOffset("garage-list"), 0);

        // And the user's own scrolling is not undone.
        launcher.wheel(ui::centreOf(launcher.widget(row(last)).rect), 2);
        const float offset = launcher->ui.scrollOffset("garage-list");
        // The list is scrolled when the selection or the order changes. If that were done at each
        // frame, the offset would jump back here.
        EXPECT_EQ(launcher.wait(0.5)->ui.scrollOffset("garage-list"), offset);
    }

    // The chooser of a compared car lists every car: its last one is reached with the wheel.
    openTab("Compare cars").click("compare-car-0");
    const int entries = launcher->garagePage.sorted.choices.count();
    // After both purchases there are 202 cars, so the chooser has 203 entries.
    ASSERT_EQ(entries, added + 1) << "no car, then every car";
    // The chooser and the rows of its open list share one id; the rows are told apart by a part
    // number from 0 up.
    const auto row = std::ranges::find_if(launcher->ui.record.widgets, [](const ui::DrawnWidget& widget) {
        return widget.id == "compare-car-0" && widget.part >= 0;
    });
    ASSERT_NE(row, launcher->ui.record.widgets.end()) << "the list is open";
    launcher.wheel(ui::centreOf(row->rect), -100);
    // Entry 0 is "No car", so the last car is entry entries - 1.
    launcher.clickAt(ui::centreOf(launcher.widget("compare-car-0", entries - 1).rect)).frame();
    const std::size_t lastCar = launcher->garagePage.sorted.order.back();
    // The sorted order holds positions in the list of cars, while the setting keeps slots, which
    // do not change with the sort.
    EXPECT_EQ(launcher->settings.compareCars.at(0), launcher->garageView.cars.at(lastCar).slot);
}

TEST_F(GaragePage, TheComparedCarsAndUnitsAreKept) {
    // Emptying the third column leaves no gap: the table shows three cars, and three slots are
    // saved.
    openTab("Compare cars").choose("compare-car-0", "Mesa V8 '70").choose("compare-car-2", "No car");
    launcher.choose("compare-power", "kW").choose("compare-torque", "lb-ft");
    EXPECT_THAT(shown(), HasSubstr("Power 276 kW 116 kW 104 kW Torque (standard) 441 lb-ft"));
    EXPECT_THAT(launcher.wait(0.5).settingsFile(),
                AllOf(HasSubstr("ZRVL_COMPARE_CARS=10,0,3"), HasSubstr("ZRVL_COMPARE_UNITS=kw,lbft")));
}

TEST_F(GaragePage, TheStatsChooserCoversTheTableAndKeepsOneStat) {
    // Starts with two stats. Removing one leaves the last, whose entry is disabled so that the
    // table cannot become empty.
    launcher->settings.compareStats = "power,top";
    openTab("Compare cars").click("compare-stats").click("stat-top");
    EXPECT_EQ(launcher.frame().widget("compare-stats").label, "Stats to show (1 of 23)");
    EXPECT_FALSE(enabled("stat-power"));
    EXPECT_THAT(launcher.wait(0.5).settingsFile(), HasSubstr("ZRVL_COMPARE_STATS=power"));

    launcher.click("compare-car-3");
    EXPECT_FALSE(state().statsChooserOpen) << "a press beside it closes it";
    EXPECT_EQ(launcher->ui.openPopupId, "") << "and does nothing else";
    EXPECT_THAT(shown(), Not(HasSubstr("Top speed")));

    launcher.click("compare-stats").click("stats-all").key(KEY_ESCAPE);
    EXPECT_FALSE(state().statsChooserOpen);
    // With all stats chosen there is nothing to remember, and the setting goes from the file.
    EXPECT_THAT(launcher.wait(0.5).settingsFile(), Not(HasSubstr("ZRVL_COMPARE_STATS")));
}

TEST_F(GaragePage, SaysWhyThereAreNoCars) {
    launcher.choose("garage-card", "Slot 2").settle();  // the look at the other save, beside the frames
    EXPECT_THAT(shown(), HasSubstr("No ZRV save on memory card slot 2"));
    launcher.choose("garage-card", "Slot 1");

    useSave(unsupportedSave());
    EXPECT_THAT(shown(), HasSubstr("This save cannot be read"));
    // Payment is switched off, so it is the unreadable save that keeps the button disabled.
    openTab("Car Dealers").click("dealer-pay");
    EXPECT_FALSE(enabled("dealer-buy"));

    useSave(SaveBuilder{}.files());
    openTab("Compare cars");
    EXPECT_THAT(shown(), HasSubstr("Your garage has no cars yet"));
    // The way on leads to the dealers. Payment is still off from the press above, so the empty
    // garage can take a car whatever it costs.
    launcher.click("garage-way-on");
    EXPECT_TRUE(enabled("dealer-buy"));
}

// What another program writes to the card shows within a second while the page shows, and as the page opens.
TEST_F(GaragePage, ASaveThatAnotherProgramWroteShowsWithinASecondAndAsThePageOpens) {
    // The save is written without telling the launcher, unlike with useSave, so it has to notice
    // the change by itself.
    putSave(card, SaveBuilder{}.files());
    launcher.wait(1.1).settle();
    EXPECT_THAT(shown(), HasSubstr("Your garage has no cars yet"));

    launcher.open(Page::Play);
    // Written while another page shows, so the Garage page has to look at the card as it opens; no
    // time passes in between.
    putSave(card, unsupportedSave());
    launcher.open(Page::Garage);
    EXPECT_THAT(shown(), HasSubstr("This save cannot be read"));
}

TEST_F(GaragePage, EveryTabSaysThatTheDiscIsBeingReadOrIsMissing) {
    const auto expectOnEveryTab = [&](const char* text) {
        for (const char* tab : {"My garage", "Compare cars", "Car Dealers", "ZR Mode prizes"}) {
            openTab(tab);
            EXPECT_THAT(shown(), HasSubstr(text)) << tab;
        }
    };
    // The load waits for this promise, which holds the launcher in its reading state for as long
    // as the tabs are being checked.
    std::promise<CatalogueLoad> load;
    launcher->discData.catalogue.reset();
    ASSERT_TRUE(launcher->discData.catalogueTask.running.start(
        [answer = load.get_future()](const std::stop_token&) mutable { return answer.get(); }));
    expectOnEveryTab("from your ZRV disc image...");
    // No catalogue, but a reason, which each tab has to show in brackets.
    load.set_value({nullptr, "the disc has no cars"});
    launcher.settle();
    expectOnEveryTab("(the disc has no cars)");

    // With the image gone, the restarted launcher has no disc to read, which is another message
    // than a disc that could not be read.
    std::filesystem::remove(sampleDiscPath(launcher.install.path()));
    launcher.restart().open(Page::Garage);
    EXPECT_TRUE(enabled(service(GarageChangeKind::Wash))) << "the services need no disc";
    expectOnEveryTab("(no disc image)");
}

// The cars are read all the same, only without their names: each tab says why, and no list claims that the disc lacks
// its cars.
TEST_F(GaragePage, EveryTabSaysWhyTheCarsHaveNoNames) {
    // Writes the sample disc without the files of the given ending and starts the launcher on it.
    // Each call begins with a whole image, so what an earlier call left out is back.
    const auto useDiscWithout = [&](std::string_view ending) {
        DiscImage image = sampleDiscImage();
        // An ending that matched nothing would leave the disc whole and the messages untested.
        ASSERT_GT(std::erase_if(image.files, [&](const auto& file) { return file.first.ends_with(ending); }), 0u);
        launcher.settle();  // the car pictures are read beside the frames, and Windows lets no one replace an open file
        writeDiscImage(sampleDiscPath(launcher.install.path()), image);
        launcher.restart().open(Page::Garage);
        ASSERT_TRUE(launcher->discData.catalogue);
    };
    useDiscWithout(".idi");
    const std::string why = "(the disc's spec database could not be read)";
    EXPECT_THAT(openTab("My garage").text(), HasSubstr(why));
    // Without a name the car is still listed, by its number.
    EXPECT_THAT(shown(), HasSubstr("Car #"));
    openTab("Car Dealers");
    // Without the spec database the dealers cannot look up their cars, so both views give the
    // reason in place of a list.
    for (const char* view : {"Hidden Cars", "Prize Cars"}) {
        EXPECT_THAT(launcher.choose("dealer-view", view).text(),
                    AllOf(HasSubstr(why), HasSubstr("No car names"), Not(HasSubstr("Your disc has none"))))
            << view;
    }
    EXPECT_THAT(openTab("ZR Mode prizes").text(), HasSubstr(why));

    // With the labels, the dealers still find their cars.
    useDiscWithout("CAR_NAME_american.dbt");
    // The closing bracket is left out of the expected text, as the message may go on with details.
    const std::string carNames = "(the disc's car names could not be read";
    EXPECT_THAT(openTab("My garage").text(), HasSubstr(carNames));
    EXPECT_THAT(openTab("Car Dealers").text(), HasSubstr(carNames));
    EXPECT_EQ(drawn("dealer-car-").size(), 6u);
}

}  // namespace
}  // namespace zrvtest
