// Stands in for the game program: carries its feature markers, records how it was started and runs until it is closed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/environment.h"
#include "support/feature_markers.h"
#include "support/stand_ins.h"

#ifdef _WIN32
#include <windows.h>

extern "C" {
__declspec(dllexport) DWORD NvOptimusEnablement = 1;
}

namespace {

bool closeAsked = false;

LRESULT CALLBACK noteClose(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CLOSE) return DefWindowProcW(window, message, wParam, lParam);
    closeAsked = true;
    return 0;
}

void listenForClose() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = noteClose;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = L"StandInGame";
    RegisterClassW(&windowClass);
    CreateWindowExW(0, windowClass.lpszClassName, L"Stand-in game", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                    nullptr, nullptr, nullptr, nullptr);
}

bool wasAskedToClose() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    return closeAsked;
}

}  // namespace
#else
#include <csignal>

namespace {

volatile std::sig_atomic_t closeAsked = 0;

void listenForClose() {
    std::signal(SIGTERM, [](int) { closeAsked = 1; });
}

bool wasAskedToClose() { return closeAsked != 0; }

}  // namespace
#endif

// Nothing reads the markers, so this is what keeps them in the file.
const char* volatile featureMarkers = zrvtest::kFeatureMarkerBytes;

int main() {
    using namespace zrvtest;
    using Clock = std::chrono::steady_clock;
    const std::optional<StandInScript> given = readStandInScript(".");
    const StandInScript script = given.value_or(StandInScript{});
    const bool waits = !script.endsAtOnce && std::ranges::count(commandLineArgs(), "--headless") == 0;

    std::puts("stand-in output");
    std::fflush(stdout);
    std::fputs("stand-in errors\n", stderr);
    std::fflush(stderr);
    if (waits) listenForClose();
    if (script.startsHelper) startStandInHelper(std::filesystem::current_path());
    writeStandInRecord();

    // A scripted one gives up in the end, so that a failed test leaves no game behind.
    const Clock::time_point giveUp = given ? Clock::now() + std::chrono::minutes(3) : Clock::time_point::max();
    while (waits && (!wasAskedToClose() || script.ignoresClose) && !standInStopped(".") && Clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return script.exitCode;
}
