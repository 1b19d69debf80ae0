// Controls bound to the fields of a record whose owner must hear of every change, as the settings' owner must.
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "ui/page_widgets.h"
#include "ui/ui.h"

namespace zrvstock::ui {

// A handle, passed by value. Each control is the Ui's own, and returns true when it changed its field:
//
//     settings.toggle(ui, "vsync", x, y, settings->vsync);
//     if (ui.button("reset", rect, "Reset")) settings.set(settings->volume, 100);
//
// A stored choice outside its options shows as the nearest option, and stays as it is until the user picks.
template <class Record>
class Editor {
public:
    Editor(Record& record, std::function<void()> onChange) : record_(&record), onChange_(std::move(onChange)) {}

    Record& operator*() const { return *record_; }
    Record* operator->() const { return record_; }

    void markChanged() const { onChange_(); }

    // For any other widget or function that says whether it changed the record.
    bool markIf(bool changed) const {
        if (changed) markChanged();
        return changed;
    }

    template <class Field, class Value = Field>
    void set(Field& field, Value&& value) const {
        field = std::forward<Value>(value);
        markChanged();
    }

    bool toggle(Ui& ui, std::string_view id, float x, float y, bool& field, bool enabled = true) const {
        return markIf(ui.toggle(id, x, y, field, enabled));
    }

    bool checkbox(Ui& ui, std::string_view id, float x, float y, bool& field, std::string_view label,
                  bool enabled = true) const {
        return markIf(ui.checkbox(id, x, y, field, label, enabled));
    }

    template <class Number>
    bool slider(Ui& ui, std::string_view id, Rectangle rect, Number& field, SliderRange range,
                bool enabled = true) const {
        return markIf(ui.slider(id, rect, field, range, enabled));
    }

    template <class Number>
    bool sliderRow(Ui& ui, const SliderRow& row, Number& field) const {
        return markIf(ui::sliderRow(ui, row, field));
    }

    template <class Choice>
    bool segmented(Ui& ui, std::string_view id, Rectangle rect, const Labels& options, Choice& field,
                   bool enabled = true, float size = kControlTextSize) const {
        return choose(field, options,
                      [&](int& index) { return ui.segmented(id, rect, options, index, enabled, size); });
    }

    template <class Choice>
    bool dropdown(Ui& ui, std::string_view id, Rectangle rect, const Labels& options, Choice& field,
                  bool enabled = true, float size = kControlTextSize) const {
        return choose(field, options, [&](int& index) { return ui.dropdown(id, rect, options, index, enabled, size); });
    }

private:
    template <class Choice, class Widget>
    bool choose(Choice& field, const Labels& options, Widget widget) const {
        return markIf(editAs<int>(field, [&](int& index) {
            index = std::max(std::min(index, options.count() - 1), 0);
            return widget(index);
        }));
    }

    Record* record_;
    std::function<void()> onChange_;
};

}  // namespace zrvstock::ui
