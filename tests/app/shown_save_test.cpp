#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "platform/background_refresh.h"
#include "support/card_builder.h"
#include "support/file_faults.h"
#include "support/manual_clock.h"
#include "support/save_builder.h"
#include "support/test_files.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

SaveBuilder saveOnDay(std::int64_t dayIndex, std::initializer_list<std::uint64_t> carIds = {}) {
    SaveBuilder builder;
    builder.save.dayIndex = dayIndex;
    for (const std::uint64_t id : carIds) builder.car({.carId = id, .record = drivenCar()});
    return builder;
}

class ShownSave : public testing::Test {
protected:
    ShownSave() {
        app.install.root = folder.path();
        app.install.gameFolder = folder / "game";
    }

    // Every write gets a later time, however coarse the file system's clock is.
    void play(const SaveBuilder& builder, int slot = 1) {
        writeTime += std::chrono::minutes{2};
        std::filesystem::last_write_time(builder.writeToCard(app.folderCardPath(slot)) / kZrvSaveFolder, writeTime);
    }

    void useCardFile(MemoryCardChoice& slot, const zrvsave::SaveFiles& files) {
        putFile(folder / "game/card.ps2", CardBuilder{{{std::string{kZrvSaveFolder}, files}}}.bytes());
        slot = {true, "card.ps2"};
    }

    // The scan runs on a thread of its own; nothing else goes on meanwhile.
    void scanCards() {
        app.scanCards();
        ASSERT_TRUE(app.takeCardScan(kWithoutWindow));
    }

    // These look beside the frames; nothing else goes on meanwhile, and the next call takes what the look found.
    void lookAtTheSave() {
        clock.advance(1.1);  // a look is due once a second
        app.refreshSave(false);
        ASSERT_TRUE(waitForBackgroundTasks(kPatience));
        app.refreshSave(false);
    }
    void lookAtTheNote(bool force = false) {
        app.refreshPendingChange(force);
        ASSERT_TRUE(waitForBackgroundTasks(kPatience));
        app.pollPendingChange();
    }
    void lookAtTheDay(bool force = false) {
        clock.advance(1.1);  // a look is due once a second
        app.refreshSaveDay(force);
        ASSERT_TRUE(waitForBackgroundTasks(kPatience));
        app.refreshSaveDay(false);
    }

    TempFolder folder;
    ManualClock clock;
    App app;
    FileTime writeTime = FileTime::clock::now() + std::chrono::hours{1};
};

TEST_F(ShownSave, IsTheTestCopyOrElseTheSaveOfTheGaragesCard) {
    play(saveOnDay(10));
    useCardFile(app.settings.card2, saveOnDay(20).files());
    putFile(pendingGarageChangePath(app.backupsFolder()), pendingGarageChangeText({.title = "Oil change"}));

    app.testSaveCopy = saveOnDay(30).writeToCard(folder / "copy");
    lookAtTheSave();
    EXPECT_EQ(app.garageView.day, 31);
    EXPECT_THAT(app.shownSave.text, testing::StartsWith("Test copy of a save · copy"));
    EXPECT_FALSE(app.pendingChange.present);

    app.testSaveCopy.clear();
    lookAtTheSave();
    lookAtTheNote();
    EXPECT_EQ(app.garageView.day, 11);
    EXPECT_THAT(app.shownSave.text, testing::MatchesRegex("Memory card slot 1 · folder card game.mc0"));
    EXPECT_TRUE(app.pendingChange.present);

    app.settings.garageCard = 2;
    lookAtTheSave();
    EXPECT_EQ(app.gameProgress.view.day, 21);
    EXPECT_EQ(app.shownSave.text, "Memory card slot 2 · card file card.ps2");
}

// A save file that another program held open is read again a few seconds later, though it has not changed.
TEST_F(ShownSave, ASaveThatCouldNotBeReadIsReadAgainOnceItCanBe) {
    play(saveOnDay(10));
    {
        const ScopedFileGate held{[](FileStep step, const Path& path) {
            return step == FileStep::Read && path.filename() == "garage" ? kHeld : std::error_code{};
        }};
        lookAtTheSave();
        EXPECT_FALSE(app.garageView.ok);
        EXPECT_EQ(app.garageView.message, "The save is open in another program");
    }
    lookAtTheSave();
    EXPECT_FALSE(app.garageView.ok) << "read again at once, at every look";
    clock.advance(3);
    lookAtTheSave();
    EXPECT_TRUE(app.garageView.ok) << app.garageView.message;
    EXPECT_EQ(app.garageView.day, 11);
}

