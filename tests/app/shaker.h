// A user who does anything at all: seeded random input for the real App, and random events around it.
#pragma once

#include <map>
#include <random>
#include <string>

#include "support/ui/ui_driver.h"

namespace zrvtest {

class Shaker {
public:
    Shaker(UiDriver& launcher, unsigned seed);
    Shaker(const Shaker&) = delete;
    Shaker& operator=(const Shaker&) = delete;
    ~Shaker();  // ends every program that the launcher has started

    // Does nothing for a page that the sidebar does not offer. A link may lead away for a few of the steps.
    void shake(Page page, int steps);

    // Lets go of the keys, leaves any dialog, ends the game and gives the settings time to be saved.
    void calmDown();

    void restart();

private:
    void step();
    void clickWidget();
    void clickAnywhere();
    void drag();
    void turnWheel();
    void pressKey();
    void typeText();
    void movePad();
    void moveWheelAndPedals();
    void wait();
    void changeMachine();
    void resize();

    void adoptApp();
    bool enter(Page page);
    std::vector<ChildProcess*> children() const;
    void endChildren();

    std::optional<Rectangle> revealSomeWidget();
    Path answerTo(const FileDialog& dialog);

    // Not the standard distributions, whose results differ between libraries.
    std::size_t below(std::size_t count) { return random_() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(below(1001)) / 1000; }
    Vector2 pointIn(Rectangle area);
    Vector2 somePoint();
    template <class List>
    auto oneOf(const List& list) {
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(below(std::size(list))));
    }

    UiDriver& launcher_;
    std::mt19937 random_;
    std::map<std::string, int> uses_;  // by kind of widget
};

}  // namespace zrvtest
