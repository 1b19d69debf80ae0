// The command line. An empty path or text means that the option was not given.
#pragma once

#include <span>

#include "util/types.h"

namespace zrvstock {

struct ShotSize {
    int width = 0;
    int height = 0;

    bool operator==(const ShotSize&) const = default;
};

struct LaunchOptions {
    Path root;
    Path settings;
    Path exe;
    Path testShots;
    std::vector<ShotSize> sizes{{2560, 1440}, {1280, 960}};
    bool demo = false;
    bool dryRun = false;
    bool saveSettings = false;
    Path report;
    std::string scanlineShot;
    std::string page;
    std::vector<Path> saveCopies;
    Path cheatFiles;
    bool releaseLook = false;
    std::string only;
    std::string editTest;
    bool buildTest = false;

    bool asksForTestMode() const {
        return !testShots.empty() || !scanlineShot.empty() || dryRun || saveSettings || !editTest.empty() || buildTest;
    }
    // Two of the modes show no page, and so need nothing from the disc.
    bool readsDiscData() const { return scanlineShot.empty() && !saveSettings; }
    bool opensWindow() const { return !dryRun && editTest.empty() && !buildTest && !saveSettings; }
};

struct CommandLine {
    LaunchOptions options;
    bool wantsConsole = false;
    std::string error;  // for standard error; the program must not go on
};

// Element 0 of the arguments is the program itself.
CommandLine parseCommandLine(std::span<const std::string> arguments);

// Steps `index` to the following argument and returns it; empty when none follows.
std::string nextArgument(std::size_t& index, std::span<const std::string> arguments);

}  // namespace zrvstock
