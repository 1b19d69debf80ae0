#include <cstdio>
#include <memory>

#include "app/app.h"
#include "platform/environment.h"

int main() {
    using namespace zrvstock;

    const CommandLine line = parseCommandLine(commandLineArgs());
    if (line.wantsConsole) attachParentConsole();
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s\n", line.error.c_str());
        return kExitUnknownOption;
    }
    // The App is not taken apart at the end. Once it has closed its window and saved what it must, the end of the
    // process takes back all that it holds at once, where freeing it piece by piece (a Race Lab of 100,000 laps, say)
    // delayed closing; and a task that closing left, such as a load from a disc that stopped answering, may still use
    // what the program's end would tear down. The disc's loads only read: they end with the process, unwaited for.
    auto app = std::make_unique<App>();
    const int exitCode = app->run(line.options);
    std::fflush(nullptr);
    endProcess(exitCode);
}
