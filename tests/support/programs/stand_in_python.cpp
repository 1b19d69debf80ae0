// Stands in for Python: notes its arguments in its working folder and follows the orders that it finds there.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/environment.h"
#include "platform/files.h"
#include "support/sound_files.h"
#include "support/stand_ins.h"
#include "support/test_files.h"
#include "util/text.h"
#include "util/unicode.h"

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
    // As the script does, a job that succeeds leaves its pack.json in the folder after --out: the one it was given.
    const auto out = std::ranges::find(arguments, std::string_view{"--out"});
    if (exitCode == 0 && out != arguments.end() && std::next(out) != arguments.end() && isFile(kStandInPackFile)) {
        putFile(utf8ToPath(*std::next(out)) / "pack.json", textOf(kStandInPackFile));
    }
    if (exitCode == kPythonHangsWithAHelper) startStandInHelper(std::filesystem::current_path());
    if (exitCode == kPythonHangs || exitCode == kPythonHangsWithAHelper) {
        std::this_thread::sleep_for(std::chrono::minutes{2});
    }
    return exitCode;
}
