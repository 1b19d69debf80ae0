// The news of the files that the store keeps (platform/kept_file.h), worded once for all of them: the settings, the
// telemetry layouts and the drivers each fill in their own names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kept_file.h"

namespace zrvstock {

// Why a save did not land, and what becomes of the change: "another program has drivers.json open" and "close it
// there, and the launcher saves again".
struct NotSavedWords {
    std::string happened;
    std::string next;
};
NotSavedWords notSavedWords(const KeptFileNews& news, std::string_view file);

// "Could not save the drivers: another program has drivers.json open. Close it there, and the launcher saves again."
// `what` names what the window shows of the file ("the settings"). A copy that the failed save kept is named too.
std::string notSavedText(const KeptFileNews& news, std::string_view what, std::string_view file);

// Another program is changing the file, so the window's change waits until it has been left alone.
std::string saveWaitsText(std::string_view file);

// The file as it was, kept beside the one that a save wrote: why, and under which name. Empty when none was kept.
std::string keptBesideText(const KeptFileNews& news, std::string_view file);

// The file changed outside the launcher, settled, and cannot be read: what the window shows meanwhile (`shown`, "the
// settings shown stay") and that it is read again.
std::string unreadableText(std::string_view file, std::string_view reason, std::string_view shown);

}  // namespace zrvstock
