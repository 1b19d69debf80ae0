// The program's clock, stepped by hand for as long as this object lives.
#pragma once

#include "platform/clock.h"

namespace zrvtest {

class ManualClock {
public:
    ManualClock() { zrvstock::holdClock(1.0); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock() { zrvstock::holdClock(std::nullopt); }

    void advance(double seconds) const {
        if (!running_) zrvstock::holdClock(zrvstock::clockSeconds() + seconds);
    }

    // From now on the clock runs in real time, as in the window, and advance() leaves it alone: for a test of waits
    // that go by the program's clock, such as those for another program's hold on a file.
    void letRun() {
        running_ = true;
        zrvstock::holdClock(std::nullopt);
    }

private:
    bool running_ = false;
};

}  // namespace zrvtest
