// Stands in for the build kit: writes its log protocol, and installs the stand-in game as if it had built it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/environment.h"
#include "support/stand_ins.h"
#include "support/test_files.h"
#include "util/unicode.h"

int main() {
    using namespace zrvtest;
    const StandInScript script = readStandInScript(".").value_or(StandInScript{});
    if (script.startsHelper) startStandInHelper(std::filesystem::current_path());
    writeStandInRecord();
    // Each run leaves a line, so that a test can tell how many kits ran.
    if (std::FILE* runs = std::fopen("kit-runs", "ab")) {
        std::fputs("run\n", runs);
        std::fclose(runs);
    }

    const std::vector<std::string> arguments = commandLineArgs();
    const auto option = std::ranges::find(arguments, "--install");
    if (arguments.end() - option < 2) {
        std::puts("error: no install folder was given");
        return 2;
    }
    const Path root = utf8ToPath(option[1]);

    std::puts("stand-in build kit\n@step 1 3: Reading the disc\n@step 2 3: Compiling");
    if (script.waitsForStop) {
        std::fflush(stdout);
        // It gives up in the end, so that a failed test leaves nothing behind.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        while (!standInStopped(".") && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (script.crashes) {
        std::puts("Traceback (most recent call last):\n"
                  "  File \"C:\\ZRV\\build-kit\\recomp\\driver.py\", line 212, in <module>\n"
                  "    run_step(compile_units)\n"
                  "  File \"C:\\ZRV\\build-kit\\recomp\\steps.py\", line 88, in compile_units\n"
                  "    units = [compile_one(unit) for unit in plan]\n"
                  "MemoryError: the unit table outgrew its reservation");
        return 1;
    }
    if (script.exitCode != 0) {
        std::puts("error: the compiler is missing");
        return script.exitCode;
    }
    std::puts("@step 3 3: Installing");
    putFile(root / "game" / "CORE.elf", "freshly extracted");
    if (!script.omitsProgram) copyFile(testProgram("stand_in_game"), root / "ZRV.exe");
    std::puts("@done in no time");
}
