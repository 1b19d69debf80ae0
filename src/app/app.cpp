#include "app/app.h"

#include "platform/clock.h"

namespace zrvstock {

App::App() = default;
App::~App() { stopDiscLoads(); }

void App::setStatus(std::string text, ui::ThemeSlot slot) {
    statusText = std::move(text);
    statusSlot = slot;
    statusTime = clockSeconds();
}

void App::addReportLine(std::string line) { reportLines.push_back(std::move(line)); }

void App::markSettingsChanged() {
    settingsDirty = true;
    settingsChangedAt = clockSeconds();
}

SettingsEditor App::editSettings() {
    return {settings, [this] { markSettingsChanged(); }};
}

}  // namespace zrvstock