TEST_F(ShownSave, NothingIsReadWhileNothingChanges) {
    play(saveOnDay(10));
    useCardFile(app.settings.card2, saveOnDay(20).files());
    scanCards();
    const auto readsFiles = [this](auto refresh) {
        bool read = false;
        const ScopedFileGate gate(folder.path(), [&](FileStep step, const Path&) {
            read |= step != FileStep::Inspect;
            return std::error_code{};
        });
        refresh();
        return read;
    };
    const auto refreshAll = [this] {
        lookAtTheSave();
        lookAtTheDay();
        app.refreshExtraCarsInSaves();
    };

    EXPECT_TRUE(readsFiles(refreshAll));
    EXPECT_FALSE(readsFiles(refreshAll));
    EXPECT_TRUE(readsFiles([this] { app.refreshSave(true); }));
    EXPECT_TRUE(readsFiles([this] { lookAtTheDay(true); }));

    play(saveOnDay(11, {kExtraCarId}));
    scanCards();
    refreshAll();
    EXPECT_EQ(app.garageView.day, 12);
    EXPECT_EQ(app.slot1Day.dayIndex, 11);
    EXPECT_THAT(app.extraCarSlots[0].garageSlots, ElementsAre(0));
}

// The Garage asks in every frame whether its save may be changed: the answer is what the last reading of the save on
// view, or look at it, found on the card, and follows the card, or the choice of another, at the next look.
TEST_F(ShownSave, WhetherTheGarageMayChangeTheSaveIsWhatTheLastLookFound) {
    const auto reason = [this] {
        std::string found;
        EXPECT_THAT(fileStepsOnThisThread([&] { found = app.garageChangeBlockedReason(); }), IsEmpty())
            << "a file step in the frame";
        return found;
    };
    play(saveOnDay(10));
    EXPECT_EQ(reason(), "One moment: the launcher is still looking at your save.") << "before the first look";
    lookAtTheSave();
    EXPECT_EQ(reason(), "");

    std::filesystem::remove_all(app.folderCardPath(1) / kZrvSaveFolder);
    EXPECT_EQ(reason(), "");
    lookAtTheSave();
    EXPECT_EQ(reason(), "No ZRV save on memory card slot 1.");

    play(saveOnDay(12));
    app.refreshSave(true);
    EXPECT_EQ(reason(), "");

    useCardFile(app.settings.card1, saveOnDay(20).files());
    EXPECT_EQ(reason(), "");
    lookAtTheSave();
    EXPECT_EQ(app.garageView.day, 21);
    EXPECT_EQ(reason(), "The launcher changes saves on folder cards only, not on card files.");
}

TEST_F(ShownSave, TheNoteIsReadAgainWhenItAppearsChangesOrGoes) {
    const Path note = pendingGarageChangePath(app.backupsFolder());
    const auto readsOnALook = [this] {
        bool read = false;
        const ScopedFileGate gate(folder.path(), [&](FileStep step, const Path&) {
            read |= step != FileStep::Inspect;
            return std::error_code{};
        });
        lookAtTheNote();
        return read;
    };
    const FileTime past = FileTime::clock::now() - std::chrono::minutes{5};
    const auto write = [&](std::string_view text, FileTime time) {
        putFile(note, text);
        std::filesystem::last_write_time(note, time);
    };

    EXPECT_TRUE(readsOnALook());
    EXPECT_FALSE(readsOnALook());
    write("title=Wash?\r\n", past);
    EXPECT_TRUE(readsOnALook());
    EXPECT_EQ(app.pendingChange.state, PendingState::Half);
    EXPECT_FALSE(readsOnALook());

    write("title=Oil?\r\n", past);  // the same time, but another size
    EXPECT_TRUE(readsOnALook());
    EXPECT_EQ(app.pendingChange.title, "Oil?");
    EXPECT_FALSE(readsOnALook());

    // A rewrite of the same size in the same tick of a coarse clock would look the same, so a fresh note is read at
    // every look until its time is older than any such tick.
    write("title=Tea?\r\n", FileTime::clock::now());
    EXPECT_TRUE(readsOnALook());
    EXPECT_TRUE(readsOnALook());
    EXPECT_EQ(app.pendingChange.title, "Tea?");
    // A time ahead of this machine's clock, as a copy from another may have, is not that of a write a moment ago.
    write("title=Tea?\r\n", FileTime::clock::now() + std::chrono::hours{1});
    EXPECT_TRUE(readsOnALook());
    EXPECT_FALSE(readsOnALook());

    std::filesystem::remove(note);
    EXPECT_TRUE(readsOnALook());
    EXPECT_EQ(app.pendingChange.state, PendingState::NoNote);
    EXPECT_FALSE(readsOnALook());

    // Another program may hold the note for a while, and nothing about it changes when it lets go.
    write("title=Wash?\r\n", past);
    {
        const auto gate = failSteps({FileStep::Read}, "garage-change-pending.txt");
        lookAtTheNote();
        EXPECT_EQ(app.pendingChange.state, PendingState::Unreadable);
    }
    EXPECT_TRUE(readsOnALook());
    EXPECT_EQ(app.pendingChange.state, PendingState::Half);
}

