// Looks for many texts at once in a large block of bytes, in a single pass.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zrvstock {

class TextFinder {
public:
    static constexpr std::size_t kShortestText = 6;

    // No text may be shorter than kShortestText.
    explicit TextFinder(std::vector<std::string> texts);

    // A text that was found in any block stays found.
    void search(std::string_view block);
    bool found(std::size_t index) const { return found_[index]; }

private:
    void compareAround(std::string_view block, std::size_t sampleAt);

    std::vector<std::string> texts_;
    std::vector<bool> found_;
    std::vector<unsigned char> suspects_;  // by a sample's hash: some text has these bytes near its start
};

}  // namespace zrvstock
