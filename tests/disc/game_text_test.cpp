/*
 * Checks the parsers for the game's text formats: string tables, the sectioned text file and the
 * strings inside scripts, and decodeText, which tidies a text for display. The parsers skip a
 * damaged entry and keep the rest, but refuse a file whose header cannot be right or whose entries
 * would expand far beyond the file's size.
 */
#include "disc/game_text.h"

#include <gmock/gmock.h>

#include "support/disc/game_files.h"
#include "util/bytes.h"

namespace zrvtest {
namespace {

using namespace testing;
using namespace std::string_view_literals;

TEST(StringTable, CutsAndSkipsWhatLiesOutsideTheFile) {
    Bytes file = stringTableFile({"whole", "lost", "cut short"});
    // The offsets start at byte 16 with four bytes each, so 20 is the second string's. The value
    // is so close to 2^32 that adding to it in 32 bits would wrap back into the file.
    ByteWriter{file}.at(20).u32(0xFFFFFFF0);
    // Takes the closing zero and four letters, which leaves "cut s".
    file.resize(file.size() - 5);
    // The old entry must be gone afterwards: the parser replaces the list.
    std::vector<std::string> strings{"old"};
    std::string error;
    ASSERT_TRUE(parseStringTable(file, strings, error));
    EXPECT_THAT(strings, ElementsAre("whole", "", "cut s"));
}

TEST(StringTable, NamesEachKindOfDamage) {
    Bytes noRoom, expanding;
    // Two offsets need 24 bytes and this file has 23.
    ByteWriter{noRoom}.text("ZRST").u32(2).fill(15);
    // All 1100 offsets are 0 and name the same 65000-byte string, so a file of about 69 KB would
    // give over 71 MB.
    ByteWriter{expanding}.text("ZRST").u32(1100).fill(8 + 4 * 1100).u16(65'000).fill(65'000, 'x');
    const std::pair<Bytes, std::string> cases[] = {{toBytes("ZRST"), "not a ZRV string table"},
                                                   {textFile({}), "not a ZRV string table"},
                                                   {noRoom, "the string table's header is damaged"},
                                                   {expanding, "the string table's header is damaged"}};
    for (const auto& [file, message] : cases) {
        std::vector<std::string> strings;
        std::string error;
        EXPECT_FALSE(parseStringTable(file, strings, error));
        EXPECT_EQ(error, message);
    }
}

TEST(TextFile, MergesSectionsOfOneNameAndSkipsWhatIsDamaged) {
    Bytes file = textFile({{"A", {{"both", "early"}, {"first", "1"}}},
                           {"B", {{"both", "late"}, {"second", "2"}}},
                           {"C", {{"key", "unterminated"}, {"sound", "3"}}},
                           {"D", {{"entries", "outside"}}},
                           {"E", {}}});
    // Section records start at byte 16 and take 16 bytes each. Field 0 points to the name and
    // field 2 to the entries.
    const auto sectionField = [](int section, int field) { return 16 + 16 * section + 4 * field; };
    const ByteReader original(file);
    // Read before anything is overwritten, while the offsets are still those of the intact file.
    const std::uint32_t nameOfA = original.u32(sectionField(0, 0)), entriesOfC = original.u32(sectionField(2, 2));
    // B gets A's name, D's entries move outside the file, and the first text of C points to the
    // present end of the file.
    ByteWriter{file}
        .at(sectionField(1, 0))
        .u32(nameOfA)
        .at(sectionField(3, 2))
        .u32(0xFFFFFFFC)
        .at(entriesOfC + 4)
        .u32(file.size());
    // Must follow the edits above, which used the old size. C's first text now starts here and has
    // no closing zero, so that entry alone is dropped.
    ByteWriter{file}.text("no end");

    TextSections sections;
    std::string error;
    ASSERT_TRUE(parseRtext(file, sections, error));
    // The later "both" wins. D is gone because its entries cannot be read, but E, which is merely
    // empty, stays.
    EXPECT_EQ(
        sections,
        (TextSections{{"A", {{"both", "late"}, {"first", "1"}, {"second", "2"}}}, {"C", {{"sound", "3"}}}, {"E", {}}}));
}

TEST(TextFile, NamesEachKindOfDamage) {
    Bytes noRoom, tooMany, expanding;
    // One section needs 32 bytes and this file has 31.
    ByteWriter{noRoom}.text("RT03").u64(0).u32(1).fill(15);
    // The file has room for all 4097 records, so it is the count itself that is refused.
    ByteWriter{tooMany}.text("RT03").u64(0).u32(4097).fill(16 * 4097);
    constexpr std::uint32_t kEntries = 1000, kTextAt = 32 + 8 * kEntries;
    ByteWriter out{expanding};
    out.text("RT03").u64(0).u32(1).u32(0).u32(kEntries).u32(32).u32(0);
    // Each key starts one byte further into the same long run of letters, and each text is the
    // whole run. About 108 KB would become nearly 200 MB.
    for (std::uint32_t i = 0; i < kEntries; ++i) out.u32(kTextAt + i).u32(kTextAt);
    out.fill(100'000, 'x').u8(0);
    const std::pair<Bytes, std::string> cases[] = {{toBytes("RT03"), "not ZRV's text file"},
                                                   {stringTableFile({}), "not ZRV's text file"},
                                                   {noRoom, "ZRV's text file is damaged"},
                                                   {tooMany, "ZRV's text file is damaged"},
                                                   {expanding, "ZRV's text file is damaged"}};
    for (const auto& [file, message] : cases) {
        TextSections sections;
        std::string error;
        EXPECT_FALSE(parseRtext(file, sections, error));
        EXPECT_EQ(error, message);
    }
}

TEST(ScriptStrings, FindsOnlyPrintableStringsOfAPlausibleLength) {
    // A string has its length in front, in two bytes. The tab spoils "ba\td", and the search picks
    // up again at the "x" after it. The sv suffix keeps the zeros inside the literal.
    EXPECT_THAT(adcStrings(asBytes("\0\0\3\0one\3\0two\4\0ba\td\xFF\1\0x"sv)), ElementsAre("one", "two", "x"));
    // The length says five, but only four bytes are left.
    EXPECT_THAT(adcStrings(asBytes("\5\0four"sv)), IsEmpty());
    EXPECT_THAT(adcStrings(scriptFile({std::string(200, 'a'), std::string(201, 'b')})),
                ElementsAre(std::string(200, 'a')));
}

TEST(DecodeText, GivesOneTidyLineInTheLaunchersCharacters) {
    // Full-width characters become plain ones, and what cannot be shown leaves a gap. An
    // apostrophe before exactly two digits gets a space in front, so GT'04 changes but R'123 and
    // S'9 do not. A broken UTF-8 sequence must not swallow the letter after it. C1 81 is an
    // overlong form that is still decoded: 1 * 64 + 1 is 65, an A. Two literals are split because
    // a hex escape would otherwise take in the next letter.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  two \t\r\n words  ", "two words"},
        {"\uFF3A\uFF32\uFF01\uFF5E a\uFF65b", "ZR!~ a\u00B7b"},
        {"Mk\u2160 Mk\u2161 Mk\u2162 Mk\u2163x", "MkI MkII MkIII Mk x"},
        {"Coup\u00E9 \u2013 \u201CGT\u201D\u2026", "Coup\u00E9 \u2013 \u201CGT\u201D\u2026"},
        {"a\u8ECA\U0001F697b\x7F", "a b"},
        {"Sprint`98", "Sprint '98"},
        {"'98 GT'04 R'123 S'9 T '70", "'98 GT '04 R'123 S'9 T '70"},
        {"\xE3", ""},
        {"a\xE3\x81"
         "bc",
         "a bc"},
        {"a\x80\xF8z\xF0"
         "b",
         "a z b"},
        {"\xC1\x81", "A"},
    };
    for (const auto& [gameText, shown] : cases) EXPECT_EQ(decodeText(gameText), shown);
}

}  // namespace
}  // namespace zrvtest
