// Random use of every page. ZRV_SHAKE=N makes it the long form: many more steps, and N seeds from the one that
// --gtest_random_seed gives, else from 1.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "cards/zip.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "save/save_loader.h"
#include "settings/screen_geometry.h"
#include "settings/settings_file.h"
#include "shaker.h"
#include "support/random_settings.h"
#include "support/sample/sample_install.h"
#include "support/sample/sample_saves.h"
#include "support/stand_ins.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::IsEmpty;

// Without ZRV_SHAKE these defaults hold: one seed, few steps, and one restart that comes after the
// last page, as the restart count equals the number of pages.
struct Effort {
    std::int64_t seeds = 1;
    int stepsOnEachPage = 12;
    int pagesBetweenRestarts = kPageCount;
};

Effort effort() {
    std::int64_t seeds = 0;
    // When the variable is unset or no number, parsing fails and the defaults stand. ZRV_SHAKE=3
    // gives 3 seeds, 150 steps on each page and a restart after every fifth page.
    return parseInt(environmentVariable("ZRV_SHAKE"), seeds) ? Effort{seeds, 150, 5} : Effort{};
}

TempFolder fullInstall() {
    TempFolder root = sampleInstall();
    // The second card becomes a folder, the very one that expectCardKept() later looks for,
    // unchanged or in a backup.
    std::filesystem::copy(root / kSampleCleanCopy, root / "game/mc1", std::filesystem::copy_options::recursive);
    writeStandInScript(root.path(), {});
    return root;
}

void connectEverything(UiDriver& launcher) {
    FakeMachine& machine = launcher.machine;
    machine.gameDevices.plug("Pad", "054c:0ce6", DeviceType::Gamepad);
    machine.gameDevices.plug("Wheel", "1234:0001", DeviceType::Driving, true);
    machine.gameDevices.plug("Pedals", "1234:0002", DeviceType::Joystick);
    machine.webcams.connect({"Desk camera"});
    // The upright display lies left of the main one and reaches above it: x runs from -1080 to 0
    // and y from -300 to 1620, so negative window positions come up too.
    machine.displayList = {{"DISPLAY1", "Middle", 0, 0, 2560, 1440, 144, true},
                           {"DISPLAY2", "Upright", -1080, -300, 1080, 1920, 60}};
}

// Holds only after calmDown(), which has pressed Escape on whatever was open.
void expectNothingStuck(const App& app) {
    EXPECT_EQ(app.modal, Modal::None) << "Escape does not close it";
    EXPECT_FALSE(app.displayPage.previewOpen);
    for (const ui::DrawnWidget& widget : app.ui.record.widgets) {
        // One sum checks all four numbers, since a NaN or an infinity in any of them leaves the
        // sum not finite.
        EXPECT_TRUE(std::isfinite(widget.rect.x + widget.rect.y + widget.rect.width + widget.rect.height)) << widget.id;
    }
}

void expectSettingsReadBack(const UiDriver& launcher) {
    Settings read;
    std::vector<std::string> warnings;
    ASSERT_EQ(loadSettingsFile(launcher->install.settingsPath, read, warnings), ReadResult::Ok);
    read.soundPackMapPath = launcher->settings.soundPackMapPath;  // found at start-up
    // The rig's sliders can be set to a shape that the game refuses. The page says so, and the values are kept.
    if (!isPlausibleScreen(read.screenGeometry)) {
        // Only the warnings that name this setting are dropped. Any other still fails the check
        // below.
        std::erase_if(warnings, [](const std::string& warning) { return contains(warning, "ZRV_SCREENS_GEOMETRY"); });
    }
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_EQ(timelessSettingsText(read), timelessSettingsText(launcher->settings));
}

void expectSavesSound(const TempFolder& root) {
    for (const std::string_view card : std::array<std::string_view, 3>{"mc0", "mc1", kSampleCardFile}) {
        const zrvsave::SaveData save = zrvsave::loadSaveAt(root / "game" / card);
        EXPECT_TRUE(save.loaded && save.passesLoadChecks() && !save.needsRepair()) << card << ": " << save.error;
    }
}

