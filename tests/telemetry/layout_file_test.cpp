/*
 * Checks the telemetry layouts as JSON text first, and then TeleLayoutStore on real files in a
 * temporary folder. The store tests step a clock by hand: a poll lets the store's file work start
 * on another thread, the test waits for it, and a second poll brings the news that the store takes
 * in. Failing file steps are injected, to see that neither the file's earlier content nor a
 * waiting change gets lost. The last test asks which views make the telemetry mirror necessary.
 */
#include <gmock/gmock.h>

#include "platform/background_task.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "settings/settings.h"
#include "support/file_faults.h"
#include "support/test_files.h"
#include "telemetry/layout_json.h"
#include "telemetry/layout_store.h"
#include "util/bytes.h"
#include "util/text.h"

namespace zrvtest {
namespace {

using testing::HasSubstr;

// The monitor view's box lines after reading these elements and writing them again.
std::string rewritten(std::string_view elements) {
    TeleLayouts layouts;
    EXPECT_TRUE(parseTeleLayouts(format(R"({"version":1,"monitor":[%s]})", elements), layouts));
    // Views that the text leaves out come back as the defaults, so the phone views are emptied
    // here, or their boxes would be among the lines.
    layouts[TeleView::PhoneUpright] = layouts[TeleView::PhoneSideways] = {};
    std::string boxes;
    for (const std::string& line : split(teleLayoutsJson(layouts), '\n')) {
        // Box lines are told from the lines of the views by their deeper indent, four spaces
        // against two.
        if (line.starts_with("    ")) boxes += trim(line);
    }
    return boxes;
}

TEST(LayoutJson, DefaultsAreWrittenExactlyAndReadBack) {
    const std::string text = textOf(sourceFolder() / "tests" / "telemetry" / "default-layouts.json");
    EXPECT_EQ(teleLayoutsJson(defaultTeleLayouts()), text);
    TeleLayouts layouts;
    // What follows the closing brace is not looked at, so the leftover does not make the text
    // refused.
    ASSERT_TRUE(parseTeleLayouts(text + "{ trailing", layouts));
    EXPECT_EQ(layouts, defaultTeleLayouts());
}

TEST(LayoutJson, EmptyViewsStayEmptyAndOthersFallBack) {
    TeleLayouts layouts{.bgBlack = true, .views = {}};
    EXPECT_EQ(teleLayoutsJson(layouts), "{ \"version\": 1, \"bg\": \"black\",\n  \"monitor\": [],\n"
                                        "  \"phone_upright\": [],\n  \"phone_sideways\": [] }\n");

    // 1e0 counts as version 1. "Black" is not the known word, an object is no list of boxes and
    // the third view is missing, so all three take their defaults; only the empty list is taken as
    // it is.
    ASSERT_TRUE(parseTeleLayouts(R"({"version":1e0,"bg":"Black","monitor":[],"phone_upright":{}})", layouts));
    TeleLayouts expected = defaultTeleLayouts();
    expected[TeleView::Monitor].clear();
    EXPECT_EQ(layouts, expected);
}

TEST(LayoutJson, ARefusedTextChangesNothing) {
    // Of two versions the first counts, so 2 followed by 1 is refused. The last text names a
    // background before it breaks off, which shows that nothing is handed over until the whole
    // text has been read.
    for (const char* text : {"", "[1]", R"({"bg":"black"})", R"({"version":2,"bg":"black"})", R"({"version":"1"})",
                             R"({"version":2,"version":1})", R"({"version":1,"bg":"black","monitor":[)"}) {
        TeleLayouts layouts;
        EXPECT_FALSE(parseTeleLayouts(text, layouts)) << text;
        EXPECT_EQ(layouts, TeleLayouts{}) << text;
    }
}

TEST(LayoutJson, BoxesAreBroughtIntoRange) {
    // The place is limited first and the size then cut to the room left: x 120 becomes 99, which
    // leaves a width of 1, and a height of 80 from y 50 becomes 50. In the last case the entries
    // without a known kind are skipped, with "Gear" among them as case counts, and the second gear
    // is dropped because the view already has one.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"k":"gear","x":120,"y":50,"w":30,"h":80})", R"({"k":"gear","x":99,"y":50,"w":1,"h":50})"},
        {R"({"k":"gear","x":-1e300,"y":1e300,"w":0,"h":"5"})", R"({"k":"gear","x":0,"y":99,"w":1,"h":1})"},
        {R"(7,{"x":1},{"k":"clock"},{"k":"Gear"},{"k":"gear","x":2},{"k":"gear"})",
         R"({"k":"gear","x":2,"y":0,"w":10,"h":10})"}};
    for (const auto& [given, expected] : cases) EXPECT_EQ(rewritten(given), expected);
}

TEST(LayoutJson, EachKindKeepsItsOwnOptions) {
    // An option of another kind is dropped, such as the range of a gmeter or the style of a speed
    // box. Numbers are limited and lose their fraction, so style 1.9 is 1. Columns are written in
    // a fixed order whatever order they came in; an empty list stays empty, but a value that is no
    // list gives the default columns. The names of a map need a real true or false, so 0 leaves
    // them on.
    const std::array<const char*, 3> cases[] = {
        {"radar", R"("style":1e300,"range":1e300)", R"(,"style":1,"range":100)"},
        {"radar", R"("style":-2,"range":0.5)", R"(,"style":0)"},
        {"gmeter", R"("style":1.9,"range":40)", R"(,"style":1)"},
        {"speed", R"("style":1,"units":"mph")", R"(,"units":"mph")"},
        {"speed", R"("units":"knots")", ""},
        {"tower", R"("name":"driver","cols":["last",4,"x","gap"])", R"(,"name":"driver","cols":["gap","last"])"},
        {"tower", R"("name":3,"cols":[],"units":"kmh")", R"(,"name":"car","cols":[])"},
        {"tower", R"("cols":"gap")", R"(,"name":"car","cols":["gap","int","best"])"},
        {"map", R"("detail":"simple","names":false)", R"(,"style":0,"detail":"simple","names":false)"},
        {"map", R"("detail":"none","names":0)", R"(,"style":0,"detail":"detailed","names":true)"}};
    for (const auto& [kind, given, expected] : cases) {
        EXPECT_EQ(rewritten(format(R"({"k":"%s",%s})", kind, given)),
                  format(R"({"k":"%s","x":0,"y":0,"w":10,"h":10%s})", kind, expected));
    }
}

TEST(LayoutJson, NumbersRoundHalvesAwayFromZero) {
    // 0.125 is exact in binary and so a true half: rounding to even would give 0.12. -0.004 has to
    // come out without a minus sign.
    const std::pair<float, const char*> cases[] = {{0.125f, "0.13"}, {12.345f, "12.35"}, {0.994f, "0.99"},
                                                   {0.995f, "1"},    {99.995f, "100"},   {-0.004f, "0"},
                                                   {-1.5f, "-1.5"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(formatTeleNumber(value), text);
}

// Each test has a folder, a store and settings of its own. No real time has to pass for a file to
// settle, as `now` is moved by run() alone.
class LayoutStore : public testing::Test {
protected:
    // The seconds that follow, as the frames of the window go through them: each hands the store a change of the
    // layouts, takes what its work found, and lets it look or save. True when the layouts shown or what is told of
    // the file changed.
    bool run(double seconds) {
        bool changed = false;
        for (const double end = now + seconds; now < end;) {
            // Steps of 0.55 seconds make nine rounds of run(4.5).
            now += 0.55;
            // Comes before the poll, so that a change made by the test can already be saved in
            // this round.
            store.handChange(settings, now);
            store.file->poll(now);
            EXPECT_TRUE(waitForBackgroundTasks(kPatience));
            // The second poll, at the same time as the first, collects what the finished work
            // found. Without the wait above, the news would come in a later round or not at all
            // before run() ends.
            if (const std::optional<KeptFileNews> news = store.file->poll(now)) changed |= store.take(*news, settings);
        }
        return changed;
    }
    // Long enough for a file that another program wrote to have settled.
    bool follow() { return run(4.5); }
    bool save() {
        run(4.5);
        error = store.saveProblem;
        // Also true when there was nothing to save, so the tests look at the file as well.
        return !store.unsaved();
    }

    // Has to be declared before `file`, whose initializer uses it.
    const TempFolder folder;
    const Path file = telemetryLayoutPath(folder / "zrv-start.env");
    const std::string defaults = teleLayoutsJson(defaultTeleLayouts());
    Settings settings;
    TeleLayoutStore store;
    std::string error;
    double now = 100;
};

TEST_F(LayoutStore, TheFilesBackgroundWinsOnlyWhenItIsAccepted) {
    settings.telemetryBlack = true;
    // The refused file leaves the setting in charge, so black stays. The accepted one below sets
    // both the layouts and the setting to dark.
    store.load(putFile(file, R"({"version":2,"bg":"dark"})"), settings);
    EXPECT_TRUE(store.layouts.bgBlack && settings.telemetryBlack);
    store.load(putFile(file, R"({"version":1,"bg":"dark"})"), settings);
    EXPECT_FALSE(store.layouts.bgBlack || settings.telemetryBlack);
}

TEST_F(LayoutStore, UnchangedLayoutsAreWrittenOnlyWhenWantedAndMissing) {
    store.load(file, settings);
    // Nothing was changed and nobody reads the file yet, so none is made. Turning on the LAN pages
    // is what makes it wanted.
    EXPECT_TRUE(save() && isMissing(file));

    settings.lanPages = true;
    EXPECT_TRUE(save());
    EXPECT_EQ(textOf(folder / "telemetry-layout.json"), defaults);

    putFile(file, "by hand");
    EXPECT_TRUE(save());
    {
        // When the store cannot find out whether the file is there, it must not take it for
        // missing and write the defaults over it.
        const auto cannotTell = failSteps({FileStep::Inspect});
        EXPECT_TRUE(save());
    }
    EXPECT_EQ(textOf(file), "by hand");
}

TEST_F(LayoutStore, AFileThatCouldNotBeReadIsReadOnceItCanBeAndNotSavedOverMeanwhile) {
    const std::string theirs = R"({"version":1,"monitor":[]})";
    putFile(file, theirs);
    std::optional<ScopedFileGate> locked;
    // Fails reading alone, so a save would still be able to write. It is held in an optional so
    // that the fault can be lifted in the middle of the test.
    locked.emplace(
        [](FileStep step, const Path&) { return step == FileStep::Read ? kInjectedError : std::error_code{}; });
    store.load(file, settings);
    EXPECT_EQ(store.fileNotice(), "telemetry-layout.json is not used: it cannot be read (" + kInjectedError.message() +
                                      "). These are the default layouts; a change keeps that file beside the new one.");
    store.layouts[TeleView::PhoneUpright].push_back({.kind = TeleKind::Radar});
    store.dirty = true;
    // The change keeps waiting: without the file's content there is nothing to put it on, and
    // writing now would lose what the file holds.
    EXPECT_FALSE(save());
    EXPECT_EQ(textOf(file), theirs);

    // Once it can be read, the change made here goes over what it holds: the monitor's layout stays empty.
    locked.reset();
    ASSERT_TRUE(save()) << error << store.fileNotice();
    TeleLayouts saved;
    ASSERT_TRUE(parseTeleLayouts(textOf(file), saved));
    EXPECT_TRUE(saved[TeleView::Monitor].empty());
    EXPECT_GE(findTeleBox(saved[TeleView::PhoneUpright], TeleKind::Radar), 0);
    EXPECT_EQ(snapshotOf(folder.path()).size(), 1U) << "nothing was set aside";
}

// The defaults stand in for a file that is there, so the user hears what is wrong with it, and then where it went.
TEST_F(LayoutStore, AFileThatIsNotUsedIsToldWithWhatIsWrongAndThenWhereItIsKept) {
    const auto notUsed = [](std::string_view why) {
        return format("telemetry-layout.json is not used: %s. These are the default layouts; a change keeps that "
                      "file beside the new one.",
                      why);
    };
    // The last text is one byte over the limit, 1048577 bytes of spaces, and is told as too large,
    // not as empty.
    const std::pair<std::string, std::string> files[] = {
        {R"({ "version": 1, "monitor": [ {"k":"tower",)", "it is cut short, or is not JSON"},
        {" \n", "it is empty"},
        {R"({"version":2})", "it is not a layouts file of version 1"},
        {std::string((1 << 20) + 1, ' '), "it cannot be read (it is larger than 1 MB)"},
    };
    for (const auto& [text, why] : files) {
        SCOPED_TRACE(why);
        // A new store, so that no notice or layouts of the round before can make this one pass.
        store = {};
        store.load(putFile(file, text), settings);
        EXPECT_EQ(store.fileNotice(), notUsed(why));
        EXPECT_EQ(store.layouts, defaultTeleLayouts());
        // Asks for a save though the layouts are the defaults; without it the unusable file would
        // be left as it is.
        store.dirty = true;
        ASSERT_TRUE(save()) << error;
        EXPECT_EQ(store.fileNotice(), "telemetry-layout.json could not be used before this save, so the file as it was "
                                      "is kept as telemetry-layout.json.bad beside it.");
        EXPECT_EQ(textOf(folder / "telemetry-layout.json.bad"), text);
        // Makes room for the next round, whose check would otherwise meet the file set aside in
        // this one.
        std::filesystem::remove(folder / "telemetry-layout.json.bad");
    }

    std::filesystem::remove(file);
    store = {};
    store.load(file, settings);
    EXPECT_EQ(store.fileNotice(), "") << "a missing file is no news";
    std::filesystem::create_directory(file);
    store.load(file, settings);
    EXPECT_EQ(store.fileNotice(), notUsed("it cannot be read (it is a folder)"));
    std::filesystem::remove(file);
    {
        // The fault lasts for this block only, so the load after it reads the same file and clears
        // the notice.
        const auto locked = failSteps({FileStep::Read});
        store.load(putFile(file, defaults), settings);
    }
    EXPECT_EQ(store.fileNotice(), notUsed("it cannot be read (" + kInjectedError.message() + ")"));
    store.load(file, settings);
    EXPECT_EQ(store.fileNotice(), "");
}

// Two launchers on one install, each with a change of its own: each box goes to the file, and only a box that both
// changed keeps the earlier one's file beside it.
TEST_F(LayoutStore, TwoLaunchersChangesAreBothSavedAndABoxThatBothMovedIsKept) {
    TeleLayoutStore other;
    Settings otherSettings;
    store.load(putFile(file, defaults), settings);
    other.load(file, otherSettings);
    other.layouts[TeleView::Monitor].push_back({.kind = TeleKind::Radar});
    other.dirty = true;
    // saveHere writes before it returns, with no rounds of run(). The other store loaded the file
    // earlier, so its own save then meets a file that has changed since.
    ASSERT_TRUE(other.saveHere(otherSettings, now)) << other.saveProblem;

    store.layouts[TeleView::Monitor].push_back({.kind = TeleKind::Pedals});
    store.dirty = true;
    ASSERT_TRUE(save()) << error;
    TeleLayouts saved;
    ASSERT_TRUE(parseTeleLayouts(textOf(file), saved));
    EXPECT_GE(findTeleBox(saved[TeleView::Monitor], TeleKind::Radar), 0);
    EXPECT_GE(findTeleBox(saved[TeleView::Monitor], TeleKind::Pedals), 0);
    EXPECT_EQ(store.layouts, saved) << "what is shown is what was saved";
    EXPECT_EQ(snapshotOf(folder.path()).size(), 1U) << "nothing was set aside";
    EXPECT_EQ(store.fileNotice(), "");

    // Both move the tower.
    other.load(file, otherSettings);
    other.layouts[TeleView::Monitor][0].x = 40;
    other.dirty = true;
    ASSERT_TRUE(other.saveHere(otherSettings, now)) << other.saveProblem;
    // Read now, because the save below replaces this text and it is then found only in the .bad
    // file.
    const std::string theirs = textOf(file);
    store.layouts[TeleView::Monitor][0].x = 20;
    store.dirty = true;
    ASSERT_TRUE(save()) << error;
    EXPECT_EQ(textOf(folder / "telemetry-layout.json.bad"), theirs);
    ASSERT_TRUE(parseTeleLayouts(textOf(file), saved));
    EXPECT_EQ(saved[TeleView::Monitor][0].x, 20);
    EXPECT_EQ(store.fileNotice(), "telemetry-layout.json was changed outside the launcher on the Timing tower of the "
                                  "monitor's layout, which was changed here too. Both are kept, that file as "
                                  "telemetry-layout.json.bad.");
}

// What another program wrote is shown while nothing here waits to be saved, once it has settled.
TEST_F(LayoutStore, AChangedFileIsReadAgainOnceSettledWhileNothingWaits) {
    store.load(putFile(file, defaults), settings);
    EXPECT_FALSE(follow()) << "nothing changed";

    TeleLayouts radar = defaultTeleLayouts();
    radar[TeleView::Monitor].push_back({.kind = TeleKind::Radar});
    radar.bgBlack = true;
    putFile(file, teleLayoutsJson(radar));
    // A file seen changing may still be half written, so neither the layouts nor the notice may
    // change this early.
    EXPECT_FALSE(run(1.1)) << "not before it has settled";
    EXPECT_TRUE(follow());
    EXPECT_EQ(store.layouts, radar);
    EXPECT_TRUE(settings.telemetryBlack);
    EXPECT_FALSE(follow());
    putFile(file, teleLayoutsJson(radar) + "\n");
    EXPECT_FALSE(follow()) << "the same layouts written in another way are no news";

    // A text that cannot be used is told once it has settled.
    const std::string cut = R"({ "version": 1, "monitor": [ {"k":"tower",)";
    putFile(file, cut);
    EXPECT_FALSE(run(1.1));
    EXPECT_EQ(store.fileNotice(), "");
    EXPECT_TRUE(follow());
    // The unusable text takes the radar box off the screen again: the defaults stand in, as they
    // do after a load.
    EXPECT_EQ(store.layouts[TeleView::Monitor], defaultTeleView(TeleView::Monitor));
    EXPECT_THAT(store.fileNotice(), HasSubstr("telemetry-layout.json is not used: it is cut short, or is not JSON."));

    // Once it is gone, there is nothing to tell, and the layouts shown stay.
    std::filesystem::remove(file);
    // True because the notice goes away, which counts as a change just as new layouts do.
    EXPECT_TRUE(follow());
    EXPECT_EQ(store.fileNotice(), "");
    EXPECT_FALSE(follow());
}

TEST_F(LayoutStore, NoFaultLosesTheEarlierFileOrTheChanges) {
    for (const bool damaged : {false, true}) {
        const std::string earlier = damaged ? "{ damaged" : R"({"version":1,"monitor":[]})";
        // Matches when a file of any name holds the earlier bytes, as a save may have moved them
        // to another name.
        const auto holdsEarlier = testing::Contains(testing::Pair(testing::_, toBytes(earlier)));
        for (FaultSweep sweep{FaultKind::Fail}; sweep.next();) {
            // Each round starts from the same single file, so files left by the last fault cannot
            // stand in for the earlier text.
            std::filesystem::remove_all(folder.path());
            store.load(putFile(file, earlier), settings);
            store.dirty = true;
            if (!sweep.run(folder.path(), [&] { return save(); })) {
                EXPECT_EQ(textOf(file), earlier) << "what the game reads stays in place, " << sweep.where();
                EXPECT_THAT(snapshotOf(folder.path()), holdsEarlier) << sweep.where();
                // The failed save has to leave the change waiting, so that a second one without
                // the fault succeeds.
                ASSERT_TRUE(save()) << sweep.where();
            }
            EXPECT_EQ(textOf(file), teleLayoutsJson(store.layouts)) << sweep.where();
            EXPECT_FALSE(store.dirty);
            // Only a damaged file is set aside. The other could be read, so the save puts its
            // content into the new file and leaves no copy.
            EXPECT_EQ(testing::Value(snapshotOf(folder.path()), holdsEarlier), damaged) << sweep.where();
        }
    }
}

TEST(TelemetryMirror, OnlyViewsInUseCount) {
    for (const TeleView view : kTeleViews) {
        TeleLayouts layouts;
        // One view at a time holds a mirror box, so each answer depends on that view alone.
        layouts[view] = {{.kind = TeleKind::Mirror}};
        Settings settings;
        settings.telemetryScreen = 2;
        // A screen without a monitor's rectangle is not enough, and the LAN pages are off, so no
        // view is in use.
        EXPECT_FALSE(needsTelemetryMirror(layouts, settings));
        settings.telemetryMonitor = "0,0,800,600";
        EXPECT_EQ(needsTelemetryMirror(layouts, settings), view == TeleView::Monitor);
        // The rectangle stays set, yet screen 0 takes the monitor's view out of use; the LAN pages
        // bring in both phone views.
        settings.telemetryScreen = 0;
        settings.lanPages = true;
        EXPECT_EQ(needsTelemetryMirror(layouts, settings), view != TeleView::Monitor);
    }
}

}  // namespace
}  // namespace zrvtest
