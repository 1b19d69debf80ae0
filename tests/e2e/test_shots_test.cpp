// The launcher program's whole --test-shots run on the sample install.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>

#include "support/launcher_program.h"
#include "support/sample/sample_install.h"
#include "support/sample/sample_saves.h"
#include "ui/pictures.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace testing;
using Lines = std::vector<std::string>;

// Maps each path to its write time. A folder gets a fixed empty time, so it counts by its presence
// and not by when its entries last changed.
std::map<Path, std::filesystem::file_time_type> writeTimesBelow(const Path& folder) {
    std::map<Path, std::filesystem::file_time_type> times;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        times[entry.path()] = entry.is_directory() ? std::filesystem::file_time_type{} : entry.last_write_time();
    }
    return times;
}

// The lines that the shot added after its own, up to the next shot.
std::string linesOf(const Lines& report, const std::string& shot) {
    auto line =
        std::ranges::find_if(report, [&](const std::string& text) { return text.ends_with(shot + "-1280x800.png"); });
    if (line == report.end()) return "no such shot";
    std::string text;
    while (++line != report.end() && !line->starts_with("shot ")) text += *line + "\n";
    return text;
}

void expectEveryDragToMoveItsBox(const Lines& report) {
    // Captures the place before and the place after the arrow, leaving out the word "centre" if it
    // is there. A line such as "drag left: 10 -> 20 dp (asked" yields 10 and 20.
    const std::regex move{R"(^(?:drag|timing drag|tele) [a-z ]+: (?:centre )?(.+?) -> (.+?) dp \(asked)"};
    int drags = 0;
    for (const std::string& line : report) {
        std::smatch places;
        if (!std::regex_search(line, places, move)) continue;
        ++drags;
        // Equal places would mean that the drag was carried out but the box stayed where it was.
        EXPECT_NE(places.str(1), places.str(2)) << line;
    }
    const auto notDrawn = std::ranges::count_if(report, [](const std::string& line) { return line.ends_with("view"); });
    // The run makes 27 drags in five groups. Each must appear either as a move or as a line ending
    // in "view", so a drag that vanished from the report fails here. Change the sum when a group
    // gains or loses one.
    EXPECT_EQ(drags + notDrawn, 5 + 11 + 7 + 2 + 2);
    // Without this limit the test could pass with nothing dragged.
    EXPECT_LE(notDrawn, 4);
}

void expectStagedSettingsToReachPlay(const Lines& report) {
    // The blanks around the setting make sure that the whole value is matched and not the start of
    // a longer one.
    EXPECT_THAT(linesOf(report, "F02g-display-preview-4x3"),
                AllOf(HasSubstr(" ZRV_ASPECT=4:3 "), EndsWith("; preview filter mode 5\n")));
    EXPECT_THAT(linesOf(report, "F03-display-resolution"),
                AllOf(HasSubstr(" ZRV_ASPECT=16:9 "), Not(HasSubstr("ZRV_DISC_IMAGE"))));
    EXPECT_THAT(linesOf(report, "F05e-display-smoothness-fps-detailed-chosen"),
                HasSubstr(" ZRV_FPS_STATS=fps,frametime,low1,cpu,gpu,vram"));
    EXPECT_THAT(linesOf(report, "F08f-multi-screen-zrv-own-demo-rig"), HasSubstr("-rig: side copy "));
    EXPECT_THAT(linesOf(report, "F08i-multi-screen-zrv-own-zrv-without-it"), Not(HasSubstr("side copy")));
}

