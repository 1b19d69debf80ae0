/*
 * Checks how a save record is judged and described to the user. Most of the verdict tests take a
 * sound record from the fixture, or build a bare one in place, pass it to buildSaveView and
 * compare the verdict, issues and notes of the view that comes back. The wording tests call
 * rewordSaveMessage and saveDateText directly, because the text of a message can be checked
 * without a save. Each case works on its own record, so the order of the cases does not matter.
 */
#include <functional>

#include "save/summary/save_view.h"
#include "save/summary/save_wording.h"
#include "summary_fixture.h"

namespace zrvstock {
namespace {

using enum SaveVerdict;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using zrvsave::MessageKind;
using zrvsave::SaveData;

// The credit limit is inclusive: 99'999'999 still loads without an issue, and one more brings a
// note. When several issues apply, the gravest comes first and decides the verdict: two copies
// together with one extra byte give WillNotLoad, and the repair is offered on the copies, although
// the extra byte alone would be repairable too.
TEST(SaveVerdict, FollowsFromTheIssuesWhichComeMostSeriousFirst) {
    const struct {
        // Applied to a fresh sound record, so a case states only what is wrong with it.
        std::function<void(SaveData&)> change;
        SaveVerdict verdict;
        std::vector<std::string> titles;
        // Compared with the last issue only, which in the case with two issues is the less serious
        // one.
        const char* lastText = "";
        // Null means that repairableIssue must find nothing to repair in the view.
        const char* repairOn = nullptr;
    } cases[] = {
        {[](SaveData& s) { s.garage->credits = 99'999'999; }, Loads, {}},
        {[](SaveData& s) { s.garage->credits = 100'000'000; }, LoadsWithNote, {"Credits above ZRV's limit"}},
        {[](SaveData& s) { s.gameDataCopies = 3; },
         WillNotLoad,
         {"3 saves in one file"},
         "The newest of the 3 is shown",
         "3 saves in one file"},
        {[](SaveData& s) { s.integrity.innerCrcOk = false; }, WillNotLoad, {"The save data is damaged"}},
        {[](SaveData& s) { s.garage->headerMatches = false; },
         WillNotLoad,
         {"The garage does not belong to this save"}},
        {[](SaveData& s) { --s.garage->actualSize; }, LoadsWithNote, {"The garage file is short"}, "are missing"},
        {[](SaveData& s) { ++s.garage->actualSize; },
         LoadsWithNote,
         {"Extra data at the end of the garage file"},
         "ZRV still loads this save",
         "Extra data at the end of the garage file"},
        {[](SaveData& s) { ++s.garage->actualSize, s.gameDataCopies = 2; },
         WillNotLoad,
         {"2 saves in one file", "Extra data at the end of the garage file"},
         "the same memory-card bug",
         "2 saves in one file"},
        {[](SaveData& s) { s.garage.reset(); }, WillNotLoad, {"The garage file is missing"}},
        {[](SaveData& s) {
             // Neither message may raise an issue here: a Note does not count, and the Unusual one
             // about credits does not lead to "Unusual values" as the next case's message does.
             s.messages = {{MessageKind::Note, "a"}, {MessageKind::Unusual, "credits 5"}};
         },
         Loads,
         {}},
        {[](SaveData& s) {
             s.messages = {{MessageKind::Unusual, "a"}};
         },
         LoadsWithNote,
         {"Unusual values"}},
    };
    // The counter goes into the trace, so a failure tells which case it came from, counted from 0.
    for (int number = 0; const auto& expected : cases) {
        SCOPED_TRACE(number++);
        SaveData save = zrvtest::soundSaveRecord();
        expected.change(save);
        const SaveView view = buildSaveView(save, nullptr);

        EXPECT_EQ(view.verdict, expected.verdict);
        std::vector<std::string> titles;
        for (const SaveIssueLine& issue : view.issues) titles.push_back(issue.title);
        // This has to be an ASSERT: it leaves the test on a mismatch, so the next line can rely on
        // the issues being as many as the expected titles.
        ASSERT_EQ(titles, expected.titles);
        // The check for an empty list comes first because back() on an empty vector is undefined.
        EXPECT_THAT(titles.empty() ? "" : view.issues.back().text, HasSubstr(expected.lastText));
        const SaveIssueLine* repairable = repairableIssue(view);
        // EXPECT_STREQ takes two null pointers as equal, which is how "no repair offered" passes.
        EXPECT_STREQ(repairable ? repairable->title.c_str() : nullptr, expected.repairOn);
    }
}

// The start of the error picks the title, and what follows the colon moves into the text: "locked"
// ends up in brackets. Without a colon the brackets stay empty but the title is the same. An error
// with no known start is quoted whole.
TEST(SaveVerdict, ASaveThatWasNotReadGetsOneLineForTheReadersError) {
    const std::array<const char*, 3> cases[] = {
        {"no ZRV save data: gone", "No game data in this save", "its main file is missing"},
        {"x is not a ZRV save file (3 bytes)", "This save cannot be read", "damaged or cut short"},
        {"cannot read the garage file: locked", "The garage file cannot be read", "garage file (locked)."},
        {"cannot read the garage file", "The garage file cannot be read", "garage file ()."},
        {"damaged card (FAT)", "This save cannot be read", "The launcher could not read it: damaged card (FAT)."},
    };
    for (const auto& [error, title, text] : cases) {
        const SaveView view = buildSaveView({.error = error, .source = "card", .saveName = "stale"}, nullptr);
        EXPECT_FALSE(view.ok);
        EXPECT_EQ(view.source, "card");
        // The name given in the record must not show up beside an error, while its source is still
        // passed on.
        EXPECT_EQ(view.saveName, "");
        EXPECT_EQ(view.verdict, WillNotLoad);
        EXPECT_THAT(view.issues, ElementsAre(FieldsAre(SaveIssueKind::StopsLoading, title, HasSubstr(text))));
    }
}

// An unsupported save gets no verdict at all, and its single issue is a Note instead of
// StopsLoading, even though the error field is filled just as for a failed read.
TEST(SaveVerdict, ASaveThatCannotBeDecodedIsNotJudged) {
    const SaveView view = buildSaveView({.unsupported = true, .error = "no way to decode it"}, nullptr);
    EXPECT_EQ(view.verdict, std::nullopt);
    EXPECT_THAT(view.issues, ElementsAre(FieldsAre(SaveIssueKind::Note, "This save cannot be read",
                                                   "The launcher could not read it: no way to decode it.")));
}

TEST(SaveVerdict, TechnicalNotesLeaveOutWhatTheIssuesTell) {
    SaveData save = zrvtest::soundSaveRecord();
    save.messages = {{MessageKind::Note, "no garage file"},
                     {MessageKind::Info, "no garage file yet"},
                     {MessageKind::Note, "garage file is 3 bytes"},
                     {MessageKind::Note, "the garage file is old"},
                     {MessageKind::Unusual, "row 7 has type 9: leave it alone"}};
    // Two messages disappear because issues cover them, but near matches stay: "no garage file
    // yet" is longer than the message left out, and "the garage file is old" does not begin with
    // "garage file is". The hint after the colon is cut from the last one.
    EXPECT_THAT(buildSaveView(save, nullptr).notes,
                ElementsAre("Info: no garage file yet", "Note: the garage file is old", "Unusual: row 7 has type 9"));
}

// Days are stored from 0 and shown from 1, so 400 becomes Day 401, 399 becomes Day 400 and -3
// becomes Day -2. In the calendar message 12 days passed means that today is Day 13.
TEST(SaveWording, MessagesLoseTheirScriptHintsAndCountDaysFromOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"a: leave it alone; run zrvsave.py repair", "a"},
        {"; run zrvsave.py", ""},
        {"garage entry 12 added on day 400, after today (399): leave it alone",
         "garage entry 12 added on Day 401, after today (Day 400 on ZRV's counter)"},
        {"calendar holds 30 days of events but only 12 days have passed",
         "calendar holds 30 days of events but only 12 days have passed (today is Day 13 on ZRV's counter)"},
        {"today is before 2005-04-02 (day -3)",
         "today is before 2 Apr 2005 (Day -2 on ZRV's counter; a new game starts at Day 1)"},
    };
    for (const auto& [message, reworded] : cases) EXPECT_EQ(rewordSaveMessage(message), reworded);
    // A message must fit its pattern to the end: a full stop after the bracket, a missing number
    // or a missing bracket leaves it untouched.
    for (const char* unchanged : {"today is before 2005-04-02 (day -3).", "today is before 2005-04-02 (day -)",
                                  "today is before 2005-04-02 (day 3", ""}) {
        EXPECT_EQ(rewordSaveMessage(unchanged), unchanged);
    }
}

// The day loses its leading zero, and the month must be 1 to 12. Text of another shape comes back
// as it was, so a caller can pass in whatever it has.
TEST(SaveWording, OnlyIsoDatesAreReworded) {
    EXPECT_EQ(saveDateText("2005-04-02"), "2 Apr 2005");
    EXPECT_EQ(saveDateText("2005-12-31"), "31 Dec 2005");
    for (const char* unchanged : {"2005-13-01", "2005-00-01", "2005/04/02", "05-04-02", "2005-04-2x", ""}) {
        EXPECT_EQ(saveDateText(unchanged), unchanged);
    }
}

}  // namespace
}  // namespace zrvstock
