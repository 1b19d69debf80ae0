#include "save/change/change_target.h"

#include "save/change_fixture.h"
#include "settings/settings.h"

namespace zrvtest {
namespace {

// The backup of a change is restored into the slot that the target names, so that must be the folder's own.
TEST(ChangeTarget, AFolderCardKeepsItsSlotWhateverTheSlotIsSetTo) {
    const TestCard card{serviceableSave().files(), 2};
    for (const bool usesFile : {false, true}) {
        Settings settings;
        settings.card2.usesFile = usesFile;
        settings.card2.path = "second.ps2";
        const CardPlaces places = cardPlaces(card.root.path(), card.root / "game", settings);

        for (const Path& source : {card.location.cardFolder, card.location.saveFolder}) {
            const CardSaveLocation target = findChangeTarget(places, source);
            EXPECT_TRUE(target.found) << target.message;
            EXPECT_EQ(target.slot, 2);
            EXPECT_EQ(target.cardFolder, card.location.cardFolder);
        }
        EXPECT_EQ(findChangeTarget(places, places.slot(2).cardFile).message,
                  usesFile ? "The launcher changes saves on folder cards only, not on card files."
                           : "No ZRV save on a folder card there.");
    }
}

}  // namespace
}  // namespace zrvtest
