// The faults that a file of the user's meets while others may write it too, run over each kind of such file alike.
#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "platform/background_task.h"
#include "platform/file_changes.h"
#include "platform/kept_file.h"
#include "racelab/roster.h"
#include "settings/settings_file.h"
#include "support/file_faults.h"
#include "support/manual_clock.h"
#include "support/test_files.h"
#include "telemetry/layout_json.h"
#include "telemetry/layout_store.h"
#include "util/format.h"
#include "util/product.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// One kind of file, with two of its units and a way to give each a value of its own.
struct Kind {
    std::string name;
    std::shared_ptr<const KeptFileFormat> format;
    std::string first;   // a unit
    std::string second;  // another
    std::function<std::string(const std::string& unit, int variant)> value;
    std::string label;  // of the first, as the footer names it
};

std::vector<Kind> kinds() {
    return {
        {.name = "zrv-start.env",
         .format = settingsFileFormat("zrv-start.env", std::string(product::kVersion)),
         .first = "ZRV_RADAR_CARS",
         .second = "ZRV_RADAR_RANGE",
         .value = [](const std::string&, int variant) { return std::to_string(20 + 5 * variant); },  // in range
         .label = "ZRV_RADAR_CARS"},
        {.name = "telemetry-layout.json",
         .format = teleLayoutsFileFormat(),
         .first = "monitor/tower",
         .second = "monitor/map",
         .value =
             [](const std::string& unit, int variant) {
                 TeleLayouts one;
                 one[TeleView::Monitor] = {
                     {.kind = unit.ends_with("tower") ? TeleKind::Tower : TeleKind::Map, .x = 10.0f * variant}};
                 return teleLayoutsJson(one);
             },
         .label = "the Timing tower of the monitor's layout"},
        {.name = "drivers.json",
         .format = rosterFileFormat(),
         .first = "d1",
         .second = "d2",
         .value =
             [](const std::string& unit, int variant) {
                 return raceLabDriverJson({.id = unit, .name = format("Ada %d", variant), .speedPct = variant});
             },
         .label = "the driver Ada 6"},
    };
}

std::optional<std::string> unitOf(const Kind& kind, std::string_view text, const std::string& unit) {
    const std::optional<FileUnits> units = kind.format->units(text);
    if (!units) return std::nullopt;
    const auto found = std::ranges::find(*units, unit, &FileUnit::name);
    return found == units->end() ? std::nullopt : std::optional{found->value};
}

// The text with one unit set to its variant.
std::string withUnit(const Kind& kind, std::string_view text, const std::string& unit, int variant) {
    FileUnits units = kind.format->units(text).value();
    const auto found = std::ranges::find(units, unit, &FileUnit::name);
    const std::string value = kind.value(unit, variant);
    if (found == units.end()) {
        units.push_back({unit, value});
    } else {
        found->value = value;
    }
    return kind.format->write(units);
}

std::vector<std::string> copiesOf(const Path& folder, const std::string& name) {
    std::vector<std::string> copies;
    for (const FolderEntry& entry : listFolder(folder)) {
        if (entry.name.starts_with(name + ".bad")) copies.push_back(entry.name);
    }
    return copies;
}

// A launcher's window with one such file: it changes units of it and goes through the seconds that follow, frame by
// frame, as the App does.
class Window {
public:
    Window(const Kind& kind, const Path& path) : file{path, kind.format}, kind_{kind} {
        file.load();
        shown = file.known().empty() ? kind.format->write({}) : file.known();
    }

    void change(const std::string& unit, int variant) {
        shown = withUnit(kind_, shown, unit, variant);
        file.change(shown, clockSeconds());
    }

    // Takes each piece of news, as the window shows it.
    void frame() {
        if (std::optional<KeptFileNews> news = file.poll(clockSeconds())) {
            if (news->text) shown = *news->text;
            told.push_back(*news);
        }
    }

    KeptFile file;
    std::string shown;
    std::vector<KeptFileNews> told;

private:
    const Kind& kind_;
};

