// The short force-feedback tests of a wheel, which never go beyond a quarter of its strength.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/game_input.h"

namespace zrvstock {

// `strength` is a fraction of the wheel's full force.
ForceTestParams forceTestParams(ForceTestKind kind, float strength);

// Holds a wheel for one test. However the object ends, the force stops and the wheel is given back.
class ForceTest {
public:
    ForceTest(std::unique_ptr<OpenGameDevice> wheel, std::string wheelGuid);
    ForceTest(const ForceTest&) = delete;
    ForceTest& operator=(const ForceTest&) = delete;
    ~ForceTest();

    // `message` tells the user what happens, or why nothing does.
    bool start(WindowHandle window, ForceTestKind kind, float strength, std::string& message);
    // Call it every frame. False once the test is over.
    bool advance();

    const std::string& wheelGuid() const { return wheelGuid_; }

private:
    bool takeWheel(WindowHandle window, std::string& message);

    std::unique_ptr<OpenGameDevice> wheel_;
    std::unique_ptr<ForceEffect> effect_;
    std::string wheelGuid_;
    ForceTestKind kind_ = ForceTestKind::Spring;
    ForceTestParams params_;
    std::uint64_t startTick_ = 0;
    bool reversed_ = false;
};

}  // namespace zrvstock
