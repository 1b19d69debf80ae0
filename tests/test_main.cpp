#include <gmock/gmock.h>
#include <raylib.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    SetTraceLogLevel(LOG_WARNING);
    return RUN_ALL_TESTS();
}
