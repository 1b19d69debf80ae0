#include "util/text.h"

#include <algorithm>

namespace zrvstock {
namespace {

bool sameLetter(char a, char b) { return toLower(a) == toLower(b); }

}  // namespace

std::string trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return std::string{text};
}

std::string asSentence(std::string clause) {
    if (!clause.empty()) clause[0] = toUpper(clause[0]);
    return clause;
}

std::string toLower(std::string_view text) {
    std::string lowered{text};
    for (char& c : lowered) c = toLower(c);
    return lowered;
}

std::string toUpper(std::string_view text) {
    std::string raised{text};
    for (char& c : raised) c = toUpper(c);
    return raised;
}

bool equalsNoCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, sameLetter); }

bool containsNoCase(std::string_view text, std::string_view part) {
    return part.empty() || std::search(text.begin(), text.end(), part.begin(), part.end(), sameLetter) != text.end();
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (const std::string& part : parts) {
        if (&part != &parts.front()) joined += separator;
        joined += part;
    }
    return joined;
}

}  // namespace zrvstock
