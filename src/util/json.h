// A small, lenient JSON reader. The program writes its JSON by hand, with the help of jsonQuoted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zrvstock {

struct JsonMember;

struct JsonValue {
    enum class Kind { Null = 0, Boolean = 1, Number = 2, String = 3, Array = 4, Object = 5 };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;  // always finite
    std::string text;
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;  // in text order, repeated keys included

    // The first member with this key; the second form also wants it to be of one kind.
    const JsonValue* find(std::string_view key) const;
    const JsonValue* find(std::string_view key, Kind wanted) const;

    bool booleanOr(std::string_view key, bool fallback) const;
    double numberOr(std::string_view key, double fallback) const;
    std::string textOr(std::string_view key, std::string_view fallback = {}) const;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

struct JsonCursor {
    std::string_view rest;  // what has not been read yet
    bool ok = true;         // once cleared, it stays so
};

// Reads one value and leaves the cursor behind it. After a failure the value holds what was read until then.
JsonValue parseJsonValue(JsonCursor& cursor, int depth = 0);

// The cursor stands on the opening quote.
std::string parseJsonString(JsonCursor& cursor);

// The value that a text begins with, or nothing when that is malformed.
std::optional<JsonValue> parseJson(std::string_view text);

// The text as a JSON string, quotes included.
std::string jsonQuoted(std::string_view text);

}  // namespace zrvstock
