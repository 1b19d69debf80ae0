#include "support/ui/ui_driver.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <thread>

#include "platform/background_task.h"
#include "platform/test_mode.h"
#include "support/file_faults.h"
#include "support/ui/test_window.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {

using namespace ui;

namespace {

constexpr double kFrameTime = 1.0 / 60;

}  // namespace

UiDriver::UiDriver(TempFolder folder, LaunchOptions options, const std::function<void(UiDriver&)>& prepare)
    : install{std::move(folder)}, options_{std::move(options)} {
    openTestWindow();
    speck_ = RenderTarget{1, 1};
    options_.root = install.path();
    if (prepare) prepare(*this);
    start();
}

UiDriver::~UiDriver() {
    // What the launcher's last frames started, such as a save of the settings, ends before the install goes, as closing
    // waits for it. Work that a test stalled on purpose is given a while, and then left to its own end, which comes
    // before the next test begins (test_main.cpp).
    constexpr std::chrono::seconds kMostForLastWork{10};
    waitForBackgroundTasks(kMostForLastWork);
    app_->releaseWindowResources();
    setHiddenTestMode(false);
}

void UiDriver::start() {
    app_ = std::make_unique<App>();
    app_->ui.record.keepTexts = true;
    app_->startUp(options_);
    app_->pollProgramProbe(true);
    app_->pollDiscLook(true);
    app_->loadForWindow();
    // So that no test depends on how soon the disc has been read, or what else start-up began has ended.
    app_->pollCatalogue(true);
    settle();
}

UiDriver& UiDriver::restart() {
    app_->finishFrameLoop();
    app_->releaseWindowResources();
    app_.reset();
    start();
    return *this;
}

UiDriver& UiDriver::resize(int widthInPixels, int heightInPixels) {
    width_ = widthInPixels;
    height_ = heightInPixels;
    return frame();
}

void UiDriver::draw(RenderTarget& target, const FrameInput& input) {
    std::ranges::move(fileStepsOnThisThread([&] {
                          app_->pollBackgroundWork();
                          app_->prepareFrame();
                          target.paint(colour::kBackground, [&] { app_->drawFrame(width_, height_, input); });
                      }),
                      std::back_inserter(fileStepsInFrames_));
    if (eachFrame) eachFrame(*this);
}

UiDriver& UiDriver::frame() { return frame(held); }

UiDriver& UiDriver::frame(const FrameInput& input) {
    clock.advance(kFrameTime);
    draw(speck_, input);
    return *this;
}

UiDriver& UiDriver::wait(double seconds) {
    clock.advance(seconds);
    return frame();
}

UiDriver& UiDriver::waitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error{"waited in vain; shown:\n" + text()};
        std::this_thread::sleep_for(std::chrono::milliseconds{5});
        draw(speck_, held);
    }
    return frame();
}

// A result may start more work, as the look at a disc image starts the loads of its names and cars.
UiDriver& UiDriver::settle() {
    // A frame that takes what one task found may start another that was asked for meanwhile.
    constexpr int kMostRounds = 20;
    // The map of the sound packs that a save starts may have been written before the frame ends: it is still to be
    // taken.
    const auto workLeft = [this] { return backgroundTasksRunning() > 0 || app_->writesSoundPackList(); };
    unsigned long long started = 0;
    for (int round = 0; round == 0 || (workLeft() && round < kMostRounds); ++round) {
        started = backgroundTasksStarted();
        waitUntil([] { return backgroundTasksRunning() == 0; });
        frame();
    }
    // One that the last round's frames started may have ended before it was looked for, its result still to be taken:
    // frames that leave the clock where it is take it.
    for (int round = 0; started != backgroundTasksStarted() && round < kMostRounds; ++round) {
        started = backgroundTasksStarted();
        if (!waitForBackgroundTasks(kPatience)) throw std::runtime_error{"waited in vain; shown:\n" + text()};
        draw(speck_, held);
    }
    return *this;
}

std::string UiDriver::steadyText() const {
    const std::string folder = pathToUtf8(install.path());
    const std::string shown =
        replaceAll(replaceAll(text(), folder, "<root>"), folder.substr(folder.rfind(' ') + 1), "<tag>");
    return std::regex_replace(std::regex_replace(shown, std::regex{"[0-9]{2}:[0-9]{2}"}, "hh:mm"),
                              std::regex{"[^\n]*<tag>"}, "<the install's folder>");
}

DrawnWidget UiDriver::widget(std::string_view id, int part) const {
    const DrawnWidget* found = app_->ui.record.find(id, part);
    if (!found) throw std::runtime_error{format("no widget \"%s\" (part %d); shown:\n%s", id, part, text())};
    return *found;
}

