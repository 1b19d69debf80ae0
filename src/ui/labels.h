// The texts of a row of tabs, segments or list entries.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zrvstock::ui {

// Made from `{"Off", "On"}`, from any container of texts, or from a table and its column: `{kModes, &Mode::name}`.
class Labels {
public:
    Labels() = default;
    Labels(std::initializer_list<std::string_view> texts) : texts_(texts.begin(), texts.end()) {}

    template <class Texts>
    requires requires(const Texts& texts) { std::string_view(*std::begin(texts)); }
    Labels(const Texts& texts) : texts_(std::begin(texts), std::end(texts)) {}

    template <class Rows, class LabelOf>
    Labels(const Rows& rows, LabelOf labelOf) {
        for (const auto& row : rows) texts_.emplace_back(std::invoke(labelOf, row));
    }

    void add(std::string text) { texts_.push_back(std::move(text)); }

    int count() const { return static_cast<int>(texts_.size()); }
    bool has(int index) const { return index >= 0 && index < count(); }
    const std::string& operator[](int index) const { return texts_[static_cast<std::size_t>(index)]; }

private:
    std::vector<std::string> texts_;
};

}  // namespace zrvstock::ui
