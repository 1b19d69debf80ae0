/*
 * Checks the byte-level helpers from the bottom up: reading and writing numbers in a buffer, the
 * checksum, and unpacking of raw deflate streams. zlib serves as the reference for checksums and
 * packs the valid streams, while malformed ones are spelled out bit by bit. The unpacker's return
 * value and its complete flag are separate answers: a stream that merely stops early is accepted
 * but not complete, a malformed one is refused.
 */
#include "util/bytes.h"

#include <gmock/gmock.h>

#include "support/test_files.h"
#include "support/zlib_reference.h"
#include "util/crc32.h"
#include "util/inflate.h"

namespace zrvtest {
namespace {

using zrvsave::inflateRaw;

TEST(ByteReader, ReadsWhatWasWrittenAndNeverLeavesIt) {
    Bytes bytes;
    // Offsets: the u16 at 0, the u32 at 2, the text padded to four bytes at 6, a gap at 10, and
    // the float at 12, which makes 16 bytes.
    ByteWriter{bytes}.u16(0x0201).u32(-2).text("ab", 4).at(12).f32(1.5f);
    ByteReader reader{bytes};
    EXPECT_EQ(reader.u8(), 1);
    EXPECT_EQ(reader.i32(2), -2);
    EXPECT_EQ(reader.text(6, 4), "ab");
    EXPECT_EQ(reader.f32(12), 1.5f);
    EXPECT_TRUE(reader.ok());

    // Four bytes from 13 would end at 17, one past the end, so the read gives zero.
    EXPECT_EQ(reader.u32(13), 0U);
    // Added up, these two would wrap round to 1 and seem to be in range.
    EXPECT_TRUE(reader.bytes(UINT64_MAX, 2).empty());
    EXPECT_TRUE(reader.bytes(2, UINT64_MAX).empty());
    // Reads with an offset do not move the reader's own position, so this is the second byte. It
    // succeeds, but an earlier failure stays on record in ok().
    EXPECT_EQ(reader.u8(), 2);
    EXPECT_FALSE(reader.ok());
}

TEST(Crc32, AgreesWithZlibAtEveryLengthAndInPieces) {
    EXPECT_EQ(crc32(asBytes("123456789")), 0xCBF43926);
    const Bytes bytes = noise(100);
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        const ByteSpan head = ByteSpan{bytes}.first(cut);
        EXPECT_EQ(crc32(head), zlibCrc32(head));
        // The checksum of the head is the starting value for the tail. At both ends of the loop
        // one of the pieces is empty.
        EXPECT_EQ(crc32(ByteSpan{bytes}.subspan(cut), crc32(head)), zlibCrc32(bytes));
    }
}

std::vector<Bytes> inEveryBlockType(ByteSpan plain) {
    // Level 0 stores the bytes as they are and level 9 leaves the choice of block to zlib; the
    // flagged call is there for the fixed codes.
    return {zlibDeflate(plain, 0), zlibDeflate(plain, 6, true), zlibDeflate(plain, 9)};
}

TEST(Inflate, UnpacksZlibsStreamsUpToTheLimitExactly) {
    // 70,000 bytes exceed the 65,535 that one stored block can hold, so stored output needs
    // several blocks.
    for (const Bytes& plain : {Bytes{}, Bytes(70'000, 'a'), noise(70'000), compressibleBytes(300'000)}) {
        for (const Bytes& packed : inEveryBlockType(plain)) {
            // The old contents must be replaced, not added to.
            Bytes output{1, 2, 3};
            bool complete = false;
            EXPECT_TRUE(inflateRaw(packed, output, plain.size(), &complete) && complete);
            EXPECT_TRUE(output == plain);
            // For empty data the limit below would wrap round to the largest number.
            if (plain.empty()) continue;
            EXPECT_FALSE(inflateRaw(packed, output, plain.size() - 1, &complete) || complete);
            EXPECT_LT(output.size(), plain.size());
        }
    }
}

TEST(Inflate, AStreamCutAnywhereGivesItsBeginning) {
    const Bytes plain = compressibleBytes(1500);
    for (const Bytes& packed : inEveryBlockType(plain)) {
        Bytes output;
        for (std::size_t cut = 0; cut < packed.size(); ++cut) {
            // Starts as true so that the call itself has to clear it.
            bool complete = true;
            ASSERT_TRUE(inflateRaw(ByteSpan{packed}.first(cut), output, 9999, &complete) && !complete) << cut;
            ASSERT_TRUE(asText(plain).starts_with(asText(output))) << cut;
        }
        // Output still holds the result of the last cut, which lacked a single byte: more than
        // 1200 of the 1500 bytes must have come through.
        EXPECT_GT(output.size(), plain.size() - 300);
    }
}

// The bits in the order in which they are read, padded so that the stream does not simply end.
Bytes streamOf(std::string_view bits) {
    Bytes bytes(bits.size() / 8 + 8);
    std::size_t count = 0;
    for (const char bit : bits) {
        if (bit == ' ') continue;
        // The first bit goes to the lowest place, so "1 11" gives the byte 7. Spaces take up no
        // place.
        bytes[count / 8] |= (bit - '0') << (count % 8);
        ++count;
    }
    return bytes;
}

TEST(Inflate, RefusesMalformedStreams) {
    // Numbers are written lowest bit first, so the block type "01" is 2, dynamic codes, and a code
    // length of "100" is 1.
    const std::string dynamic = "1 01 00000 00000 0000 ";  // 257 + 1 lengths; codes for 16, 17, 18 and 0 follow
    // Symbol 18 with all seven extra bits set repeats zero 11 + 127 = 138 times. Twice that is
    // 276, past the 258 lengths; 138 and then 11 + 109 = 120 fill them exactly, but leave the
    // end-of-block symbol without a code.
    const std::string zeros138 = " 1 1111111";
    const std::pair<const char*, std::string> cases[] = {
        {"block type 3", "1 11"},
        {"NLEN equal to LEN", "1 00 00000"},
        {"a match before any output", "1 10 0000001 00000"},
        {"length symbol 286", "1 10 11000110"},
        {"distance symbol 30", "1 10 00110000 0000001 11110"},
        {"287 literal codes", "1 01 01111 00000 0000"},
        {"31 distance codes", "1 01 00000 01111 0000"},
        {"an over-subscribed length code", dynamic + "100 100 100 000"},
        {"an incomplete length code", dynamic + "100 000 000 000"},
        {"a leading repeat", dynamic + "100 000 000 100 1"},
        {"a repeat past the end", dynamic + "000 000 100 100" + zeros138 + zeros138},
        {"no end-of-block code", dynamic + "000 000 100 100" + zeros138 + " 1 1011011"},
    };
    for (const auto& [fault, bits] : cases) {
        Bytes output;
        EXPECT_FALSE(inflateRaw(streamOf(bits), output, 9999)) << fault;
    }
}

// Empty blocks cost next to nothing in bytes, and a stream may hold millions of them.
TEST(Inflate, SharedWorkPaysForEveryByteAndEveryBlock) {
    constexpr std::uint64_t kBlockCost = zrvsave::InflateWork::kBlockWork + 5;
    Bytes stream;
    // An empty stored block that is not the last: a header byte, a length of zero and its
    // complement, five bytes in all.
    for (int block = 0; block < 10; ++block) stream.insert(stream.end(), {0x00, 0x00, 0x00, 0xFF, 0xFF});
    const Bytes literals = zlibDeflate(asBytes("abc"), 6, true);  // one final block
    stream.insert(stream.end(), literals.begin(), literals.end());
    // Work is charged for each block, each packed byte and each byte of output, here the 3 of
    // "abc".
    const std::uint64_t cost = 10 * kBlockCost + literals.size() + zrvsave::InflateWork::kBlockWork + 3;

    Bytes output;
    bool complete = false;
    zrvsave::InflateWork work{.left = cost + 1};
    EXPECT_TRUE(inflateRaw(stream, output, 9999, &complete, &work) && complete);
    EXPECT_EQ(asText(output), "abc");
    EXPECT_EQ(work.left, 1u);
    EXPECT_FALSE(work.exhausted);

    // The first budget is one short at the very end; the second is used up after four of the ten
    // empty blocks.
    for (const std::uint64_t left : {cost - 1, 4 * kBlockCost}) {
        work = {.left = left};
        EXPECT_FALSE(inflateRaw(stream, output, 9999, &complete, &work) || complete) << left;
        EXPECT_TRUE(work.exhausted && work.left == 0) << left;
        EXPECT_FALSE(inflateRaw(stream, output, 9999, &complete, &work)) << "once used up, it stays so";
    }
}

}  // namespace
}  // namespace zrvtest
