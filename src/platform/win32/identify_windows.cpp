#include <windows.h>

#include <string>

#include "platform/native_thread.h"
#include "platform/system_machine.h"

namespace zrvstock {
namespace {

constexpr const wchar_t* kWindowClass = L"ZRVIdentifyMonitor";
constexpr ULONGLONG kShownMilliseconds = 3000;

void fill(HDC canvas, const RECT& area, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(canvas, &area, brush);
    DeleteObject(brush);
}

void paintNumber(HWND window) {
    PAINTSTRUCT paint;
    const HDC canvas = BeginPaint(window, &paint);
    RECT area;
    GetClientRect(window, &area);
    fill(canvas, area, RGB(17, 21, 28));
    fill(canvas, {0, 0, area.right, 8}, RGB(76, 140, 255));

    const HFONT font =
        CreateFontW(-area.bottom * 7 / 10, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Segoe UI");
    const HGDIOBJ previousFont = SelectObject(canvas, font);
    SetBkMode(canvas, TRANSPARENT);
    SetTextColor(canvas, RGB(232, 235, 242));
    const std::wstring number = std::to_wstring(GetWindowLongPtrW(window, GWLP_USERDATA));
    DrawTextW(canvas, number.c_str(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(canvas, previousFont);
    DeleteObject(font);
    EndPaint(window, &paint);
}

LRESULT CALLBACK identifyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        case WM_PAINT: paintNumber(window); return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND showNumber(const DisplayMonitor& monitor, int number) {
    const int side = identifyWindowSide(monitor);
    const HWND window =
        CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kWindowClass, L"", WS_POPUP,
                        monitor.x + (monitor.width - side) / 2, monitor.y + (monitor.height - side) / 2, side, side,
                        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) return nullptr;
    SetWindowLongPtrW(window, GWLP_USERDATA, number);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    return window;
}

void identifyMonitorsThread(const std::vector<DisplayMonitor>& monitors) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = identifyWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassW(&windowClass);  // fails harmlessly from the second time on

    std::vector<HWND> windows;
    int number = 0;
    for (const DisplayMonitor& monitor : monitors) {
        if (const HWND window = showNumber(monitor, ++number)) windows.push_back(window);
    }
    for (const ULONGLONG start = GetTickCount64(); GetTickCount64() - start < kShownMilliseconds; Sleep(15)) {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    }
    for (const HWND window : windows) DestroyWindow(window);
}

}  // namespace

bool SystemMachine::identifyDisplays(const std::vector<DisplayMonitor>& monitors) {
    native::startDetachedThread([monitors] { identifyMonitorsThread(monitors); });  // with its own copy of the list
    return true;
}

}  // namespace zrvstock
