/*
 * Checks the JSON parser through its two entrances: parseJson, which gives a value or nothing, and
 * parseJsonValue, which works on a cursor and leaves there the unread text and whether all went
 * well.
 */
#include "util/json.h"

#include <gmock/gmock.h>

#include "support/test_paths.h"

namespace zrvtest {
namespace {

TEST(Json, KeepsMembersInOrderWithTheirRepeats) {
    const auto root = parseJson(R"( {"a": 1, "list": [true, null, -2.5e1, {}], "a": 2, "name": "x"} )");
    ASSERT_TRUE(root);
    ASSERT_EQ(root->members.size(), 4U);
    EXPECT_EQ(root->members[2].value.number, 2);
    // Looking up a repeated name finds the first one, although the second is kept as well. A
    // member that is not a number gives the fallback.
    EXPECT_EQ(root->numberOr("a", 0), 1);
    EXPECT_EQ(root->numberOr("name", 7), 7);
    const std::vector<JsonValue>& items = root->find("list")->items;
    ASSERT_EQ(items.size(), 4U);
    EXPECT_TRUE(items[0].boolean);
    EXPECT_EQ(items[2].number, -25);
    EXPECT_EQ(items[3].kind, JsonValue::Kind::Object);
}

TEST(Json, DecodesEveryEscape) {
    EXPECT_EQ(parseJson(R"("\"\\\/\b\f\n\r\t\u00f6\ud83c\udfc1")")->text, "\"\\/\b\f\n\r\tö🏁");
    // Half a surrogate pair becomes a replacement character and the escape after it is still
    // decoded. An escape with too few digits is replaced too, and its digits stay as text.
    EXPECT_EQ(parseJson(R"("\ud83c\u0041\u12")")->text, "\uFFFDA\uFFFD12");
}

TEST(Json, RefusesWhatIsMalformed) {
    for (const char* text : {"", "[1 2]", "[1,]", "[1", "{a:1}", R"({"a" 1})", R"({"a":1,})", "\"abc", "\"abc\\", "nan",
                             "[inf]", "1e999", "tru"}) {
        EXPECT_FALSE(parseJson(text)) << text;
    }
    // Nesting is limited: 17 levels pass, 18 do not.
    EXPECT_TRUE(parseJson(std::string(17, '[') + std::string(17, ']')));
    EXPECT_FALSE(parseJson(std::string(18, '[') + std::string(18, ']')));
}

TEST(Json, LeavesTheRestToTheCallerAndKeepsWhatWasRead) {
    JsonCursor word{"truex"};
    EXPECT_TRUE(parseJsonValue(word).boolean);
    EXPECT_EQ(word.rest, "x");

    const std::string digits(50, '1');
    JsonCursor number{digits};
    parseJsonValue(number);
    // At most 40 characters are taken as one number, so 10 of the 50 remain.
    EXPECT_EQ(number.rest.size(), 10U);

    JsonCursor list{"[1 2]"};
    // The element read before the error stays available, although parseJson refuses the same text.
    EXPECT_EQ(parseJsonValue(list).items.size(), 1U);
    EXPECT_FALSE(list.ok);
}

}  // namespace
}  // namespace zrvtest
