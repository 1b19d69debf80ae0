// Throttles work that the frame loop or a page repeats every few seconds.
#pragma once

namespace zrvstock::ui {

class IntervalTimer {
public:
    // True at the first call, and then whenever more than `period` seconds have passed since it was last true.
    bool due(double now, double period) {
        if (now - last_ <= period) return false;
        last_ = now;
        return true;
    }

    void restart(double now) { last_ = now; }
    void expire() { last_ = kLongAgo; }

private:
    static constexpr double kLongAgo = -100;
    double last_ = kLongAgo;
};

}  // namespace zrvstock::ui
