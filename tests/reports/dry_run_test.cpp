// The wording of the dry run and of its settings check, on a scripted machine.
#include <gmock/gmock.h>

#include "app/app.h"
#include "platform/test_mode.h"
#include "support/fake_machine.h"
#include "support/pe_builder.h"
#include "support/test_files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace testing;

// Each test gets its own temporary folder and scripted machine. It first puts the files it needs
// into root, and may set up machine, then calls report(), which starts a new App on that folder.
// Several calls in one test therefore share the files but no App state.
class DryRun : public Test {
protected:
    DryRun() { putFile(root / "game/CORE.elf", "core"); }
    // The mode is switched through a free function and does not belong to the fixture, so it is
    // put back to off here; otherwise it could reach the next test. This also runs after a failed
    // expectation.
    ~DryRun() override { setHiddenTestMode(false); }

    void install() { putFile(root / "ZRV.exe", programWithout()); }

    // An empty settings text writes no file, but deletes none either: a later call with "" in the
    // same test still finds the zrv-start.env of the call before. The caller's options are kept,
    // except that root and dryRun are overwritten.
    std::string report(std::string_view settings, LaunchOptions options = {}) {
        if (!settings.empty()) putFile(root / "zrv-start.env", settings);
        options.root = root.path();
        options.dryRun = true;
        App app;
        app.startUp(options);
        EXPECT_EQ(app.dryRunReport(), 0);
        // The last line gets a newline too, so that hasLine() can match it like the others.
        return join(app.reportLines, "\n") + "\n";
    }

    // Matches a whole line: "EyeToy: Off" does not match "EyeToy: Off (demo)". The first line of
    // the report has no newline before it and so cannot match. A newline inside the argument asks
    // for two lines directly after each other.
    static Matcher<std::string> hasLine(const std::string& line) { return HasSubstr("\n" + line + "\n"); }

    TempFolder root;
    FakeMachine machine;
};

// install() is left out on purpose: with no program to read, the report may not claim that some
// key is one the program "does not read".
TEST_F(DryRun, WordsWhatIsMissingAndBlamesNothingOnAProgramThatWasNotRead) {
    EXPECT_THAT(report(""),
                AllOf(hasLine("EyeToy: Off"), HasSubstr("zrv-start.env (not written yet: built-in defaults)\n"),
                      HasSubstr(".exe  [NOT FOUND]\n"), hasLine("disc:   [NOT FOUND]"),
                      hasLine("player 2: ZRV_PAD2 not set (ZRV.exe's default: off); this ZRV program has no player 2"),
                      hasLine("renderer: the ZRV program was not read: none added"),
                      hasLine("removed from the inherited environment: every HVR_*, KIRX_*, ZRV_*, VNT_* variable"),
                      Not(HasSubstr("settings warning")), Not(HasSubstr("does not read"))));
}

TEST_F(DryRun, TellsTheChoicesOfTheFile) {
    install();
    // The file exists but its content is not that of the game, which gives a third answer between
    // found and not found.
    const std::string disc = pathToUtf8(putFile(root / "other.iso", "not the game"));
    // Expected texts that end in a newline fix the line to its end; the others, such as "cheats
    // ON: ", fix only how it begins.
    const std::pair<std::string, std::string> cases[] = {
        {"ZRV_DISC_IMAGE=" + disc, "disc: " + disc + "  [found, not the expected image]\n"},
        {"ZRV_PAD2=off", "player 2: ZRV_PAD2=off\n"},
        {"ZRV_PAD2=joystick:1\nZRVL_PAD2_NAME=Blue pad", "player 2: ZRV_PAD2=joystick:1 (Blue pad)\n"},
        {"ZRV_CHEATS=noday", "cheats ON: "},
        {"ZRV_PICTURE_FIT=askew", "settings warning: "},
        {"ZRV_EYETOY=webcam:0\nZRVL_EYETOY_CAMERA=Gone", "EyeToy: webcam 'Gone' is not connected: no camera\n"},
        {"ZRV_ENGINE_BASS=off", "engine bass: the file says off, Play passes off\n"},
    };
    for (const auto& [settings, line] : cases) EXPECT_THAT(report(settings), HasSubstr("\n" + line)) << settings;
}

TEST_F(DryRun, FindsEveryKeyThatPlayPassesOnTheFullList) {
    install();
    // The empty text has to come first, as only then is there no settings file in the folder yet.
    for (const char* settings : {"", "ZRV_TEXTURE_DUMP=on\nZRV_TEXTURE_DUMP_OPAQUE=on\nZRV_TEXTURE_REPLACE=on"}) {
        const std::string lines = report(settings);
        // A count of 0 would also hold for an empty list, so one key that has to be listed is
        // asked for as well.
        EXPECT_THAT(lines, AllOf(HasSubstr("  ZRV_TEXTURE_REPLACE="),
                                 hasLine("check: keys passed that are not on the "
                                         "Full list: 0"),
                                 Not(HasSubstr("not on the Full list (kept"))))
            << settings;
    }
}

TEST_F(DryRun, PassesTheWebcamsNumberOfToday) {
    install();
    // Positions count from 0, so Desk camera is 1. The file below still says webcam:0 with that
    // name: the name decides, and webcam:1 is passed.
    machine.webcams.connect({"Lid camera", "Desk camera"});
    EXPECT_THAT(
        report("ZRV_EYETOY=webcam:0\nZRVL_EYETOY_CAMERA=Desk camera"),
        AllOf(HasSubstr("EyeToy: webcam 'Desk camera' is #1 in Windows' list ("), hasLine("  ZRV_EYETOY=webcam:1")));
    // With demo on, the camera comes from the demo list, although two others are connected to the
    // scripted machine.
    EXPECT_THAT(report("", {.demo = true}),
                hasLine("EyeToy: webcam 'Logitech BRIO' is #2 in Windows' list (USB 046D:085E) [demo list]"));
}

