/*
 * Plays a careless user: it makes random moves on a launcher that runs against a fake machine, and
 * brings it back to rest afterwards. shake() opens a page and makes one weighted random move after
 * another through step(), and most of these aim at widgets recorded in the last drawn frame. Keys,
 * pads and focus set in the launcher's held input last from one move to the next until calmDown()
 * clears them. All choices come from one seeded generator, so their order must not depend on
 * anything outside it. Child processes are ended before a restart and at destruction.
 */
#include "shaker.h"

#include <algorithm>
#include <array>

#include "every_feature.h"
#include "platform/background_task.h"
#include "platform/files.h"
#include "support/sound_files.h"
#include "support/stand_ins.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {

using namespace ui;

namespace {

// pressKey() takes one of these seven times out of eight, and any key code otherwise.
constexpr std::array kKeys{KEY_ESCAPE, KEY_ENTER, KEY_BACKSPACE, KEY_SPACE, KEY_TAB, KEY_LEFT, KEY_RIGHT, KEY_UP,
                           KEY_DOWN,   KEY_EQUAL, KEY_MINUS,     KEY_X,     KEY_Z,   KEY_C,    KEY_V,     KEY_Q};

constexpr std::array kTexts{
    "a",          "Kim 7",
    " ",          "Jörg ß",
    "走る🏁",      "%s%n%",
    "../..\\x:",  "\"a\",b=#;|",
    "\t\r\n\x7F", "a text that is a good deal longer than any field of the launcher has room for"};

// The smallest that the window allows, common ones, odd shapes, and what a window manager may impose regardless.
constexpr std::array<ShotSize, 9> kWindowSizes{
    {{960, 600}, {1280, 800}, {1920, 1080}, {3840, 2160}, {5120, 800}, {960, 2000}, {640, 400}, {200, 90}, {1, 1}}};

constexpr std::array kPauses{0.05, 0.3, 0.5, 2.5, 6.0, 130.0, 90'000.0};

bool isInSidebar(const DrawnWidget& widget) { return widget.id.starts_with("page-"); }

// The rows of a list count as one kind, or a long list would get all the clicks: "dealer-car-wren" is "dealer-car".
std::string kindOf(const DrawnWidget& widget) {
    // The cut is at the second dash: in "dealer-car-wren" the dashes are at 6 and 10, so the first
    // 10 characters stay. With fewer than two dashes nothing is found and the whole id is kept.
    return format("%s/%d", widget.id.substr(0, widget.id.find('-', widget.id.find('-') + 1)), widget.part);
}

std::vector<Path> filesFitting(const FileDialog& dialog, const Path& root) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{root}) {
        const std::string extension = pathToUtf8(entry.path().extension());
        // Only the dialog's first filter counts, and at() throws if there is none.
        if (!extension.empty() && contains(dialog.filters.at(0).patterns, extension)) files.push_back(entry.path());
    }
    // The order in which a folder is walked is unspecified. Sorted, the same draw picks the same
    // file on every run.
    std::ranges::sort(files);
    return files;
}

}  // namespace

Shaker::Shaker(UiDriver& launcher, unsigned seed) : launcher_{launcher}, random_{seed} { adoptApp(); }

// Uses the launcher, which therefore has to outlive the shaker.
Shaker::~Shaker() { endChildren(); }

// Needed for each new app, so both the constructor and restart() call it.
void Shaker::adoptApp() {
    App& app = launcher_.app();
    offerEveryFeature(app);
    app.soundPage.runner.pythonLookedUp = true;
    if (app.install.programFound) app.soundPage.runner.pythonPath = standInPython(app.soundPacksFolder(), 0, "done");
    app.markSettingsChanged();  // what start-up has found would otherwise wait for the first change
}

void Shaker::restart() {
    // This comes first because children() lists those of the current app, and after the restart
    // that is another one.
    endChildren();
    launcher_.restart();
    adoptApp();
}

// The pointers lead into the current app and must not be kept across a restart.
std::vector<ChildProcess*> Shaker::children() const {
    App& app = launcher_.app();
    return {&app.game,
            &app.launch.shaderProcess,
            &app.build.process,
            &app.raceLabPage.program.raceLabChild,
            &app.soundPage.runner.soundPackJob.process,
            &app.teleState().browser};
}

