// Runs the real App off screen, with scripted input, a scripted machine and a clock that is stepped by hand:
//
//     UiDriver launcher{sampleInstall(), {.demo = true}};
//     launcher.open(Page::Display).choose("display-tabs", "Resolution").click("res-preset-2").wait(0.5);
//     EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRVL_RES_PRESET=720p"));
//
// Positions are logical units. A step that a user could not take, such as a click on a widget that is not there,
// throws.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "support/fake_machine.h"
#include "support/manual_clock.h"
#include "support/test_files.h"
#include "ui/pictures.h"

namespace zrvtest {

class UiDriver {
public:
    // The install becomes the launcher's root. `prepare` runs before the App starts, to script what it will find.
    explicit UiDriver(TempFolder folder, LaunchOptions options = {},
                      const std::function<void(UiDriver&)>& prepare = {});
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;
    ~UiDriver();

    App& app() const { return *app_; }
    App* operator->() const { return app_.get(); }

    // Quits as closing the window does, and starts again on the same install.
    UiDriver& restart();
    UiDriver& resize(int widthInPixels, int heightInPixels);

    // ---- Time. Every frame takes a sixtieth of a second.

    UiDriver& frame();
    UiDriver& frame(const ui::FrameInput& input);
    UiDriver& wait(double seconds);
    // For threads and child programs, which run in real time. The App's clock does not move meanwhile.
    UiDriver& waitUntil(const std::function<bool()>& condition);
    // Until the work that the frames handed to threads of their own is done, and a frame has taken its results.
    UiDriver& settle();

    // ---- By widget id. These scroll the widget into view first.

    UiDriver& open(Page page);  // by its row in the sidebar
    // Then waits for the work on other threads that it started, as settle() does.
    UiDriver& click(std::string_view id, int part = ui::DrawnWidget::kWhole);
    UiDriver& choose(std::string_view id, std::string_view label);  // a tab, a segment, a chip or a list's entry
    UiDriver& slide(std::string_view id, float fraction);

    // ---- By position, and the keyboard

    UiDriver& hover(Vector2 at);
    UiDriver& press(Vector2 at);
    UiDriver& release();
    UiDriver& clickAt(Vector2 at) { return press(at).release(); }
    UiDriver& rightClickAt(Vector2 at);
    UiDriver& drag(Vector2 from, Vector2 to) { return press(from).hover(to).release(); }
    UiDriver& wheel(Vector2 at, float notches);
    UiDriver& key(int key);
    UiDriver& type(std::string_view text);

    // ---- What the last frame showed

    bool has(std::string_view id) const { return app_->ui.record.find(id) != nullptr; }
    ui::DrawnWidget widget(std::string_view id, int part = ui::DrawnWidget::kWhole) const;
    std::string text() const { return app_->ui.record.allText(); }
    // The same, as it reads on any install at any time: the install's folder as "<root>", or where the page shortened
    // it to its room, which depends on the end of its name, the line as "<the install's folder>"; the times of day as
    // "hh:mm".
    std::string steadyText() const;
    // Whether `text` was drawn whole inside the view of the scroll area `area`, from its first line to its last.
    bool showsWhole(std::string_view area, std::string_view text) const;

    // These draw one more frame.
    ui::OwnedImage picture();
    UiDriver& savePng(const Path& path);

    // The file steps that the frames took since the last call, each as its kind and its path: no frame may wait for a
    // file, a lock or a folder, whatever the file seam is made to do meanwhile, so none takes a step.
    std::vector<std::string> takeFileStepsInFrames() { return std::exchange(fileStepsInFrames_, {}); }

    // Once the saves that the frames started have ended.
    std::string settingsFile() { return textOf(settle()->install.settingsPath); }

    // Called after each frame that the App draws, those of start-up and of waits too, with the frame's record.
    std::function<void(const UiDriver&)> eachFrame;

    TempFolder install;
    FakeMachine machine;
    ManualClock clock;
    ui::FrameInput held{.valid = true};  // what lasts from frame to frame: the mouse, held keys, pads and the focus

private:
    void start();
    void draw(ui::RenderTarget& target, const ui::FrameInput& input);
    ui::FrameInput mouseAt(Vector2 at);
    ui::DrawnWidget reveal(std::string_view id, int part);

    LaunchOptions options_;
    int width_ = 1280;
    int height_ = 800;
    std::vector<std::string> fileStepsInFrames_;
    ui::RenderTarget speck_;  // frames that nobody looks at are drawn into a single pixel
    std::unique_ptr<App> app_;
};

}  // namespace zrvtest
