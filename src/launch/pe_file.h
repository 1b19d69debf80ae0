// The parts of a Windows program file (PE) that the launcher reads: its data sections and its exported names.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "util/types.h"

namespace zrvstock {

// Hands each ".data" and ".rdata" section that can be read whole to `visit`, one at a time, in table order until the
// sections looked at hold 256 MiB together. False without any.
bool visitPeDataSections(const Path& path, const std::function<void(std::string_view)>& visit, std::string& error);

// How much a reading of the file asked for.
struct FileReads {
    int count = 0;
    std::uint64_t bytes = 0;
};

// A program that exports nothing is a success too. The names are read in a few stretches of the file, however many
// there are: a file that spreads them too far apart is not read.
bool readPeExportNames(const Path& path, std::vector<std::string>& names, std::string& error);
bool readPeExportNames(const Path& path, std::vector<std::string>& names, std::string& error, FileReads& reads);

}  // namespace zrvstock
