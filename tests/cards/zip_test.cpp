/*
 * Packs small archives in memory, reads them back, and then overwrites single fields of a sound
 * archive to see which refusal each change draws. The offsets are those of the zip format: 30
 * bytes of local header, 46 bytes of directory record and 22 bytes of end record, each of the
 * first two followed by the name. The directory is found through the end record, so the helper for
 * it must be given an archive without a comment.
 */
#include "cards/zip.h"

#include <gtest/gtest.h>

#include "support/test_files.h"
#include "util/bytes.h"
#include "util/dates.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

// Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value; after a
// failure the test goes on with whatever was packed.
Bytes zipOf(const std::vector<ZipEntry>& entries) {
    Bytes archive;
    std::string error;
    EXPECT_TRUE(packZip(entries, archive, error)) << error;
    return archive;
}

// The directory's offset is stored 16 bytes into the 22-byte end record, that is, 6 bytes before
// the end of the archive.
std::size_t directoryOffset(const Bytes& archive) { return ByteReader{archive}.u32(archive.size() - 6); }

// Why the archive is refused; empty when it is read.
std::string refusal(ByteSpan archive) {
    // The entry put in beforehand shows that a refused archive leaves the caller's list as it was.
    std::vector<ZipEntry> entries{{"earlier"}};
    std::string error;
    if (unpackZip(archive, entries, error)) return "";
    EXPECT_EQ(entries.at(0).name, "earlier");
    return error;
}

TEST(Zip, ReadsBackWhatItWrote) {
    const TempFolder root;
    // A folder, an empty file, noise that does not shrink and a long run of one byte: together
    // they take both the stored and the deflated way through the writer.
    const std::vector<ZipEntry> written{{"mc0/Jörg/"}, {"mc0/empty"}, {"a", noise(70'000)}, {"b", Bytes(300'000, 7)}};
    // A successful read replaces what the list held, so the sizes match only if "earlier" is gone.
    std::vector<ZipEntry> read{{"earlier"}};
    std::string error;
    ASSERT_TRUE(writeZip(root / "a.zip", written, error) && readZip(root / "a.zip", read, error)) << error;
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, written[i].name);
        EXPECT_EQ(read[i].bytes, written[i].bytes);
    }

    EXPECT_EQ(zipOf({}).size(), 22u);
    EXPECT_TRUE(unpackZip(zipOf({}), read, error) && read.empty());
    EXPECT_FALSE(readZip(root / "gone.zip", read, error));
    EXPECT_EQ(error, "cannot read " + pathToUtf8(root / "gone.zip") + " (it is not there)");
}

TEST(Zip, DeflatesOnlyWhenItPays) {
    const auto method = [](Bytes content) {
        const Bytes archive = zipOf({{"a", std::move(content)}});
        // The method stands 8 bytes into the local header: 0 for stored, 8 for deflate. Up to 64
        // bytes are stored even if they would shrink, and noise is stored because deflating gains
        // nothing.
        return ByteReader{archive}.u16(8);
    };
    EXPECT_EQ(method(Bytes(64)), 0);
    EXPECT_EQ(method(Bytes(65)), 8);
    EXPECT_EQ(method(noise(1000)), 0);
}

