// Backups against other programs' idea of a zip file.
#include <cstdlib>

#include "backup_fixture.h"
#include "support/zlib_reference.h"

namespace zrvtest {
namespace {

class ZipTools : public testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so nothing is filled
        // on Windows.
        if (kOnWindows) GTEST_SKIP() << "the tools are those of the Linux machine";
        bench.fill(card);
    }

    // Runs in the folder that holds mc0, so that archives made there name their entries mc0/... as
    // the launcher's own do. The UTF-8 locale is needed for the ö in Jörg.
    bool run(const std::string& command) const {
        const std::string game = pathToUtf8(bench.folder.parent_path());
        return std::system(("cd '" + game + "' && export LC_ALL=C.UTF-8 && " + command).c_str()) == 0;
    }

    const CardBench bench;
    // Covers content that deflates, noise that does not, an empty file and a nested folder with a
    // name beyond ASCII.
    const FolderSnapshot card{{"SAVE/garage", compressibleBytes(400'000)},
                              {"SAVE/noise", noise(70'000)},
                              {"SAVE/empty", {}},
                              {"Jörg/deep/small", toBytes("small")}};
};

TEST_F(ZipTools, UnpackOurBackups) {
    const Attempt attempt = bench.backUpFolder();
    ASSERT_TRUE(attempt.done) << attempt.text;
    const std::string zip = "../backups/" + nameOf(attempt.backup);
    EXPECT_TRUE(run("unzip -tqq " + zip));
    EXPECT_TRUE(run("python3 -m zipfile -e " + zip + " ../unpacked"));
    EXPECT_EQ(snapshotOf(bench.root / "unpacked/mc0"), card);
}

TEST_F(ZipTools, MakeZipsThatRestore) {
    for (const char* command : {"zip -qr9 ../made.zip mc0", "zip -qr0 ../made.zip mc0",
                                "zip -qr - mc0 | cat > ../made.zip",  // streamed: the sizes follow the data
                                "echo a comment | zip -qrz ../made.zip mc0", "python3 -m zipfile -c ../made.zip mc0"}) {
        // The card is removed only once the archive is made, so the snapshot below can match only
        // through the restore. That restore also brings back mc0 for the next command.
        ASSERT_TRUE(run(std::string{command} + " && rm -r mc0")) << command;
        const Attempt attempt = bench.restore(bench.root / "made.zip");
        ASSERT_TRUE(attempt.done) << command << ": " << attempt.text;
        EXPECT_EQ(snapshotOf(bench.folder), card) << command;
        // zip adds to an archive that already exists, so each command has to start without one.
        std::filesystem::remove(bench.root / "made.zip");
    }
}

}  // namespace
}  // namespace zrvtest
