// The value of one line on its way into the settings, and the tables that say how each key takes it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/value_parsing.h"
#include "settings/value_words.h"
#include "util/text.h"

namespace zrvstock {

// Takes a warning's message: what is accepted and, after a colon, what is used instead.
using WarningCallback = std::function<void(std::string_view message)>;

struct SettingValue {
    SettingValue(std::string_view rawValue, const WarningCallback& warning)
        : raw(rawValue), text(trim(rawValue)), word(toLower(text)), warn(warning) {}

    std::string_view raw;  // as written
    std::string text;      // trimmed
    std::string word;      // trimmed, in lower case
    const WarningCallback& warn;

    std::vector<std::string> parts() const { return split(word, ','); }

    void warnUnless(bool accepted, std::string_view message) const {
        if (!accepted) warn(message);
    }

    // Sets the target to the fallback and warns, unless the value was accepted.
    template <typename Value>
    void fallBackUnless(bool accepted, Value& target, const Value& fallback, std::string_view message) const {
        if (!accepted) target = fallback;
        warnUnless(accepted, message);
    }

    // These read the target, and leave it as it was when the value is bad.
    template <typename Value, std::size_t Count>
    bool tryChoice(const Word<Value> (&words)[Count], Value& target) const {
        return parseWord(words, word, target);
    }
    bool tryInteger(int min, int max, int& target) const { return parseIntInRange(text, min, max, target); }
    bool tryOnOff(bool& target) const { return parseOnOff(text, target); }

    // A bad value warns and gives the table's first entry.
    template <typename Value, std::size_t Count>
    void readChoice(const Word<Value> (&words)[Count], Value& target, std::string_view message) const {
        fallBackUnless(tryChoice(words, target), target, words[0].value, message);
    }
};

template <typename Target>
struct KeyReader {
    std::string_view key;
    void (*read)(const SettingValue& value, Target& target);
};

// False when the table does not have the key.
template <typename Target, std::size_t Count>
bool readKey(const KeyReader<Target> (&readers)[Count], std::string_view key, const SettingValue& value,
             Target& target) {
    for (const KeyReader<Target>& reader : readers) {
        if (reader.key != key) continue;
        reader.read(value, target);
        return true;
    }
    return false;
}

}  // namespace zrvstock
