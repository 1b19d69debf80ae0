/*
 * Unpacks a raw deflate stream block by block until one is marked as the last. BitReader supplies
 * bits, HuffmanCode turns them into symbols, and Output stores literals and copies matches from
 * what it already holds. Reading past the input yields zeros and is remembered, so a step can read
 * several values and check ranOut() once, before it trusts them. Inflater ties these together and
 * charges the bytes read and made to an optional InflateWork; inflateRaw then tells a cut stream
 * from a refused one.
 */
#include "util/inflate.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zrvsave {
namespace {

constexpr int kLongestCode = 15;
constexpr int kEndOfBlock = 256;
constexpr int kFirstLength = 257;
constexpr int kLiteralSymbols = 286;
constexpr int kDistanceSymbols = 30;
// The fixed code is complete only with all 288 symbols, but copyMatch refuses the last two.
constexpr int kFixedLiteralSymbols = 288;

// A length or distance symbol stands for `base` plus the value of the `extraBits` bits that follow it.
struct Range {
    std::uint16_t base;
    std::uint8_t extraBits;
};

// After the first two groups, every group of symbols has one extra bit more than the one before.
template <std::size_t Count>
constexpr std::array<Range, Count> makeRanges(int base, int groupSize) {
    std::array<Range, Count> ranges{};
    for (int symbol = 0; symbol < static_cast<int>(Count); ++symbol) {
        // With groups of 4, symbols 0 to 7 have no extra bits and bases 3 to 10; symbols 8 to 11
        // have one, so their bases are 11, 13, 15 and 17, and the next group starts at 19.
        const int extraBits = std::max(0, symbol / groupSize - 1);
        ranges[symbol] = {static_cast<std::uint16_t>(base), static_cast<std::uint8_t>(extraBits)};
        base += 1 << extraBits;
    }
    return ranges;
}

constexpr auto kDistances = makeRanges<kDistanceSymbols>(1, 2);
constexpr auto kLengths = [] {
    auto ranges = makeRanges<kLiteralSymbols - kFirstLength>(3, 4);
    // The rule would give the last symbol base 259 and 6 extra bits, but deflate uses it for
    // length 258 alone.
    ranges.back() = {258, 0};
    return ranges;
}();

// Gives zeros beyond the end of the input, and remembers that it did.
class BitReader {
public:
    explicit BitReader(ByteSpan input) : first_{input.data()}, next_{input.data()}, end_{input.data() + input.size()} {}

    // count_ drops below zero when more bits are taken than were left. By then the input is used
    // up, so refill() cannot raise it again.
    bool ranOut() const { return count_ < 0; }
    // The bytes taken so far, counting those that are only partly used.
    std::size_t taken() const {
        // Whole bytes that were loaded but not used yet are handed back.
        return static_cast<std::size_t>(next_ - first_) - static_cast<std::size_t>(std::max(count_, 0) / 8);
    }

    // Makes 56 bits ready, which is enough for a whole match.
    void refill() {
        if (end_ - next_ >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, next_, sizeof word);
            // Ors in eight bytes but counts only those that fit whole. With count_ at 10, next_
            // moves 6 bytes and count_ becomes 58. Bits above count_ may already be set; the next
            // refill ors the same bits into the same places, so they do no harm.
            bits_ |= word << count_;
            next_ += (63 - count_) >> 3;
            count_ |= 56;
            return;
        }
        // Near the end, single bytes are loaded so that nothing beyond the input is read. Fewer
        // than 56 bits may then be ready.
        for (; count_ < 56 && next_ < end_; count_ += 8) bits_ |= std::uint64_t{*next_++} << count_;
    }
    std::uint32_t peek(int count) const { return static_cast<std::uint32_t>(bits_) & ((1U << count) - 1); }
    std::uint32_t take(int count) {
        const std::uint32_t value = peek(count);
        bits_ >>= count;
        count_ -= count;
        return value;
    }
    std::uint32_t read(int count) {
        refill();
        return take(count);
    }

    // Bits are loaded in whole bytes, so the remainder of count_ by 8 is what is left of the
    // current byte.
    void alignToByte() { take(count_ & 7); }
    ByteSpan takeBytes(std::size_t most) {
        // Steps back over the whole bytes waiting in bits_. The reader must be at a byte boundary
        // and must not have run out. bits_ is cleared entirely because its surplus bits belong to
        // bytes that are now passed over.
        const std::uint8_t* first = next_ - count_ / 8;
        next_ = first + std::min(most, static_cast<std::size_t>(end_ - first));
        bits_ = 0;
        count_ = 0;
        return {first, next_};
    }

private:
    const std::uint8_t* first_;
    const std::uint8_t* next_;
    const std::uint8_t* end_;
    std::uint64_t bits_ = 0;
    int count_ = 0;
};

