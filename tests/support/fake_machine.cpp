/*
 * Answers the program's requests to the system from values that a test sets, and records what was
 * asked for. A process id is the index of its program in runningPrograms, which ties the three
 * process methods together.
 */
#include "support/fake_machine.h"

#include <thread>

#include "platform/system_machine.h"
#include "util/unicode.h"

namespace zrvtest {

ProcessList FakeMachine::processes() {
    std::this_thread::sleep_for(listingTakes);
    // The list is built after the wait, so it shows the programs as they are then.
    if (listingWaitsFor.valid()) listingWaitsFor.wait();
    ProcessList list;
    list.complete = processListComplete;
    for (std::uint32_t id = 0; id < runningPrograms.size(); ++id) {
        list.entries.push_back({id, pathToUtf8(runningPrograms[id].filename())});
    }
    return list;
}

Path FakeMachine::processFile(std::uint32_t id) {
    // A program given as a bare file name is listed but has no known path.
    return id < runningPrograms.size() && runningPrograms[id].has_parent_path() ? runningPrograms[id] : Path();
}

std::optional<std::uint64_t> FakeMachine::processStartTime(std::uint32_t id) {
    // Ids past the list can belong to real processes, whose start times come from the system.
    if (realStartTimesPastTheList && id >= runningPrograms.size()) return SystemMachine{}.processStartTime(id);
    if (id >= runningPrograms.size() || id >= startTimes.size()) return std::nullopt;
    return startTimes[id];
}

bool FakeMachine::identifyDisplays(const std::vector<DisplayMonitor>& monitors) {
    identified.push_back(monitors);
    return canIdentify;
}

bool FakeMachine::open(const Path& path) {
    opened.push_back(path);
    return canOpen;
}

Path FakeMachine::showDialog(const FileDialog& dialog) {
    dialogs.push_back(dialog);
    // Answers are used up in order; after the last, the dialog returns an empty path.
    if (dialogAnswers.empty()) return {};
    Path answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
}

PrintResult FakeMachine::print(WindowHandle, std::string_view documentName, std::span<const PrintPage> pages) {
    PrintJob& job = printJobs.emplace_back();
    job.documentName = documentName;
    for (const PrintPage& page : pages) {
        // Copies the pixels, 3 bytes each, because the page only points to them.
        job.pages.push_back({page.width, page.height, Bytes(page.pixels, page.pixels + page.width * page.height * 3)});
    }
    return {printOutcome, pages.size()};
}

bool FakeMachine::playSound(const Path& path) {
    if (canPlaySound) playing = path;
    return canPlaySound;
}

}  // namespace zrvtest
