// The report lines of the test shots, for a reader or a script to compare between builds.
#pragma once

#include "reports/shots/test_shot.h"

namespace zrvstock {

// What was read from the disc: names, car data and the prize table.
void addDiscDataLines(App& app);

// Both are about the shot that is staged, and add nothing for most shots.
void addLaunchLines(App& app, const TestShot& shot);  // what Play would pass to the game
void addSaveLines(App& app, const TestShot& shot);    // the garage and the progress of the save on view

// Writes the sheet of the ticked cheats on both papers into the cheat-files folder. Returns the number of failures.
int checkCheatSheets(App& app);

// What the run knew of the game program and the machine.
void addClosingLines(App& app);

}  // namespace zrvstock
