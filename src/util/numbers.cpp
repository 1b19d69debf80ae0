#include "util/numbers.h"

#include <cmath>
#include <cstdlib>

#include "util/text.h"

namespace zrvstock {

bool parseInt(std::string_view text, std::int64_t& value) {
    const std::string digits = trim(text);
    char* end = nullptr;
    const std::int64_t number = std::strtoll(digits.c_str(), &end, 10);
    if (digits.empty() || end != digits.data() + digits.size()) return false;
    value = number;
    return true;
}

bool parseDouble(std::string_view text, double& value) {
    const std::string digits = trim(text);
    char* end = nullptr;
    const double number = std::strtod(digits.c_str(), &end);
    if (digits.empty() || end != digits.data() + digits.size() || !std::isfinite(number)) return false;
    value = number;
    return true;
}

std::string formatNumber(double value, int decimals) {
    std::string text = format("%.*f", decimals, value);
    if (contains(text, ".")) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string formatBytes(std::uint64_t count) {
    constexpr double kKilo = 1024;
    constexpr double kMega = kKilo * kKilo;
    constexpr double kGiga = kMega * kKilo;
    const auto size = static_cast<double>(count);
    if (size < kKilo) return format("%llu bytes", count);
    if (size < kMega) return formatNumber(size / kKilo, size < 10 * kKilo ? 1 : 0) + " KB";
    if (size < kGiga) return formatNumber(size / kMega, size < 100 * kMega ? 1 : 0) + " MB";
    return formatNumber(size / kGiga, 2) + " GB";
}

std::string formatThousands(std::uint64_t number) {
    std::string text = std::to_string(number);
    for (std::size_t groupEnd = text.size(); groupEnd > 3; groupEnd -= 3) text.insert(groupEnd - 3, 1, ',');
    return text;
}

}  // namespace zrvstock