// Whatever has been bought, renamed or restored since, the card as it once was can be had back.
void expectCardKept(const App& app, const FolderSnapshot& original) {
    // An untouched card is enough. Otherwise one of the backups has to match it file for file.
    bool kept = snapshotOf(app.folderCardPath(1)) == original;
    for (const BackupEntry& backup : listBackups(app.backupsFolder())) {
        // The original is a folder card, so backups of card files cannot match and are passed
        // over.
        if (backup.cardFile) continue;
        std::vector<ZipEntry> entries;
        std::string error;
        EXPECT_TRUE(unpackZip(bytesOf(backup.path), entries, error)) << pathToUtf8(backup.path) << ": " << error;
        FolderSnapshot files;
        for (const ZipEntry& entry : entries) {
            const bool isCardFile = contains(entry.name, "/") && !entry.name.ends_with('/');
            // Snapshot names are relative to the card, so the top folder is cut off: "a/b/c"
            // becomes "b/c". Folder entries and files outside a top folder are left out.
            if (isCardFile) files[entry.name.substr(entry.name.find('/') + 1)] = entry.bytes;
        }
        // The loop goes on after a match, so that every folder backup is proved to unpack.
        kept = kept || files == original;
    }
    EXPECT_TRUE(kept);
}

// One kind of install to shake. `full` chooses the sample install with devices, webcam and
// displays over an empty folder, and `demo` is handed on to the launcher.
struct Scene {
    const char* name;
    bool full;
    bool demo;
};

// googletest prints the parameter through this, and the suite below takes its test names from it,
// so names must be unique and hold only letters, digits or underscores.
void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

class Shake : public testing::TestWithParam<Scene> {
protected:
    static void shakeEveryPage(const Scene& scene, unsigned seed) {
        UiDriver launcher{
            scene.full ? fullInstall() : TempFolder{}, {.demo = scene.demo}, scene.full ? connectEverything : nullptr};
        // Taken before the first step, since any step may change the card.
        const FolderSnapshot card = snapshotOf(launcher->folderCardPath(1));
        // Each scene gets random numbers of its own: seed 3 gives 12 for Empty, 13 for EmptyDemo,
        // 14 for Full and 15 for FullDemo, and seed 4 goes on from 16.
        Shaker shaker{launcher, 4 * seed + 2 * scene.full + scene.demo};

        for (int done = 1; done <= kPageCount && !HasFailure(); ++done) {
            // Another seed starts on another page. The pages follow in turn and wrap round, so
            // each comes up once unless a failure ends the loop.
            const auto page = static_cast<Page>((seed + done) % kPageCount);
            SCOPED_TRACE(format("seed %d, page %d", seed, page));
            shaker.shake(page, effort().stepsOnEachPage);
            // The checks need this first: dialogs may still be open and work still running after
            // the last step.
            shaker.calmDown();
            expectNothingStuck(launcher.app());
            expectSettingsReadBack(launcher.settle());
            if (done % effort().pagesBetweenRestarts == 0) shaker.restart();
        }
        if (scene.full) expectSavesSound(launcher.install);
        expectCardKept(launcher.app(), card);
    }
};

TEST_P(Shake, NothingBreaksAndNothingIsLost) {
    // googletest's flag is 0 when not given, which becomes seed 1. The loop ends at the first seed
    // that fails, so the last one printed is the one to repeat.
    const int first = std::max(GTEST_FLAG_GET(random_seed), 1);
    for (int seed = first; seed < first + effort().seeds && !HasFailure(); ++seed) {
        std::fprintf(stderr, "shaking %s with seed %d\n", GetParam().name, seed);  // a crash would not tell
        shakeEveryPage(GetParam(), static_cast<unsigned>(seed));
    }
}

INSTANTIATE_TEST_SUITE_P(Installs, Shake,
                         testing::Values(Scene{"Full", true, false}, Scene{"FullDemo", true, true},
                                         Scene{"Empty", false, false}, Scene{"EmptyDemo", false, true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zrvtest