TEST(Zip, WritesLocalTimeAndDosAttributes) {
    // tm counts months from 0 and years from 1900, so this is 4 October 2026, 19:12:49 local time.
    // Going through mktime makes the test hold in any time zone.
    std::tm local{.tm_sec = 49, .tm_min = 12, .tm_hour = 19, .tm_mday = 4, .tm_mon = 9, .tm_year = 126, .tm_isdst = -1};
    const Bytes folder = zipOf({{"a/", {}, timeToFileTime(std::mktime(&local))}});
    // DOS time has steps of two seconds, so 49 becomes 24. The date below counts years from 1980:
    // 2026 gives 46.
    EXPECT_EQ(ByteReader{folder}.u16(10), 19 * 2048 + 12 * 32 + 24);
    EXPECT_EQ(ByteReader{folder}.u16(12), 46 * 512 + 10 * 32 + 4);
    EXPECT_EQ(ByteReader{folder}.u32(directoryOffset(folder) + 38), 0x10u);

    // 400 days after the start of 1970 is February 1971, which DOS dates cannot express; the year
    // field stays at 0 instead of wrapping round.
    const Bytes file = zipOf({{"a", {}, timeToFileTime(86'400 * 400)}});
    EXPECT_EQ(ByteReader{file}.u16(12) / 512, 0) << "a year before 1980";
    EXPECT_EQ(ByteReader{file}.u32(directoryOffset(file) + 38), 0x20u);
}

TEST(Zip, TakesOnlySafeNames) {
    const std::string longest(512, 'a');
    // Two dots are refused only as a whole part of the path, so "a..b" passes. 512 characters is
    // the longest name taken.
    for (const std::string& name : std::vector<std::string>{"a/./b", "a//b", "a/", "a..b", "ö", longest}) {
        EXPECT_TRUE(isSafeZipName(name)) << name;
    }
    for (const std::string& name :
         std::vector<std::string>{"", "/a", "\\a", "c:a", "..", "a/../b", "a\\b", "a\tb", longest + "a"}) {
        Bytes archive;
        std::string error;
        EXPECT_FALSE(packZip({{name}}, archive, error));
        EXPECT_EQ(error, "bad name " + name);
    }

    Bytes archive = zipOf({{"a_b"}});
    // The name starts 46 bytes into the directory record, so 47 is its second character. Writing
    // refuses a backslash, but reading takes it as a separator; the local header still says a_b,
    // so the name comes from the directory.
    archive.at(directoryOffset(archive) + 47) = '\\';
    std::vector<ZipEntry> entries;
    std::string error;
    ASSERT_TRUE(unpackZip(archive, entries, error));
    EXPECT_EQ(entries.at(0).name, "a/b");
}

TEST(Zip, NamesEachKindOfDamage) {
    const Bytes sound = zipOf({{"name", Bytes(1000)}});
    const std::size_t record = directoryOffset(sound);
    const std::size_t end = sound.size() - 22;
    struct Case {
        std::size_t offset;
        std::uint16_t value;
        std::string_view error;
    };
    // Each value replaces two bytes, low byte first, so some cases hit only the upper half of a
    // four-byte field. At record + 26, 0x400 adds 64 MiB to the unpacked size of 1000; offset 28
    // is the local header's extra length, which pushes the data past its place. The unpacked size
    // must match exactly: 999 and 1001 both fail.
    const Case cases[] = {
        {end, 0, "not a zip file (no end record)"},
        {end + 10, 8193, "damaged zip file (directory)"},
        {end + 14, 0xFFFF, "damaged zip file (directory)"},
        {end + 10, 2, "damaged zip file (entry)"},
        {record, 0, "damaged zip file (entry)"},
        {record + 28, 100, "damaged zip file (name)"},
        {record + 8, 1, "name is encrypted"},
        {record + 46, '\\' | 'a' << 8, "unsafe name in the zip: /ame"},
        {record + 44, 0xFFFF, "damaged zip file (name)"},
        {28, 500, "damaged zip file (name data)"},
        {record + 26, 0x400, "the zip is larger than a memory card could be"},
        {record + 10, 0, "damaged zip file (name size)"},
        {record + 24, 999, "damaged zip file (name does not unpack)"},
        {record + 24, 1001, "damaged zip file (name does not unpack)"},
        {record + 10, 12, "name uses compression method 12 (only stored and deflate are read)"},
        {record + 16, 0, "CRC error in name"},
    };
    for (const Case& c : cases) {
        Bytes archive = sound;
        ByteWriter{archive}.at(c.offset).u16(c.value);
        EXPECT_EQ(refusal(archive), c.error) << c.offset;
    }
    EXPECT_EQ(refusal(ByteSpan{sound}.last(21)), "not a zip file");

    Bytes commented = sound;
    // The search for the end record reaches back over the longest comment a 16-bit length allows,
    // 65,535 bytes. One byte more puts the record out of reach.
    commented.resize(sound.size() + 65'535);
    EXPECT_EQ(refusal(commented), "");
    commented.push_back(0);
    EXPECT_EQ(refusal(commented), "not a zip file (no end record)");
}

TEST(Zip, LimitsWhatAllEntriesAddUpTo) {
    constexpr std::size_t kSecondRecord = 47;
    Bytes archive = zipOf({{"a", noise(1000)}, {"b", Bytes(100)}});
    const std::size_t second = directoryOffset(archive) + kSecondRecord;
    // Entry a unpacks to 1000 bytes, so this sum meets the limit exactly and only the unpacking
    // itself fails. The next change adds one byte and trips the limit.
    ByteWriter{archive}.at(second + 24).u32(kZipMaxUnpackedBytes - 1000);
    EXPECT_EQ(refusal(archive), "damaged zip file (b does not unpack)");
    ByteWriter{archive}.at(second + 24).u32(kZipMaxUnpackedBytes - 999);
    EXPECT_EQ(refusal(archive), "the zip is larger than a memory card could be");

    // The second record now points at the first entry's header and its 1000 stored bytes. The
    // sizes still add up to too much, so the overlap is noticed before the limit.
    ByteWriter{archive}.at(second + 20).u32(1000).at(second + 42).u32(0);  // both entries now share their data
    EXPECT_EQ(refusal(archive), "damaged zip file (b data)");
}

}  // namespace
}  // namespace zrvtest
