// Committing a confirmed garage change to a folder card.
//
// The change either arrives and is checked on the card, or the card stays as it was. Where even that cannot be had
// (the rollback fails, the power goes), a verified backup and the pending-change note lead the user back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "save/change/garage_change.h"
#include "save/change/save_folder.h"
#include "util/types.h"

namespace zrvsave {
struct SpecDb;
}

namespace zrvstock {

struct GarageChangeResult {
    bool ok = false;
    std::string message;           // the done message, or why not
    Path backup;                   // empty when the commit stopped before it
    bool rolledBack = false;       // a rollback was tried; `message` says whether it succeeded
    bool leftHalfChanged = false;  // the rollback failed: the card may hold part of the change
    bool logOk = true;
    // What the rollback's check of the card could not read, and why: "could not check garage: another program has it
    // open; check again once it is closed".
    std::vector<std::string> unchecked;
    std::vector<std::string> lines;  // one for each step
};

// `expectedFingerprint` is that of the confirmed preview, and `gameState` what isZrvRunning said just now. `specDb`
// and `names` may be null.
GarageChangeResult applyGarageChange(const CardSaveLocation& location, const GarageChange& change,
                                     const std::string& expectedFingerprint, int gameState,
                                     const zrvsave::SpecDb* specDb, const GameNames* names,
                                     std::string_view launcherVersion);

// Puts the replaced files back as they were, which for one that the change created means removing it. True, and the
// change's note (`noteText`, as written) is removed, when every file was put back and the save folder then holds the
// files of the expected fingerprint. A file that the check cannot read, as while another program holds it, is named
// in `unchecked` and does not make the rollback fail: only a byte that the change wrote and did not take back does.
bool rollBackGarageChange(const std::vector<std::string>& replaced, const zrvsave::SaveFiles& oldFiles,
                          const CardSaveLocation& location, const std::string& expectedFingerprint,
                          std::string_view noteText, GarageChangeResult& result);

}  // namespace zrvstock
