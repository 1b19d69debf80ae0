// The whole road from the sample disc and saves to the summaries, against values worked out by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "save/save_loader.h"
#include "save/summary/garage_view.h"
#include "save/summary/prize_marks.h"
#include "support/file_faults.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/sample/sample_saves.h"

namespace zrvtest {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Builds the sample disc and saves anew for each test. The work is done in SetUp and not in a
// constructor because a failed ASSERT there keeps the test body from running, and the tests use
// names and catalogue without checking them.
class SampleSummary : public testing::Test {
protected:
    void SetUp() override {
        addSampleDisc(root.path());
        addSampleSaves(root.path());
        std::string error;
        names = loadGameNames(sampleDiscPath(root.path()), error);
        catalogue = buildCarCatalogue(sampleDiscPath(root.path()), names.get(), error);
        ASSERT_TRUE(names && catalogue) << error;
    }

    // The spec is passed along because a save loaded without one has no progress, which the prize
    // and completion checks need.
    zrvsave::SaveData load(std::string_view card = "game/mc0") const {
        return zrvsave::loadSaveAt(root / card, names->spec.get());
    }

    TempFolder root;
    std::shared_ptr<const GameNames> names;
    std::shared_ptr<const CarCatalogue> catalogue;
};

TEST_F(SampleSummary, SoundDamagedAndUndecodableSavesGetTheirVerdicts) {
    const SaveView sound = buildSaveView(load(), names.get());
    EXPECT_EQ(sound.verdict, SaveVerdict::Loads);
    EXPECT_THAT(sound.notes, IsEmpty());
    // Day 83, counted from 2 April 2005: 28 days to the end of April, 31 in May and 24 in June.
    EXPECT_EQ(sound.dateText, "24 Jun 2005");

    const SaveView damaged = buildSaveView(load(kSampleDamagedCopy), names.get());
    EXPECT_EQ(damaged.verdict, SaveVerdict::WillNotLoad);
    EXPECT_EQ(damaged.day, 85);
    ASSERT_THAT(damaged.issues, testing::Not(IsEmpty()));
    // Compares addresses, not contents: the returned pointer leads into the issues of the view it
    // was given, so it is valid only as long as that view.
    EXPECT_EQ(repairableIssue(damaged), &damaged.issues.front());
    EXPECT_EQ(damaged.issues.front().title, "2 saves in one file");
    EXPECT_EQ(damaged.issues.back().title, "Extra data at the end of the garage file");

    putSave(root / "game/mc1", unsupportedSave());
    const SaveView undecodable = buildSaveView(load("game/mc1"), names.get());
    // A save that cannot be decoded gets no verdict at all, neither that it loads nor that it will
    // not; a single note says so.
    EXPECT_EQ(undecodable.verdict, std::nullopt);
    EXPECT_THAT(undecodable.issues, ElementsAre(FieldsAre(SaveIssueKind::Note, "This save cannot be read", _)));
}

TEST_F(SampleSummary, PrizeRowsAreMarkedFromTheSave) {
    const GameProgress progress = readGameProgress(load(), names.get());
    // The fields end with 15 done out of 123 and the rate in tenths of a percent. 15 / 123 is
    // 12.195 percent, cut to 121 and not rounded up to 122, and the prize row below shows it as
    // 12.1%.
    EXPECT_THAT(progress.completion, FieldsAre(true, 15, 89 + 34, 121));  // the events' races and the missions

    std::vector<std::string> rows;
    for (const PrizeGroup& group : buildPrizeTable(*catalogue, names.get(), &progress)) {
        for (const PrizeRow& row : group.rows) rows.push_back(row.title + ": " + row.status);
    }
    // Other rows may be present, and their order is not checked. The week rows follow from the
    // save's day, 83: week 6 starts on day 42 and has passed, while week 20 starts on day 140, 57
    // days ahead.
    EXPECT_THAT(rows, IsSupersetOf({"Weekend Trophy: All 3 races won", "Club Masters: 2 of 5 races won",
                                    "Lakeside 4 Hours: Not won yet", "Haneul Cup: All 2 races won",
                                    "B Licence · all gold: All gold", "A Licence · all gold: 5 gold so far",
                                    "IB Licence: 6 tests done", "S Licence: Not passed yet",
                                    "Missions 1-10: 10 of 10 cleared", "Missions 11-24: 2 of 14 cleared",
                                    "Game completion 25%: 12.1% so far", "Week 6: Added", "Week 20: In 57 days"}));
}

TEST_F(SampleSummary, TheGarageJoinsTheSaveWithTheDisc) {
    const GarageView garage = buildGarageView(load(), names.get(), catalogue);
    // Stops the test on a wrong count, since front() below must not be called on an empty list.
    ASSERT_EQ(garage.cars.size(), 12U);

    const GarageView::Car& driven = garage.cars.front();  // 376 PS, 1,520 kg, 4WD
    EXPECT_EQ(driven.label, "raiden_gt_99");
    EXPECT_EQ(driven.colourName, "Harbour Blue");
    EXPECT_THAT(driven.parts,
                ElementsAre("Sports: soft, front and rear", "Turbo kit 2", "Racing suspension", "Racing brakes",
                            "Adjustable gearbox", "Twin-plate clutch", "Wheels: Five-spoke alloys"));
    // The figures belong to the car as it stands in the garage, with the power, weight and drive
    // given in the comments, so a mistake in joining the save's parts with the disc's data shows
    // up here as a wrong time.
    EXPECT_NEAR(driven.estimate.zeroTo100, 3.910, 1e-6);
    EXPECT_NEAR(garage.findCar(kSampleFixedSlot)->estimate.zeroTo200, 18.834, 1e-6);  // 260 PS, 1,080 kg, FF, racing
}

// The progress is worked out on the UI thread, where the mode script, which may be large, is not to be unpacked.
TEST_F(SampleSummary, TheCompletionRateComesWithTheNamesAndReadsNoDisc) {
    std::string error;
    // Uses names of its own instead of the fixture's, which have already been used to build the
    // catalogue, so that nothing worked out on that occasion can help.
    const auto freshNames = loadGameNames(sampleDiscPath(root.path()), error);
    ASSERT_TRUE(freshNames) << error;
    const zrvsave::SaveData save = load();
    // The names and the save are loaded before this line because reads fail from here on. The same
    // 15 of 123 as above then shows that readGameProgress needs nothing more from the disc.
    const ScopedFileGate unreadableDisc = failSteps({FileStep::Read});
    EXPECT_THAT(readGameProgress(save, freshNames.get()).completion, FieldsAre(true, 15, 89 + 34, 121));
}

}  // namespace
}  // namespace zrvtest