void Shaker::endChildren() {
    launcher_->launch.secondaryGames.endAll();
    for (ChildProcess* child : children()) {
        child->kill();
        // Waits only for a child that still has a handle after the kill.
        if (child->handle) awaitExit(*child);
    }
}

void Shaker::calmDown() {
    App& app = launcher_.app();
    // Lets go of every key and pad button at once and gives the window its default focus.
    launcher_.held = {.valid = true};
    launcher_.machine.runningPrograms.clear();
    launcher_.waitUntil([&] { return !app.cardWorkRunning(); });  // its dialog has no button: it ends by itself
    // Three presses of Escape at most, so a dialog that will not close cannot hang the run. It
    // stays open for the test to report.
    for (int layer = 0; layer < 3 && (app.modal != Modal::None || app.displayPage.previewOpen); ++layer) {
        launcher_.key(KEY_ESCAPE);
    }
    app.ui.closePopup();
    // Has to come before the kill: a game that Play started only afterwards would be missed by it.
    launcher_.waitUntil([&] { return app.launch.playStep == PlayStep::None; });  // a game that Play is starting
    app.game.kill();
    // The app learns of the end of a process in its own frames, so these flags need time to clear.
    launcher_.waitUntil([&] { return !app.gameRunning && !app.shaderRun && !app.build.building; });
    launcher_.wait(3).wait(1);
}

// ---- The steps

bool Shaker::enter(Page page) {
    if (const DrawnWidget* row = launcher_->ui.record.find(format("page-%d", page))) {
        launcher_.clickAt(centreOf(row->rect));
    }
    launcher_->page = page;  // not every page has a row, and a tiny window hides some
    // False if the app has moved to another page within that frame, and shake() then makes no
    // steps.
    return launcher_.frame()->page == page;
}

void Shaker::shake(Page page, int steps) {
    if (!enter(page)) return;
    for (; steps > 0; --steps) {
        step();
        // Strays to other pages are let run for a while, with one chance in three after each step
        // to be called back. An open dialog is left to the steps.
        if (launcher_->page != page && launcher_->modal == Modal::None && oneIn(3)) enter(page);
    }
}

void Shaker::step() {
    struct Move {
        std::size_t share;  // of 200
        void (Shaker::*make)();
    };
    // The shares must add up to 200. With less, some draws would make no move, and with more, the
    // last moves would come up too seldom or not at all.
    static constexpr std::array kMoves{
        Move{112, &Shaker::clickWidget}, Move{10, &Shaker::clickAnywhere},
        Move{18, &Shaker::drag},         Move{10, &Shaker::turnWheel},
        Move{16, &Shaker::pressKey},     Move{10, &Shaker::typeText},
        Move{6, &Shaker::movePad},       Move{4, &Shaker::moveWheelAndPedals},
        Move{8, &Shaker::wait},          Move{4, &Shaker::changeMachine},
        Move{2, &Shaker::resize},
    };
    std::size_t draw = below(200);
    for (const Move& move : kMoves) {
        if (draw < move.share) return (this->*move.make)();
        // A draw of 125 passes clickWidget (125 - 112 = 13) and clickAnywhere (13 - 10 = 3), and 3
        // is below 18, so it becomes a drag.
        draw -= move.share;
    }
}

Vector2 Shaker::pointIn(Rectangle area) { return {between(area.x, rightOf(area)), between(area.y, bottomOf(area))}; }

// On a widget, anywhere in the window, or beyond its edges.
Vector2 Shaker::somePoint() {
    const Ui& ui = launcher_->ui;
    if (oneIn(8)) return pointIn({-3000, -3000, 9000, 9000});
    if (oneIn(2)) {
        if (const std::optional<Rectangle> widget = revealSomeWidget()) return pointIn(*widget);
    }
    // Also reached when no widget is usable. The sidebar is left out, as a click there changes the
    // page.
    return pointIn({kSidebarWidth, 0, ui.logicalWidth - kSidebarWidth, ui.logicalHeight});
}