bool UiDriver::showsWhole(std::string_view area, std::string_view text) const {
    const Rectangle view = app_->ui.scrollStates.at(std::string(area)).view;
    return std::ranges::any_of(app_->ui.record.texts, [&](const DrawnText& drawn) {
        return drawn.text == text && contains(view, {drawn.rect.x, drawn.rect.y}) &&
               contains(view, {drawn.rect.x, bottomOf(drawn.rect)});
    });
}

DrawnWidget UiDriver::reveal(std::string_view id, int part) {
    DrawnWidget drawn = frame().widget(id, part);
    if (drawn.scrollArea.empty()) return drawn;
    const ScrollState& area = app_->ui.scrollStates.at(drawn.scrollArea);
    if (contains(area.view, centreOf(drawn.rect))) return drawn;
    app_->ui.setScroll(drawn.scrollArea, area.offset + centreOf(drawn.rect).y - centreOf(area.view).y);
    return frame().widget(id, part);
}

UiDriver& UiDriver::open(Page page) { return click(format("page-%d", page)).settle(); }

UiDriver& UiDriver::click(std::string_view id, int part) {
    const int runningBefore = backgroundTasksRunning();
    clickAt(centreOf(reveal(id, part).rect));
    // A user waits for what the click brought about, which may be work on a thread of its own, or a game that starts
    // once the settings are saved; work that was running before the click, such as a test's stalled disc, is not the
    // click's. A test of what shows meanwhile clicks with clickAt.
    const auto workDone = [this, runningBefore] {
        return backgroundTasksRunning() <= runningBefore && !app_->cardWorkRunning() && !app_->planningGarageChange() &&
               app_->launch.playStep == PlayStep::None && !app_->buildStarting();
    };
    return workDone() ? *this : waitUntil(workDone);
}

UiDriver& UiDriver::choose(std::string_view id, std::string_view label) {
    const auto entry = [&]() -> const DrawnWidget* {
        const DrawnWidget* found = app_->ui.record.findLabelled(id, label);
        const bool isClosedList = found && found->part == DrawnWidget::kWhole && id != "chip";
        return isClosedList ? nullptr : found;
    };
    if (id != "chip") reveal(id, DrawnWidget::kWhole);
    if (!entry()) click(id);

    // A long list shows only some of its rows at a time.
    constexpr int kLongestList = 1000;
    for (int firstRow = 0; !entry() && app_->ui.openPopupId == id && firstRow < kLongestList; firstRow += 4) {
        app_->ui.popupFirstRow = firstRow;
        frame();
    }
    if (!entry()) throw std::runtime_error{format("\"%s\" has no entry \"%s\"", id, label)};
    return clickAt(centreOf(entry()->rect)).frame();
}

UiDriver& UiDriver::slide(std::string_view id, float fraction) {
    const Rectangle track = reveal(id, DrawnWidget::kWhole).rect;
    return drag(centreOf(track), {track.x + fraction * track.width, centreOf(track).y});
}

FrameInput UiDriver::mouseAt(Vector2 at) {
    held.mouse = {at.x * app_->ui.scale, at.y * app_->ui.scale};
    return held;
}

UiDriver& UiDriver::hover(Vector2 at) { return frame(mouseAt(at)); }

UiDriver& UiDriver::press(Vector2 at) {
    held.leftDown = true;
    FrameInput input = mouseAt(at);
    input.leftPressed = true;
    return frame(input);
}

UiDriver& UiDriver::release() {
    held.leftDown = false;
    FrameInput input = held;
    input.leftReleased = true;
    return frame(input);
}

UiDriver& UiDriver::rightClickAt(Vector2 at) {
    FrameInput input = mouseAt(at);
    input.rightPressed = true;
    return frame(input).frame();
}

UiDriver& UiDriver::wheel(Vector2 at, float notches) {
    FrameInput input = mouseAt(at);
    input.wheel = notches;
    return frame(input).frame();
}

UiDriver& UiDriver::key(int key) {
    FrameInput input = held;
    input.keysDown.set(key);
    input.keysPressed.set(key);
    return frame().frame(input).frame();
}

UiDriver& UiDriver::type(std::string_view text) {
    FrameInput input = held;
    while (!text.empty()) input.typed += takeUtf8(text);
    return frame().frame(input).frame();
}

OwnedImage UiDriver::picture() {
    RenderTarget target{width_, height_};
    draw(target, held);
    return target.readBack();
}

UiDriver& UiDriver::savePng(const Path& path) {
    if (!writePng(picture(), path)) throw std::runtime_error{"cannot write " + pathToUtf8(path)};
    return *this;
}

}  // namespace zrvtest
