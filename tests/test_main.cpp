#include <gmock/gmock.h>
#include <raylib.h>

#include "platform/background_task.h"
#include "support/patience.h"

namespace {

// The work that a test started beside its frames ends within that test, so that none of it steps in the files, or
// through the file gates, of the tests after it. It is given far longer than any of it takes on the busiest machine;
// one that still runs then fails the test that left it, and the tests after that one are not held up by it again.
class TasksEndWithTheirTest : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& test) override {
        using zrvtest::kPatience;
        if (givenUp_ || zrvstock::waitForBackgroundTasks(kPatience)) return;
        givenUp_ = true;
        ADD_FAILURE() << zrvstock::backgroundTasksRunning() << " of the tasks that " << test.test_suite_name() << "."
                      << test.name() << " started still run " << kPatience.count() << " s after it ended";
    }

private:
    bool givenUp_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    SetTraceLogLevel(LOG_WARNING);
    testing::UnitTest::GetInstance()->listeners().Append(new TasksEndWithTheirTest);
    return RUN_ALL_TESTS();
}
