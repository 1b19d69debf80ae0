/*
 * Feeds spec tables, plain and coded, and name indexes built in memory to their parsers, and
 * compares the rows or the exact error text. The damage cases start from a sound file and change
 * one spot of a copy, so one base file serves many cases. The offsets used for that rest on one
 * layout: a 16-byte head, then 8 bytes for each row with its id and offset, then the data that the
 * rows are read from.
 */
#include "disc/spec_table.h"

#include <gmock/gmock.h>

#include "support/disc/game_files.h"
#include "support/test_files.h"
#include "util/bytes.h"

namespace zrvtest {
namespace {

using namespace testing;

SpecTable tableOf(const Bytes& file) {
    SpecTable table;
    std::string error;
    // A failed check does not end the test, so the caller still gets a table and goes on with it.
    EXPECT_TRUE(parseSpecTable(file, table, error)) << error;
    return table;
}

Bytes with(Bytes file, std::size_t offset, std::uint32_t value) {
    ByteWriter{file}.at(offset).u32(value);
    return file;
}

Bytes shortened(Bytes file, std::size_t count) {
    // The count must not exceed the size of the file, since the unsigned difference would wrap to
    // a huge size.
    file.resize(file.size() - count);
    return file;
}

// One row of three bytes, coded against the dictionary {1, 2, 3}, {4, 5, 6}.
Bytes codedRow(Bytes symbols) { return specTableOfSymbols(3, {{1, 2, 3}, {4, 5, 6}}, {{7, std::move(symbols)}}); }

// `count` rows, all of which are the one row of the file.
Bytes withRowRepeated(const Bytes& oneRow, std::uint32_t count) {
    // Keeps the 16-byte head, puts `count` zeroed entries in place of the single one, and appends
    // all that followed it from byte 24 on. Zeroed entries share id 0 and offset 0, so the file
    // needs the data of one row only.
    Bytes file(oneRow.begin(), oneRow.begin() + 16);
    ByteWriter{file}.fill(8 * count).bytes(ByteSpan(oneRow).subspan(24)).at(8).u32(count);
    return file;
}

TEST(SpecTable, PlainAndCodedTablesGiveTheSameRows) {
    std::vector<TableRow> rows;
    for (unsigned id = 1; id <= 12; ++id) rows.push_back({10 * id, noise(200, id % 6)});
    // Ids that differ by 6 get the same noise, so the seventh row would equal the first. One
    // flipped bit in its last byte makes it a near copy, which coding must still keep apart.
    rows[6].bytes[199] ^= 1;
    for (const bool coded : {false, true}) {
        const SpecTable table = tableOf(coded ? codedSpecTable(200, rows) : plainSpecTable(200, rows));
        EXPECT_EQ(table.compressed, coded);
        ASSERT_EQ(table.rows.size(), rows.size());
        for (const TableRow& row : rows) EXPECT_EQ(table.rows.at(table.rowIndex(row.id)), row.bytes);
        // The ids run from 10 to 120 in tens: 0 lies before them, 15 between two of them and 121
        // behind them.
        for (const unsigned missing : {0, 15, 121}) EXPECT_EQ(table.rowIndex(missing), -1);
    }
}

TEST(SpecTable, DecodesAStreamWrittenByHand) {
    // The bit 0 is 0x41; eleven 1s and a 0 are 0xAB. The row is 0x41 0xAB 0x41: the bits 0, 111111111110, 0.
    Bytes file;
    ByteWriter out{file};
    // One row of two bytes, with id 5 and offset 0. The code takes 528 bytes: 8 for its two
    // leading numbers, 512 for the pairs below and 8 for the one long code.
    out.text("ZRDB").u32(1).u32(1).u32(2).u32(5).u32(0).u32(528).u32(1);
    // Each pair covers two values of the next bits: an even one, where the lowest bit is 0, gives
    // 0x41 after one bit, and an odd one is left zero for the long code.
    for (int pair = 0; pair < 128; ++pair) out.u8(0x41).u8(1).u16(0);
    // 0x7FF holds the eleven 1s, with the twelfth bit 0. Behind a dictionary without rows come the
    // symbol count 3 and the bytes 0xFE 0x0F, read from the lowest bit up. The first symbol, 0x41,
    // has bit 0x40 set, so the other two are the row itself.
    out.u8(12).u8(0xAB).u16(0).u32(0x7FF).u32(8).u32(0).u8(3).u8(0xFE).u8(0x0F);
    EXPECT_THAT(tableOf(file).rows, ElementsAre(Bytes{0xAB, 0x41}));
}

TEST(SpecTable, TheFirstSymbolSaysHowARowIsBuilt) {
    // Without flags the symbol is the number of a dictionary row. 0x40 means that the bytes
    // follow, and 0x80 that a mask follows: 0b101 replaces bytes 0 and 2 of {4, 5, 6} by 8 and 9,
    // which gives {8, 5, 9}. Both flags together give an empty row.
    const std::pair<Bytes, Bytes> cases[] = {{{0x01}, {4, 5, 6}},
                                             {{0x45, 7, 8, 9}, {7, 8, 9}},
                                             {{0x81, 0b101, 8, 9}, {8, 5, 9}},
                                             {{0x80, 0}, {1, 2, 3}},
                                             {{0xC0}, {}}};
    for (const auto& [symbols, row] : cases) EXPECT_THAT(tableOf(codedRow(symbols)).rows, ElementsAre(row));
}

TEST(SpecTable, NamesEachKindOfDamage) {
    // The file has 16 + 8 + 4 = 28 bytes, so cutting 13 leaves one byte less than a head.
    const Bytes plain = plainSpecTable(4, {{1, {}}});
    // The file ends with the row's symbol count and one byte of bits. Cutting one byte takes the
    // bits, two the whole row, and three reach into the dictionary.
    const Bytes coded = codedRow({0x00});
    constexpr std::size_t kRowOffsetAt = 20, kCodeAt = 24, kDictionaryAt = kCodeAt + 520;
    // The huge numbers would pass sums done in 32 bits: 0xFFFFFFFE + 4 wraps to 2, and 1 << 29
    // long codes of 8 bytes wrap to 0. The dictionary takes 8 + 2 * 3 = 14 bytes, so 15 is wrong,
    // and 65 rows are one more than the six bits beside the flags can number.
    const std::pair<Bytes, std::string> cases[] = {
        {shortened(plain, 13), "not a ZRV spec table"},
        {with(plain, 0, 0), "not a ZRV spec table"},
        {with(plain, 12, 0), "the spec table's header is damaged"},
        {with(plain, 12, 4097), "the spec table's header is damaged"},
        {with(plain, 8, 2), "the spec table's header is damaged"},
        {withRowRepeated(plainSpecTable(1, {{}}), 1'000'001), "the spec table's header is damaged"},
        {withRowRepeated(plainSpecTable(4096, {{}}), 16'385), "the spec table's header is damaged"},  // over 64 MiB
        {shortened(plain, 1), "a spec table row is past the end of the file"},
        {with(plain, kRowOffsetAt, 0xFFFFFFFE), "a spec table row is past the end of the file"},
        {with(plain, 4, 1), "the spec table's code is damaged"},
        {with(coded, kCodeAt, 521), "the spec table's code is damaged"},
        {with(coded, kCodeAt + 4, 1 << 29), "the spec table's code is damaged"},  // the same size in 32-bit arithmetic
        {with(coded, kDictionaryAt, 15), "the spec table's dictionary is damaged"},
        {specTableOfSymbols(1, std::vector<Bytes>(65, {0}), {}), "the spec table's dictionary is damaged"},
        {shortened(coded, 3), "the spec table's dictionary is damaged"},
        {shortened(coded, 2), "a spec table row is past the end of the file"},
        {with(coded, kRowOffsetAt, 0xFFFFFFFF), "a spec table row is past the end of the file"},
        {codedRow({}), "an empty spec table row"},
        {shortened(coded, 1), "a spec table row does not decode"},
        {codedRow({0x45, 7, 8}), "a spec table row is short"},
        {codedRow({0x80}), "a spec table row is short"},
        {codedRow({0x80, 0b011, 9}), "a spec table row is short"},
        {codedRow({0x02}), "a spec table row names a missing dictionary row"},
        {codedRow({0x82, 0}), "a spec table row names a missing dictionary row"},
    };
    for (const auto& [file, message] : cases) {
        SpecTable table;
        std::string error;
        EXPECT_FALSE(parseSpecTable(file, table, error)) << message;
        EXPECT_EQ(error, message);
    }
}

TEST(NameIndex, ReadsLabelsInFileOrderAndRefusesAnyDamage) {
    // Ids may be out of order and repeat, and a label may be empty; none of them is dropped or
    // merged.
    const zrvsave::NameIndex labels{{9, "nine"}, {2, ""}, {9, "again"}};
    const Bytes file = nameIndexFile(labels);
    zrvsave::NameIndex read;
    ASSERT_TRUE(zrvsave::parseNameIndex(file, read));
    EXPECT_EQ(read, labels);

    Bytes expanding;
    // All 1100 entries are zero and so share one label of 65,000 bytes: a file of about 74 KB
    // would grow to more than 71 MB of text.
    ByteWriter{expanding}.text("ZRID").u32(1100).fill(8 + 8 * 1100).u16(65'000).fill(65'000, 'x');
    for (const Bytes& damaged : {Bytes(), with(file, 0, 0), with(file, 4, 1 << 29), with(file, 16, 0xFFFFFFF0),
                                 shortened(file, 1), expanding}) {
        EXPECT_FALSE(zrvsave::parseNameIndex(damaged, read));
    }
}

}  // namespace
}  // namespace zrvtest
