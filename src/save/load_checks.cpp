/*
 * Reads a written save back from its folder and tests it against the save it should match. A save
 * that does not load ends the test at once with a single line. Otherwise the files are checked by
 * themselves first and then field by field against the reference, and one failure anywhere makes
 * the whole result fail.
 */
#include "save/load_checks.h"

#include <algorithm>

#include "cards/card_files.h"
#include "save/save_compare.h"
#include "save/save_loader.h"
#include "save/save_writer.h"
#include "util/format.h"
#include "util/text.h"

namespace zrvsave {

LoadCheckResult runLoadChecks(const SaveData& reference, const Path& folder,
                              const std::vector<std::string>& expectedChanges) {
    SaveData written = loadFullSave(FolderCard{folder}, "");
    if (!written.loaded) return {false, {"the save loads: FAILED (" + written.error + ")"}};
    if (!reference.progress) written.progress.reset();  // it then counts among the remaining bytes

    LoadCheckResult result{true, {}};
    const auto check = [&](const char* what, bool passed) {
        result.lines.push_back(format("%s: %s", what, passed ? "ok" : "FAILED"));
        result.ok = result.ok && passed;
    };
    check("GAMEDATA checksums and inner header", written.integrity.intact());
    if (written.garage) check("garage header matches the save data", written.garage->headerMatches);
    check("no appended data", !written.needsRepair());
    check("rebuilds to the same bytes", encodeSave(written, written.files) == written.files);

    for (const FieldChange& change : compareSaves(reference, written)) {
        // The expected names permit a change but do not demand it. They are matched untrimmed, so
        // a garage entry must be given with its closing space, as "garage index 3 "; trimming is
        // for the printed line.
        const bool expected = std::ranges::find(expectedChanges, change.name) != expectedChanges.end();
        result.lines.push_back(format("%s: %s%s", expected ? "changed" : "UNEXPECTED", zrvstock::trim(change.name),
                                      change.detail.empty() ? "" : " (" + change.detail + ")"));
        result.ok = result.ok && expected;
    }
    return result;
}

}  // namespace zrvsave
