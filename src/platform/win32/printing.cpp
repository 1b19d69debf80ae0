#include <windows.h>

#include <objbase.h>  // commdlg.h declares PrintDlgExW only after this

#include <commdlg.h>

#include "platform/system_machine.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// The print dialog's record, with what the dialog hands back in it.
struct PrintDialog : PRINTDLGEXW {
    PRINTPAGERANGE range;

    PrintDialog(HWND owner, DWORD pageCount) : PRINTDLGEXW{}, range{1, pageCount} {
        lStructSize = sizeof(PRINTDLGEXW);
        hwndOwner = owner;
        Flags = PD_RETURNDC | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOCURRENTPAGE;
        if (pageCount == 1) Flags |= PD_NOPAGENUMS;
        nPageRanges = pageCount > 1 ? 1 : 0;
        nMaxPageRanges = 1;
        lpPageRanges = &range;
        nMinPage = 1;
        nMaxPage = pageCount;
        nCopies = 1;
        nStartPage = START_PAGE_GENERAL;
    }
    PrintDialog(const PrintDialog&) = delete;
    PrintDialog& operator=(const PrintDialog&) = delete;
    ~PrintDialog() {
        if (hDevMode) GlobalFree(hDevMode);
        if (hDevNames) GlobalFree(hDevNames);
        if (hDC) DeleteDC(hDC);
    }

    PageRange chosenPages(std::size_t pageCount) const {
        if ((Flags & PD_PAGENUMS) && nPageRanges > 0)
            return clampPageRange({range.nFromPage, range.nToPage}, pageCount);
        return {1, pageCount};
    }
};

bool printPage(HDC printer, const PrintPage& page) {
    BITMAPINFO bitmap{};
    bitmap.bmiHeader.biSize = sizeof bitmap.bmiHeader;
    bitmap.bmiHeader.biWidth = page.width;
    bitmap.bmiHeader.biHeight = -page.height;  // rows from the top
    bitmap.bmiHeader.biPlanes = 1;
    bitmap.bmiHeader.biBitCount = 24;
    bitmap.bmiHeader.biCompression = BI_RGB;
    const std::vector<std::uint8_t> rows = bitmapRows(page);

    if (StartPage(printer) < 1) return false;
    SetStretchBltMode(printer, HALFTONE);
    SetBrushOrgEx(printer, 0, 0, nullptr);
    const PaperRect place = placeOnPaper(page, GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES));
    const bool drawn = StretchDIBits(printer, place.left, place.top, place.width, place.height, 0, 0, page.width,
                                     page.height, rows.data(), &bitmap, DIB_RGB_COLORS, SRCCOPY) != 0;
    return EndPage(printer) > 0 && drawn;
}

bool printDocument(HDC printer, const std::wstring& name, std::span<const PrintPage> pages) {
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = name.c_str();
    bool ok = StartDocW(printer, &document) > 0;
    for (const PrintPage& page : pages) ok = ok && printPage(printer, page);
    if (ok) return EndDoc(printer) > 0;
    AbortDoc(printer);
    return false;
}

}  // namespace

PrintResult SystemMachine::print(WindowHandle owner, std::string_view documentName, std::span<const PrintPage> pages) {
    using enum PrintResult::Outcome;
    PrintDialog dialog(static_cast<HWND>(owner), static_cast<DWORD>(pages.size()));
    if (FAILED(PrintDlgExW(&dialog))) return {NoDialog};
    if (dialog.dwResultAction != PD_RESULT_PRINT || !dialog.hDC) return {Cancelled};

    const PageRange range = dialog.chosenPages(pages.size());
    const std::span<const PrintPage> chosen = pages.subspan(range.first - 1, range.last - range.first + 1);
    if (!printDocument(dialog.hDC, utf8ToWide(documentName), chosen)) return {Failed};
    return {Sent, chosen.size()};
}

}  // namespace zrvstock
