/*
 * Searches text for marks and keys without parsing its structure. Each step takes and gives an
 * optional view into the caller's text, so a failed search passes through the rest of a chain as
 * nothing, and the text must outlive the results.
 */
#include "hud/key_scan.h"

#include <charconv>
#include <limits>

#include "util/text.h"

namespace zrvstock {

std::optional<std::string_view> textAfter(std::optional<std::string_view> text, std::string_view mark) {
    const auto before = textBefore(text, mark);
    if (!before) return std::nullopt;
    return text->substr(before->size() + mark.size());
}

std::optional<std::string_view> textBefore(std::optional<std::string_view> text, std::string_view mark) {
    const std::size_t at = text ? text->find(mark) : std::string_view::npos;
    if (at == std::string_view::npos) return std::nullopt;
    return text->substr(0, at);
}

std::optional<std::string_view> textAfterKey(std::optional<std::string_view> text, std::string_view key) {
    // The quotes belong to the mark, so the key w does not match inside "view".
    return textAfter(text, format("\"%s\"", key));
}

std::optional<double> takeNumber(std::string_view& text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    // std::from_chars accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::invalid_argument) return std::nullopt;
    // Also runs for a number out of range, whose digits are then consumed, so the caller can read
    // on behind it.
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return error == std::errc::result_out_of_range ? std::numeric_limits<double>::infinity() : number;
}

std::optional<double> scanJsonNumber(std::string_view text, std::string_view key) {
    auto value = textAfter(textAfterKey(text, key), ":");
    return value ? takeNumber(*value) : std::nullopt;
}

std::optional<std::string_view> scanJsonText(std::string_view text, std::string_view key) {
    return textBefore(textAfter(textAfter(textAfterKey(text, key), ":"), "\""), "\"");
}

bool fitsInt(double number) {
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}  // namespace zrvstock
