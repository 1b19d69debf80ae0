/*
 * Gives each change a staging folder of its own under one shared root in the backups folder, and
 * keeps a text log beside that root.
 */
#include "save/change/change_files.h"

#include <utility>

#include "platform/file_changes.h"
#include "platform/files.h"
#include "util/bytes.h"
#include "util/text.h"

namespace zrvstock {
namespace {

Path stagingRoot(const CardSaveLocation& location) { return location.backupsFolder / "garage-staging"; }

}  // namespace

Path newGarageStaging(const CardSaveLocation& location, std::string& error) {
    return createOwnFolder(stagingRoot(location) / "change-", error);
}

// The root goes only when empty, so a staging that still lies in it keeps it in place.
void removeGarageStaging(const Path& stagingFolder, const CardSaveLocation& location) {
    if (!stagingFolder.empty()) removeTree(stagingFolder);
    removeFile(stagingRoot(location));
}

std::vector<Path> sweepGarageStagingLeftovers(const Path& backupsFolder) {
    const Path root = backupsFolder / "garage-staging";
    std::vector<Path> removed;
    for (const FolderEntry& entry : listFolder(root)) {
        // Links and loose files are passed over; one that stays in the root also keeps the root
        // from being removed.
        if (entry.kind == PathKind::Folder && !entry.isLink && !removeTree(entry.path)) removed.push_back(entry.path);
    }
    removeFile(root);
    return removed;
}

bool appendGarageChangeLog(const Path& backupsFolder, std::string_view line) {
    const Path path = backupsFolder / kGarageChangeLogName;
    Bytes log;
    const ReadResult read = readWholeFile(path, log);
    // A missing log counts as an empty one. After another read failure, going on would replace all
    // earlier lines with just the new one.
    if (read != ReadResult::Ok && read != ReadResult::Missing) return false;
    ByteWriter{log}.text(line).text("\r\n");
    std::string error;
    return writeFileAtomically(path, log, error);
}

std::vector<std::string> readGarageChangeLog(const Path& backupsFolder) {
    std::string log;
    readTextFile(backupsFolder / kGarageChangeLogName, log);
    std::vector<std::string> lines;
    for (std::string& line : split(log, '\n')) {
        // Splitting at the line feed leaves the carriage return, and an empty piece after the last
        // line.
        if (line.ends_with('\r')) line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace zrvstock
