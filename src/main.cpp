#include <cstdio>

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
    App app;
    return app.run(line.options);
}
