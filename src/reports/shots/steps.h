// The steps that every list of shots is written in.
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "app/app.h"
#include "launch/probe.h"
#include "platform/files.h"
#include "reports/shots/test_shot.h"

namespace zrvstock::shots {

// The App's one record of that type.
template <class Record>
Record& recordIn(App& app) {
    return std::get<Record&>(std::tie(
        app, app.settings, static_cast<ExtendedSettings&>(app.settings), app.settings.cheats, app.programFeatures,
        app.disc, app.displayPage, app.devicesPage, app.savesPage, app.garagePage, app.garagePage.dealers,
        app.garagePage.prizes, app.garageChange, app.hudPage, app.hudPage.reaction, app.docsPage));
}

// set(&Settings::raceColour, 16), set(&App::modal, Modal::Rename), set(&GarageState::tab, GarageTab::Compare)
template <class Record, class Field>
StageStep set(Field Record::*field, std::type_identity_t<Field> value) {
    return [field, value = std::move(value)](App& app) { recordIn<Record>(app).*field = value; };
}

template <class Record>
StageStep on(bool Record::*flag) {
    return set(flag, true);
}

template <class Record>
StageStep off(bool Record::*flag) {
    return set(flag, false);
}

template <class... Steps>
StageStep inTurn(Steps... steps) {
    return [=](App& app) { (steps(app), ...); };
}

inline StageStep scroll(std::string_view area, float offset) {
    return [=](App& app) { app.ui.setScroll(area, offset); };
}

inline StageStep scrollToEnd(std::string_view area) { return scroll(area, ui::kScrollToEnd); }

// The first copy stands in for one that was not given; empty without any.
inline Path saveCopyPath(const LaunchOptions& options, std::size_t index) {
    const std::vector<Path>& copies = options.saveCopies;
    return copies.empty() ? Path() : absolutePath(copies[index < copies.size() ? index : 0]);
}

// Pages show only what the game program has.
inline void releaseLook(App& app) { app.featuresUnchecked = false; }

// In place of those that the demonstration mode pretends.
inline void useRealProgramFeatures(App& app) {
    app.programFeatures = app.install.programFound ? probeGameProgram(app.install.programPath) : GameProgramFeatures{};
}

}  // namespace zrvstock::shots
