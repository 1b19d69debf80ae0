/*
 * Runs the key scanner over arbitrary text, and checks that values and array bounds lie within it.
 */
#include "fuzz_target.h"
#include "soundpacks/key_scanner.h"
#include "util/text.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() {
    return {toBytes(R"({"format": 1, "name": "V8", "layers": [{"file": "a.wav", "load": "on"}], "bass_db": -3.5})")};
}

void fuzzOne(ByteSpan input) {
    const std::string_view text = asText(input);
    for (const char* key : {"format", "name", "load", "bass_db"}) {
        demand(contains(text, jsonTextValue(text, key)), "a value is a piece of the text");
    }
    std::size_t open = 0;
    std::size_t close = 0;
    // The bounds count only when an array was found; `close` is the closing bracket's own index,
    // not one past it.
    if (findJsonArray(text, "layers", open, close)) {
        demand(open < close && text[open] == '[' && text[close] == ']', "an array lies between its brackets");
    }
}

}  // namespace zrvtest