// A canonical Huffman code. Short codes are looked up in one step, the rare long ones walked bit by bit.
class HuffmanCode {
public:
    // Larger than every real symbol, so the range checks in copyMatch refuse it both as a length
    // and as a distance.
    static constexpr int kNoSymbol = 511;

    explicit HuffmanCode(ByteSpan lengths) {
        for (const std::uint8_t length : lengths) ++counts_[length];
        used_ = static_cast<int>(lengths.size()) - counts_[0];

        std::array<int, kLongestCode + 2> nextIndex{};
        std::array<unsigned, kLongestCode + 2> nextCode{};
        for (int length = 1; length <= kLongestCode; ++length) {
            // The number of codes of this length still free. Once negative it stays negative, so
            // one test after the loop is enough.
            unused_ = 2 * unused_ - counts_[length];
            nextIndex[length + 1] = nextIndex[length] + counts_[length];
            // Lengths 2, 1, 2 give symbol 1 the code 0, and symbols 0 and 2 the codes 10 and 11;
            // symbols_ then holds 1, 0, 2.
            nextCode[length + 1] = 2 * (nextCode[length] + counts_[length]);
        }
        // An over-subscribed code leaves the tables empty. isComplete() and isUsable() are both
        // false for it, and must be asked before decoding with a code read from the stream.
        if (unused_ < 0) return;

        for (unsigned symbol = 0; symbol < lengths.size(); ++symbol) {
            const int length = lengths[symbol];
            if (length == 0) continue;
            symbols_[nextIndex[length]++] = static_cast<std::uint16_t>(symbol);
            if (length > kLookupBits) continue;
            // Codes arrive with their top bit first, while peek() puts the first bit lowest, hence
            // the reversal. All slots that end in the code's bits get the entry: 110 becomes 011
            // and fills slots 3, 11, 19 and so on.
            for (unsigned slot = reversed(nextCode[length]++, length); slot < lookup_.size(); slot += 1U << length) {
                lookup_[slot] = static_cast<std::uint16_t>(symbol << 4 | length);
            }
        }
    }

    bool isComplete() const { return unused_ == 0; }
    // The format also allows a lone one-bit code, and no code at all for the distances of a block without matches.
    bool isUsable() const { return isComplete() || (used_ <= 1 && used_ == counts_[1]); }

    // Does not refill, so the caller must have made up to 15 bits ready.
    int decode(BitReader& input) const {
        unsigned entry = lookup_[input.peek(kLookupBits)];
        // A filled entry has a length of at least 1, so 0 can only mean a longer code or none at
        // all.
        if (entry == 0) entry = walk(input.peek(kLongestCode));
        input.take(static_cast<int>(entry & 15));
        return static_cast<int>(entry >> 4);
    }

private:
    static constexpr int kLookupBits = 10;

    static unsigned reversed(unsigned code, int length) {
        unsigned result = 0;
        for (; length > 0; --length, code >>= 1) result = result << 1 | (code & 1);
        return result;
    }

    unsigned walk(std::uint32_t bits) const {
        unsigned rank = 0;  // the place of the bits so far among the codes of their length
        unsigned shorter = 0;
        for (unsigned length = 1; length <= kLongestCode; ++length, bits >>= 1) {
            rank = rank << 1 | (bits & 1);
            // With lengths 2, 1, 2 and the bits 11, the first bit gives rank 1, which is not below
            // the single code of length 1, so rank becomes 0 and shorter 1. The second bit makes
            // rank 1, below 2, and symbols_[1 + 1] is symbol 2.
            if (rank < counts_[length]) return symbols_[shorter + rank] << 4 | length;
            rank -= counts_[length];
            shorter += counts_[length];
        }
        return kNoSymbol << 4 | kLongestCode;
    }

    std::array<std::uint16_t, 1 << kLookupBits> lookup_{};  // symbol << 4 | length, or 0
    std::array<std::uint16_t, kLongestCode + 1> counts_{};
    std::array<std::uint16_t, kFixedLiteralSymbols> symbols_{};
    int used_ = 0;
    int unused_ = 1;  // negative when over-subscribed
};

// The bytes unpacked so far, at the start of a buffer that grows ahead of them. Nothing is added beyond the limit.
class Output {
public:
    Output(Bytes& buffer, std::uint64_t limit, std::size_t likelySize) : buffer_{&buffer}, limit_{limit} {
        // Only reserves memory, so that later growth seldom has to move the bytes.
        buffer.reserve(std::min<std::uint64_t>(limit, likelySize) + kWord);
    }

    std::size_t size() const { return size_; }

    bool addLiteral(int byte) {
        if (!makeRoom(1)) return false;
        data_[size_++] = static_cast<std::uint8_t>(byte);
        return true;
    }

    bool addBytes(ByteSpan bytes) {
        if (!makeRoom(bytes.size())) return false;
        std::ranges::copy(bytes, data_ + size_);
        size_ += bytes.size();
        return true;
    }

