// All the test shots, and the one starting state from which each is staged. The order in which they are shown matters
// only to the few choices that no reset clears: the selected garage car, and the dealer's car and its colour.
//
//     ShotCatalogue catalogue{app};
//     ShotCanvas canvas{app, {1280, 800}};
//     for (const TestShot& shot : catalogue.shots()) {
//         catalogue.show(shot, canvas);
//         ...  // app.ui.record tells what was drawn, and canvas.draw() draws it again
//     }
#pragma once

#include <vector>

#include "cards/backups_folder.h"
#include "launch/features.h"
#include "launch/install.h"
#include "launch/monitors.h"
#include "reports/shots/shot_canvas.h"
#include "reports/shots/test_shot.h"
#include "settings/settings.h"

namespace zrvstock {

class ShotCatalogue {
public:
    // Waits for the disc's data and puts the first save copy on view. The App's state is then the starting state.
    explicit ShotCatalogue(App& app);
    ShotCatalogue(const ShotCatalogue&) = delete;
    ShotCatalogue& operator=(const ShotCatalogue&) = delete;

    const TestShots& shots() const { return shots_; }
    const TestShot* find(std::string_view name) const;  // null without such a shot

    // Resets the App and stages the shot; draws nothing.
    void stage(const TestShot& shot);
    // Stages the shot, makes its drags if it has any, and draws it until it has settled.
    void show(const TestShot& shot, ShotCanvas& canvas);

    // Takes back what the last shot pretended.
    void restore() { reset(saveCopy_); }

private:
    void reset(const Path& saveCopy);  // empty: the card's own save is on view

    App& app_;
    Path saveCopy_;

    Settings settings_;
    GameProgramFeatures features_;
    bool featuresUnchecked_ = false;
    bool programFound_ = false;
    DiscCheck disc_;
    std::vector<BackupEntry> backups_;
    std::vector<MonitorEntry> monitors_;

    TestShots shots_;
};

}  // namespace zrvstock
