// The whole road on the sample install: disc, garage view, request, plan and commit.
#include "support/sample/sample_saves.h"

#include "disc/game_names.h"
#include "save/change/change_texts.h"
#include "save/change_fixture.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"

namespace zrvtest {
namespace {

using enum GarageChangeKind;

// Each test gets a new fixture, and with it sample files of its own, so what one test commits is
// not seen by another. The names and the catalogue are read once, but the save is loaded from disk
// on each call, so garage() shows what the last commit left.
class SampleSaves : public testing::Test {
protected:
    // The order matters: the disc has to exist before the names are loaded from it, and the
    // catalogue is built with those names.
    SampleSaves() {
        addSampleDisc(root_.path());
        addSampleSaves(root_.path());
        std::string error;
        names_ = loadGameNames(sampleDiscPath(root_.path()), error);
        catalogue_ = buildCarCatalogue(sampleDiscPath(root_.path()), names_.get(), error);
    }

    zrvsave::SaveData load(std::string_view card) const {
        return zrvsave::loadCardFolderSave(root_ / card, names_->spec.get());
    }
    GarageView garage() const { return buildGarageView(load("game/mc0"), names_.get(), catalogue_); }

    // Plans on a newly loaded save and hands the fingerprint of that preview to applyGarageChange,
    // which ties the commit to the state that was planned.
    void commit(const GarageChange& change, std::string_view card = "game/mc0") const {
        const CardSaveLocation location = findCardSave(root_ / card, 1, root_ / "backups");
        const GarageChangePreview preview = planGarageChange(load(card), location.saveFolder, change, names_.get());
        const GarageChangeResult result =
            applyGarageChange(location, change, preview.fingerprint, 0, names_->spec.get(), names_.get(), "1.5.0");
        EXPECT_TRUE(result.ok) << result.message;
    }

    TempFolder root_;
    std::shared_ptr<const GameNames> names_;
    std::shared_ptr<const CarCatalogue> catalogue_;
};

TEST_F(SampleSaves, AServiceIsOfferedUntilItHasBeenDone) {
    EXPECT_THAT(load("game/mc0").messages, testing::IsEmpty());
    const std::pair<GarageChangeKind, int> services[]{{OilChange, kSampleDirtySlot},
                                                      {Wash, kSampleDirtySlot},
                                                      {RigidityRefresh, kSampleDrivenSlot},
                                                      {RemoveRigidity, kSampleRigidSlot}};
    // An empty condition note means that the service can be done. After the commit the garage is
    // read again and the same question must give a reason against it. The oil change and the wash
    // share one car, so the second works on the result of the first.
    for (const auto& [kind, slot] : services) {
        const GarageView before = garage();
        EXPECT_EQ(carConditionNote(before, *before.findCar(slot), kind), "");
        commit(GarageChange::carService(*before.findCar(slot), kind));
        const GarageView after = garage();
        EXPECT_NE(carConditionNote(after, *after.findCar(slot), kind), "");
    }
    // The four services together cost 50,100, which leaves 136,350.
    EXPECT_EQ(garage().credits, 186'450U - 50'100);
}

TEST_F(SampleSaves, EveryHiddenOfferArrivesInItsColour) {
    for (const HiddenCarOffer& offer : kHiddenCarOffers) {
        commit(GarageChange::addCar(*catalogue_, offer, false));
        // An added car comes last in the view, so back() is the one just committed. The offers
        // pile up in the same garage from round to round.
        const GarageView::Car car = garage().cars.back();
        EXPECT_EQ(car.label, offer.label);
        EXPECT_EQ(car.colourIndex, offer.colourIndex);
    }
}

TEST_F(SampleSaves, RepairingTheDamagedCopyGivesTheCleanOne) {
    commit(GarageChange::repair(), kSampleDamagedCopy);
    EXPECT_TRUE(snapshotOf(root_ / kSampleDamagedCopy) == snapshotOf(root_ / kSampleCleanCopy));
}

}  // namespace
}  // namespace zrvtest
