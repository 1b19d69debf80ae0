// Draws a function of the Ui off screen with scripted input, for what can be tested without the App.
#pragma once

#include <functional>
#include <string_view>

#include "support/test_paths.h"
#include "ui/pictures.h"
#include "ui/ui.h"

namespace zrvtest {

// Positions are logical units. The mouse stays where it was last put.
class UiCanvas {
public:
    explicit UiCanvas(int width = 1280, int height = 800);

    // Sets what every frame draws, and draws the first.
    UiCanvas& show(std::function<void()> draw);

    // Each of these is one frame.
    UiCanvas& frame(ui::FrameInput input = {});
    UiCanvas& hover(Vector2 at);
    UiCanvas& press(Vector2 at);
    UiCanvas& dragTo(Vector2 at);
    UiCanvas& release();
    UiCanvas& wheel(Vector2 at, float notches);

    // A press and a release. The second form throws when the last frame had no such widget.
    UiCanvas& click(Vector2 at);
    UiCanvas& click(std::string_view id, int part = ui::DrawnWidget::kWhole);

    const ui::DrawnWidget& widget(std::string_view id, int part = ui::DrawnWidget::kWhole) const;
    ui::OwnedImage picture() const { return target_.readBack(); }

    ui::Ui ui;

private:
    ui::RenderTarget target_;
    std::function<void()> draw_ = [] {};
    Vector2 mouse_{-1, -1};
};

}  // namespace zrvtest