// Both windows' work ends before the time moves on, as it would take milliseconds where the frames take seconds.
void goOn(ManualClock& clock, std::initializer_list<Window*> windows, double seconds) {
    for (double gone = 0; gone < seconds; gone += 0.25) {
        clock.advance(0.25);
        for (Window* window : windows) window->frame();
        ASSERT_TRUE(waitForBackgroundTasks(kPatience));
        for (Window* window : windows) window->frame();
    }
}

class KeptFiles : public testing::TestWithParam<int> {
protected:
    const Kind& kind() const { return kinds_.at(GetParam()); }

    Path path() const { return folder / kind().name; }
    std::string file() const { return textOf(path()); }
    std::vector<std::string> copies() const { return copiesOf(folder.path(), kind().name); }
    bool holds(const std::string& unit, int variant) const {
        return unitOf(kind(), file(), unit) == kind().value(unit, variant);
    }

    // What another program writes: the file as it holds it, with one unit changed.
    std::string writeOutside(const std::string& unit, int variant) {
        std::string text = withUnit(kind(), file(), unit, variant);
        putFile(path(), text);
        return text;
    }

    void SetUp() override {
        putFile(path(),
                withUnit(kind(), withUnit(kind(), kind().format->write({}), kind().first, 1), kind().second, 1));
    }

    ManualClock clock;
    const TempFolder folder;
    const std::vector<Kind> kinds_ = kinds();
};

TEST_P(KeptFiles, AMomentsHoldIsWaitedOutAndALongOneNamedUntilTheSaveLands) {
    Window window{kind(), path()};
    bool held = true;
    int renames = 0;
    const ScopedFileGate hold(folder.path(), [&](FileStep step, const Path& at) {
        if (step != FileStep::Rename || at.filename() != kind().name) return std::error_code{};
        // A moment's hold: only the first refusal.
        return held && renames++ < 1 ? kHeld : std::error_code{};
    });
    window.change(kind().first, 2);
    goOn(clock, {&window}, 1);
    EXPECT_TRUE(holds(kind().first, 2));
    EXPECT_FALSE(window.file.unsaved());

    // A long one is another program's: named, and tried again every few seconds.
    renames = -1000;
    window.change(kind().first, 3);
    goOn(clock, {&window}, 1);
    ASSERT_FALSE(window.told.empty());
    EXPECT_EQ(window.told.back().kind, KeptFileNews::Kind::NotSaved);
    EXPECT_TRUE(window.told.back().held);
    EXPECT_THAT(window.told.back().reason, HasSubstr("another program has " + kind().name + " open"));
    EXPECT_TRUE(window.file.unsaved()) << "what closing asks about";
    EXPECT_TRUE(holds(kind().first, 2));
    held = false;
    goOn(clock, {&window}, 3.5);
    EXPECT_TRUE(holds(kind().first, 3));
    EXPECT_FALSE(window.file.unsaved());
    EXPECT_THAT(copies(), IsEmpty());
}

TEST_P(KeptFiles, AWriteOutsideWhileAChangeWaitsKeepsBothAndOnlyOneOfTheSameUnitIsKeptAsACopy) {
    Window window{kind(), path()};
    goOn(clock, {&window}, 1.5);
    writeOutside(kind().second, 4);
    goOn(clock, {&window}, 1.5);
    window.change(kind().first, 2);
    goOn(clock, {&window}, 4);
    EXPECT_TRUE(holds(kind().first, 2));
    EXPECT_TRUE(holds(kind().second, 4));
    EXPECT_EQ(unitOf(kind(), window.shown, kind().second), kind().value(kind().second, 4)) << "shown too";
    EXPECT_THAT(copies(), IsEmpty());

    // The same unit: the window's value is saved, and the file's kept with the unit named.
    const std::string theirs = writeOutside(kind().first, 5);
    goOn(clock, {&window}, 1.5);
    window.change(kind().first, 6);
    goOn(clock, {&window}, 4);
    EXPECT_TRUE(holds(kind().first, 6));
    EXPECT_TRUE(holds(kind().second, 4));
    ASSERT_EQ(copies(), std::vector<std::string>{kind().name + ".bad"});
    EXPECT_EQ(textOf(folder / copies()[0]), theirs);
    ASSERT_FALSE(window.told.empty());
    EXPECT_EQ(window.told.back().keptBecause, KeptBecause::BothChanged);
    EXPECT_THAT(window.told.back().clashes, testing::ElementsAre(kind().label));
}

