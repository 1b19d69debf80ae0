/*
 * Fills a printf-style pattern by passing one field at a time to std::snprintf. formatFields
 * copies the plain text, collects a field's options and picks its argument; appendField then
 * chooses the C type and length letters that match the stored value, and appendPrinted adds the
 * result to the text.
 */
#include "util/format.h"

#include <algorithm>
#include <cstdio>

namespace zrvstock::detail {
namespace {

template <class Value>
void appendPrinted(std::string& out, const std::string& field, Value value) {
    std::array<char, 512> buffer;
    const int printed = std::snprintf(buffer.data(), buffer.size(), field.c_str(), value);
    if (printed < 0) return;
    const auto length = static_cast<std::size_t>(printed);
    // snprintf returns the full length without the closing NUL, so 511 characters fit the buffer
    // and 512 need the second pass.
    if (length < buffer.size()) {
        out.append(buffer.data(), length);
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + length);
    // The extra byte is the NUL, which lands on the string's own terminator.
    std::snprintf(out.data() + start, length + 1, field.c_str(), value);
}

// `options` is the field up to its conversion letter, such as "%-8.2".
void appendField(std::string& out, const std::string& options, char conversion, const FormatArgument& argument) {
    if (conversion == 's') {
        if (options == "%") {
            out += argument.text;
        } else {
            // The text may lack a closing NUL, which snprintf needs, hence the copy.
            appendPrinted(out, options + 's', std::string{argument.text}.c_str());
        }
    } else if (conversion == 'c') {
        appendPrinted(out, options + 'c', static_cast<int>(argument.integer));
    } else if (isOneOf(conversion, "di") && (argument.isSigned || argument.integer >= 0)) {
        appendPrinted(out, options + "lld", argument.integer);
    } else if (isOneOf(conversion, "diuxXo")) {
        // `bits` holds just 32 bits for the smaller types, so an int of -1 prints as ffffffff
        // under "%x" despite the "ll".
        appendPrinted(out, options + "ll" + (isOneOf(conversion, "di") ? 'u' : conversion), argument.bits);
    } else {
        appendPrinted(out, options + conversion, argument.real);
    }
}

}  // namespace

std::string formatFields(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string out;
    std::size_t used = 0;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::size_t start = std::min(pattern.find('%', at), pattern.size());
        out += pattern.substr(at, start - at);

        std::string options = "%";
        for (at = start + 1; at < pattern.size() && isFieldOption(pattern[at]); ++at) {
            if (pattern[at] == '*') {
                if (used < arguments.size()) options += std::to_string(arguments[used++].integer);
            } else if (!isOneOf(pattern[at], "hlzjt")) {
                options += pattern[at];
            }
        }

        // Without a further '%', `start` is the pattern's size and this becomes NUL, which fits no
        // argument; the last branch then adds nothing and the loop ends.
        const char conversion = at < pattern.size() ? pattern[at] : '\0';
        if (conversion == '%') {
            out += '%';
        } else if (used < arguments.size() && converts(conversion, arguments[used].kind)) {
            appendField(out, options, conversion, arguments[used++]);
        } else {
            // The argument stays unused, so the next field can still take it.
            out += pattern.substr(start, at + 1 - start);
        }
    }
    return out;
}

}  // namespace zrvstock::detail
