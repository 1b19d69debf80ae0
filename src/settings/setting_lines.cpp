/*
 * Splits settings text into lines and KEY=VALUE pairs, and builds such text again. Reading goes
 * from textLines to settingLines; both return views into the caller's text, which must outlive
 * them. On the writing side each setter ends in addLine, which replaces the bytes that would break
 * a line and then adds CR LF.
 */
#include "settings/setting_lines.h"

#include <algorithm>

namespace zrvstock {
namespace {

// A line break would begin a setting of its own, and a NUL would end the variable in the game's environment.
char harmless(char c) {
    if (c == '\r' || c == '\n') return ' ';
    return c == '\0' ? '?' : c;
}

}  // namespace

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no LF, so the min keeps the removal within the text. "a\n" gives
        // the one line "a", with no empty line after it.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::vector<SettingLine> settingLines(std::string_view text) {
    std::vector<SettingLine> settings;
    const std::vector<std::string_view> lines = textLines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        const std::size_t equals = line.find('=');
        // The split is at the first '=', so "A=b=c" gives the key "A" and the value "b=c".
        if (equals == std::string_view::npos || equals == 0 || line.starts_with('#')) continue;
        settings.push_back({index + 1, line.substr(0, equals), line.substr(equals + 1)});
    }
    return settings;
}

void SettingsText::comment(std::string_view line) { addLine(line); }

void SettingsText::set(std::string_view key, std::string_view value) {
    addLine(std::string(key).append("=").append(value));
}

void SettingsText::setNumber(std::string_view key, int value) { set(key, std::to_string(value)); }

void SettingsText::setSwitch(std::string_view key, bool on) { set(key, on ? "1" : "0"); }

void SettingsText::setOnOff(std::string_view key, bool on) { set(key, on ? "on" : "off"); }

void SettingsText::setUnlessEmpty(std::string_view key, std::string_view value) {
    if (!value.empty()) set(key, value);
}

void SettingsText::endSection() { addLine(""); }

void SettingsText::addLine(std::string_view line) {
    for (const char c : line) text_ += harmless(c);
    text_ += "\r\n";
}

}  // namespace zrvstock