// A sync tool empties the file and writes it again later, with write times an hour from now: neither counts as
// settled sooner, and a change made in the gap goes over the file once it has settled, losing nothing of it.
TEST_P(KeptFiles, AWriteTimeFarFromNowDoesNotMakeAFileSettled) {
    Window window{kind(), path()};
    const std::string was = file();
    for (const auto off : {std::chrono::hours{-1}, std::chrono::hours{1}}) {
        SCOPED_TRACE(off.count());
        putFile(path(), "");
        setWriteTime(path(), FileTime::clock::now() + off);
        goOn(clock, {&window}, 1.5);
        window.change(kind().first, 2);
        goOn(clock, {&window}, 1);
        EXPECT_EQ(file(), "") << "nothing is written over a file that may be half-written";
        EXPECT_TRUE(window.file.unsaved());
        putFile(path(), withUnit(kind(), was, kind().second, 7));
        setWriteTime(path(), FileTime::clock::now() + off);
        goOn(clock, {&window}, 5);
        EXPECT_TRUE(holds(kind().first, 2));
        EXPECT_TRUE(holds(kind().second, 7));
        EXPECT_FALSE(window.file.unsaved());
        EXPECT_THAT(copies(), IsEmpty());
        putFile(path(), was);
        goOn(clock, {&window}, 5);
    }
}

// Whether the save keeps the old file beside the new one or not, the file is in its place at every step.
TEST_P(KeptFiles, AKillAtAnyStepOfTheWriteLeavesTheFileWhollyOldOrWhollyNew) {
    const std::string was = file();
    for (const bool keeps : {false, true}) {
        SCOPED_TRACE(keeps ? "the old file kept beside" : "a plain save");
        // A file larger than its kind allows is kept beside the save that replaces it.
        auto format = std::make_shared<KeptFileFormat>(*kind().format);
        if (keeps) format->largest = was.size() - 1;
        int renames = 0;
        int keepSteps = 0;
        for (FaultSweep sweep{FaultKind::StopDead, FaultSweep::Steps::Changes}; sweep.next();) {
            putFile(path(), was);
            for (const std::string& copy : copies()) removeFile(folder / copy);
            KeptFile file{path(), format};
            file.load();
            file.change(withUnit(kind(), was, kind().first, 2), clockSeconds());
            sweep.run(folder.path(), [&] { return file.saveHere(clockSeconds()); });
            renames += sweep.where().find(": rename ") != std::string::npos;
            keepSteps += sweep.where().ends_with(kind().name + ".bad");
            ASSERT_TRUE(isFile(path())) << sweep.where();
            const std::string now = this->file();
            EXPECT_TRUE(now == was || holds(kind().first, 2)) << sweep.where();
            if (now == was) {
                EXPECT_TRUE(file.unsaved()) << sweep.where();
            }
            for (const std::string& copy : copies()) EXPECT_EQ(textOf(folder / copy), was) << sweep.where();
            if (keeps && !sweep.struck()) {
                EXPECT_EQ(copies().size(), 1U);
            }
        }
        EXPECT_EQ(renames, 1) << "a stop at the rename that takes the path";
        EXPECT_EQ(keepSteps, keeps ? 1 : 0) << "and at the step that keeps the copy";
    }
}

