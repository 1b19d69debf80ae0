// Printing page pictures after the system's print dialog.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell.h"

namespace zrvstock {

struct PrintPage {
    int width = 0;
    int height = 0;
    const std::uint8_t* pixels = nullptr;  // red, green, blue; rows from the top, not padded; the caller's
};

// True when the document was sent. `message` always receives a text for the status line.
bool printCheatSheet(WindowHandle owner, std::string_view documentName, std::span<const PrintPage> pages,
                     std::string& message);

// Page numbers count from 1, and `last` is included.
struct PageRange {
    std::size_t first = 1;
    std::size_t last = 1;
    bool operator==(const PageRange&) const = default;
};

// The part of what the user typed that the document has; always at least one page.
PageRange clampPageRange(PageRange typed, std::size_t pageCount);

struct PaperRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PaperRect&) const = default;
};

// The page as large as fits the printable area, centred.
PaperRect placeOnPaper(const PrintPage& page, int printableWidth, int printableHeight);

// The pixels as a 24-bit device-independent bitmap holds them: blue first, rows padded to 4 bytes.
std::vector<std::uint8_t> bitmapRows(const PrintPage& page);

}  // namespace zrvstock
