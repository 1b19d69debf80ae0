/*
 * Searches a frame's recorded widgets by id and part or label, from the last drawn to the first,
 * and joins its recorded texts into one string.
 */
#include "ui/frame_record.h"

#include <algorithm>

namespace zrvstock::ui {
namespace {

template <class Matches>
const DrawnWidget* topmost(const std::vector<DrawnWidget>& widgets, Matches matches) {
    const auto found = std::find_if(widgets.rbegin(), widgets.rend(), matches);
    // Points into the vector, so the result holds only until the widgets change or the record
    // goes.
    return found == widgets.rend() ? nullptr : &*found;
}

}  // namespace

const DrawnWidget* FrameRecord::find(std::string_view id, int part) const {
    return topmost(widgets, [&](const DrawnWidget& widget) { return widget.id == id && widget.part == part; });
}

const DrawnWidget* FrameRecord::findLabelled(std::string_view id, std::string_view label) const {
    return topmost(widgets, [&](const DrawnWidget& widget) { return widget.id == id && widget.label == label; });
}

std::string FrameRecord::allText() const {
    std::string all;
    // Each text ends with a line feed, the last one too.
    for (const DrawnText& drawn : texts) all.append(drawn.text).push_back('\n');
    return all;
}

}  // namespace zrvstock::ui