// Of a few that could take a click, the one whose kind has had the fewest: that leads into tabs and dialogs.
std::optional<Rectangle> Shaker::revealSomeWidget() {
    Ui& ui = launcher_->ui;
    std::vector<const DrawnWidget*> usable;
    for (const DrawnWidget& widget : ui.record.widgets) {
        // While a drop-down list is open, only the widget that owns it counts.
        const bool underList = !ui.openPopupId.empty() && widget.id != ui.openPopupId;
        if (!widget.blocked && !underList && !isInSidebar(widget)) usable.push_back(&widget);
    }
    if (usable.empty()) return std::nullopt;

    const DrawnWidget* best = oneOf(usable);
    for (std::size_t rivals = below(8); rivals > 0; --rivals) {
        const DrawnWidget* rival = oneOf(usable);
        // A disabled choice gives way to any enabled rival. Between enabled ones the less used
        // kind wins, say 2 uses against 5, and a tie changes nothing. A kind not met before counts
        // as 0.
        if (rival->enabled && (!best->enabled || uses_[kindOf(*rival)] < uses_[kindOf(*best)])) best = rival;
    }
    // A copy, because the frame drawn further down records the widgets anew and the pointer may
    // not outlast that.
    const DrawnWidget chosen = *best;
    // Drags, wheel turns and right clicks that aim through here count as uses too.
    ++uses_[kindOf(chosen)];
    if (chosen.scrollArea.empty()) return chosen.rect;

    const ScrollState& area = ui.scrollStates.at(chosen.scrollArea);
    if (contains(area.view, centreOf(chosen.rect))) return chosen.rect;
    // Scrolls the widget's centre to the middle of the view: at offset 100, with centres at 900
    // and 400, the new offset is 600.
    ui.setScroll(chosen.scrollArea, area.offset + centreOf(chosen.rect).y - centreOf(area.view).y);
    const DrawnWidget* moved = launcher_.frame()->ui.record.find(chosen.id, chosen.part);
    // Empty if the new frame no longer draws the widget, and callers then pick some other point.
    return moved ? std::optional{moved->rect} : std::nullopt;
}

// A file dialog is cancelled the first time, which tells what it asks for, and answered the second.
void Shaker::clickWidget() {
    const std::optional<Rectangle> widget = revealSomeWidget();
    if (!widget) return clickAnywhere();
    FakeMachine& machine = launcher_.machine;
    // Whatever is listed after the click was therefore opened by it.
    machine.dialogs.clear();
    machine.printJobs.clear();
    const Vector2 at = pointIn(*widget);
    launcher_.clickAt(at);
    if (machine.dialogs.empty()) return;
    machine.dialogAnswers = {answerTo(machine.dialogs.back())};
    // The same point again, so that the same widget opens the dialog whose answer is now waiting.
    launcher_.clickAt(at);
    // An answer that was not used must not reach a later dialog.
    machine.dialogAnswers.clear();
}

