// Files that a user's install may hold at any size: each is read only up to a size that a real one never reaches, and
// one past it is named with that size.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "disc/extra_cars_pack.h"
#include "docs/install_facts.h"
#include "launch/install.h"
#include "settings/settings_file.h"
#include "support/sparse_file.h"
#include "support/test_files.h"

namespace zrvtest {
namespace {

using testing::HasSubstr;

TEST(BigFiles, AreNamedPastTheirBoundsWithoutBeingRead) {
    const TempFolder root;
    const struct {
        Path file;
        std::uint64_t size;
        std::function<std::string(const Path&)> tell;  // what the user is told of the file
        std::string expected;
    } rows[] = {
        {root / "zrv-start.env", kLargestSettingsFile + 1,
         [](const Path& file) {
             Settings settings;
             std::vector<std::string> warnings;
             return whyUnreadable(file, loadSettingsFile(file, settings, warnings), kLargestSettingsFile);
         },
         "it is larger than 1 MB"},
        {root / "game" / "CORE.elf", kLargestCoreElf + 1,
         [&](const Path&) {
             InstallPaths install;
             locateInstall(install, root.path(), root.path(), {});
             readCoreElf(install);
             return coreElfFact(install, std::nullopt);
         },
         "cannot be read (it is larger than 64 MB)"},
        {root / "extra-cars.pack", zrvsave::kLargestExtraCarsPack + 1,
         [](const Path& file) {
             std::string error;
             return zrvsave::loadExtraCarsPack(file, error) ? "read" : error;
         },
         "cannot be read (it is larger than 256 MB)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file.filename().string());
        std::filesystem::create_directories(row.file.parent_path());
        makeSparseFile(row.file, row.size);
        EXPECT_THAT(row.tell(row.file), HasSubstr(row.expected));
    }
}

}  // namespace
}  // namespace zrvtest
