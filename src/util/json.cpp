#include "util/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr int kDepthLimit = 17;
constexpr std::size_t kLongestNumber = 40;

void skipSpace(JsonCursor& cursor) {
    cursor.rest.remove_prefix(std::min(cursor.rest.find_first_not_of(" \t\n\r"), cursor.rest.size()));
}

bool accept(JsonCursor& cursor, std::string_view token) {
    skipSpace(cursor);
    if (!cursor.rest.starts_with(token)) return false;
    cursor.rest.remove_prefix(token.size());
    return true;
}

bool require(JsonCursor& cursor, bool condition) {
    cursor.ok = cursor.ok && condition;
    return cursor.ok;
}

// Takes the four digits of a \u escape.
std::optional<char32_t> takeCodeUnit(std::string_view& text) {
    unsigned unit = 0;
    if (text.size() < 4 || std::from_chars(text.data(), text.data() + 4, unit, 16).ptr != text.data() + 4) return {};
    text.remove_prefix(4);
    return unit;
}

char32_t takeEscapedCharacter(std::string_view& text) {
    const char32_t first = takeCodeUnit(text).value_or(kReplacementCharacter);
    if (!isHighSurrogate(first) || !text.starts_with("\\u")) return first;
    std::string_view ahead = text.substr(2);
    const char32_t second = takeCodeUnit(ahead).value_or(kReplacementCharacter);
    if (!isLowSurrogate(second)) return first;
    text = ahead;
    return joinSurrogates(first, second);
}

char unescaped(char letter) {
    switch (letter) {
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return letter;
    }
}

void readItems(JsonCursor& cursor, int depth, JsonValue& array) {
    if (accept(cursor, "]")) return;
    do {
        array.items.push_back(parseJsonValue(cursor, depth + 1));
    } while (cursor.ok && accept(cursor, ","));
    require(cursor, cursor.ok && accept(cursor, "]"));
}

void readMembers(JsonCursor& cursor, int depth, JsonValue& object) {
    if (accept(cursor, "}")) return;
    do {
        skipSpace(cursor);
        if (!require(cursor, cursor.rest.starts_with('"'))) return;
        std::string key = parseJsonString(cursor);
        if (!require(cursor, accept(cursor, ":"))) return;
        object.members.push_back({std::move(key), parseJsonValue(cursor, depth + 1)});
    } while (cursor.ok && accept(cursor, ","));
    require(cursor, cursor.ok && accept(cursor, "}"));
}

void readNumber(JsonCursor& cursor, JsonValue& value) {
    char digits[kLongestNumber + 1] = {};
    cursor.rest.copy(digits, kLongestNumber);
    char* end = nullptr;
    const double number = std::strtod(digits, &end);
    if (!require(cursor, end != digits && std::isfinite(number))) return;
    cursor.rest.remove_prefix(static_cast<std::size_t>(end - digits));
    value.kind = JsonValue::Kind::Number;
    value.number = number;
}

}  // namespace

const JsonValue* JsonValue::find(std::string_view key) const {
    for (const auto& [name, value] : members) {
        if (name == key) return &value;
    }
    return nullptr;
}

const JsonValue* JsonValue::find(std::string_view key, Kind wanted) const {
    const JsonValue* value = find(key);
    return value && value->kind == wanted ? value : nullptr;
}

bool JsonValue::booleanOr(std::string_view key, bool fallback) const {
    const JsonValue* value = find(key, Kind::Boolean);
    return value ? value->boolean : fallback;
}

double JsonValue::numberOr(std::string_view key, double fallback) const {
    const JsonValue* value = find(key, Kind::Number);
    return value ? value->number : fallback;
}

std::string JsonValue::textOr(std::string_view key, std::string_view fallback) const {
    const JsonValue* value = find(key, Kind::String);
    return value ? value->text : std::string{fallback};
}

JsonValue parseJsonValue(JsonCursor& cursor, int depth) {
    JsonValue value;
    skipSpace(cursor);
    if (!require(cursor, !cursor.rest.empty() && depth < kDepthLimit)) return value;

    if (cursor.rest.front() == '"') {
        value.kind = JsonValue::Kind::String;
        value.text = parseJsonString(cursor);
    } else if (accept(cursor, "[")) {
        value.kind = JsonValue::Kind::Array;
        readItems(cursor, depth, value);
    } else if (accept(cursor, "{")) {
        value.kind = JsonValue::Kind::Object;
        readMembers(cursor, depth, value);
    } else if (accept(cursor, "true")) {
        value.kind = JsonValue::Kind::Boolean;
        value.boolean = true;
    } else if (accept(cursor, "false")) {
        value.kind = JsonValue::Kind::Boolean;
    } else if (!accept(cursor, "null")) {
        readNumber(cursor, value);
    }
    return value;
}

std::string parseJsonString(JsonCursor& cursor) {
    const auto take = [&cursor] {
        const char next = cursor.rest.front();
        cursor.rest.remove_prefix(1);
        return next;
    };
    std::string text;
    accept(cursor, "\"");
    while (!cursor.rest.empty()) {
        const char next = take();
        if (next == '"') return text;
        if (next != '\\') {
            text += next;
        } else if (cursor.rest.empty()) {
            break;
        } else if (const char letter = take(); letter == 'u') {
            appendUtf8(text, takeEscapedCharacter(cursor.rest));
        } else {
            text += unescaped(letter);
        }
    }
    cursor.ok = false;
    return text;
}

std::optional<JsonValue> parseJson(std::string_view text) {
    JsonCursor cursor{text};
    JsonValue value = parseJsonValue(cursor);
    if (!cursor.ok) return std::nullopt;
    return value;
}

std::string jsonQuoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += {'\\', c};
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (static_cast<unsigned char>(c) < ' ') {
            quoted += format("\\u%04x", c);
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

}  // namespace zrvstock
