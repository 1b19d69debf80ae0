/*
 * Checks the small text helpers: splitting and changing case, formatting, reading and writing
 * numbers, Unicode conversion, relative paths and dates. Much of it concerns the edges, where
 * input is empty, too large, cut off or not valid, and the helpers must still give a defined
 * result.
 */
#include "util/text.h"

#include <gmock/gmock.h>

#include "support/test_paths.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsTrimsAndComparesByteWise) {
    // Four separators give five pieces, empty ones included, so even empty text gives one.
    EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(split("", ','), ElementsAre(""));
    EXPECT_EQ(join({"", "a", ""}, "; "), "; a; ");
    EXPECT_EQ(trim("\v\f a b\r\n"), "a b");
    EXPECT_EQ(trim(" \t"), "");
    // Letters beyond ASCII stay as they are, and so does the brace, which directly follows z.
    EXPECT_EQ(toUpper("jörg-z{"), "JöRG-Z{");
    EXPECT_TRUE(equalsNoCase("ZRV.exe", "zrv.EXE"));
    EXPECT_FALSE(equalsNoCase("ZRV.exe", "ZRV.exe2"));
    // The replacement contains the text sought, so the search has to go on behind it or it would
    // never end.
    EXPECT_EQ(replaceAll("aaa", "a", "ab"), "ababab");
}

TEST(Format, TakesEachArgumentAsItsOwnType) {
    enum class Slot { Second = 2 };
    EXPECT_EQ(format("%s|%-4s|%.2s|%c", std::string{"a"}, std::string_view{"bcd"}.substr(0, 2), "xyz", 'q'),
              "a|bc  |xy|q");
    // The argument's type decides, not the letter in the pattern: %d prints the largest unsigned
    // value without a minus sign.
    EXPECT_EQ(format("%d %llu %d %zu", INT64_MIN, UINT64_MAX, UINT64_MAX, Slot::Second),
              "-9223372036854775808 18446744073709551615 18446744073709551615 2");
    // A negative int keeps its 32 bits in hexadecimal, and the whole number 3 is converted for %f.
    // The stars take width 6 and precision 2 from the arguments.
    EXPECT_EQ(format("%08X %u %+03d %.1f%% %*.*f %g", -2, -1, 7, 3, 6, 2, 1.005f, 0.5),
              "FFFFFFFE 4294967295 +07 3.0%   1.00 0.5");
    EXPECT_EQ(format("%700s", "x"), std::string(699, ' ') + "x");
    // A pattern known only at run time may not fit its arguments. The first %d cannot take text
    // and is left standing, %s then takes it, and what has no argument stays as written.
    EXPECT_EQ(format(RuntimePattern{"%d %s %d %"}, "text"), "%d text %d %");
}

TEST(Numbers, AreReadOnlyWhenTheWholeTextIsOne) {
    std::int64_t whole = 5;
    double real = 5;
    for (const char* text : {"", "+", "4 2", "42a", "1e400", "nan"}) {
        EXPECT_FALSE(parseInt(text, whole)) << text;
        EXPECT_FALSE(parseDouble(text, real)) << text;
    }
    // The view holds a zero byte between 4 and 2; reading must not stop there and accept the 4.
    EXPECT_FALSE(parseInt(std::string_view{"4\0002", 3}, whole));
    // Failed reads leave the caller's values alone.
    EXPECT_EQ(whole, 5);
    EXPECT_EQ(real, 5);
    EXPECT_TRUE(parseInt(" -7 ", whole) && whole == -7);
    // Whole numbers that are too large are held at the limit, whereas 1e400 above is refused.
    EXPECT_TRUE(parseInt("99999999999999999999", whole) && whole == INT64_MAX);
    EXPECT_TRUE(parseDouble("+.5", real) && real == 0.5);
}

