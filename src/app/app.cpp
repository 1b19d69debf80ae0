/*
 * Keeps the footer's status line and marks the settings as changed, each with the time it
 * happened.
 */
#include "app/app.h"

#include "platform/clock.h"

namespace zrvstock {

App::App() = default;
// The body runs before any member is destroyed, so the loads are told to stop while the state
// still exists.
App::~App() { stopDiscLoads(); }

void App::setStatus(std::string text, ui::ThemeSlot slot) {
    statusText = std::move(text);
    statusSlot = slot;
    statusTime = clockSeconds();
}

void App::tellNews(std::string text, ui::ThemeSlot slot) {
    constexpr double kWarningStays = 5;  // seconds, time enough to read one
    const bool good = slot == ui::ThemeSlot::Ok || slot == ui::ThemeSlot::TextSecondary;
    const bool failureStays = statusSlot == ui::ThemeSlot::Error && userActedAt <= statusTime;
    const bool warningStays = statusSlot == ui::ThemeSlot::Warning && clockSeconds() - statusTime < kWarningStays;
    // Only good news is held back: after a warning at second 10 it waits until 15, while another
    // warning or failure replaces it at once.
    if (good && !statusText.empty() && (failureStays || warningStays)) return;
    setStatus(std::move(text), slot);
}

void App::addReportLine(std::string line) { reportLines.push_back(std::move(line)); }

void App::markSettingsChanged() {
    settingsFile.dirty = true;
    settingsFile.changedAt = clockSeconds();
}

SettingsEditor App::editSettings() {
    return {settings, [this] { markSettingsChanged(); }};
}

}  // namespace zrvstock
