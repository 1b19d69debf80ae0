#include "telemetry/qr_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/outside_tools.h"
#include "support/test_files.h"
#include "util/bytes.h"
#include "util/text.h"

namespace zrvtest {
namespace {

constexpr std::size_t kCapacities[] = {14, 26, 42, 62, 84, 106, 122, 152, 180, 213};

std::string anyBytes(std::size_t count, unsigned seed) { return std::string(asText(noise(count, seed))); }

// Rows of '#' for dark and ' ' for light.
QrCode fromRows(const std::vector<std::string>& rows) {
    QrCode code;
    code.size = static_cast<int>(rows.size());
    for (const char module : join(rows, "")) code.modules.push_back(module == '#');
    return code;
}

// A portable grey map, with the quiet zone.
std::string pictureOf(const QrCode& code) {
    constexpr int kPixels = 3;
    const int side = (code.size + 8) * kPixels;
    std::string file = format("P5 %d %d 255\n", side, side);
    for (int pixel = 0; pixel < side * side; ++pixel) {
        const int row = pixel / side / kPixels - 4;
        const int column = pixel % side / kPixels - 4;
        const bool inside = std::min(row, column) >= 0 && std::max(row, column) < code.size;
        file += inside && code.isDark(row, column) ? '\0' : '\xFF';
    }
    return file;
}

TEST(QrCode, TakesTheSmallestVersionThatFits) {
    for (int version = 1; const std::size_t capacity : kCapacities) {
        EXPECT_EQ(makeQrCode(std::string(capacity, 'a')).size, 17 + 4 * version);
        ++version;
        EXPECT_EQ(makeQrCode(std::string(capacity + 1, 'a')).version, version <= 10 ? version : 0);
    }
}

TEST(QrCode, PenaltiesAddUpAsCountedByHand) {
    // Ten runs of five, sixteen plain squares, and nine steps from an even balance.
    EXPECT_EQ(qrPenalty(fromRows({5, "#####"})), 10 * 3 + 16 * 3 + 90);

    // A chequerboard scores nothing; the line through it looks like a finder and joins runs of only three.
    const std::string a = "# # # #";
    const std::string b = " # # # ";
    EXPECT_EQ(qrPenalty(fromRows({a, b, a, b, a, b, a})), 0);
    EXPECT_EQ(qrPenalty(fromRows({a, b, a, b, "# ### #", b, a})), 40);
}

TEST(QrCode, AReaderDecodesBothEndsOfEveryVersion) {
    if (kOnWindows) GTEST_SKIP() << "the reader is the Linux machine's";
    const TempFolder folder;
    std::size_t shortest = 1;
    for (const std::size_t capacity : kCapacities) {
        for (const std::size_t length : {shortest, capacity}) {
            const std::string text = anyBytes(length, 7);
            EXPECT_EQ(scanQrCode(putFile(folder / "code.pgm", pictureOf(makeQrCode(text)))), text) << length;
        }
        shortest = capacity + 1;
    }
}

// A reader corrects small mistakes without a word, so the modules are also compared one by one. Encoders weigh the
// masks a little differently, and only symbols under the same mask can be compared.
TEST(QrCode, EveryVersionAndMaskMatchesAnotherEncoder) {
    if (kOnWindows) GTEST_SKIP() << "the encoder is the Linux machine's";
    const TempFolder folder;
    std::set<int> versions;
    std::set<int> masks;
    for (unsigned seed = 0; seed < 200 && (versions.size() < 10 || masks.size() < 8); ++seed) {
        const std::string text = anyBytes(kCapacities[seed % 10] - seed % 7, seed + 1);
        putFile(folder / "text", text);
        const std::string rows =
            outputOf("qrencode -8 -l M -m 0 -t ASCII -r text -o - | sed 's/\\(.\\)./\\1/g'", folder.path());
        const QrCode theirs = fromRows(split(rows.substr(0, rows.size() - 1), '\n'));
        const int theirMask = (theirs.isDark(8, 2) * 4 + theirs.isDark(8, 3) * 2 + theirs.isDark(8, 4)) ^ 0b101;

        const QrCode ours = makeQrCode(text);
        EXPECT_LE(qrPenalty(ours), qrPenalty(theirs)) << seed;
        if (ours.mask != theirMask) continue;
        EXPECT_EQ(ours.modules, theirs.modules) << seed;
        versions.insert(ours.version);
        masks.insert(ours.mask);
    }
    EXPECT_EQ(versions.size(), 10U);
    EXPECT_EQ(masks.size(), 8U);
}

}  // namespace
}  // namespace zrvtest
