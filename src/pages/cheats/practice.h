// The practice trainer's side of the App: starting it, and what it listens to.
#pragma once

#include <string>

namespace zrvstock {

class App;

// Begins the selected code afresh, or only shows it. There is no practice while the game has the controllers.
void startCheatPractice(App& app, bool practise);

// Gives the trainer this frame's presses.
void updateCheatPractice(App& app);

struct PracticeInput {
    std::string name;
    std::string legend;
};

PracticeInput describePracticeInput(const App& app);

}  // namespace zrvstock
