// Every file step of a backup and of both restores fails in turn, and then is the last before a power cut.
#include "backup_fixture.h"
#include "cards/card_format.h"
#include "platform/files.h"
#include "support/file_faults.h"
#include "util/text.h"

namespace zrvtest {
namespace {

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
            const Attempt attempt = sweep.run([&] { return cardFile ? bench.backUpFile() : bench.backUpFolder(); });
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
        const Attempt attempt = sweep.run([&] { return bench.restore(zip); });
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

TEST_P(BackupFaults, CardFileRestore) {
    const Bytes oldFile = noise(1000);
    const Bytes newFile(kCardImageBytes, 2);
    const TempFolder elsewhere;
    const Path backup = putFile(elsewhere / "given.ps2", newFile);
    for (FaultSweep sweep{GetParam(), distinctSteps(GetParam())}; sweep.next();) {
        const CardBench bench;
        putFile(bench.file, oldFile);
        const Attempt attempt = sweep.run([&] { return bench.restore(backup); });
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
