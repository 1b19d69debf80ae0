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

    void advance(double seconds) const { zrvstock::holdClock(zrvstock::clockSeconds() + seconds); }
};

}  // namespace zrvtest
