/*
 * Most tests here declare a FakeMachine, fill in its programs, adapters or dialog answers, and
 * then call the ordinary platform functions, which work on the fake without being handed it.
 * Results are checked directly or through what the fake noted down, such as opened files and
 * dialogs. The fake must therefore exist before the first call under test. The RealMachine tests
 * declare none and ask the system itself, so they need a display.
 */
#include <gmock/gmock.h>

#include "platform/environment.h"
#include "platform/network.h"
#include "platform/process.h"
#include "platform/program_search.h"
#include "platform/running_programs.h"
#include "platform/sound.h"
#include "platform/test_mode.h"
#include "support/fake_machine.h"
#include "support/stand_ins.h"
#include "support/test_files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace testing;

// Packs the first octet into the highest byte, so ip(10, 0, 0, 2) is 0x0A000002. Nothing masks the
// parts: one above 255 would spill into its neighbour.
constexpr std::uint32_t ip(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return a << 24 | b << 16 | c << 8 | d;
}

TEST(RunningPrograms, ScratchCopiesBlockSaveChangesButNotPlay) {
    const struct {
        const char* file;
        bool listComplete;
        bool blocksPlay;
        // 1 is running, 0 is not running, and -1 is unknown: finding no match in an incomplete
        // list proves nothing, while a match counts even there.
        int zrvRunning;
    } cases[] = {
        {"/games/zrv.EXE", true, true, 1},
        {"Zorvane.exe", true, true, 1},
        {"/src/Recomp/OUT/x/ZRV.exe", true, false, 1},
        {"/u/AppData/Local/Temp/ZRV.exe", true, false, 1},
        {"/games/ZRV.exe.old", true, false, 0},
        {"/games/other.exe", false, false, -1},
        {"/games/ZRV.exe", false, true, 1},
    };
    FakeMachine fake;
    for (const auto& row : cases) {
        fake.runningPrograms = {"/bin/shell", row.file};
        fake.processListComplete = row.listComplete;
        EXPECT_EQ(findRunningProgram(kGameProgramNames), row.blocksPlay) << row.file;
        EXPECT_EQ(isZrvRunning(), row.zrvRunning) << row.file;
    }
}

TEST(HiddenTestMode, ShowsNothingAndStartsNothing) {
    FakeMachine fake;
    // An answer lies ready, so the empty paths below show that no dialog was asked, not that it
    // had nothing to give.
    fake.dialogAnswers = {"chosen"};
    std::string printMessage;
    std::string startError;
    ChildProcess child;

    setHiddenTestMode(true);
    EXPECT_FALSE(shellOpen("file"));
    EXPECT_EQ(openFileDialog(nullptr, "", {}, {}), Path());
    EXPECT_EQ(saveFileDialog(nullptr, "", {}, {}, ""), Path());
    EXPECT_EQ(pickFolder(nullptr, "", {}), Path());
    EXPECT_FALSE(printCheatSheet(nullptr, "", {}, printMessage));
    EXPECT_FALSE(LaunchSpec{.program = testProgram("stand_in_game")}.start(child, startError));
    // The mode outlasts the calls above, so it is switched off here; a failed EXPECT does not
    // return early, so this line is still reached.
    setHiddenTestMode(false);

    EXPECT_EQ(printMessage, "Printing is off in the test mode.");
    EXPECT_EQ(startError, "not in the hidden test mode");
    EXPECT_TRUE(fake.opened.empty() && fake.dialogs.empty());
}

