// The scrolled lists of recorded laps and races.
#include <algorithm>
#include <cmath>

#include "pages/racelab/race_lab_sections.h"

namespace zrvstock {
namespace {

constexpr float kScrollbarRoom = 12;  // kept free at a row's right while the list has its scrollbar

}  // namespace

void drawRecordingRows(ui::Ui& ui, const RecordingRows& rows, Rectangle view,
                       const std::function<void(int index, Rectangle row)>& drawRow) {
    const float first = rows.firstRow.y;
    // A selection outside the list, such as -1, leaves the scroll where it is.
    if (rows.selected >= 0 && rows.selected < rows.count) {
        const float top = first + rows.pitch * static_cast<float>(rows.selected);
        ui.keepInView(rows.id, view.height, rows.selectedKey, top, top + rows.firstRow.height);
    }
    const float total = rows.pitch * static_cast<float>(rows.count);
    const float offset = ui.beginScroll(rows.id, view);
    const float width = total > view.height
                            ? std::min(rows.firstRow.width, view.width - rows.firstRow.x - kScrollbarRoom)
                            : rows.firstRow.width;
    // The first row is worked out, not searched for: at offset 100, with pitch 44 and the first
    // row at 0, it is row 2, which starts at 88. A first row set lower than the offset would give
    // a negative index, hence the 0.
    for (int index = std::max(static_cast<int>(std::floor((offset - first) / rows.pitch)), 0); index < rows.count;
         ++index) {
        const Rectangle row{view.x + rows.firstRow.x, view.y + first - offset + rows.pitch * static_cast<float>(index),
                            width, rows.firstRow.height};
        // Rows only go downwards, so none after this one can be in view.
        if (row.y >= ui::bottomOf(view)) break;
        drawRow(index, row);
    }
    ui.endScroll(rows.id, total);
}

}  // namespace zrvstock
