// Looks at a few paths beside the frames, for a page that shows whether a file or a folder is there: the frame takes
// the look that came back last and starts the next one, so that a slow disk never stops a frame.
#pragma once

#include <span>
#include <vector>

#include "platform/background_task.h"
#include "platform/files.h"

namespace zrvstock {

class PathLooks {
public:
    // A look starts at most this often, and at once when the paths change.
    static constexpr double kPeriod = 1;  // seconds

    // What the last look at `paths` that came back found, one for each path in their order, and the next look
    // started when it is due. Until a look at these same paths has come back, each is Unknown.
    std::span<const PathInfo> look(const std::vector<Path>& paths);
    // Whether the last look() gave what a look found, and not the Unknowns of one still to come back.
    bool found() const { return found_; }

private:
    BackgroundTask<std::vector<PathInfo>> task_;
    std::vector<Path> running_;  // the paths of the look that runs
    double startedAt_ = 0;       // by the program's clock
    std::vector<Path> paths_;    // the paths of the look that came back last
    std::vector<PathInfo> infos_;
    std::vector<PathInfo> unknown_;
    bool found_ = false;
};

}  // namespace zrvstock