TEST_F(ShownSave, NewDiscDataShowsEvenAtTheOldDatasAddress) {
    play(saveOnDay(0, {7}));
    const auto names = std::make_shared<GameNames>();
    const auto catalogue = std::make_shared<CarCatalogue>();
    app.discData.names = names;
    app.discData.catalogue = catalogue;
    lookAtTheSave();
    EXPECT_EQ(app.garageView.cars.at(0).name, "Car #7");

    *names = {.strings = {"Wren"}, .carNames = {{7, {}}}};
    lookAtTheSave();
    EXPECT_EQ(app.garageView.cars.at(0).name, "Wren");

    *catalogue = {.cars = {{7, {.label = "wren_01"}}}};
    lookAtTheSave();
    EXPECT_EQ(app.garageView.cars.at(0).label, "wren_01");
}

TEST_F(ShownSave, CorrectsTheChosenCarsAndSavesTheCorrectionOutsideTestModes) {
    app.settings.compareCars = {9, 1};
    app.selectedGarageSlot = 9;
    lookAtTheSave();
    EXPECT_FALSE(app.garageView.ok);
    EXPECT_EQ(app.selectedGarageSlot, -1);
    EXPECT_FALSE(app.settingsFile.dirty);

    play(saveOnDay(0, {1, 2}));
    for (const bool testMode : {true, false}) {
        app.testMode = testMode;
        app.settings.compareCars = {9, 1};
        app.refreshSave(true);
        EXPECT_EQ(app.selectedGarageSlot, 0);
        EXPECT_THAT(app.settings.compareCars, ElementsAre(1));
        EXPECT_EQ(app.settingsFile.dirty, !testMode);
    }
}

TEST_F(ShownSave, TheDayOfSlot1TellsNoSaveFromAnUnreadableOne) {
    const auto scannedDay = [this] {
        scanCards();
        lookAtTheDay();
        return std::pair{app.slot1Day.state, app.slot1Day.dayIndex};
    };
    play(saveOnDay(40), 2);
    EXPECT_THAT(scannedDay(), FieldsAre(SaveDayState::NoSave, -1));
    play(saveOnDay(-3));
    EXPECT_THAT(scannedDay(), FieldsAre(SaveDayState::Read, 0));
    useCardFile(app.settings.card1, unsupportedSave());
    EXPECT_THAT(scannedDay(), FieldsAre(SaveDayState::Unreadable, -1));
}

TEST_F(ShownSave, EachScanFindsTheExtraCarOnBothCards) {
    play(saveOnDay(0, {kExtraCarId, 1}).riding(1));
    useCardFile(app.settings.card2, saveOnDay(0, {1, kExtraCarId, kExtraCarId}).riding(1).files());
    scanCards();
    EXPECT_THAT(app.extraCarSlots, ElementsAre(FieldsAre(testing::_, ElementsAre(0), false),
                                               FieldsAre(testing::_, ElementsAre(1, 2), true)));

    std::filesystem::remove(app.cardFilePath(2));
    scanCards();
    EXPECT_THAT(app.extraCarSlots[1], FieldsAre(testing::EndsWith("|-"), IsEmpty(), false));
}

// A scan of the cards and a look at slot 1's day that read the card before a restore, and come in after it, found what
// the restore has since replaced: neither puts it back, and the next ones find what the restore left.
TEST_F(ShownSave, AScanOrADayLookThatReadTheCardBeforeItsWorkPutsNothingBack) {
    play(saveOnDay(5));
    scanCards();
    lookAtTheDay();
    app.backupCard(1);
    app.finishCardWork();
    scanCards();
    ASSERT_EQ(app.cardScan.backups.size(), 1U);
    const Path backup = app.cardScan.backups.front().path;

    play(saveOnDay(9, {kExtraCarId}));  // the game saves
    app.scanCards();
    clock.advance(1.1);
    app.refreshSaveDay(true);
    ASSERT_TRUE(waitForBackgroundTasks(kPatience));  // both have read the game's save

    app.restoreCard(backup, 1);
    app.finishCardWork();
    app.takeCardScan();
    EXPECT_THAT(app.extraCarSlots[0].garageSlots, IsEmpty());
    EXPECT_EQ(app.slot1Day.dayIndex, 5);

    scanCards();
    lookAtTheDay();
    EXPECT_THAT(app.extraCarSlots[0].garageSlots, IsEmpty());
    EXPECT_EQ(app.slot1Day.dayIndex, 5);
    EXPECT_EQ(app.garageView.day, 6);
}

}  // namespace
}  // namespace zrvtest
