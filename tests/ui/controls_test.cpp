/*
 * Drives the widgets through simulated mouse and keyboard input and checks what they answer and
 * what they store. Most tests hand a page to the canvas, which draws it again for the input that
 * follows, so a page's counters and values gather results over several frames. The canvas finds
 * widgets by id and index in the record of what was drawn. The keyboard and timer tests work
 * without a canvas and pass in their frames or times directly.
 */
#include <gmock/gmock.h>

#include "support/ui/ui_canvas.h"
#include "ui/choice_list.h"
#include "ui/editor.h"
#include "ui/interval_timer.h"
#include "ui/keyboard.h"

namespace zrvtest {
namespace {

using namespace ui;
using testing::ElementsAre;
using testing::FieldsAre;

// At a scale other than 1, so that pixels taken for logical units show.
struct Controls : testing::Test {
    // This size gives a scale of 0.5, so pages are laid out and pressed in a space of 1280 by 800
    // logical units.
    UiCanvas canvas{640, 400};
    Ui& ui = canvas.ui;
};

TEST_F(Controls, EachAnswersOnePressUnlessDisabledOrBlocked) {
    constexpr Rectangle kRect{100, 100, 120, 32};
    bool flag = false;
    float width = 0;
    const std::pair<const char*, std::function<bool(bool)>> controls[] = {
        {"button", [&](bool on) { return ui.button("w", kRect, "Go", ButtonKind::Primary, on); }},
        {"selectable", [&](bool on) { return ui.selectable("w", kRect, true, on); }},
        {"hit area", [&](bool on) { return ui.hitArea("w", kRect, on); }},
        {"toggle", [&](bool on) { return ui.toggle("w", 100, 100, flag, on); }},
        {"check box", [&](bool on) { return ui.checkbox("w", 100, 100, flag, "Tick", on); }},
        {"radio row", [&](bool on) { return radioRow(ui, "w", kRect, false, "Pick", "", on); }},
        {"chip", [&](bool on) { return chip(ui, 100, 100, "Chip", false, on, width); }},
        {"segments",
         [&](bool on) {
             // Segments answer only a change, so b is chosen while the presses at x 110 fall on a.
             // As the index starts afresh in each frame, a second answer to the same press would
             // show in the count.
             int index = 1;
             return ui.segmented("w", kRect, {"a", "b"}, index, on);
         }},
    };
    for (const auto& [name, control] : controls) {
        // The page refers to count, which ends with this call, so each call has to show a page of
        // its own. The press is held over a drag and a release to show that it is answered once.
        const auto answers = [&](Vector2 at, bool enabled, bool blocked) {
            int count = 0;
            canvas.show([&] {
                ui.inputBlocked = blocked;
                count += control(enabled);
            });
            canvas.press(at).dragTo(at).release();
            // Blocked input does not make a widget disabled: it is still recorded as enabled.
            EXPECT_EQ(ui.record.widgets.back().enabled, enabled) << name;
            return count;
        };
        EXPECT_EQ(answers({110, 110}, true, false), 1) << name;
        EXPECT_EQ(answers({90, 110}, true, false), 0) << name;
        EXPECT_EQ(answers({110, 110}, false, false), 0) << name;
        EXPECT_EQ(answers({110, 110}, true, true), 0) << name;
    }
}

TEST_F(Controls, ChoicesAnswerOnlyForAnotherOption) {
    enum class Tab { Picture, Screen, Graphics } tab = Tab::Picture;
    int segment = 0;
    int changes = 0;
    canvas.show([&] {
        float width = 0;
        changes += ui.segmented("mode", {10, 10, 300, 32}, {"a", "b", "c"}, segment);
        changes += tabStrip(ui, "tabs", 10, 100, 500, {"Picture", "Screen", "Graphics"}, tab);
        changes += radioRow(ui, "radio", {10, 200, 200, 30}, true, "Chosen");
        changes += chip(ui, 10, 300, "Chosen", true, true, width);
    });
    // Each segment is a third of the width, 100, less 3 on every side: 10 + 200 + 3 = 213, and 100
    // - 6 = 94.
    EXPECT_THAT(canvas.widget("mode", 2).rect, FieldsAre(213, 13, 94, 26));
    const float lastTabLeft = canvas.widget("tabs", 2).rect.x;
    canvas.click("mode", 0).click("tabs", 0).click("radio").click("chip");
    EXPECT_EQ(changes, 0);

    canvas.click("mode", 2).click(centreOf(ui.record.findLabelled("tabs", "Screen")->rect));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(segment, 2);
    EXPECT_EQ(tab, Tab::Screen);
    EXPECT_EQ(canvas.widget("tabs", 2).rect.x, lastTabLeft);
}

TEST_F(Controls, ASliderSnapsFollowsItsDragAndStepsWithTheWheel) {
    int stepped = 0;
    double smooth = 0;
    canvas.show([&] {
        ui.slider("stepped", {100, 100, 200, 20}, stepped, {0, 100, 5});
        ui.slider("smooth", {100, 200, 200, 20}, smooth, {0, 100});
    });
    // (182 - 100) / 200 of the range is 41, which snaps to the nearest multiple of 5.
    canvas.press({182, 110});
    EXPECT_EQ(stepped, 40);
    // The first press was not released, so the stepped slider keeps the drag even over the smooth
    // one. Beyond its right end it stays at 100, and after the release the hover no longer moves
    // it.
    canvas.press({900, 210}).press({182, 210}).dragTo({900, 210}).release().hover({150, 110});
    EXPECT_EQ(stepped, 100);
    EXPECT_EQ(smooth, 0);

    // The first turn is stopped at 100. The second moves one step, to 95 and not 85, however many
    // notches it has.
    canvas.wheel({150, 110}, 1).wheel({150, 110}, -3);
    EXPECT_EQ(stepped, 95);
    canvas.click({182, 210}).wheel({182, 210}, 1);
    // A slider without a step ignores the wheel and keeps the 41 from the click.
    EXPECT_NEAR(smooth, 41, 0.001);
}

TEST_F(Controls, ADragEndsEvenWhenItsSliderHasLeftThePage) {
    float value = 0;
    canvas.show([&] { ui.slider("first", {100, 100, 200, 20}, value, {}); }).press({100, 110});
    // The first slider is gone before its release. If it still held the drag, the second could not
    // take this click at its centre.
    canvas.show([&] { ui.slider("second", {100, 100, 200, 20}, value, {}); }).click("second");
    EXPECT_EQ(value, 0.5f);
}

TEST_F(Controls, AnEditorReportsEachChangeAndLeavesAnOddStoredChoiceAlone) {
    struct Record {
        bool sound = false;
        int mode = 9;
        int volume = 0;
    } record;
    int changes = 0;
    const Editor editor(record, [&] { ++changes; });
    canvas.show([&] {
        editor.toggle(ui, "sound", 0, 0, editor->sound);
        editor.segmented(ui, "mode", {0, 50, 300, 32}, {"a", "b", "c"}, editor->mode);
        editor.sliderRow(ui, {.id = "volume", .rect = {0, 100, 342, 22}, .range = {50, 150, 1}}, editor->volume);
    });
    EXPECT_EQ(canvas.widget("mode").label, "c");
    // Neither the mode without a segment nor the volume below its range is corrected by drawing;
    // only a click writes to the record.
    EXPECT_THAT(record, FieldsAre(false, 9, 0));
    EXPECT_EQ(changes, 0);

    canvas.click("sound").click("mode", 1).click("volume");
    EXPECT_THAT(record, FieldsAre(true, 1, 100));
    EXPECT_EQ(changes, 3);
}

TEST_F(Controls, AChoiceListKeepsAnUnpluggedDeviceUntilAnotherIsPicked) {
    std::string stored = "Old wheel";
    canvas.show([&] {
        ChoiceList wheels;
        wheels.add("Automatic", "auto");
        wheels.choose(stored);
        // The list is built anew in each frame, so the entry for the missing device is there only
        // while it is the stored one. After the pick it is gone, which leaves no row 1.
        wheels.addIfNoneChosen(notConnected(stored), stored);
        if (const auto picked = wheels.dropdown(ui, "wheel", {0, 0, 400, 32})) stored = *picked;
    });
    EXPECT_EQ(canvas.widget("wheel").label, "Old wheel  (not connected)");
    canvas.click("wheel").click("wheel", 0).click("wheel");
    EXPECT_EQ(stored, "auto");
    EXPECT_EQ(ui.record.find("wheel", 1), nullptr);
}

TEST(Keyboard, TypingAndArrowsReachOnlyAnUnblockedPage) {
    Ui ui;
    FrameInput input{.valid = true, .typed = U"J\tö漢\x7Frgen"};
    // Left and right in the same frame give 1, not 0: right wins. A repeated key counts like a
    // pressed one.
    for (const int key : {KEY_LEFT, KEY_RIGHT}) input.keysPressed.set(key);
    input.keysRepeated.set(KEY_UP);
    input.keysDown.set(KEY_RIGHT_SHIFT);
    ui.beginFrame(1280, 800, input);
    std::string name;
    EXPECT_TRUE(editText(ui, name, 4));
    // The limit counts UTF-8 bytes: J, ö and r take 1 + 2 + 1, which leaves no room for g. The
    // tab, the delete character and 漢 are left out without ending the entry.
    EXPECT_EQ(name, "Jör");
    EXPECT_THAT(readArrowNudge(ui), FieldsAre(1, -1, true));

    ui.inputBlocked = true;
    EXPECT_FALSE(editText(ui, name, 40));
    EXPECT_THAT(readArrowNudge(ui), FieldsAre(0, 0, false));

    input = {.valid = true};
    input.keysRepeated.set(KEY_BACKSPACE);
    // A new frame also lifts the block set above, or the backspace would do nothing.
    ui.beginFrame(1280, 800, input);
    // Each call removes a whole character, both bytes of ö together, and an empty text stays
    // empty.
    for (const char* left : {"Jö", "J", "", ""}) {
        editText(ui, name, 4);
        EXPECT_EQ(name, left);
    }
}

TEST(IntervalTimer, IsDueAtOnceAndThenAfterEachPeriod) {
    IntervalTimer timer;
    std::vector<double> dueAt;
    for (const double now : {0.0, 1.0, 2.0, 2.5, 4.0, 60.0, 61.0}) {
        if (timer.due(now, 2)) dueAt.push_back(now);
    }
    // A time of exactly one period is not yet due, so 2.0 is passed over. The long gap before 60
    // counts once: nothing is made up at 61.
    EXPECT_THAT(dueAt, ElementsAre(0, 2.5, 60));
}

}  // namespace
}  // namespace zrvtest