TEST(Numbers, AreWrittenWithoutNeedlessDigits) {
    EXPECT_EQ(formatNumber(2.5, 2), "2.5");
    EXPECT_EQ(formatNumber(100, 1), "100");
    EXPECT_EQ(formatNumber(-0.04, 1), "0");
    EXPECT_EQ(formatNumber(1200, 0), "1200");
    // 10900 bytes are 10.6 KB and lose their decimals, 1.5 KB keeps one, and 1.25 GB keeps two.
    const std::pair<std::uint64_t, const char*> sizes[] = {
        {1023, "1023 bytes"}, {1024, "1 KB"},        {1536, "1.5 KB"},       {10900, "11 KB"},
        {1572864, "1.5 MB"},  {105500000, "101 MB"}, {1342177280, "1.25 GB"}};
    for (const auto& [size, text] : sizes) EXPECT_EQ(formatBytes(size), text);
    EXPECT_EQ(formatThousands(999), "999");
    EXPECT_EQ(formatThousands(100200300), "100,200,300");
}

TEST(Unicode, ValidTextSurvivesAndTheRestIsReplaced) {
    const std::string text = "aö€🏁";
    EXPECT_EQ(utf8ToWide(text), L"aö€🏁");
    EXPECT_EQ(wideToUtf8(L"aö€🏁"), text);
    EXPECT_EQ(pathToUtf8(utf8ToPath(text)), text);
    // A sequence cut short, such as E2 82, gives one replacement in all. Bytes that cannot form a
    // character, such as an overlong form or an encoded surrogate, give one each.
    EXPECT_EQ(utf8ToWide("\xC0\xAF|\xE2\x82|\xED\xA0\x80|\xF0"), L"\xFFFD\xFFFD|\xFFFD|\xFFFD\xFFFD\xFFFD|\xFFFD");
    EXPECT_EQ(wideToUtf8(std::wstring{wchar_t{0xD800}, L'x'}), "\uFFFDx");
    EXPECT_EQ(validUtf8(text), text);
    EXPECT_EQ(validUtf8("caf\xE9|\x80|\xC0\xAF|\xE2\x82|\xED\xA0\x80|\xF4\x90\x80\x80|\xF0"),
              "caf\uFFFD|\uFFFD|\uFFFD\uFFFD|\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD\uFFFD|\uFFFD");
    // The first three characters take 1, 2 and 3 bytes; five bytes would split the third, so it is
    // dropped whole.
    EXPECT_EQ(utf8Prefix(text, 5), "aö");
}

TEST(Paths, AreRelativeOnlyBelowTheBase) {
    const Path base = sourceFolder() / "game";
    EXPECT_EQ(utf8ToPath(relativePathUtf8(base / "mc0" / "save", base / "")), Path{"mc0"} / "save");
    // The folder "games" begins with the letters of "game" but is not inside it, so the full path
    // comes back.
    EXPECT_EQ(relativePathUtf8(sourceFolder() / "games", base), pathToUtf8(sourceFolder() / "games"));
    EXPECT_EQ(relativePathUtf8({}, base), "");
}

TEST(Dates, AreShownInLocalTime) {
    // Months count from 0 and years from 1900. The -1 lets mktime work out whether summer time
    // applies.
    std::tm moment{.tm_sec = 33, .tm_min = 7, .tm_hour = 9, .tm_mday = 5, .tm_mon = 2, .tm_year = 124, .tm_isdst = -1};
    const std::int64_t seconds = std::mktime(&moment);
    EXPECT_EQ(dateText(timeToFileTime(seconds)), "5 Mar 2024 09:07");
    // Parts of a second are dropped, not rounded up.
    EXPECT_EQ(fileTimeToTime(timeToFileTime(seconds) + std::chrono::milliseconds{999}), seconds);
    // The extremes must keep their order, which a conversion that wrapped round could reverse.
    EXPECT_LT(timeToFileTime(INT64_MIN), timeToFileTime(INT64_MAX));
}

}  // namespace
}  // namespace zrvtest
