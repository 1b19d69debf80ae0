#include "platform/process.h"

#include <gmock/gmock.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <chrono>
#include <thread>

#include "platform/environment.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "platform/job_record.h"
#include "platform/machine.h"
#include "platform/running_programs.h"
#include "support/stand_ins.h"
#include "support/test_files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace testing;

TEST(CommandLine, QuotesOnlyWhatNeedsIt) {
    // Backslashes matter only before a quote. In the last row the two before the inner quote are
    // doubled and one more escapes the quote, making five, while the two before c stay. The
    // closing quote counts too, so the final backslash of the path with a space is doubled.
    const std::pair<const char*, const char*> cases[] = {
        {R"(C:\plain\)", R"(C:\plain\)"},
        {"", R"("")"},
        {"a\tb", "\"a\tb\""},
        {R"(C:\a b\)", R"("C:\a b\\")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(a\\"b\\c)", R"("a\\\\\"b\\c")"},
    };
    for (const auto& [argument, quoted] : cases) EXPECT_EQ(quoteCommandLineArgument(argument), quoted);
    EXPECT_EQ((LaunchSpec{.program = "my game.exe", .arguments = {"-x", ""}}.commandLine()), R"("my game.exe" -x "")");
}

TEST(Environment, DropsTheGamesFamiliesReplacesByNameAndSorts) {
    const LaunchSpec spec{.variables = {{"Path", "new"}, {"ZRV_B", "first"}, {"ZRV_B", "last"}}};
    // Names match whole and without regard to case: Path replaces PATH but leaves PATHEXT. A
    // family includes its underscore, so ZRVL_X stays. The entry that starts with = comes first,
    // although 1 precedes = in ASCII. The rest sort as if in upper case, where _ follows Z; in
    // lower case _U would come before tmp. Inherited duplicates such as tmp and TMP both stay.
    EXPECT_THAT(spec.environmentBlock({"zrv_stale=1", "PATHEXT=x", "HVR_FULLSCREEN=1", "PATH=old", "tmp=1", "TMP=2",
                                       "KIRX_INPUT=", "VNT_A=1", "1ST=a=b", "=C:=C:\\", "ZRVL_X=kept", "_U=1"}),
                ElementsAre("=C:=C:\\", "1ST=a=b", "Path=new", "PATHEXT=x", "tmp=1", "TMP=2", "ZRVL_X=kept",
                            "ZRV_B=last", "_U=1"));
}

TEST(Environment, SetVariableReachesEveryDuplicate) {
    // The last duplicate wins in the block, so changing just the first would leave A at 2.
    LaunchSpec spec{.variables = {{"A", "1"}, {"A", "2"}}};
    spec.setVariable("A", "3");
    spec.setVariable("b", "4");
    EXPECT_THAT(spec.environmentBlock({}), ElementsAre("A=3", "b=4"));
}

class Child : public Test {
protected:
    Child() {
        spec.program = copyFile(testProgram("stand_in_game"), folder / "the program/ZrvChild.exe");
        spec.workingFolder = folder.path();
    }

    // The script must be in place before the start, since the child acts on it. A failed start is
    // noted with EXPECT because ASSERT cannot be used in a function that returns a value.
    StandInRecord start(const StandInScript& script) {
        writeStandInScript(folder.path(), script);
        std::string error;
        EXPECT_TRUE(spec.start(child, error)) << error;
        return takeStandInRecord(folder.path());
    }

    static bool isListed(std::uint32_t id) {
        return std::ranges::count(machine().processes().entries, id, &ProcessList::Entry::id) > 0;
    }

    TempFolder folder;
    LaunchSpec spec;
    ChildProcess child;
};

