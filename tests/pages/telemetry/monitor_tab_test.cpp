#include <algorithm>
#include <cstdlib>

#include "platform/environment.h"
#include "support/outside_tools.h"
#include "support/stand_ins.h"
#include "telemetry_fixture.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

TEST_F(TelemetryPage, OnlyAFreeMonitorTakesTheWindow) {
    openTab("Monitor");
    EXPECT_THAT(launcher.text(), HasSubstr("No telemetry window."));
    EXPECT_FALSE(launcher.widget("tele-show").enabled);
    // The monitor that shows the game is refused, so the click explains why and leaves the switch
    // off.
    EXPECT_THAT(launcher.click("tele-monitor-1").text(), HasSubstr("Monitor 1 shows the game"));
    EXPECT_FALSE(launcher.widget("tele-mon-on").selected);

    EXPECT_THAT(launcher.click("tele-monitor-2").text(), HasSubstr("opens on monitor 2, Side, wide (DISPLAY2)"));
    // The setting is a comma-separated list, so the comma in the name "Side, wide" is saved as a
    // space, which gives "Side  wide" with two. The leading line break ties each match to the
    // start of a line.
    for (const char* line : {"\nZRV_TELEMETRY_MONITOR=DISPLAY2,Side  wide,2560x1080,-2560,200", "\nZRV_PAGES=local",
                             "\nZRVL_TELEMETRY_SCREEN=2", "\nZRVL_TELE_MIRROR=1"}) {
        EXPECT_THAT(savedSettings(), HasSubstr(line));
    }
    EXPECT_THAT(savedLayouts(), HasSubstr(R"("k":"tower")"));

    launcher.click("tele-mon-on");
    EXPECT_THAT(savedSettings(), HasSubstr("\nZRV_PAGES=off"));
    launcher.click("tele-mirror-screen");
    EXPECT_THAT(savedSettings(), HasSubstr("\nZRV_MIRROR=page"));
}

TEST_F(TelemetryPage, EveryMonitorThatWindowsReportsCanBeScrolledTo) {
    // Six more monitors join the two the machine starts with. Each x is a multiple of 2560, which
    // is wider than the 1920 of a screen, so they do not overlap.
    for (int number = 3; number <= 8; ++number) {
        launcher.machine.displayList.push_back(
            {format("DISPLAY%d", number), format("Wall %d", number), 2560 * number, 0, 1920, 1080, 60});
    }
    openTab("Monitor");
    // Each call draws a new frame, so the answer reflects the scrolling done just before.
    const auto wholeInView = [&](std::string_view name) { return launcher.frame().showsWhole("tele-monitors", name); };
    EXPECT_TRUE(wholeInView("Desk"));
    EXPECT_FALSE(wholeInView("Wall 8"));
    launcher.wheel(ui::centreOf(launcher->ui.scrollStates.at("tele-monitors").view), -10);
    EXPECT_TRUE(wholeInView("Wall 8"));
}

TEST_F(TelemetryPage, AnUnpluggedMonitorIsMissedUntilItIsBack) {
    const std::vector<DisplayMonitor> both = launcher.machine.displayList;
    openTab("Monitor").click("tele-mon-on");
    launcher.machine.displayList.pop_back();
    // Nothing is said 4 seconds after the monitor went, but one second later the notice is there.
    EXPECT_THAT(launcher.wait(4).text(), Not(HasSubstr("Not connected")));
    EXPECT_THAT(launcher.wait(1).settle().text(),
                HasSubstr("Not connected: Side  wide (DISPLAY2, 2560x1080 at -2560,200)."));
    EXPECT_FALSE(launcher.widget("tele-show").enabled);
    // The first click switches the window off and the second tries to switch it on again, which
    // fails because the one monitor left shows the game. The switch stays off, so a single click
    // is enough once the monitor is back.
    EXPECT_THAT(launcher.click("tele-mon-on").click("tele-mon-on").text(), HasSubstr("Every monitor shows the game"));

    launcher.machine.displayList = both;
    EXPECT_THAT(launcher.click("tele-refresh").click("tele-mon-on").text(), HasSubstr("opens on monitor 2"));
    launcher.click("tele-identify");
    // One request to identify, naming both monitors.
    ASSERT_EQ(launcher.machine.identified.size(), 1U);
    EXPECT_EQ(launcher.machine.identified[0].size(), 2U);

    launcher.machine.displayList.clear();
    EXPECT_THAT(launcher.click("tele-refresh").text(), HasSubstr("Windows reports no monitors."));
    EXPECT_FALSE(launcher.widget("tele-identify").enabled);
}

TEST_F(TelemetryPage, ARunningGameLocksTheChoices) {
    // A monitor is chosen before the game starts because tele-show is disabled without one anyway;
    // this way the running game is what disables it.
    openTab("Monitor").click("tele-monitor-2");
    startAnotherGame();
    for (const char* id : {"tele-mon-on", "tele-monitor-2", "tele-show", "tele-mirror-screen"}) {
        EXPECT_FALSE(launcher.widget(id).enabled) << id;
    }
    const auto& texts = launcher->ui.record.texts;
    const auto note = std::ranges::find(texts, "ZRV is running: it opens the window itself.", &ui::DrawnText::text);
    ASSERT_NE(note, texts.end());
    // The note has to end before the right edge of the switch's row and keep off the Identify
    // button.
    EXPECT_LT(ui::rightOf(note->rect), ui::rightOf(launcher.widget("tele-mon-on").rect));
    EXPECT_FALSE(ui::overlap(note->rect, launcher.widget("tele-identify").rect));
}

