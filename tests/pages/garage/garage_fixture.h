// The launcher on the sample install, with the Garage page open.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/sample/sample_install.h"
#include "support/sample/sample_saves.h"
#include "support/ui/ui_driver.h"

namespace zrvtest {

class GaragePage : public testing::Test {
protected:
    GaragePage() { launcher.open(Page::Garage); }

    GarageState& state() const { return launcher->garagePage; }
    UiDriver& openTab(std::string_view tab) { return launcher.choose("garage-tabs", tab); }
    bool enabled(std::string_view id) { return launcher.frame().widget(id).enabled; }

    // On one line, wherever the texts were wrapped.
    std::string shown() {
        std::string text = launcher.frame().text();
        std::ranges::replace(text, '\n', ' ');
        return text;
    }

    // What follows the prefix in the ids of the widgets drawn.
    std::vector<std::string> drawn(std::string_view prefix) {
        std::vector<std::string> names;
        for (const ui::DrawnWidget& widget : launcher.frame()->ui.record.widgets) {
            if (widget.id.starts_with(prefix)) names.push_back(widget.id.substr(prefix.size()));
        }
        return names;
    }

    void useSave(const zrvsave::SaveFiles& files) {
        putSave(card, files);
        launcher->refreshSave(true);
    }

    UiDriver launcher{sampleInstall()};
    const Path card = launcher.install / "game" / "mc0";
};

}  // namespace zrvtest
