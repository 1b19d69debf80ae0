// The side copies of Multi Monitor Mode: their private memory cards, their start and their end.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "launch/multi_monitor.h"
#include "platform/process.h"

namespace zrvstock {

struct CardPlaces;

// Gives the copy a fresh duplicate of the slot-1 card under the root's "multi-monitor" folder, so that it never
// writes the player's own.
bool prepareSecondaryCard(const Path& root, const CardPlaces& cards, const MultiMonitorScreen& screen, LaunchSpec& spec,
                          std::string& error);

// The copies that were started and have not yet been seen to end.
class SecondaryGames {
public:
    std::size_t size() const { return copies_.size(); }
    bool empty() const { return copies_.empty(); }

    // Starts a copy as LaunchSpec::start does, or refuses to, with why.
    using CopyStart = std::function<bool(const LaunchSpec& spec, ChildProcess& copy, std::string& error)>;

    // `screens` and `specs` go together. Returns " NAME: reason" for each copy that did not start. Each copy is started
    // through `startCopy`.
    std::string start(const Path& root, const CardPlaces& cards, std::span<const RigScreen> screens,
                      std::vector<LaunchSpec> specs, const CopyStart& startCopy);

    // Asks each copy to close, once, or ends it; and forgets those that have ended.
    void stop(bool force);

    // Whether a copy has had its time to close by itself.
    bool anyOverdue() const;

    // Ends the copies and gives the system a moment to free their files.
    void endAll();

private:
    std::vector<ChildProcess> copies_;
};

}  // namespace zrvstock