Path Shaker::answerTo(const FileDialog& dialog) {
    const TempFolder& root = launcher_.install;
    // Written on every call, even if another path is returned, so the "picked" folder exists for
    // the answers below. The sizes include an empty file.
    const Path junk = putFile(root / "picked/junk", noise(oneOf(std::array<std::size_t, 3>{0, 9, 70'000})));
    // A path beneath a regular file can be neither opened nor created.
    if (oneIn(5)) return junk / "below a file";
    switch (dialog.kind) {
        // The same name each time, so a later save can meet the file of an earlier one.
        case FileDialog::Kind::Save: return root / ("picked/my copy." + dialog.defaultExtension);
        case FileDialog::Kind::Folder: return oneIn(2) ? junk.parent_path() : root / "picked/gone";
        case FileDialog::Kind::Open: break;
    }
    const std::vector<Path> fitting = filesFitting(dialog, root.path());
    return fitting.empty() || oneIn(5) ? junk : oneOf(fitting);
}

void Shaker::clickAnywhere() {
    const Vector2 at = somePoint();
    oneIn(3) ? launcher_.rightClickAt(at) : launcher_.clickAt(at);
}

// Anything may happen while the button is down.
void Shaker::drag() {
    const Vector2 from = somePoint();
    // Half of the drags stay within 150 of where they began in each direction, and the rest may go
    // anywhere.
    launcher_.press(from).hover(oneIn(2) ? somePoint() : pointIn({from.x - 150, from.y - 150, 300, 300}));
    // The step may be another drag, even one inside that. With one chance in four at each level,
    // the nesting soon ends.
    if (oneIn(4)) step();
    launcher_.release();
}

void Shaker::turnWheel() {
    const Vector2 at = somePoint();
    launcher_.wheel(at, oneOf(std::array{-1.0F, 1.0F, -3.0F, 0.25F, -400.0F, 400.0F}));
}

void Shaker::pressKey() {
    // Shift goes into the held input, so it stays down for later moves until the next key press or
    // calmDown().
    launcher_.held.keysDown.set(KEY_LEFT_SHIFT, oneIn(4));
    // The key itself goes into a copy, so it is up again in the next frame drawn from the held
    // input.
    FrameInput input = launcher_.held;
    const int key = oneIn(8) ? static_cast<int>(below(kKeyCount)) : oneOf(kKeys);
    input.keysDown.set(key);
    input.keysPressed.set(key);
    launcher_.frame(input);
    // The key counts as pressed in the first frame only. Up to two more frames report it as
    // repeated.
    input.keysPressed = {};
    input.keysRepeated.set(key);
    for (std::size_t repeats = below(3); repeats > 0; --repeats) launcher_.frame(input);
}

void Shaker::typeText() { launcher_.type(oneOf(kTexts)); }

void Shaker::movePad() {
    const std::size_t slot = below(2);
    // Replaces the whole pad, which lets go of its earlier buttons and axes. One time in six it is
    // disconnected, though an axis and a button are still set on it.
    PadInput& pad = launcher_.held.pads[slot] = {.connected = !oneIn(6)};
    if (oneIn(2)) pad.axes[below(kPadAxisCount)] = between(-1, 1);
    const auto button = static_cast<int>(below(GAMEPAD_BUTTON_RIGHT_THUMB + 2));
    pad.down.set(button);
    FrameInput input = launcher_.held;
    // The button stays down in the held input, but counts as newly pressed for this one frame
    // only.
    input.pads[slot].pressed.set(button);
    launcher_.frame(input);
}

void Shaker::moveWheelAndPedals() {
    // Unplugged devices get new readings as well. Each ends up with exactly one button down.
    for (FakeGameDevice& device : launcher_.machine.gameDevices.list) {
        for (std::int32_t& axis : device.reading.axes) axis = oneOf(std::array{kAxisMin, -9000, 0, 1, kAxisMax});
        device.reading.buttons = {};
        device.reading.buttons[below(24)] = true;
        device.reading.pov = oneOf(std::array{-1, 0, 13'500});
    }
    launcher_.frame();
}

void Shaker::wait() { launcher_.wait(oneOf(kPauses)); }

void Shaker::changeMachine() {
    FakeMachine& machine = launcher_.machine;
    // What runs beside the frames, such as the listing of the machine's programs, reads the machine.
    launcher_.waitUntil([] { return backgroundTasksRunning() == 0; });
    for (FakeGameDevice& device : machine.gameDevices.list) device.plugged = !oneIn(4);
    machine.webcams.connect(oneIn(3) ? std::vector<std::string>{} : std::vector<std::string>{"Desk camera", "Lid"});
    // One time in eight the list holds a single program, otherwise it is empty.
    machine.runningPrograms.assign(oneIn(8) ? 1 : 0, "ZRV.exe");
    // A single draw for all three, so they fail together.
    machine.canOpen = machine.canPlaySound = machine.canIdentify = !oneIn(4);
    launcher_.held.windowFocused = !oneIn(6);
    launcher_.wait(2.5);
}

void Shaker::resize() {
    const ShotSize size = oneOf(kWindowSizes);
    launcher_.resize(size.width, size.height);
    // Only 200 by 90 and 1 by 1 go further: they get a single step and then a usable size. That
    // step may resize too, but the last line has the final say.
    if (size.width >= 640) return;
    step();
    launcher_.resize(1280, 800);  // nothing much can be reached in those
}

}  // namespace zrvtest
