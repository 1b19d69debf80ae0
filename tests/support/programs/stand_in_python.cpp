// Stands in for Python: notes its arguments in its working folder and follows the orders that it finds there.
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/environment.h"
#include "support/sound_files.h"
#include "support/stand_ins.h"
#include "support/test_files.h"
#include "util/text.h"

int main() {
    using namespace zrvtest;
    const std::vector<std::string> arguments = commandLineArgs();
    putFile(std::filesystem::current_path() / "python-arguments.txt",
            join({arguments.begin() + 1, arguments.end()}, "\n"));

    const std::string orders = textOf("python-orders.txt");
    const int exitCode = std::stoi(orders);
    std::FILE* stream = exitCode == 0 ? stdout : stderr;
    std::fputs(orders.substr(orders.find('\n') + 1).c_str(), stream);
    std::fflush(stream);
    if (exitCode == kPythonHangsWithAHelper) startStandInHelper(std::filesystem::current_path());
    if (exitCode == kPythonHangs || exitCode == kPythonHangsWithAHelper) {
        std::this_thread::sleep_for(std::chrono::minutes{2});
    }
    return exitCode;
}
