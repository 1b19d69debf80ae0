#include "launch/text_finder.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <utility>

namespace zrvstock {
namespace {

// Four bytes are sampled at every third position, so one sample falls within the first six bytes of any occurrence.
// The texts are compared only where a sample looks like one of those.
constexpr std::size_t kSampleSize = sizeof(std::uint32_t);
constexpr std::size_t kStride = TextFinder::kShortestText - kSampleSize + 1;
constexpr int kHashBits = 16;

std::size_t hashSample(const char* bytes) {
    std::uint32_t sample = 0;
    std::memcpy(&sample, bytes, kSampleSize);
    return (sample * 0x9E3779B1U) >> (32 - kHashBits);
}

}  // namespace

TextFinder::TextFinder(std::vector<std::string> texts)
    : texts_(std::move(texts)), found_(texts_.size()), suspects_(std::size_t{1} << kHashBits) {
    for (const std::string& text : texts_) {
        assert(text.size() >= kShortestText);
        for (std::size_t lead = 0; lead < kStride; ++lead) suspects_[hashSample(&text[lead])] = 1;
    }
}

void TextFinder::search(std::string_view block) {
    const unsigned char* const suspects = suspects_.data();
    for (std::size_t at = 0; at + kSampleSize <= block.size(); at += kStride) {
        if (suspects[hashSample(&block[at])]) compareAround(block, at);
    }
}

void TextFinder::compareAround(std::string_view block, std::size_t sampleAt) {
    for (std::size_t lead = 0; lead < kStride && lead <= sampleAt; ++lead) {
        const std::string_view rest = block.substr(sampleAt - lead);
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            if (rest[0] == texts_[i][0] && !found_[i] && rest.starts_with(texts_[i])) found_[i] = true;
        }
    }
}

}  // namespace zrvstock
