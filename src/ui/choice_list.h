// A list of labelled values of which one is chosen: devices, monitors, cameras, sizes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/ui.h"

namespace zrvstock::ui {

// The label of a stored device that is unplugged.
inline std::string notConnected(std::string_view name) { return std::string(name) + "  (not connected)"; }

//     ChoiceList cameras;
//     for (const Webcam& camera : webcams) cameras.add(camera.name, camera.name, camera.name == stored);
//     cameras.addIfNoneChosen(notConnected(stored), stored);
//     if (const auto picked = cameras.dropdown(ui, "camera", rect)) settings.set(stored, *picked);
template <class Value = std::string>
class ChoiceList {
public:
    // Of several entries added as chosen, the last one is.
    void add(std::string label, Value value, bool chosen = false) {
        if (chosen) selected_ = labels_.count();
        labels_.add(std::move(label));
        values_.push_back(std::move(value));
    }

    // Chooses the first entry with that value, if there is one.
    void choose(const Value& value) {
        const auto found = std::find(values_.begin(), values_.end(), value);
        if (found != values_.end()) selected_ = static_cast<int>(found - values_.begin());
    }

    // Keeps a stored value on show, and chosen, when the list lacks it.
    void addIfNoneChosen(std::string label, Value value) {
        if (selected_ < 0) add(std::move(label), std::move(value), true);
    }

    // These give the value that the user picked in this frame.
    std::optional<Value> dropdown(Ui& ui, std::string_view id, Rectangle rect, bool enabled = true,
                                  float size = kControlTextSize) {
        return pickedIf(ui.dropdown(id, rect, labels_, selected_, enabled, size));
    }
    std::optional<Value> segmented(Ui& ui, std::string_view id, Rectangle rect, bool enabled = true,
                                   float size = kControlTextSize) {
        return pickedIf(ui.segmented(id, rect, labels_, selected_, enabled, size));
    }

private:
    std::optional<Value> pickedIf(bool changed) const {
        if (!changed) return std::nullopt;
        return values_[static_cast<std::size_t>(selected_)];
    }

    Labels labels_;
    std::vector<Value> values_;
    int selected_ = -1;
};

}  // namespace zrvstock::ui