// Leaves the launcher only one folder in which to look for the browser.
class BrowserPlace {
public:
    BrowserPlace() {
        for (const char* name : kOnWindows ? kWindowsNames : kPosixNames) {
            // The environment belongs to the whole process, so each value is noted before it is
            // replaced and the destructor can put it back for later tests.
            before_.emplace_back(name, environmentVariable(name));
            set(name, pathToUtf8(folder_.path()));
        }
    }
    ~BrowserPlace() {
        for (const auto& [name, value] : before_) set(name, value);
    }

    Path program() const { return folder_ / (kOnWindows ? "Microsoft/Edge/Application/msedge.exe" : "microsoft-edge"); }

private:
    // Both lists are vectors of one type so that the conditional in the constructor's loop can
    // choose between them; arrays of three and one elements would not share a type.
    static inline const std::vector<const char*> kWindowsNames{"ProgramFiles(x86)", "ProgramFiles", "LOCALAPPDATA"};
    static inline const std::vector<const char*> kPosixNames{"PATH"};

    static void set(const std::string& name, const std::string& value) {
#ifdef _WIN32
        // An empty value removes the variable here, whereas setenv below would keep it as an empty
        // one. The final 1 of setenv allows an existing value to be overwritten.
        _wputenv_s(utf8ToWide(name).c_str(), utf8ToWide(value).c_str());
#else
        setenv(name.c_str(), value.c_str(), 1);
#endif
    }

    TempFolder folder_;
    Variables before_;
};

class TelemetryWindow : public TelemetryPage {
protected:
    // The members below are initialised before this body runs, so the search for the browser is
    // already redirected and pages is set when they are needed.
    TelemetryWindow() {
        launcher->install.programPath = pages.parent_path() / "ZRV.exe";
        openTab("Monitor").click("tele-monitor-2");
    }

    void installEverything() {
        copyFile(testProgram("stand_in_game"), browser->program());
        putFile(pages / "telemetry.html", "<p>Waiting for a race</p>");
        writeStandInScript(pages, {});
    }

    // Optional so that a test can end the redirection early with reset().
    std::optional<BrowserPlace> browser{std::in_place};
    // The space, # and % need escaping in a file URL: a bare # would start the fragment, and the
    // literal %25 must survive as it is, not turn into % by being decoded once too often.
    const Path pages = launcher.install / "My Race #1 100%25/pages";
};

TEST_F(TelemetryWindow, SaysWhatIsMissing) {
    EXPECT_THAT(launcher.click("tele-show").text(), HasSubstr("Microsoft Edge is not installed"));
    // Each step clears one obstacle, so the next one is reported: no browser, then no pages
    // folder, then a browser file that exists but holds plain text and cannot be started.
    copyFile(testProgram("stand_in_game"), browser->program());
    EXPECT_THAT(launcher.click("tele-show").text(), HasSubstr("There is no pages folder"));
    installEverything();
    putFile(browser->program(), "no program");
    EXPECT_THAT(launcher.click("tele-show").text(), HasSubstr("Edge did not start: could not start"));
    EXPECT_EQ(launcher.widget("tele-show").label, "Show it now");
}

TEST_F(TelemetryWindow, TheBrowserGetsThePageTheLayoutsAndTheMonitor) {
    installEverything();
    EXPECT_THAT(launcher.click("tele-show").text(), HasSubstr("Shown now"));
    const std::string layouts = textOf(launcher.wait(0.5).settle().install / "telemetry-layout.json");
    const StandInRecord record = takeStandInRecord(pages);
    // Kept apart from the launcher's state so that the exit can still be awaited after Close it
    // has been clicked.
    ChildProcess window = launcher->teleState().browser;
    EXPECT_EQ(launcher.widget("tele-show").label, "Close it");
    EXPECT_EQ(launcher.click("tele-show").widget("tele-show").label, "Show it now");
    EXPECT_EQ(awaitExit(window), 1);

    // ElementsAre fixes the number and the order of the arguments. Position and size are those of
    // monitor 2, and make_preferred gives the profile path the platform's own separators.
    ASSERT_THAT(record.arguments,
                testing::ElementsAre(testing::StartsWith("--app=file:///"),
                                     "--user-data-dir=" + pathToUtf8(Path(pages).make_preferred() / "edge-profile"),
                                     "--no-first-run", "--no-default-browser-check", "--window-position=-2560,200",
                                     "--window-size=2560,1080", "--start-fullscreen"));
    if (kOnWindows) return;

    // On POSIX the redirection leaves PATH with just the temporary folder, where python3 would not
    // be found, so it is undone first.
    browser.reset();
    putFile(pages / "url", record.arguments[0].substr(std::string_view("--app=").size()));
    // The URL is split before its path is unquoted, so an escaped # or ? cannot be taken for a
    // delimiter. The layouts in the query must come back equal to the file's text.
    const std::string decode =
        R"(python3 -X utf8 -c 'from urllib.parse import *; url = urlsplit(open("url").read()); )"
        R"(print(unquote(url.path), *(k + "=" + v for k, v in parse_qsl(url.query)), sep="|", end="")')";
    EXPECT_EQ(outputOf(decode, pages), pathToUtf8(pages / "telemetry.html") + "|screen=monitor|layoutjson=" + layouts);
}

TEST_F(TelemetryWindow, AWindowClosedByHandCanBeShownAgain) {
    installEverything();
    launcher.click("tele-show");
    takeStandInRecord(pages);
    launcher->teleState().browser.closeWindows();
    // The window closes in another process, so the label is polled until the launcher has noticed.
    launcher.waitUntil([&] { return launcher.widget("tele-show").label == "Show it now"; });
    EXPECT_TRUE(launcher.widget("tele-show").enabled);
}

}  // namespace
}  // namespace zrvtest
