// The pending-change note, which anyone can edit.
#include "fuzz_target.h"
#include "save/change/pending_change.h"
#include "util/unicode.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() {
    // One whole note, and one whose backup climbs out of its folder and whose slot is negative.
    return {toBytes(pendingGarageChangeText({.title = "Buy the Wren?",
                                             .backup = "ZRV-mc0-2026-10-08_0315-07-before-edit.zip",
                                             .slot = 1,
                                             .save = "game/mc0/save",
                                             .before = "garage:3:0badf00d",
                                             .after = "garage:3:00c0ffee"})),
            toBytes("backup=..\nslot=-1\n")};
}

void fuzzOne(ByteSpan input) {
    const PendingGarageChange note = parsePendingGarageChange(asText(input));
    const Path backups = "backups";
    // Normalising folds the dots: "backups/../x" becomes "x", whose parent is empty, and so fails
    // below.
    const Path backup = (backups / utf8ToPath(note.backup)).lexically_normal();
    demand(backup.parent_path() == backups, "the backup lies directly in the backups folder");

    const std::string text = pendingGarageChangeText(note);
    // Compares the two written texts and not the input, since parsing may drop or change what the
    // input held; only what was written has to last.
    demand(pendingGarageChangeText(parsePendingGarageChange(text)) == text, "a written note reads back the same");
}

}  // namespace zrvtest