TEST_F(DryRun, NamesWhatAnOlderProgramDoesNotGet) {
    // Unlike a missing program, this one is found and can be read, but holds no sign of the newer
    // settings. Each such setting then falls back: bicubic to bilinear, scale 2 to 1, and the bass
    // key is not passed at all.
    putFile(root / "ZRV.exe", PeBuilder{.sections = {{".rdata", "no marker at all"}}}.build());
    EXPECT_THAT(
        report("ZRV_CHEATS=noday\nZRV_ENGINE_BASS=off\nZRV_PICTURE_FILTER=bicubic\nZRVL_RES_PRESET=custom\n"
               "HVR_GS_GL_SCALE=2\nZRVL_DRAWING=exact"),
        AllOf(hasLine("cheats: all off (ZRV as shipped)\ncheats set on the page but not read by this ZRV program: 1"),
              hasLine("engine bass: the file says off, Play passes <absent> (this ZRV program does not read it)"),
              HasSubstr("Play passes <absent> (this ZRV program does not read it)\npicture filter: "),
              hasLine("picture filter: the file says bicubic, Play passes bilinear (this ZRV program does not read "
                      "bicubic)"),
              hasLine("internal resolution: the file says HVR_GS_GL_SCALE=2 HVR_GS_GL_FAST=0 (drawing exact), Play "
                      "passes HVR_GS_GL_SCALE=1 HVR_GS_GL_FAST=(none) (this ZRV program's internal resolution was not "
                      "checked with ZRV: native)")));
}

TEST_F(DryRun, PassesNoSoundPackThatCannotBeUsed) {
    install();
    // Joined part by part, because a slash inside a literal would stay in the path on Windows and
    // the expected lines compare this text exactly.
    const std::string pack = pathToUtf8(root / "sound-packs" / "six");
    putFile(root / "sound-packs/six/pack.json",
            R"({"format": 1, "name": "Six", "layers": [{"file": "on_2000.wav", "load": "on"}]})");
    // The layer exists but has no bytes. That alone rules out the whole pack, and the key is
    // passed as off instead of with the path from the file.
    putFile(root / "sound-packs/six/on_2000.wav", "");
    EXPECT_THAT(report("ZRV_SOUND_PACK=" + pack),
                AllOf(hasLine("sound packs: ZRV_SOUND_PACK: the file says " + pack + ", Play passes off"),
                      hasLine("sound packs: The sound pack Six cannot be used (on_2000.wav is empty): ZRV gets its "
                              "own engines."),
                      hasLine("  " + pack + " cannot be used: on_2000.wav is empty"), hasLine("  ZRV_SOUND_PACK=off")));
}

TEST_F(DryRun, ListsTheSideCopiesOfTheMonitorsThatAreThere) {
    install();
    const std::string settings = "ZRVL_NB_MM_MODE=1";
    // The only monitor is the primary one, so the mode is chosen but there is nowhere to put a
    // side copy.
    machine.displayList = {{.device = "DISPLAY1", .width = 1920, .height = 1080, .primary = true}};
    EXPECT_THAT(report(settings), AllOf(HasSubstr("chosen; not live here; 0 side copy(ies)"), hasLine("  " + settings),
                                        Not(HasSubstr("side copy:"))));

    // The second monitor goes in front of the primary one, so that taking the first entry for the
    // main monitor would fail: the side copy must be at -1920,0, not at 0,0.
    machine.displayList.insert(machine.displayList.begin(),
                               {.device = "DISPLAY2", .x = -1920, .width = 1920, .height = 1080});
    EXPECT_THAT(report(settings),
                AllOf(HasSubstr("chosen; live; 1 side copy(ies) with this monitor layout\n  side copy: "),
                      HasSubstr(" ZRV_MONITOR=-1920,0"), HasSubstr(" ZRV_MM_PAD=follow"),
                      Not(HasSubstr("as written): ZRV_MM_"))));
}

TEST(SettingsCheck, JudgesTheVariablesOfTheRecord) {
    // No startUp() here: the check works on the given record alone, without a settings file or a
    // scripted machine.
    const auto check = [](Variables variables) {
        App app;
        LaunchSpec spec;
        spec.variables = std::move(variables);
        app.reportSettingsCheck(spec);
        return app.reportLines;
    };
    // One key for each finding. The ZRVL_ key has its own count and is not added to the unknown
    // ones, so that count stays at 1 for MY_KEY. "Vk" fails because the value is compared with its
    // case.
    EXPECT_THAT(check({{"ZRVL_LAST_EXIT", "0"}, {"MY_KEY", "1"}, {"ZRV_MM_PAD", "share"}, {"HVR_RENDERER", "Vk"}}),
                IsSupersetOf({"  not on the Full list (kept from the file as written): MY_KEY",
                              "check: launcher (ZRVL_) keys passed to ZRV.exe: 1 (FAIL)",
                              "check: HVR_RENDERER=auto|vk|gl passed: NO (FAIL)",
                              "check: keys passed that are not on the Full list: 1"}));
    // When a name occurs twice, the later entry counts.
    EXPECT_THAT(
        check({{"HVR_RENDERER", "gl"}, {"ZRV_ENGINE_BASS", "first"}, {"ZRV_ENGINE_BASS", "last"}}),
        AllOf(Contains("check: HVR_RENDERER=auto|vk|gl passed: yes (ok)"), Contains(EndsWith(", Play passes last"))));
}

}  // namespace
}  // namespace zrvtest
