/*
 * Turns a text into a finished symbol. makeQrCode picks the smallest version that fits, and a
 * QrMatrix of that size draws its fixed patterns before the codewords fill the modules between
 * them. That one unmasked matrix then yields a masked copy per mask, and the penalty functions
 * score the copies, of which the lowest wins. The flags in isFunction_ hold it together: both
 * placing and masking pass over every flagged module.
 */
#include "telemetry/qr_code.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <string>
#include <vector>

#include "telemetry/qr_codewords.h"

namespace zrvstock {
namespace {

constexpr int kMaskCount = 8;
constexpr int kTimingLine = 6;
constexpr int kFirstLargeVersion = 7;  // from here on: version information, and a third row of alignment patterns

// The data followed by its BCH check bits.
unsigned withCheckBits(unsigned data, unsigned generator) {
    // The generator's degree is the number of check bits: 0x537 is 11 bits wide, so the data moves
    // up by 10. For data 1, 0x400 ^ 0x537 leaves 0x137, which is below 11 bits and ends the
    // division; the result is 0x537.
    const auto degree = std::bit_width(generator) - 1;
    unsigned rest = data << degree;
    while (std::bit_width(rest) > degree) rest ^= generator << (std::bit_width(rest) - 1 - degree);
    return data << degree | rest;
}

// `i` is the row and `j` the column. The integer divisions in mask 4 make tiles of two rows by
// three columns; mask 5 holds only where i * j is divisible by both 2 and 3.
bool maskInverts(int mask, int i, int j) {
    switch (mask) {
        case 0: return (i + j) % 2 == 0;
        case 1: return i % 2 == 0;
        case 2: return j % 3 == 0;
        case 3: return (i + j) % 3 == 0;
        case 4: return (i / 2 + j / 3) % 2 == 0;
        case 5: return i * j % 2 + i * j % 3 == 0;
        case 6: return (i * j % 2 + i * j % 3) % 2 == 0;
        default: return ((i + j) % 2 + i * j % 3) % 2 == 0;
    }
}

// A symbol in the making, which knows the modules that belong to its fixed patterns.
class QrMatrix {
public:
    // Version 1 has 21 modules a side, version 10 has 57. The patterns must be drawn here, before
    // any codeword is placed, because placing relies on their flags.
    explicit QrMatrix(int version) : size_{4 * version + 17} {
        code_ = {size_, version, 0, Bytes(static_cast<std::size_t>(size_ * size_))};
        isFunction_.resize(code_.modules.size());
        drawFunctionPatterns(version);
    }

    // Up and down in pairs of columns, from the right. Modules that are left over stay light.
    void placeCodewords(ByteSpan codewords) {
        std::size_t bit = 0;
        bool upwards = true;
        for (int right = size_ - 1; right > 0; right -= 2, upwards = !upwards) {
            // The vertical timing line takes a whole column, so the pairs shift by one there:
            // after columns 8 and 7 come 5 and 4.
            if (right == kTimingLine) --right;
            for (int step = 0; step < 2 * size_; ++step) {
                // Even steps take the right column of the pair, odd steps the left one, and the
                // row moves on after both.
                const std::size_t index = at(upwards ? size_ - 1 - step / 2 : step / 2, right - step % 2);
                if (isFunction_[index] || bit == 8 * codewords.size()) continue;
                // The highest bit goes first: bit 10 of the stream is bit 5 of the second
                // codeword.
                code_.modules[index] = (codewords[bit / 8] >> (7 - bit % 8)) & 1;
                ++bit;
            }
        }
    }

