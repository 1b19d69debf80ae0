// A paid purchase changes both files of a save. Whichever file operation fails, the save must not be lost.
#include "cards/backup.h"
#include "platform/files.h"
#include "save/change/pending_change.h"
#include "save/change_fixture.h"
#include "support/file_faults.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using zrvsave::SaveFiles;

// The garage file stops after the slots in use. That takes the same steps as a whole one, in a sixth of the time.
SaveFiles smallSave() {
    SaveFiles files = serviceableSave().files();
    // A whole garage file is 64 bytes plus 1,000 slots of 1,280 bytes. The slot of the new car, 4,
    // ends at 64 + 5 * 1,280 = 6,464, so 8,000 bytes have room for it.
    files["garage"].resize(8000);
    return files;
}

// Holds the two states that a file may be in, old_ before the purchase and new_ after it, and the
// checks that every interrupted purchase must pass. The constructor gets new_ from one purchase
// without faults. Comparing whole files works because the same purchase gives the same bytes on
// each card.
class ChangeSweep : public testing::TestWithParam<FaultKind> {
protected:
    ChangeSweep() {
        const TestCard card{old_};
        EXPECT_TRUE(card.commit(purchase()).ok);
        new_ = card.files();
    }

    // Each file must be entirely old or entirely new, whatever the result says. A failure that
    // left changes behind must name the backup and leave the note of the change in place. The
    // report comes last because it removes that note, which the checks before it still read.
    void expectNothingLost(const TestCard& card, const GarageChangeResult& result) {
        const SaveFiles now = readSaveFolder(card.location.saveFolder).value();
        ASSERT_EQ(now.size(), old_.size());
        for (const auto& [name, bytes] : now) EXPECT_TRUE(bytes == old_.at(name) || bytes == new_.at(name)) << name;

        if (result.ok) {
            EXPECT_TRUE(now == new_);
            // A purchase can succeed although its note could not be removed, so the line in the
            // result has to agree with what is on disk.
            EXPECT_EQ(std::ranges::count(result.lines, "the note of the change removed (the card checked out)") == 1,
                      isMissing(pendingGarageChangePath(card.location.backupsFolder)));
        } else if (now != old_) {
            EXPECT_THAT(result.message,
                        testing::EndsWith(pathToUtf8(result.backup.filename()) + " on the Saves page."));
            EXPECT_FALSE(containsNoCase(result.message, "nothing was changed"));
            EXPECT_TRUE(classifyPendingGarageChange(card.location.backupsFolder).present);
        }
        if (now != old_ && now != new_) expectAWayBack(card);
        EXPECT_TRUE(reportPendingGarageChange(card.location.backupsFolder, nullptr));
        EXPECT_TRUE(isMissing(pendingGarageChangePath(card.location.backupsFolder)));
    }

    void expectAWayBack(const TestCard& card) {
        ++halfChangedCards_;
        const CardSaveLocation& location = card.location;
        const PendingGarageChange note = classifyPendingGarageChange(location.backupsFolder);
        EXPECT_EQ(note.state, PendingState::Half);
        EXPECT_EQ(note.title, "Buy the Wren?");
        // Another change must be refused while the files are out of step, so this is tried before
        // the restore puts them right.
        EXPECT_THAT(card.commit(GarageChange::rename("Kim")).message, testing::HasSubstr("restore " + note.backup));

        std::string message, error;
        // Backup and slot are taken from the note on disk and not from the result, so the note
        // alone must be enough to get the old save back.
        EXPECT_TRUE(restoreCardFolder(location.backupsFolder / note.backup, location.cardFolder, note.slot,
                                      location.backupsFolder, "1.5.0", message, error))
            << error;
        EXPECT_TRUE(card.files() == old_);
    }

    const SaveFiles old_ = smallSave();
    // Must stay below old_, since members are initialised in this order. A fingerprint worked out
    // from memory keeps the fixture's own reads out of the steps being swept.
    const std::string shown_ = bytesFingerprints(old_);
    SaveFiles new_;
    int halfChangedCards_ = 0;
};

TEST_P(ChangeSweep, AtEveryStepOfAPurchase) {
    // Every pass gets a fresh card, and only the commit runs inside the sweep, so the setup and
    // the checks see no faults.
    for (FaultSweep sweep{GetParam(), distinctSteps(GetParam())}; sweep.next();) {
        const TestCard card{old_};
        const GarageChangeResult result = sweep.run(card.root.path(), [&] { return card.commit(purchase(), shown_); });
        SCOPED_TRACE(sweep.where() + ": " + result.message);
        // A purchase may fail only if the fault really struck.
        EXPECT_TRUE(result.ok || sweep.struck());
        expectNothingLost(card, result);
    }
    // A single failure is always rolled back; only a dead stop can leave the two files out of step.
    EXPECT_EQ(halfChangedCards_ > 0, GetParam() == FaultKind::StopDead);
}

// The first look at the changed card fails, so both files are rolled back. The fault comes `step` steps later.
TEST_P(ChangeSweep, AtEveryStepOfItsRollback) {
    const bool everyStep = distinctSteps(GetParam()) == FaultSweep::Steps::All;
    // Each pass counts the steps again in seen. With a rollback of 3 counted steps, passes 0 to 2
    // strike the first to the third, pass 3 strikes none, and 4 <= 3 ends the loop.
    for (int step = 0, seen = 0; step <= seen; ++step) {
        const TestCard card{old_};
        GarageChangeResult result;
        {
            // The gate first waits for the rename onto the garage file, then fails the next read,
            // and from then on counts steps. It refers to these variables, so they are declared
            // before it, and the block ends before the checks read the card.
            bool replaced = false, checkFailed = false;
            seen = 0;
            const ScopedFileGate gate{[&](FileStep kind, const Path& path) {
                if (checkFailed) {
                    if (everyStep || changesFiles(kind)) ++seen;
                    // A dead stop fails everything after the chosen step, a single failure only
                    // while the count stands at it. Operations that are not counted get the
                    // verdict of the current count.
                    const bool fails = GetParam() == FaultKind::StopDead ? seen > step : seen == step + 1;
                    return fails ? kInjectedError : std::error_code{};
                }
                replaced = replaced || (kind == FileStep::Rename && path == card.location.saveFolder / "garage");
                checkFailed = replaced && kind == FileStep::Read;
                return checkFailed ? kInjectedError : std::error_code{};
            }};
            result = card.commit(purchase(), shown_);
        }
        SCOPED_TRACE(format("step %d: %s", step, result.message));
        // rolledBack is expected even where the rollback was cut short, so it does not mean that
        // the old files are back.
        EXPECT_TRUE(result.rolledBack && !result.ok);
        expectNothingLost(card, result);
    }
    // Here a single failure is enough to leave a half-changed card, unlike in the purchase itself.
    EXPECT_GT(halfChangedCards_, 0);
}

INSTANTIATE_TEST_SUITE_P(, ChangeSweep, testing::Values(FaultKind::Fail, FaultKind::StopDead),
                         [](const auto& info) { return info.param == FaultKind::Fail ? "Failing" : "StoppingDead"; });

}  // namespace
}  // namespace zrvtest
