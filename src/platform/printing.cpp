/*
 * Checks a print request, passes it to the machine and turns the outcome into a status text, all
 * through printCheatSheet(). The remaining functions are plain calculations without shared state:
 * they limit a page range, fit a page on the paper and convert its pixels.
 */
#include "platform/printing.h"

#include <algorithm>

#include "platform/machine.h"
#include "platform/test_mode.h"
#include "util/text.h"

namespace zrvstock {
namespace {

std::string describe(const PrintResult& result) {
    switch (result.outcome) {
        case PrintResult::Outcome::Sent:
            return format("Sent the cheat sheet to the printer (%zu page%s).", result.pagesSent,
                          plural(result.pagesSent));
        case PrintResult::Outcome::Cancelled: return "Printing cancelled.";
        case PrintResult::Outcome::NoDialog: return "Windows' print window could not open.";
        case PrintResult::Outcome::Unsupported: return "Printing needs Windows: save the sheet as a PDF instead.";
        // Leaves the switch instead of returning, so that the text below also serves a value
        // outside the enum.
        case PrintResult::Outcome::Failed: break;
    }
    return "Printing failed.";
}

}  // namespace

bool printCheatSheet(WindowHandle owner, std::string_view documentName, std::span<const PrintPage> pages,
                     std::string& message) {
    if (hiddenTestMode()) {
        message = "Printing is off in the test mode.";
        return false;
    }
    if (pages.empty()) {
        message = "Nothing to print: tick at least one card.";
        return false;
    }
    const PrintResult result = machine().print(owner, documentName, pages);
    message = describe(result);
    return result.outcome == PrintResult::Outcome::Sent;
}

// Needs a pageCount of at least 1, as std::clamp requires ordered bounds. Of 5 pages, 0 to 9 gives
// 1 to 5, and 4 to 2 gives 4 to 4.
PageRange clampPageRange(PageRange typed, std::size_t pageCount) {
    const std::size_t first = std::clamp<std::size_t>(typed.first, 1, pageCount);
    return {first, std::clamp(typed.last, first, pageCount)};
}

PaperRect placeOnPaper(const PrintPage& page, int printableWidth, int printableHeight) {
    // The smaller ratio keeps both sides on the paper. A 1000 by 2000 page on 3000 by 4000 is
    // scaled by 2, not 3, and starts 500 from the left. Neither side of the page may be 0.
    const double scale =
        std::min(static_cast<double>(printableHeight) / page.height, static_cast<double>(printableWidth) / page.width);
    const int width = static_cast<int>(scale * page.width);
    const int height = static_cast<int>(scale * page.height);
    return {(printableWidth - width) / 2, (printableHeight - height) / 2, width, height};
}

std::vector<std::uint8_t> bitmapRows(const PrintPage& page) {
    const std::size_t rowBytes = static_cast<std::size_t>(page.width) * 3;
    // A width of 5 has 15 bytes of colour and a stride of 16; the padding stays zero from the
    // vector's initialisation.
    const std::size_t stride = (rowBytes + 3) / 4 * 4;
    const auto rows = static_cast<std::size_t>(page.height);
    std::vector<std::uint8_t> bitmap(stride * rows);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t at = 0; at < rowBytes; at += 3) {
            const std::uint8_t* pixel = page.pixels + row * rowBytes + at;
            std::reverse_copy(pixel, pixel + 3, &bitmap[row * stride + at]);
        }
    }
    return bitmap;
}

}  // namespace zrvstock