    bool addMatch(std::size_t length, std::size_t distance) {
        // A distance beyond size_ would point before the start of the output. makeRoom must come
        // before the pointers are taken, since growing can move the buffer.
        if (distance > size_ || !makeRoom(length)) return false;
        std::uint8_t* to = data_ + size_;
        const std::uint8_t* from = to - distance;
        size_ += length;
        if (distance >= kWord) {
            // May write up to 7 bytes past the match, into the spare word; later output overwrites
            // them or the final resize cuts them off.
            for (std::size_t at = 0; at < length; at += kWord) std::memcpy(to + at, from + at, kWord);
        } else {
            // Source and target overlap within a word here, and the copy has to see its own bytes:
            // distance 1 with length 5 repeats the last byte five times.
            for (std::size_t at = 0; at < length; ++at) to[at] = from[at];
        }
        return true;
    }

private:
    // Matches are copied in whole words, so the buffer is kept a word longer than its room.
    static constexpr std::size_t kWord = 8;
    static constexpr std::size_t kStep = 16 << 10;

    bool makeRoom(std::size_t count) {
        if (count <= room_ - size_) [[likely]]
            return true;
        // size_ exceeds neither room_ nor limit_, so these subtractions cannot wrap. With 98 bytes
        // made and a limit of 100, a request for 3 is refused whole.
        if (count > limit_ - size_) return false;
        room_ = std::min<std::uint64_t>(limit_, size_ + count + kStep);
        buffer_->resize(room_ + kWord);
        data_ = buffer_->data();
        return true;
    }

    // A pointer rather than a reference, because codedBlock assigns one Output to another. Both
    // copies then write to the same buffer.
    Bytes* buffer_;
    std::uint64_t limit_;
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t room_ = 0;
};

// Every step returns false to stop; whether that was a refusal or the end of the input, the reader knows.
class Inflater {
public:
    Inflater(ByteSpan input, Bytes& output, std::uint64_t limit, InflateWork* work)
        : input_{input}, output_{output, limit, 8 * input.size()}, work_{work} {}

    bool ranOut() const { return input_.ranOut() || storedBlockCut_; }
    std::size_t produced() const { return output_.size(); }

    bool readAllBlocks() {
        for (bool last = false; !last;) {
            last = input_.read(1) != 0;
            const std::uint32_t type = input_.read(2);
            // Must come before the type is used, since the zeros past the end look like a stored
            // block that is not the last.
            if (ranOut()) return false;
            // Type 3 does not exist in deflate and ends up as false.
            if (!(type == 0 ? storedBlock() : type == 1 ? fixedBlock() : type == 2 && dynamicBlock())) return false;
            if (!spendWork(type == 2 ? InflateWork::kOwnCodesWork : InflateWork::kBlockWork)) return false;
        }
        return true;
    }

    // Spends the bytes taken and made since the last call, and `more`; false once the work is used up.
    bool spendWork(std::uint64_t more = 0) {
        if (!work_) return true;
        const std::uint64_t bytes = input_.taken() + output_.size();
        // With 300 bytes charged before, 450 now and `more` at 10, the cost is 160.
        const std::uint64_t cost = bytes - spentBytes_ + more;
        spentBytes_ = bytes;
        // Exhaustion is kept in the shared work object, so later streams given the same object
        // fail as well.
        work_->exhausted = work_->exhausted || cost > work_->left;
        work_->left = work_->exhausted ? 0 : work_->left - cost;
        return !work_->exhausted;
    }

private:
    bool storedBlock() {
        input_.alignToByte();
        const std::uint32_t length = input_.read(16);
        const std::uint32_t complement = input_.read(16);
        if (ranOut() || (length ^ complement) != 0xFFFF) return false;
        const ByteSpan data = input_.takeBytes(length);
        if (!output_.addBytes(data)) return false;
        // takeBytes() stops at the end of the input without making the bit count negative, so
        // ranOut() needs this flag. The bytes that were there have already been added.
        storedBlockCut_ = data.size() < length;
        return !storedBlockCut_;
    }

    bool fixedBlock() {
        static const HuffmanCode literals = [] {
            Bytes lengths(kFixedLiteralSymbols, 8);
            std::fill_n(lengths.begin() + 144, 112, 9);
            std::fill_n(lengths.begin() + 256, 24, 7);
            return HuffmanCode{lengths};
        }();
        // These 30 codes leave two of the 32 five-bit patterns free; decode() gives kNoSymbol for
        // them.
        static const HuffmanCode distances{Bytes(kDistanceSymbols, 5)};
        return codedBlock(literals, distances);
    }