TEST(Dialogs, StartWhereThePathIs) {
    FakeMachine fake;
    const TempFolder folder;
    const Path file = putFile(folder / "disc.iso", "");
    // An existing file gives its folder and name, a folder gives itself and no name, and a file in
    // a folder that does not exist gives neither.
    for (const Path& start : {file, folder.path(), folder / "gone/x.iso"}) openFileDialog(nullptr, "", {}, start);
    saveFileDialog(nullptr, "", {}, folder / "gone/sheet.pdf", "pdf");
    pickFolder(nullptr, "", file);

    std::vector<std::pair<Path, Path>> starts;
    for (const FileDialog& dialog : fake.dialogs) starts.emplace_back(dialog.startFolder, dialog.fileName);
    // Saving, unlike opening, keeps a folder that does not exist; the folder picker drops a start
    // that is a file.
    EXPECT_THAT(starts, ElementsAre(Pair(folder.path(), "disc.iso"), Pair(folder.path(), ""), Pair("", ""),
                                    Pair(folder / "gone", "sheet.pdf"), Pair("", "")));
}

TEST(Printing, SucceedsOnlyWhenTheDocumentWasSent) {
    FakeMachine fake;
    const Bytes pixel{1, 2, 3};
    const std::vector<PrintPage> pages(2, {1, 1, pixel.data()});
    std::string message;
    EXPECT_FALSE(printCheatSheet(nullptr, "sheet", {}, message));
    EXPECT_EQ(message, "Nothing to print: tick at least one card.");
    EXPECT_TRUE(printCheatSheet(nullptr, "sheet", pages, message));
    EXPECT_EQ(message, "Sent the cheat sheet to the printer (2 pages).");

    using enum PrintResult::Outcome;
    for (const auto outcome : {Cancelled, NoDialog, Failed, Unsupported}) {
        fake.printOutcome = outcome;
        EXPECT_FALSE(printCheatSheet(nullptr, "sheet", pages, message));
        EXPECT_THAT(message, Not(StartsWith("Sent")));
    }
}

TEST(Printing, LaysOutThePages) {
    EXPECT_EQ(clampPageRange({4, 9}, 5), (PageRange{4, 5}));
    EXPECT_EQ(clampPageRange({0, 0}, 5), (PageRange{1, 1}));
    // The start, 7, comes down to 5 and the end, 2, comes up to meet it, so the range does not run
    // backwards.
    EXPECT_EQ(clampPageRange({7, 2}, 5), (PageRange{5, 5}));
    // The page grows by the smaller of the two ratios and is centred: min(4800 / 100, 6600 / 200)
    // is 33, giving 3300 by 6600 and a left margin of (4800 - 3300) / 2 = 750.
    EXPECT_EQ(placeOnPaper({100, 200}, 4800, 6600), (PaperRect{750, 0, 3300, 6600}));
    EXPECT_EQ(placeOnPaper({200, 100}, 4800, 6600), (PaperRect{0, 2100, 4800, 2400}));
    const Bytes pixels{1, 2, 3, 4, 5, 6};
    // Rows keep their order, the three bytes of a pixel are reversed, and a zero pads each row
    // from 3 bytes to 4.
    EXPECT_THAT(bitmapRows({1, 2, pixels.data()}), ElementsAre(3, 2, 1, 0, 6, 5, 4, 0));
}

TEST(LanAddresses, PrivateOnesBehindARouterComeFirst) {
    FakeMachine fake;
    EXPECT_THAT(listLanAddresses(false), IsEmpty());
    fake.adapters = {{"public", {ip(172, 32, 0, 1), ip(127, 0, 0, 1)}, true},
                     {"virtual", {ip(169, 254, 3, 3), ip(172, 31, 0, 1)}, false},
                     {"wireless", {ip(192, 168, 0, 7)}, true},
                     {"wired", {ip(10, 0, 0, 2)}, true}};
    EXPECT_THAT(
        listLanAddresses(false),
        ElementsAre(LanAddress{"192.168.0.7", "wireless", true, true}, LanAddress{"10.0.0.2", "wired", true, true},
                    LanAddress{"172.31.0.1", "virtual", true, false}, LanAddress{"172.32.0.1", "public", false, true}));
}

