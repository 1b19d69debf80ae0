// One named state of a page, as the test shots draw it.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "app/page.h"

namespace zrvstock {

class App;

// Steps change the App in memory only, and leave the same state when they are taken again.
using StageStep = std::function<void(App&)>;

struct TestShot {
    std::string_view name;  // the stem of its file names
    Page page;
    std::vector<StageStep> steps = {};

    void stage(App& app) const {
        for (const StageStep& step : steps) step(app);
    }

    bool isAmong(std::initializer_list<std::string_view> prefixes) const {
        return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return name.starts_with(prefix); });
    }
};

using TestShots = std::vector<TestShot>;

}  // namespace zrvstock
