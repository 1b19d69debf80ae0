/*
 * Each call first takes in a look that has finished, then starts the next one when none runs and
 * it is due, and last answers from what has come back.
 */
#include "platform/path_looks.h"

#include <utility>

#include "platform/clock.h"

namespace zrvstock {

std::span<const PathInfo> PathLooks::look(const std::vector<Path>& paths) {
    if (std::optional<std::vector<PathInfo>> infos = task_.take()) {
        infos_ = std::move(*infos);
        // Until the next start below, running_ still names the paths that this result belongs to.
        paths_ = running_;
    }
    const double now = clockSeconds();
    if (!task_.pending() && (paths != running_ || now - startedAt_ >= kPeriod)) {
        running_ = paths;
        startedAt_ = now;
        task_.start([paths](const std::stop_token&) {
            std::vector<PathInfo> infos;
            infos.reserve(paths.size());
            for (const Path& path : paths) infos.push_back(inspectPath(path));
            return infos;
        });
    }
    // After a change of paths, infos_ still belongs to the old ones and must not be given for the
    // new.
    found_ = paths == paths_;
    if (found_) return infos_;
    unknown_.assign(paths.size(), PathInfo{});
    return unknown_;
}

}  // namespace zrvstock