void expectTheSampleSaves(const Lines& report) {
    // The dot after 8 stands for any character, so this accepts each day from 80 to 89, and the
    // credits are left open too. The garage shot below pins both to exact values.
    EXPECT_THAT(linesOf(report, "F10b-progress-overview"), ContainsRegex("progress: credits .*, Day 8., 12 cars"));
    EXPECT_THAT(linesOf(report, "F11-garage-my-garage"), AllOf(HasSubstr("player 'Robin', Day 84, 186,450 Cr."),
                                                               HasSubstr("(riding)"), EndsWith("save: yes\n")));
    EXPECT_THAT(linesOf(report, "F17i-garage-zrv-running"), HasSubstr("save: no (ZRV is running"));
    // Every confirmation shot must show a heading that closes with a bracket and at least one
    // listed point right under it.
    for (const char* shot :
         {"F17a-garage-oil-change-confirm", "F17b-garage-wash-confirm", "F17c-garage-remove-rigidity-confirm",
          "F17n-garage-rigidity-refresh-confirm", "F17e-dealers-hidden-add-free-confirm",
          "F17f-dealers-prize-buy-confirm", "F17s3-dealers-prize-colour-review", "F20b-save-repair-confirm",
          "F20h-save-rename-confirm"}) {
        EXPECT_THAT(linesOf(report, shot), AllOf(HasSubstr("  confirmation: "), HasSubstr("]\n    - "))) << shot;
    }
}

void expectAnUprightPicture(const Path& file) {
    const ui::OwnedImage picture = ui::OwnedImage::load(file);
    // A failed ASSERT leaves this function, so the pixel below is read only from a picture of the
    // expected size.
    ASSERT_EQ(picture.width(), 1280);
    ASSERT_EQ(picture.height(), 800);
    EXPECT_EQ(picture.get().format, PIXELFORMAT_UNCOMPRESSED_R8G8B8);

    // In a picture saved upside down the red mark would be at the bottom, and this pixel would not
    // be red.
    const Color productMark = picture.pixel(34, 50);  // red, in the top left corner
    EXPECT_GT(productMark.r, 150);
    EXPECT_LT(productMark.b, 80);
}

TEST(TestShots, DrawEveryPageOfTheSampleInstallAndChangeNothingInIt) {
    const TempFolder install = sampleInstall();
    // The pictures go to a folder of their own, so whatever changes below the install was changed
    // by the run itself.
    const TempFolder output;
    // Taken before the launcher starts and compared at the very end.
    const auto before = writeTimesBelow(install.path());

    const LauncherRun run =
        runLauncher(install.path(), {"--demo", "--test-shots", pathToUtf8(output / "shots"), "--sizes", "1280x800",
                                     "--save-copy", std::string{kSampleDamagedCopy}, "--save-copy",
                                     std::string{kSampleCleanCopy}, "--cheat-files", pathToUtf8(output / "cheats")});
    // After a failed run the counts below would only repeat the failure, so the test stops and
    // prints the output.
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Lines report = run.lines();
    EXPECT_THAT(report, Contains("test shots: 208 written, 0 failed"));
    EXPECT_THAT(report, Contains("visible-window checks: 208, none visible"));
    EXPECT_THAT(report, Contains(StartsWith("  ZR Mode prizes group ")).Times(13));
    // One line for each of the two paper sizes, A4 and letter, whose pictures are checked further
    // down.
    EXPECT_THAT(report, Contains(EndsWith("1 page(s) (ok: one page)")).Times(2));
    // These helpers read the same report and use EXPECT for what they find in it, so one failing
    // does not keep the others from running.
    expectEveryDragToMoveItsBox(report);
    expectStagedSettingsToReachPlay(report);
    expectTheSampleSaves(report);

    // The number of files must agree with the number reported above, so a picture that overwrote
    // another under the same name would show.
    EXPECT_EQ(snapshotOf(output / "shots").size(), 208U);
    EXPECT_THAT(snapshotOf(output / "cheats"),
                ElementsAre(Key("sheet-six-a4-page1.png"), Key("sheet-six-letter-page1.png")));
    expectAnUprightPicture(output / "shots/F01-play-1280x800.png");
    // Compares paths as well as times, so files that were added or removed are caught along with
    // those rewritten.
    EXPECT_EQ(writeTimesBelow(install.path()), before);
}

}  // namespace
}  // namespace zrvtest
