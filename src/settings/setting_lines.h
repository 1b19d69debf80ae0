// The line syntax of the settings file, in both directions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zrvstock {

// Read past at the beginning of a file, which an editor may have put there.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Key and value are exactly as written: there is no trimming, quoting or escaping.
struct SettingLine {
    std::size_t number = 0;  // from 1, counting every line
    std::string_view key;
    std::string_view value;
};

// Every line of a text without its line break, a CR before the LF included. The first is line 1.
std::vector<std::string_view> textLines(std::string_view text);

// The KEY=VALUE lines of a text, as views into it.
std::vector<SettingLine> settingLines(std::string_view text);

// Builds the file's text. Every call adds exactly one line, whatever bytes a device's or a file's name holds.
class SettingsText {
public:
    void comment(std::string_view line);  // with its "#"
    void set(std::string_view key, std::string_view value);
    void setNumber(std::string_view key, int value);
    void setSwitch(std::string_view key, bool on);  // 1 or 0
    void setOnOff(std::string_view key, bool on);
    void setUnlessEmpty(std::string_view key, std::string_view value);
    void endSection();

    const std::string& text() const { return text_; }

private:
    void addLine(std::string_view line);

    std::string text_;
};

}  // namespace zrvstock
