// Every file step of a backup and of both restores fails in turn, and then is the last before a power cut.
#include "backup_fixture.h"
#include "cards/backup.h"
#include "cards/card_format.h"
#include "platform/files.h"
#include "support/file_faults.h"
#include "util/text.h"

namespace zrvtest {
namespace {

using testing::HasSubstr;
using testing::Not;

class BackupFaults : public testing::TestWithParam<FaultKind> {};

INSTANTIATE_TEST_SUITE_P(Sweep, BackupFaults, testing::Values(FaultKind::Fail, FaultKind::StopDead),
                         [](const auto& test) { return test.param == FaultKind::Fail ? "Fail" : "StopDead"; });

// Every listed backup must be a whole one of the old card. Returns how many there are.
std::size_t wholeBackups(const CardBench& bench, const Bytes& oldFile = {}) {
    const auto backups = listBackups(bench.backups);
    for (const BackupEntry& backup : backups) {
        EXPECT_TRUE(backup.cardFile ? bytesOf(backup.path) == oldFile : cardInZip(backup.path) == kOldCard);
    }
    return backups.size();
}

// The folder whose path follows `lead` in the message, up to the next "; ".
Path folderNamedIn(const std::string& message, std::string_view lead) {
    const std::size_t at = message.find(lead);
    if (at == std::string::npos) return {};
    const std::string rest = message.substr(at + lead.size());
    return utf8ToPath(rest.substr(0, rest.find("; ")));
}

TEST_P(BackupFaults, Backup) {
    const Bytes oldFile = noise(1000);
    for (const bool cardFile : {false, true}) {
        for (FaultSweep sweep{GetParam(), distinctSteps(GetParam())}; sweep.next();) {
            const CardBench bench;
            bench.fill(kOldCard);
            putFile(bench.file, oldFile);
            const Attempt attempt =
                sweep.run(bench.root.path(), [&] { return cardFile ? bench.backUpFile() : bench.backUpFolder(); });
            SCOPED_TRACE(sweep.where() + ": " + attempt.text);

            const std::size_t made = wholeBackups(bench, oldFile);
            EXPECT_TRUE(attempt.done ? made == 1 && isFile(attempt.backup) : sweep.struck() && !attempt.text.empty());
            EXPECT_EQ(snapshotOf(bench.folder), kOldCard);
            EXPECT_EQ(bytesOf(bench.file), oldFile);
        }
    }
}

TEST_P(BackupFaults, FolderRestore) {
    for (FaultSweep sweep{GetParam(), distinctSteps(GetParam())}; sweep.next();) {
        const CardBench bench;
        bench.fill(kOldCard);
        const Path zip = bench.zip(kNewCardEntries);
        const Attempt attempt = sweep.run(bench.root.path(), [&] { return bench.restore(zip); });
        SCOPED_TRACE(sweep.where() + ": " + attempt.text);

        const std::size_t backups = wholeBackups(bench);
        const FolderSnapshot card = snapshotOf(bench.folder);
        if (attempt.done) {
            EXPECT_EQ(card, kNewCard);
            EXPECT_TRUE(isFolder(bench.folder / "EMPTY"));
            EXPECT_EQ(backups, 1u);
            EXPECT_EQ(snapshotOf(listFolder(bench.backups / "replaced").at(0).path), kOldCard);
        } else if (contains(attempt.text, "could not be moved back")) {
            EXPECT_TRUE(isMissing(bench.folder));
            EXPECT_EQ(snapshotOf(folderNamedIn(attempt.text, "moved back and is in ")), kOldCard);
        } else {
            EXPECT_EQ(card, kOldCard);
            EXPECT_TRUE(sweep.struck() && !attempt.text.empty());
            // A restore that failed and said so, rather than being cut off, leaves nothing that the next start
            // calls cut off.
            if (GetParam() == FaultKind::Fail) {
                EXPECT_THAT(settleCutOffRestore(bench.folder, 1, bench.backups), Not(HasSubstr("cut off")));
            }
        }
        // Nothing that a failed restore unpacked stays beside the card, unless it could not be removed and is named.
        for (const FolderEntry& beside : listFolder(bench.folder.parent_path())) {
            if (beside.path != bench.folder) {
                EXPECT_EQ(beside.path, folderNamedIn(attempt.text, "the unpacked files are left in "));
            }
        }

        if (attempt.done) continue;
        EXPECT_TRUE(bench.restore(zip).done);
        EXPECT_EQ(snapshotOf(bench.folder), kNewCard);
    }
}

// A restore cut off at any step, the moves of the folders among them, and then the next start: the card is the old one
// or the restored one, and what the start did is told, naming the folders.
TEST(BackupCutOff, AFolderRestoreIsMadeWholeAtTheNextStart) {
    int cutBetweenMoves = 0;
    for (FaultSweep sweep{FaultKind::StopDead, distinctSteps(FaultKind::StopDead)}; sweep.next();) {
        const CardBench bench;
        bench.fill(kOldCard);
        const Path zip = bench.zip(kNewCardEntries);
        const Attempt attempt = sweep.run(bench.root.path(), [&] { return bench.restore(zip); });
        SCOPED_TRACE(sweep.where() + ": " + attempt.text);
        const bool cardWasGone = isMissing(bench.folder);
        cutBetweenMoves += cardWasGone ? 1 : 0;

        const std::string told = settleCutOffRestore(bench.folder, 1, bench.backups);
        SCOPED_TRACE("at the start: " + told);
        const FolderSnapshot card = snapshotOf(bench.folder);
        EXPECT_TRUE(card == kOldCard || card == kNewCard);
        if (attempt.done) {
            EXPECT_EQ(card, kNewCard);
        }
        if (cardWasGone) {
            EXPECT_THAT(told, testing::HasSubstr(pathToUtf8(absolutePath(bench.folder))));
            const std::string other = card == kNewCard ? "is kept in " : "put the previous card back from ";
            EXPECT_THAT(told, testing::HasSubstr(other + pathToUtf8(absolutePath(bench.backups / "replaced"))));
        }
        EXPECT_TRUE(isMissing(cardRestoreNotePath(bench.backups, 1)));
        for (const FolderEntry& beside : listFolder(bench.folder.parent_path())) {
            EXPECT_EQ(beside.path, bench.folder) << "a leftover beside the card";
        }
        EXPECT_TRUE(settleCutOffRestore(bench.folder, 1, bench.backups).empty()) << "told once";
    }
    EXPECT_GT(cutBetweenMoves, 0) << "the sweep cut the restore between its two moves";
}

// What a launcher that died left beside the card goes at the next restore, unless a note names it, whether it is an
// older launcher's or one that its process named.
TEST(BackupCutOff, ALeftoverStagingGoesOnceNothingNamesIt) {
    for (const std::string_view name : {".restore-2026-01-01_1200-00", ".restore-4000000000-7"}) {
        SCOPED_TRACE(name);
        const CardBench bench;
        bench.fill(kOldCard);
        const Path leftover = putFile(Path{bench.folder} += std::string{name} + "/x", "x").parent_path();
        const Path other = putFile(bench.folder.parent_path() / "mc0.keep/x", "x").parent_path();
        const Attempt attempt = bench.restore(bench.zip(kNewCardEntries));
        EXPECT_TRUE(attempt.done) << attempt.text;
        EXPECT_THAT(attempt.text, testing::StartsWith("Removed " + pathToUtf8(absolutePath(leftover)) +
                                                      ", left by an earlier Restore. Backed up the card"));
        EXPECT_TRUE(isMissing(leftover));
        EXPECT_TRUE(isFolder(other)) << "only a staging folder of the card";
    }
}

TEST_P(BackupFaults, CardFileRestore) {
    const Bytes oldFile = noise(1000);
    const Bytes newFile(kCardImageBytes, 2);
    const TempFolder elsewhere;
    const Path backup = putFile(elsewhere / "given.ps2", newFile);
    for (FaultSweep sweep{GetParam(), distinctSteps(GetParam())}; sweep.next();) {
        const CardBench bench;
        putFile(bench.file, oldFile);
        const Attempt attempt = sweep.run({bench.root.path(), elsewhere.path()}, [&] { return bench.restore(backup); });
        SCOPED_TRACE(sweep.where() + ": " + attempt.text);

        const std::size_t backups = wholeBackups(bench, oldFile);
        EXPECT_TRUE(bytesOf(bench.file) == (attempt.done ? newFile : oldFile));
        EXPECT_TRUE(attempt.done ? backups == 1 : sweep.struck() && !attempt.text.empty());

        if (attempt.done) continue;
        EXPECT_TRUE(bench.restore(backup).done);
        EXPECT_TRUE(bytesOf(bench.file) == newFile);
    }
}

}  // namespace
}  // namespace zrvtest
