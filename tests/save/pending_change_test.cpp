#include "save/change/pending_change.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/file_faults.h"
#include "support/test_files.h"

namespace zrvtest {
namespace {

TEST(PendingChange, SkipsWhatItDoesNotUnderstand) {
    const PendingGarageChange note =
        parsePendingGarageChange("#title=comment\ntitle=first\r\ntitle=a=b\r\nno equals\n\nslot= "
                                 "2\nslot=x\nslot=9999999999\nBackup=no\nafter=x");
    EXPECT_EQ(note.title, "a=b");
    EXPECT_EQ(note.slot, 2);
    EXPECT_EQ(note.backup, "");
    EXPECT_EQ(note.after, "x");
}

TEST(PendingChange, TheBackupIsABareFileName) {
    for (const std::string name : {"../x.zip", "..\\x.zip", "/x.zip", "C:x.zip", "..", "a\tb"}) {
        EXPECT_EQ(parsePendingGarageChange("backup=good.zip\nbackup=" + name).backup, "") << name;
    }
    EXPECT_EQ(parsePendingGarageChange("backup=ZRV-mc0-1.zip").backup, "ZRV-mc0-1.zip");
}

TEST(PendingChange, IsSettledUnlessTheCardMatchesNeitherState) {
    struct Case {
        const char* onCard;  // null: the save folder is gone
        PendingState state;
        const char* message;
    };
    const Case cases[]{
        {"old", PendingState::NotStarted,
         "an earlier Garage change (Wash?) had not started; the save is as it was; its note removed"},
        {"new", PendingState::Done, "an earlier Garage change (Wash?) had finished; its note removed"},
        {"nex", PendingState::Half, "untouched"},
        {nullptr, PendingState::Half, "untouched"},
    };
    for (const Case& c : cases) {
        const TempFolder root;
        if (c.onCard) putFile(root / "save/garage", c.onCard);
        const Path path = putFile(pendingGarageChangePath(root.path()),
                                  pendingGarageChangeText({.title = "Wash?",
                                                           .save = root / "save",
                                                           .before = bytesFingerprints({{"garage", toBytes("old")}}),
                                                           .after = bytesFingerprints({{"garage", toBytes("new")}})}));
        EXPECT_EQ(classifyPendingGarageChange(root.path()).state, c.state) << c.message;

        std::string message = "untouched";
        EXPECT_EQ(reportPendingGarageChange(root.path(), &message), c.state != PendingState::Half);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(isFile(path), c.state == PendingState::Half);
    }
}

TEST(PendingChange, TellsNoNoteFromAnEmptyOrUnreadableOne) {
    const TempFolder root;
    EXPECT_EQ(classifyPendingGarageChange(root.path()).state, PendingState::NoNote);
    const Path path = putFile(pendingGarageChangePath(root.path()), "");
    EXPECT_EQ(classifyPendingGarageChange(root.path()).state, PendingState::Half);

    const auto gate = failSteps({FileStep::Read});
    EXPECT_EQ(classifyPendingGarageChange(root.path()).state, PendingState::Unreadable);
    EXPECT_TRUE(reportPendingGarageChange(root.path(), nullptr));
    EXPECT_TRUE(isFile(path));
}

}  // namespace
}  // namespace zrvtest
