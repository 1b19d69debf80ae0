/*
 * Parses arbitrary text as JSON, and checks that the same text, once quoted, parses back to
 * exactly itself.
 */
#include "fuzz_target.h"
#include "util/json.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() {
    return {toBytes(R"({"a": [1, -2.5e3, true, null], "b": {"\u00e9\ud83c\udfc1": "x\n"}})")};
}

void fuzzOne(ByteSpan input) {
    parseJson(asText(input));
    const auto quoted = parseJson(jsonQuoted(asText(input)));
    demand(quoted && quoted->text == asText(input), "a quoted text reads back");
}

}  // namespace zrvtest