    // Works on a copy, so one matrix serves all masks. The left-over modules are not flagged and
    // are masked like data.
    QrCode masked(int mask) const {
        QrMatrix copy = *this;
        for (int row = 0; row < size_; ++row) {
            for (int column = 0; column < size_; ++column) {
                const std::size_t index = at(row, column);
                if (!isFunction_[index] && maskInverts(mask, row, column)) copy.code_.modules[index] ^= 1;
            }
        }
        // Overwrites the reserved places with the bits of the mask really used; a reader needs
        // them to undo it.
        copy.drawFormatBits(mask);
        return copy.code_;
    }

private:
    std::size_t at(int row, int column) const { return static_cast<std::size_t>(row * size_ + column); }

    void draw(int row, int column, bool dark) {
        // The finders' outer light ring reaches one module beyond the symbol and is clipped here.
        if (row < 0 || row >= size_ || column < 0 || column >= size_) return;
        code_.modules[at(row, column)] = dark;
        isFunction_[at(row, column)] = true;
    }

    // Concentric squares, from the middle outwards; '#' is dark.
    void drawRings(int row, int column, std::string_view rings) {
        const int reach = static_cast<int>(rings.size()) - 1;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // The larger of the two distances makes the rings square: three down and one
                // across is ring 3.
                const auto ring = static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy)));
                draw(row + dy, column + dx, rings[ring] == '#');
            }
        }
    }

    // A dark 3 by 3 core, a light ring, a dark ring and the light separator: nine modules across
    // before clipping.
    void drawFinder(int row, int column) { drawRings(row, column, "##.#."); }

    void drawAlignmentPatterns(int version) {
        const int first = kTimingLine;
        const int last = size_ - 7;
        std::vector<int> lines{first, last};
        // One middle line is enough up to version 10. Version 7 has 45 modules a side, so its
        // lines are 6, 22 and 38.
        if (version >= kFirstLargeVersion) lines.push_back((first + last) / 2);
        for (const int row : lines) {
            for (const int column : lines) {
                // Leaves out the three corners that hold finders. In version 7 the middle pattern
                // at 22, 22 also adds up to 44; the test for the minimum keeps it.
                const bool onFinder = std::min(row, column) == first && (row == column || row + column == first + last);
                if (!onFinder) drawRings(row, column, "#.#");
            }
        }
    }

    void drawVersionBits(int version) {
        // Six bits of version and twelve check bits fill two blocks of 6 by 3, each the other's
        // transpose, right beside the finders' separators.
        const unsigned bits = withCheckBits(static_cast<unsigned>(version), 0x1F25);
        for (int i = 0; i < 18; ++i) {
            const bool dark = (bits >> i) & 1;
            draw(i / 3, size_ - 11 + i % 3, dark);
            draw(size_ - 11 + i % 3, i / 3, dark);
        }
    }

    // Level M's own two bits are 00. One copy bends around the top left finder, the other is split between the rest.
    void drawFormatBits(int mask) {
        // The XOR keeps mask 0 from giving fifteen light modules.
        const unsigned bits = withCheckBits(static_cast<unsigned>(mask), 0x537) ^ 0x5412;
        // Steps over the timing line, whose modules must stay as they are: 5 stays 5, but 6
        // becomes 7.
        const auto pastTiming = [](int line) { return line < kTimingLine ? line : line + 1; };
        for (int i = 0; i < 15; ++i) {
            const bool dark = (bits >> i) & 1;
            if (i < 8) {
                draw(pastTiming(i), 8, dark);
                draw(8, size_ - 1 - i, dark);
            } else {
                draw(8, pastTiming(14 - i), dark);
                draw(size_ - 15 + i, 8, dark);
            }
        }
        // This module is dark in every symbol and carries no data.
        draw(size_ - 8, 8, true);
        code_.mask = mask;
    }

    void drawFunctionPatterns(int version) {
        // The timing lines run the full width first, and the finders then paint over their ends.
        for (int i = 0; i < size_; ++i) {
            draw(kTimingLine, i, i % 2 == 0);
            draw(i, kTimingLine, i % 2 == 0);
        }
        drawFinder(3, 3);
        drawFinder(3, size_ - 4);
        drawFinder(size_ - 4, 3);
        // Version 1 has no alignment pattern, though the line arithmetic would give it one.
        if (version > 1) drawAlignmentPatterns(version);
        if (version >= kFirstLargeVersion) drawVersionBits(version);
        drawFormatBits(0);  // only to reserve their place
    }

    int size_;
    QrCode code_;
    std::vector<bool> isFunction_;
};

