// The texts of a row of tabs, segments or list entries.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zrvstock::ui {

// Made from `{"Off", "On"}`, from any container of texts, or from a table and its column: `{kModes, &Mode::name}`.
// Copies share their texts until one of them adds a text, so an open list can hold on to a long one every frame.
class Labels {
public:
    Labels() = default;
    Labels(std::initializer_list<std::string_view> texts)
        : texts_(std::make_shared<Texts>(texts.begin(), texts.end())) {}

    template <class Container>
    requires requires(const Container& texts) { std::string_view(*std::begin(texts)); }
    Labels(const Container& texts) : texts_(std::make_shared<Texts>(std::begin(texts), std::end(texts))) {}

    template <class Rows, class LabelOf>
    Labels(const Rows& rows, LabelOf labelOf) : texts_(std::make_shared<Texts>()) {
        for (const auto& row : rows) texts_->emplace_back(std::invoke(labelOf, row));
    }

    void add(std::string text) {
        if (!texts_ || texts_.use_count() > 1) texts_ = std::make_shared<Texts>(texts_ ? *texts_ : Texts{});
        texts_->push_back(std::move(text));
    }

    int count() const { return texts_ ? static_cast<int>(texts_->size()) : 0; }
    bool has(int index) const { return index >= 0 && index < count(); }
    const std::string& operator[](int index) const { return (*texts_)[static_cast<std::size_t>(index)]; }

private:
    using Texts = std::vector<std::string>;
    std::shared_ptr<Texts> texts_;
};

}  // namespace zrvstock::ui
