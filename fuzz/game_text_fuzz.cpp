/*
 * Gives the same bytes to the readers of string tables, sectioned text files and scripts, and to
 * the decoder of shown text. The first two must either succeed or leave a message, while the
 * others have to keep their results short, tidy and valid. There is a seed for each of the four.
 */
#include "fuzz_target.h"
#include "support/disc/game_files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() {
    return {stringTableFile({"one", "", "three"}),
            textFile({{"A", {{"key", "value"}, {"other", ""}}}, {"B", {{"k", "v"}}}}),
            scriptFile({"maker_carlist", "push", "car_98"}), toBytes("Coup\u00E9 \uFF3A\u2161`98 \u2013 \U0001F697")};
}

void fuzzOne(ByteSpan input) {
    std::string error;
    std::vector<std::string> strings;
    demand(parseStringTable(input, strings, error) == error.empty(), "a string table is read, or there is a message");
    // The next check depends on whether the message is empty, so one left by the string table
    // would spoil it.
    error.clear();
    TextSections sections;
    demand(parseRtext(input, sections, error) == error.empty(), "a text file is read, or there is a message");
    for (const std::string& text : adcStrings(input))
        demand(!text.empty() && text.size() <= 200, "script strings are short");

    const std::string shown = decodeText(asText(input));
    // Invalid UTF-8 would not come back unchanged from the trip through wide characters.
    demand(wideToUtf8(utf8ToWide(shown)) == shown, "a shown text is valid UTF-8");
    demand(trim(shown) == shown && !contains(shown, "  "), "a shown text has no spare spaces");
}

}  // namespace zrvtest