// Lines are texts here: '#' dark, '.' light.
int longRunsPenalty(std::string_view line) {
    int penalty = 0;
    while (!line.empty()) {
        // When the rest of the line has one colour, the search finds nothing and the minimum takes
        // the whole rest.
        const std::size_t run = std::min(line.find_first_not_of(line.front()), line.size());
        // A run of 5 costs 3, and each further module one more.
        if (run >= 5) penalty += static_cast<int>(run) - 2;
        line.remove_prefix(run);
    }
    return penalty;
}

int finderLookalikesPenalty(const std::string& line) {
    constexpr std::string_view kFinder = "#.###.#";
    const std::string gap = "....";
    // The padding stands for the light margin, so a pattern at the line's edge counts too. It also
    // keeps both gap checks inside the text, since a match can't start before index 4.
    const std::string padded = gap + line + gap;
    const auto gapAt = [&](std::size_t at) { return padded.compare(at, gap.size(), gap) == 0; };
    int penalty = 0;
    // Moves on by one only, because two lookalikes may share a dark module.
    for (std::size_t at = padded.find(kFinder); at != std::string::npos; at = padded.find(kFinder, at + 1)) {
        if (gapAt(at - gap.size()) || gapAt(at + kFinder.size())) penalty += 40;
    }
    return penalty;
}

int penaltyLines(const QrCode& code, bool rows) {
    int penalty = 0;
    for (int i = 0; i < code.size; ++i) {
        std::string line;
        for (int j = 0; j < code.size; ++j) line += (rows ? code.isDark(i, j) : code.isDark(j, i)) ? '#' : '.';
        penalty += longRunsPenalty(line) + finderLookalikesPenalty(line);
    }
    return penalty;
}

int plainSquaresPenalty(const QrCode& code) {
    int penalty = 0;
    for (int i = 1; i < code.size; ++i) {
        for (int j = 1; j < code.size; ++j) {
            const int dark =
                code.isDark(i, j) + code.isDark(i - 1, j) + code.isDark(i, j - 1) + code.isDark(i - 1, j - 1);
            // Squares overlap: a plain area of 3 by 3 holds four of them and costs 12.
            if (dark == 0 || dark == 4) penalty += 3;
        }
    }
    return penalty;
}

// Ten for every step of 5 % that the dark share lies beyond 45 to 55 %.
int imbalancePenalty(const QrCode& code) {
    const int total = code.size * code.size;
    const auto dark = static_cast<int>(std::ranges::count(code.modules, 1));
    // The distance from 50 % in steps of 5 %, rounded up; the first step is free. With 265 dark of
    // 441 modules, 1330 / 441 gives 3 steps, which cost 20.
    const int steps = (std::abs(20 * dark - 10 * total) + total - 1) / total;
    return 10 * std::max(steps - 1, 0);
}

}  // namespace

int qrPenalty(const QrCode& code) {
    return penaltyLines(code, true) + penaltyLines(code, false) + plainSquaresPenalty(code) + imbalancePenalty(code);
}

QrCode makeQrCode(std::string_view text) {
    const int version = qrVersionFor(text.size());
    if (version == 0) return {};
    QrMatrix matrix{version};
    matrix.placeCodewords(qrCodewords(text, version));

    std::vector<QrCode> candidates;
    for (int mask = 0; mask < kMaskCount; ++mask) candidates.push_back(matrix.masked(mask));
    // On equal scores the lowest mask number wins, so the same text gives the same symbol each
    // time.
    return *std::ranges::min_element(candidates, {}, qrPenalty);
}

}  // namespace zrvstock