TEST_F(Child, ReceivesAwkwardArgumentsItsFolderAndTheSortedEnvironment) {
    spec.arguments = {"two words", "", "say \"hi\"", "ends in \\", "\\\\\"", "Jörg 🏁", "tab\there", "%PATH% $HOME"};
    spec.variables = {{"ZRV_Z", "für Jörg"}, {"ZRV_A", "a=b c"}, {"KIRX_M", "1"}};
    const StandInRecord record = start({.exitCode = 7, .endsAtOnce = true});

    EXPECT_EQ(record.arguments, spec.arguments);
    // Compared as folders rather than as text, since one folder can have several spellings.
    EXPECT_TRUE(std::filesystem::equivalent(record.folder, folder.path()));
    EXPECT_EQ(record.variable("PATH"), environmentVariable("PATH"));
    std::vector<std::string> ours = record.environment;
    std::erase_if(ours,
                  [](const std::string& entry) { return !entry.starts_with("ZRV_") && !entry.starts_with("KIRX_"); });
    EXPECT_THAT(ours, ElementsAre("KIRX_M=1", "ZRV_A=a=b c", "ZRV_Z=für Jörg"));

    EXPECT_EQ(awaitExit(child), 7);
    int again = 0;
    // An exit code is handed out once; a later poll reports nothing.
    EXPECT_FALSE(child.pollExit(again));
}

TEST_F(Child, WritesBothStreamsToAFreshLog) {
    spec.logFile = folder / "logs/new/out.log";
    // The second run shows that each start empties the log: appending would give four lines.
    for (int run = 0; run < 2; ++run) {
        start({.endsAtOnce = true});
        awaitExit(child);
        EXPECT_EQ(replaceAll(textOf(spec.logFile), "\r", ""), "stand-in output\nstand-in errors\n");
    }
}

