// The parts of the edit test and the scanline shots that the real program cannot be steered into.
#include <gmock/gmock.h>

#include "reports/edit_action.h"
#include "reports/garage_summary.h"
#include "support/file_faults.h"
#include "support/sample/sample_install.h"
#include "support/sample/sample_saves.h"
#include "support/ui/ui_driver.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace testing;

TEST(EditAction, TakesOnlyWhatItKnows) {
    UiDriver launcher{sampleInstall()};
    // Must come before the first parse, which looks up slots and cars in garageView.
    launcher->refreshSave(true);
    const auto parse = [&](std::string_view text) {
        return parseEditAction(text, launcher->garageView, launcher->discData.catalogue.get());
    };
    // The sample garage has 12 cars with slots from 0, so oil:12 is just past the end. 4294967296
    // is 2 to the power of 32 and would become slot 0 if it were cut to 32 bits. The same car can
    // be valid for one action only: pipit_13_02 is refused as hidden and extra, but taken as prize
    // below.
    for (const char* text : {":", "polish:0", "repair:now", "rename", "rename:A:B", "oil", "oil:", "oil:1st", "oil:12",
                             "oil:4294967296", "hidden:r390_race_98", "hidden:pipit_13_02:pay", "prize:tt_dtm_02:pay",
                             "prize:no_such_car:pay", "extra:pipit_13_02:pay"}) {
        EXPECT_FALSE(parse(text)) << text;
    }
    // Without a catalogue even a prize car that is otherwise accepted is refused.
    EXPECT_FALSE(parseEditAction("prize:pipit_13_02:pay", launcher->garageView, nullptr));

    // Only the exact word pay charges; another spelling is still accepted, but the car is then
    // free.
    EXPECT_FALSE(parse("prize:pipit_13_02:Pay").value().charged);
    // A colour can be given by name or number, and the number is not colourIndex: red has
    // colourIndex 1, while the number 1 means black. 0 leaves the label empty.
    EXPECT_EQ(parse("hidden:r390_race_98:pay:red").value().colourIndex, 1);
    EXPECT_EQ(parse("hidden:r390_race_98:pay:1").value().colourLabel, "black");
    EXPECT_EQ(parse("hidden:r390_race_98:pay:0").value().colourLabel, "");
}

TEST(EditTestMode, ChangesNothingWhileTheGameRuns) {
    UiDriver launcher{sampleInstall(), {.editTest = "rename:Alex"}};
    launcher.machine.runningPrograms = {"ZRV.exe"};
    // Taken before the run, so that the comparison at the end covers the whole game folder and not
    // just the card.
    const FolderSnapshot before = snapshotOf(launcher.install / "game");
    EXPECT_EQ(launcher->runEditTest(), 1);
    EXPECT_THAT(launcher->reportLines,
                AllOf(Contains("ZRV running now: YES"), Contains(StartsWith("result: NOT CHANGED · "))));
    EXPECT_TRUE(snapshotOf(launcher.install / "game") == before);
}

// The card cannot be put back after a failed check: the result says so, and not that nothing was changed.
TEST(EditTestMode, SaysWhenTheCardWasNotPutBack) {
    UiDriver launcher{sampleInstall(), {.editTest = "rename:Alex"}};
    bool replaced = false;
    // Created after the launcher, so the sample install is set up without it. It is also destroyed
    // first, before the launcher and the flag it holds by reference.
    const ScopedFileGate gate(launcher.install.path(), [&](FileStep step, const Path& path) {
        const bool onCard = path.parent_path().filename() == "BAKVRA-40215GAMEDATA" &&
                            path.parent_path().parent_path().filename() == "mc0";
        // Tested before the flag is set, so the first rename on the card still succeeds and the
        // edited save gets into place. From then on every step there except Inspect fails, and
        // with it the attempt to put the old save back. Files outside this card folder are not
        // affected.
        if (onCard && replaced && step != FileStep::Inspect) return kInjectedError;
        replaced = replaced || (onCard && step == FileStep::Rename);
        return std::error_code{};
    });
    EXPECT_EQ(launcher->runEditTest(), 1);
    EXPECT_THAT(launcher->reportLines,
                Contains(StartsWith("result: NOT PUT BACK · The change did not check out on the card and could not be "
                                    "undone: restore ZRV-mc0-")));
}

TEST(GarageSummary, DescribesTheSelectedCarWithOrWithoutTheDisc) {
    UiDriver launcher{sampleInstall()};
    const auto summary = [&] {
        launcher->refreshSave(true);
        launcher->selectedGarageSlot = kSampleDirtySlot;
        // Cleared after the refresh, so that ElementsAre sees only the two lines of the summary.
        launcher->reportLines.clear();
        garageSummaryLine(launcher.app(), "now");
        return launcher->reportLines;
    };
    EXPECT_THAT(summary(),
                ElementsAre(HasSubstr(": 12 cars (7 full records), oil due 2, need a wash 2, Body Rigidity 1; player "
                                      "'Robin', Day 84, 186,450 Cr.; car data "),
                            AllOf(HasSubstr("(stored) 158.00 PS"), HasSubstr(" km (due), dirt 65%"),
                                  HasSubstr("rigidity no; disc: kaze_roadster_97 150 PS 17.5 kgfm"))));

    // The save stays readable, so both lines are still written: the status text goes into the
    // first, and the disc figures of the second become 0 or a dash.
    launcher->discData.catalogue.reset();
    launcher->discData.catalogueStatus = "no disc image";
    EXPECT_THAT(summary(), ElementsAre(EndsWith("car data none (no disc image)"),
                                       HasSubstr("disc: - 0 PS 0.0 kgfm 0 kg - -/-; estimates")));
}

TEST(ScanlineShots, FailWithoutTheShaderThoughEveryPictureIsWritten) {
    const TempFolder out;
    // An empty folder is enough as the install, since the shots need no game.
    UiDriver launcher{TempFolder{}, {.scanlineShot = pathToUtf8(out / "sl")}};
    // Unloaded only after the launcher is built. The run then returns 1 although its own count
    // says 0 failed, so the count alone does not tell success.
    launcher->displayPage.shader.unload();
    EXPECT_EQ(launcher->runScanlineShots(), 1);
    EXPECT_THAT(launcher->reportLines, AllOf(Contains(StartsWith("FAIL: the scanline shader did not load")),
                                             Contains("scanline shots: 42 written, 0 failed, fit auto")));
}

}  // namespace
}  // namespace zrvtest