TEST(LanAddresses, PhonesGetTheOneThatRoutesToTheInternetOrElseTheFirstWithARouter) {
    FakeMachine fake;
    std::string name = "unchanged";
    fake.adapters.reset();
    // Equal only if the address is empty and name was not written. operator+ takes name by
    // reference, so it is read after the call has returned.
    EXPECT_EQ(findLanAddress(&name) + name, "unchanged");
    fake.adapters = {{"virtual", {ip(10, 0, 0, 1)}}};
    // With a list of adapters but no router among them, name is cleared; without a list it was
    // left alone.
    EXPECT_EQ(findLanAddress(&name), "");
    EXPECT_EQ(name, "");
    fake.adapters->push_back({"first", {ip(169, 254, 0, 1), ip(10, 0, 1, 1)}, true});
    fake.adapters->push_back({"second", {ip(10, 0, 2, 1)}, true});
    EXPECT_EQ(findLanAddress(), "10.0.1.1");
    fake.adapters->back().routesToInternet = true;
    EXPECT_EQ(findLanAddress(&name), "10.0.2.1");
    EXPECT_EQ(name, "second");
}

TEST(ProgramSearch, TriesEachNameEverywhereAndTrustsOnlyRealAbsoluteFolders) {
    const TempFolder folder;
    putFile(folder / "first/python.exe", "");
    putFile(folder / "first/py.exe/a folder", "");
    putFile(folder / "WindowsApps/py.exe", "");
    putFile(folder / "near/py.exe", "");
    const Path wanted = putFile(folder / "second/py.exe", "");
    // proximate gives back an absolute path where no relative one exists, as between two drives;
    // "." then serves as the relative entry.
    const std::string relative = pathToUtf8(std::filesystem::proximate(folder / "near"));
    const std::string path =
        join({"", utf8ToPath(relative).is_relative() ? relative : ".", pathToUtf8(folder / "WindowsApps"),
              pathToUtf8(folder / "first"), pathToUtf8(folder / "second/")},
             ";");
    constexpr std::string_view kNames[] = {"py.exe", "python.exe"};
    // Names go before folders: py.exe in the last folder wins over python.exe in an earlier one,
    // and the folder called py.exe does not count.
    EXPECT_EQ(searchFolders(path, ';', kNames), wanted);
    EXPECT_EQ(searchFolders("", ';', kNames), Path());
}

TEST(RealMachine, KnowsItsOwnProcessDisplaysAndAddresses) {
    EXPECT_EQ(exePath().stem(), "platform_test");
    EXPECT_THAT(commandLineArgs().at(0), HasSubstr("platform_test"));
    EXPECT_THAT(machine().processes().entries, Contains(Field(&ProcessList::Entry::id, currentProcessId())));
    EXPECT_THAT(listDisplayMonitors(),
                Contains(AllOf(Field(&DisplayMonitor::primary, true), Field(&DisplayMonitor::width, Ge(640)),
                               Field(&DisplayMonitor::friendlyName, Not(IsEmpty())))));
    EXPECT_THAT(listLanAddresses(false), Each(Field(&LanAddress::address, Not(StartsWith("127.")))));
    EXPECT_FALSE(playSoundFile({}));
}

TEST(RealMachine, IdentifyWindowsComeAndGoWhereTheSystemHasThem) {
    // 240 is a third of the height, 720; a third of 200 would be less than the 120 that the small
    // display gets.
    EXPECT_EQ(identifyWindowSide({.width = 1280, .height = 720}), 240);
    EXPECT_EQ(identifyWindowSide({.width = 300, .height = 200}), 120);
    ASSERT_EQ(identifyMonitors(listDisplayMonitors()), kOnWindows);
    if (kOnWindows) {
        EXPECT_TRUE(eventually(hasOwnVisibleWindow));
    }
    // The test makes no call to close the windows; waiting until they have gone keeps them from
    // lasting into a later test.
    EXPECT_TRUE(eventually([] { return !hasOwnVisibleWindow(); }));
}

}  // namespace
}  // namespace zrvtest