// Sync tools, git and some editors save by removing the file and writing it anew. Meanwhile what the file last held
// stays what the window's changes are told from: a change made in the gap and the file's own edit are both kept, and
// neither is a clash.
TEST_P(KeptFiles, AFileRemovedAndWrittenBackIsMergedAsAnyEdit) {
    Window window{kind(), path()};
    goOn(clock, {&window}, 1.5);
    const std::string was = file();
    removeFile(path());
    goOn(clock, {&window}, 1);
    window.change(kind().first, 2);
    goOn(clock, {&window}, 1);
    EXPECT_TRUE(isMissing(path())) << "nothing is written while the file may be on its way back";
    putFile(path(), withUnit(kind(), was, kind().second, 7));
    goOn(clock, {&window}, 5);
    EXPECT_TRUE(holds(kind().first, 2));
    EXPECT_TRUE(holds(kind().second, 7));
    EXPECT_EQ(unitOf(kind(), window.shown, kind().second), kind().value(kind().second, 7)) << "shown too";
    EXPECT_FALSE(window.file.unsaved());
    EXPECT_THAT(copies(), IsEmpty());
    for (const KeptFileNews& news : window.told) EXPECT_THAT(news.clashes, IsEmpty());

    // One that stays gone is written again, whole, by the next change.
    removeFile(path());
    goOn(clock, {&window}, 4);
    window.change(kind().first, 3);
    goOn(clock, {&window}, 1);
    EXPECT_TRUE(holds(kind().first, 3));
    EXPECT_TRUE(holds(kind().second, 7));
    EXPECT_THAT(copies(), IsEmpty());
}

TEST_P(KeptFiles, TwoWritersAtOnceBothLand) {
    Window one{kind(), path()};
    Window other{kind(), path()};
    one.change(kind().first, 8);
    other.change(kind().second, 9);
    {
        // Each save's flush takes a while, so that the two overlap.
        const ScopedFileGate slow = slowSteps({FileStep::Flush}, std::chrono::milliseconds{150}, kind().name);
        goOn(clock, {&one, &other}, 6);
    }
    EXPECT_TRUE(holds(kind().first, 8));
    EXPECT_TRUE(holds(kind().second, 9));
    EXPECT_FALSE(one.file.unsaved() || other.file.unsaved());
    EXPECT_THAT(copies(), IsEmpty());
}

TEST_P(KeptFiles, FilesOfTheSameUnitsWrittenOtherwiseAreNoChangeAndNeverCopied) {
    Window one{kind(), path()};
    Window other{kind(), path()};
    one.change(kind().first, 1);  // as the file holds it already
    other.change(kind().second, 1);
    goOn(clock, {&one, &other}, 6);
    EXPECT_THAT(copies(), IsEmpty());
    EXPECT_FALSE(one.file.unsaved() || other.file.unsaved());
}

// Held at the start by a program that lets nothing read it, the file is read once it can be; a change that nobody
// made is never asked about.
TEST_P(KeptFiles, AFileThatCouldNotBeReadAtTheStartIsReadOnceItCanBe) {
    const std::string was = file();
    std::optional<Window> window;
    {
        const ScopedFileGate held = failSteps({FileStep::Read}, kind().name);
        window.emplace(kind(), path());
    }
    EXPECT_TRUE(window->file.unreadable());
    goOn(clock, {&*window}, 5);
    EXPECT_FALSE(window->file.unreadable());
    EXPECT_EQ(window->shown, was);
    EXPECT_FALSE(window->file.unsaved());
    EXPECT_EQ(file(), was);
}

// An editor or a sync tool that saves by moving a new file into place may give it the old one's size and time.
TEST_P(KeptFiles, AnotherFileMovedIntoPlaceWithTheSameSizeAndTimeIsReadAgain) {
    Window window{kind(), path()};
    goOn(clock, {&window}, 1.5);
    const PathInfo was = inspectPath(path());
    const Path next = Path{path()} += ".new";
    putFile(next, withUnit(kind(), file(), kind().second, 4));
    setWriteTime(next, was.writeTime);
    ASSERT_EQ(inspectPath(next).size, was.size);
    std::filesystem::rename(next, path());
    ASSERT_EQ(inspectPath(path()).writeTime, was.writeTime);
    goOn(clock, {&window}, 5);
    EXPECT_EQ(unitOf(kind(), window.shown, kind().second), kind().value(kind().second, 4));
}

std::string fileName(const testing::TestParamInfo<int>& info) {
    constexpr std::array kNames{"Settings", "TelemetryLayouts", "Drivers"};
    return kNames.at(info.param);
}

INSTANTIATE_TEST_SUITE_P(EachFile, KeptFiles, testing::Range(0, 3), fileName);

}  // namespace
}  // namespace zrvtest
