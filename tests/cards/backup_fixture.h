// An install with a card folder and a card file, for the tests of backup and restore.
#pragma once

#include <gmock/gmock.h>

#include "cards/backup.h"
#include "cards/backups_folder.h"
#include "cards/zip.h"
#include "support/test_files.h"
#include "util/unicode.h"

namespace zrvtest {

// What one backup or restore call gave back. A restore fills `text` with the message on success
// and the error otherwise, and leaves `backup` empty.
struct Attempt {
    bool done = false;
    std::string text;  // the message, or the error
    Path backup;
};

// Members are built in the order they are declared, so `root` must stay ahead of the three paths
// made from it. No card exists until a test calls fill or writes `file`, and some tests count on
// that.
struct CardBench {
    TempFolder root;
    Path folder = root.path() / "game" / "mc0";
    Path file = root.path() / "game" / "card.ps2";
    Path backups = root.path() / "backups";

    void fill(const FolderSnapshot& files) const {
        for (const auto& [name, bytes] : files) putFile(folder / utf8ToPath(name), bytes);
    }

    Path zip(const std::vector<ZipEntry>& entries) const {
        Bytes archive;
        std::string error;
        EXPECT_TRUE(packZip(entries, archive, error)) << error;
        return putFile(root / "given.zip", archive);
    }

    Attempt backUpFolder(int slot = 1, std::string_view suffix = "") const {
        Attempt attempt;
        attempt.done = backupCardFolder(folder, slot, backups, "9.9", suffix, attempt.backup, attempt.text);
        return attempt;
    }

    Attempt backUpFile() const {
        Attempt attempt;
        attempt.done = backupCardImage(file, 2, backups, "", attempt.backup, attempt.text);
        return attempt;
    }

    // A folder card is restored into the folder of slot 1 unless another slot is given.
    Attempt restore(const Path& backup, int slot = 1) const {
        // Not empty at the start, so that a successful restore which sets no message shows up in
        // tests that compare the text.
        std::string message = "stale";
        std::string error;
        // The backup's path picks the route. A card file goes into `file` as slot 2, and `slot`
        // then plays no part.
        const bool done = isCardFileBackup(backup)
                              ? restoreCardImage(backup, file, 2, backups, message, error)
                              : restoreCardFolder(backup, folder, slot, backups, "9.9", message, error);
        return {done, done ? message : error};
    }
};

inline std::string nameOf(const Path& path) { return pathToUtf8(path.filename()); }

// The files that a backup zip holds below "mc0".
inline FolderSnapshot cardInZip(const Path& zip) {
    std::vector<ZipEntry> entries;
    std::string error;
    EXPECT_TRUE(readZip(zip, entries, error)) << error;
    FolderSnapshot files;
    for (const ZipEntry& entry : entries) {
        // Dropping four characters turns "mc0/SAVE/garage" into "SAVE/garage", the form of key
        // that a snapshot of the card folder has, so the two can be compared directly.
        if (entry.name.starts_with("mc0/") && !entry.isFolder()) files[entry.name.substr(4)] = entry.bytes;
    }
    return files;
}

// The two cards differ in SAVE/garage and each has a file that the other lacks, so a mixture of
// them equals neither.
inline const FolderSnapshot kOldCard{{"SAVE/garage", noise(300, 1)}, {"OTHER/data", Bytes(200, 1)}};
inline const FolderSnapshot kNewCard{{"SAVE/garage", noise(300, 2)}, {"SAVE/garage.tmp", Bytes(90, 2)}};
inline const std::vector<ZipEntry> kNewCardEntries{{"ZRV-BACKUP.txt"},
                                                   {"mc0/EMPTY/"},
                                                   {"mc0/SAVE/garage.tmp", kNewCard.at("SAVE/garage.tmp")},
                                                   {"mc0/SAVE/garage", kNewCard.at("SAVE/garage")}};

}  // namespace zrvtest
