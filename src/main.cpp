#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "platform/background_task.h"
#include "platform/environment.h"

int main() {
    using namespace zrvstock;

    const CommandLine line = parseCommandLine(commandLineArgs());
    if (line.wantsConsole) attachParentConsole();
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s\n", line.error.c_str());
        return kExitUnknownOption;
    }
    int exitCode = 0;
    {
        App app;
        exitCode = app.run(line.options);
    }
    // A task that closing left, such as a load from a disc that stopped answering, may still use what the program's
    // end would tear down: end without that.
    if (backgroundTasksRunning() > 0) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