    bool dynamicBlock() {
        const std::size_t literalCount = input_.read(5) + kFirstLength;
        const std::size_t distanceCount = input_.read(5) + 1;
        const std::size_t lengthCodeCount = input_.read(4) + 4;
        // The 5-bit fields can express up to 288 and 32, more than the format has symbols for and
        // more than `storage` could hold.
        if (literalCount > kLiteralSymbols || distanceCount > kDistanceSymbols) return false;

        // The lengths come in this order so that the ones least often needed can be left off the
        // end; those not sent stay 0.
        constexpr std::array kOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        std::array<std::uint8_t, kOrder.size()> lengthCodeLengths{};
        for (std::size_t index = 0; index < lengthCodeCount; ++index) {
            lengthCodeLengths[kOrder[index]] = static_cast<std::uint8_t>(input_.read(3));
        }

        std::array<std::uint8_t, kLiteralSymbols + kDistanceSymbols> storage{};
        // Both sets of lengths are read as one run, because a repeat may cross from the literals
        // into the distances.
        const auto lengths = std::span{storage}.first(literalCount + distanceCount);
        if (!readCodeLengths(HuffmanCode{lengthCodeLengths}, lengths) || lengths[kEndOfBlock] == 0) return false;
        const HuffmanCode literals{lengths.first(literalCount)};
        const HuffmanCode distances{lengths.subspan(literalCount)};
        return literals.isUsable() && distances.isUsable() && codedBlock(literals, distances);
    }

    bool readCodeLengths(const HuffmanCode& code, std::span<std::uint8_t> lengths) {
        if (!code.isComplete()) return false;
        for (std::size_t filled = 0; filled < lengths.size() && !ranOut();) {
            input_.refill();
            const int symbol = code.decode(input_);
            if (symbol < 16) {
                lengths[filled++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            // Symbol 16 repeats the previous length, which the first place does not have.
            if (symbol == 16 && filled == 0) return false;
            // Symbol 16 followed by the value 2 gives 5 copies of the previous length. Symbols 17
            // and 18 give 3 to 10 and 11 to 138 zeros.
            const std::size_t repeats = symbol == 16   ? 3 + input_.take(2)
                                        : symbol == 17 ? 3 + input_.take(3)
                                                       : 11 + input_.take(7);
            if (repeats > lengths.size() - filled) return false;
            std::ranges::fill(lengths.subspan(filled, repeats), symbol == 16 ? lengths[filled - 1] : 0);
            filled += repeats;
        }
        return !ranOut();
    }

    // Works on copies: the compiler must assume that any byte written could be one of this object's own.
    bool codedBlock(const HuffmanCode& literals, const HuffmanCode& distances) {
        BitReader input = input_;
        Output output = output_;
        int symbol = 0;
        do {
            // One refill covers a whole match: 15 bits of length code, 5 extra, 15 of distance
            // code and 13 extra make 48 of the 56.
            input.refill();
            symbol = literals.decode(input);
        } while (!input.ranOut() &&
                 (symbol < kEndOfBlock ? output.addLiteral(symbol) : copyMatch(symbol, distances, input, output)));
        // Copied back after a failure too, since ranOut() and produced() are asked about it later.
        input_ = input;
        output_ = output;
        return symbol == kEndOfBlock && !input.ranOut();
    }

    static bool copyMatch(int lengthSymbol, const HuffmanCode& distances, BitReader& input, Output& output) {
        if (lengthSymbol < kFirstLength || lengthSymbol >= kLiteralSymbols) return false;
        const auto valueOf = [&input](Range range) { return range.base + input.take(range.extraBits); };
        // The length's extra bits come before the distance code in the stream, so these steps
        // cannot change places.
        const std::size_t length = valueOf(kLengths[lengthSymbol - kFirstLength]);
        const int distanceSymbol = distances.decode(input);
        if (distanceSymbol >= kDistanceSymbols) return false;
        const std::size_t distance = valueOf(kDistances[distanceSymbol]);
        // Checked before copying, so that zeros read past the end never become output.
        return !input.ranOut() && output.addMatch(length, distance);
    }

    BitReader input_;
    Output output_;
    InflateWork* work_;
    std::uint64_t spentBytes_ = 0;
    bool storedBlockCut_ = false;
};

}  // namespace

bool inflateRaw(ByteSpan input, Bytes& output, std::uint64_t limit, bool* complete, InflateWork* work) {
    output.clear();
    Inflater inflater{input, output, limit, work};
    const bool read = inflater.readAllBlocks();
    const bool paid = inflater.spendWork();  // also what a stream that stopped took and made
    const bool finished = read && paid;
    // Cuts off the room made in advance. What was unpacked before a failure stays in the output.
    output.resize(inflater.produced());
    if (complete) *complete = finished;
    // A stream that was merely cut short returns true with `complete` false. Bad data, a reached
    // limit or exhausted work return false.
    return finished || (inflater.ranOut() && paid);
}

}  // namespace zrvsave