#ifdef _WIN32
// Children start on several threads at once. One that starts while the launcher holds another child's log open, ready
// to be inherited, inherits its own log alone.
TEST_F(Child, InheritsItsOwnLogAndNoOtherHandle) {
    const Path other = folder / "other.log";
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    const HANDLE otherLog = CreateFileW(other.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(otherLog, INVALID_HANDLE_VALUE);
    spec.logFile = folder / "own.log";
    // Without endsAtOnce the child still runs, with whatever it inherited, when the other log is
    // opened below.
    start({.exitCode = 5});
    CloseHandle(otherLog);
    // Once the launcher has let go, only a handle that the child inherited keeps the log from being opened alone.
    const HANDLE alone =
        CreateFileW(other.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(alone, INVALID_HANDLE_VALUE) << "the child holds the other child's log";
    if (alone != INVALID_HANDLE_VALUE) CloseHandle(alone);
    child.closeWindows();
    EXPECT_EQ(awaitExit(child), 5);
    EXPECT_THAT(textOf(spec.logFile), HasSubstr("stand-in output"));
}
#endif

TEST_F(Child, StartsEvenWhenItsLogCannotBeMade) {
    // A file stands where the log's folder would have to be, so that folder cannot be made.
    spec.logFile = putFile(folder / "a file", "") / "out.log";
    start({.exitCode = 4, .endsAtOnce = true});
    EXPECT_EQ(awaitExit(child), 4);
}

TEST_F(Child, ClosesWhenAskedAndIsListedUntilThen) {
    constexpr std::string_view kNames[] = {"zrvchild.EXE"};
    start({.exitCode = 5});
    int exitCode = 0;
    EXPECT_FALSE(child.pollExit(exitCode));
    EXPECT_TRUE(isListed(child.processId));
    EXPECT_TRUE(std::filesystem::equivalent(machine().processFile(child.processId), spec.program));
    // A copy in the temporary folder does not block play, so the expected answer depends on where
    // the test's folder lies.
    const bool inTemporaryFolder = containsNoCase(pathToUtf8(spec.program), "\\AppData\\Local\\Temp\\");
    EXPECT_EQ(findRunningProgram(kNames), !inTemporaryFolder);
    EXPECT_TRUE(machine().processes().complete);

    child.closeWindows();
    EXPECT_TRUE(child.closeRequested);
    // The script's own code, 5, tells a child that closed itself from a killed one, which gives 1.
    EXPECT_EQ(awaitExit(child), 5);
    EXPECT_TRUE(eventually([&] { return !isListed(child.processId); }));
}

// A zombie is not listed, but keeps its folder in /proc.
bool isGoneForGood(std::uint32_t id) {
    return kOnWindows ? !processRuns(id) : !std::filesystem::exists(format("/proc/%u", id));
}

TEST_F(Child, ThatWillNotCloseIsKilledWithExitCodeOneAndReapedUnasked) {
    for (const bool endsWithItsChildren : {false, true}) {
        spec.childrenEndWithIt = endsWithItsChildren;
        start({.exitCode = 5, .ignoresClose = true});
        child.closeWindows();
        child.kill();
        // Comes before awaitExit: the child must be reaped without a poll from here, and its exit
        // code must still be available afterwards.
        EXPECT_TRUE(eventually([&] { return isGoneForGood(child.processId); })) << endsWithItsChildren;
        EXPECT_EQ(awaitExit(child), 1);
        int again = 0;
        EXPECT_FALSE(child.pollExit(again));
    }
}

TEST_F(Child, OutlivesItsRecordAndLeavesNoZombie) {
    writeStandInScript(folder.path(), {.endsAtOnce = true});
    std::string error;
    ASSERT_TRUE(spec.start(child, error));
    // Moves the record into a temporary that is destroyed at the end of this statement, so only
    // the id is left.
    const std::uint32_t id = std::exchange(child, {}).processId;
    EXPECT_NO_THROW(takeStandInRecord(folder.path()));
    EXPECT_TRUE(eventually([&] { return isGoneForGood(id); }));
}

TEST_F(Child, ThatEndsWithItsChildrenTakesThemAlongWhenKilledAndWhenItEnds) {
    spec.childrenEndWithIt = true;
    for (const bool killed : {true, false}) {
        // The child to be killed must keep running until then; the other ends by itself with code
        // 0. The helper must go in both rounds.
        start({.endsAtOnce = !killed, .startsHelper = true});
        const std::uint32_t helper = standInHelperId(folder.path());
        EXPECT_TRUE(isListed(helper));
        if (killed) child.kill();
        EXPECT_EQ(awaitExit(child), killed ? 1 : 0);
        EXPECT_TRUE(eventually([&] { return !isListed(helper); })) << "killed: " << killed;
    }
}

TEST_F(Child, ThatEndsWithItsChildrenLeavesThemRunningWhenItsRecordIsDropped) {
    spec.childrenEndWithIt = true;
    start({.startsHelper = true});
    const std::uint32_t id = std::exchange(child, {}).processId;
    const std::uint32_t helper = standInHelperId(folder.path());

    stopStandIn(folder.path());
    EXPECT_TRUE(eventually([&] { return !isListed(id); }));
    EXPECT_TRUE(isListed(helper));
    // With the record dropped, the child's end did not take the helper along, so the test stops
    // the helper through the folder it works in.
    stopStandIn(folder / "helper");
    EXPECT_TRUE(eventually([&] { return !isListed(helper); }));
}

// The stand-in launcher runs a job whose children end with it. Ended by force, it can neither stop the job nor tidy
// up, and the job runs on; asked to stop it, it ends the job's child and that child's own.
TEST_F(Child, ThatEndsWithItsChildrenOutlivesALauncherEndedByForceButNotAStop) {
    for (const bool launcherKilled : {true, false}) {
        const Path round = folder / (launcherKilled ? "killed" : "stopped");
        const LaunchSpec launcherSpec{.program = testProgram("stand_in_launcher"), .workingFolder = round};
        createFolders(round);
        ChildProcess launcher;
        std::string error;
        ASSERT_TRUE(launcherSpec.start(launcher, error)) << error;
        const Path game = round / "helper";
        takeStandInRecord(game);
        // The launcher's helper is the job's child, working in round/helper; the second id is that
        // child's own helper, one folder deeper.
        const std::uint32_t ids[] = {standInHelperId(round), standInHelperId(game)};

        if (launcherKilled) {
            launcher.kill();
            EXPECT_EQ(awaitExit(launcher), 1);
            EXPECT_TRUE(eventually([&] { return !isListed(launcher.processId); }));
            // What a closed job would end goes in the moment that its last handle closes.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            // Staying alive cannot be polled for as an ending can, hence the fixed wait before
            // this look.
            for (const std::uint32_t id : ids) EXPECT_TRUE(isListed(id)) << id;
            stopStandIn(game);
            stopStandIn(game / "helper");
        } else {
            stopStandIn(round);
            EXPECT_EQ(awaitExit(launcher), 1);
        }
        for (const std::uint32_t id : ids) EXPECT_TRUE(eventually([&] { return !isListed(id); })) << id;
    }
}

TEST(JobRecord, ReadsBackWhatItWroteAndNothingElse) {
    const JobRecord record{.processId = 4321, .startTime = 1'767'000'000'123};
    EXPECT_EQ(parseJobRecord(jobRecordText(record)), record);
    EXPECT_EQ(parseJobRecord(replaceAll(jobRecordText(record), "\n", "\r\n")), record);
    // A record needs both lines, an id from 1 to 4294967295 and a start that is not negative.
    // 4294967296 is one too large for 32 bits and must be refused, not wrapped to 0.
    for (const char* text : {"", "process 12\n", "process 0\nstarted 5\n", "process 4294967296\nstarted 5\n",
                             "process 12\nstarted -5\n", "process twelve\nstarted 5\n"}) {
        EXPECT_EQ(parseJobRecord(text), std::nullopt) << text;
    }
}

// The note of a job proves that the job runs only while its process is the one that was started then.
TEST_F(Child, IsKnownByItsJobRecordOnlyWhileItRuns) {
    using namespace std::chrono;
    const auto wallNow = [] {
        return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    };
    const std::uint64_t before = wallNow();
    start({});
    const std::uint64_t after = wallNow();
    const JobRecord record = recordOfProcess(child.processId);
    // Linux tells the start in whole seconds after a boot time in whole seconds.
    EXPECT_GE(record.startTime + 2000, before);
    EXPECT_LE(record.startTime, after + 1000);

    const Path note = folder / "job.txt";
    writeJobRecord(note, record);
    EXPECT_EQ(runningJob(note), record);
    // Three records with the right id and a wrong start: ten seconds later, an hour earlier, and 0
    // for unknown. A process with that id does run, so only the start time can turn them down.
    JobRecord reused = record;
    reused.startTime += 10'000;
    JobRecord beforeARestart = record;
    beforeARestart.startTime -= 3'600'000;
    JobRecord unknownStart = record;
    unknownStart.startTime = 0;
    for (const JobRecord& other : {reused, beforeARestart, unknownStart}) {
        EXPECT_FALSE(jobStillRuns(other)) << jobRecordText(other);
    }

    // Removal compares the note with the given record, so a note that belongs to another job
    // survives.
    removeJobRecord(note, reused);
    EXPECT_TRUE(isFile(note)) << "another job's note stays";
    child.closeWindows();
    awaitExit(child);
    EXPECT_FALSE(jobStillRuns(record));
    EXPECT_EQ(runningJob(note), std::nullopt);
    removeJobRecord(note, record);
    EXPECT_TRUE(isMissing(note));
}

// The test's own process stands for a launcher that runs, and its ended child for a job or a launcher that has gone.
TEST_F(Child, TakesAJobsNoteOnlyWhereNoRunningProcessHoldsIt) {
    start({.exitCode = 0, .endsAtOnce = true});
    JobRecord gone = recordOfProcess(child.processId);
    awaitExit(child);
    const JobRecord ours = recordOfThisLauncher();
    // A start of 0 does not count as running, so the rows below that expect a holder would fail
    // for an unrelated reason.
    ASSERT_NE(ours.startTime, 0U);
    // From here on this name hides the function runningJob within the test.
    JobRecord runningJob = ours;
    runningJob.ofLauncher = false;

    const Path note = folder / "not yet made" / "job.note";
    // An empty result means that the claim succeeded and the note is now ours; otherwise the
    // holder comes back. The note's folder is made on the way.
    EXPECT_EQ(claimJobRecord(note, ours), std::nullopt) << "a note where none is";
    EXPECT_EQ(parseJobRecord(textOf(note)), ours);
    EXPECT_EQ(claimJobRecord(note, ours), ours) << "held by a launcher that runs";

    // A job that has ended holds its place until the launcher that started it has taken its end.
    const JobRecord endedJob{.processId = gone.processId, .startTime = gone.startTime};
    // One ended job with two possible starters: a starter that still runs keeps the job's place,
    // one that has gone does not.
    JobRecord endedForUs = endedJob;
    endedForUs.starterId = ours.processId;
    endedForUs.starterStartTime = ours.startTime;
    JobRecord endedForTheGone = endedJob;
    endedForTheGone.starterId = gone.processId;
    endedForTheGone.starterStartTime = gone.startTime;
    gone.ofLauncher = true;
    const struct {
        const char* what;
        std::string note;
        std::optional<JobRecord> holder;
    } cases[] = {
        {"a launcher that has gone", jobRecordText(gone), std::nullopt},
        {"a job that has gone", jobRecordText({.processId = gone.processId, .startTime = gone.startTime}),
         std::nullopt},
        {"no note at all", "process 1\nstarted soon\n", std::nullopt},
        {"a job whose launcher has not taken its end", jobRecordText(endedForUs), endedForUs},
        {"a job whose launcher has gone", jobRecordText(endedForTheGone), std::nullopt},
        {"a job that runs", jobRecordText(runningJob), runningJob},
    };
    for (const auto& row : cases) {
        putFile(note, row.note);
        EXPECT_EQ(claimJobRecord(note, ours), row.holder) << row.what;
        // A refused claim leaves the holder's note as it was; a granted one replaces it with ours.
        EXPECT_EQ(parseJobRecord(textOf(note)), row.holder ? *row.holder : ours) << row.what;
    }
    EXPECT_THAT(listFolder(note.parent_path()), SizeIs(1)) << "no draft stays behind";

    // A claim that was cut off leaves its draft, which the next claim clears once its process has gone.
    const Path cutOff = putFile(note.parent_path() / format("job.note.%u-1.new", gone.processId), "launcher");
    // The first number in a draft's name is the id of the process that wrote it, which decides
    // whether a claim may clear it.
    const Path underWay = putFile(note.parent_path() / format("job.note.%u-999.new", ours.processId), "launcher");
    // The last row left the running job's note in place, so this claim is refused, yet it still
    // clears the stale draft.
    EXPECT_EQ(claimJobRecord(note, ours), runningJob);
    EXPECT_TRUE(isMissing(cutOff));
    EXPECT_TRUE(isFile(underWay)) << "a draft of a launcher that runs is its own";
}

TEST_F(Child, ThatCannotStartIsReportedByTheStart) {
    // One program does not exist; the other exists but holds plain text, so it is found and still
    // cannot be run.
    for (const Path& program : {folder / "missing.exe", putFile(folder / "text.exe", "not a program")}) {
        spec.program = program;
        std::string error;
        EXPECT_FALSE(spec.start(child, error));
        EXPECT_THAT(error,
                    StartsWith("could not start " + pathToUtf8(program) + (kOnWindows ? " (Windows error " : " (")));
        // A failed start leaves no handle, so there is nothing to await or kill.
        EXPECT_FALSE(child.handle);
    }
}

}  // namespace
}  // namespace zrvtest
