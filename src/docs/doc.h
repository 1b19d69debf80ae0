// The How-it-works document: a small Markdown dialect, parsed into sections and blocks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zrvstock {

enum class DocBlockKind { Paragraph = 0, Bullet = 1, Numbered = 2, SubHead = 3, Table = 4, Fence = 5, Quote = 6 };

// A run of text in one style. Never empty.
struct DocSpan {
    std::string text;
    bool bold = false;
    bool code = false;

    bool operator==(const DocSpan&) const = default;
};

struct DocBlock {
    DocBlockKind kind = DocBlockKind::Paragraph;
    std::string text;  // the spans without their markers; tables and fences have neither
    std::vector<DocSpan> spans;
    int number = 0;                              // of a numbered item
    std::vector<std::vector<std::string>> rows;  // of a table, the header first
    std::vector<std::string> lines;              // of a fence
    bool diagram = false;                        // the fence that is shown as the picture of the chips
};

struct DocSection {
    std::string title;       // "1. What's inside a PS2"
    std::string number;      // "1", or empty
    std::string plainTitle;  // "What's inside a PS2"
    std::vector<DocBlock> blocks;

    // The introduction, which the About page quotes and the article sets without a heading.
    bool isShortVersion() const;
};

struct Doc {
    std::string title;
    std::vector<DocSection> sections;
};

// Accepts any text: what it does not know is a paragraph.
Doc parseDoc(std::string_view text);

// Splits at "**" and backticks. A marker that is never closed stays in the text.
std::vector<DocSpan> splitDocSpans(std::string_view text);
std::string plainTextOf(const std::vector<DocSpan>& spans);

// "12. Item": one to three digits, a point and a blank.
bool parseNumberedItem(std::string_view line, int& number, std::string& rest);

const DocSection* findDocSection(const Doc& doc, std::string_view name);
std::string docShortVersion(const Doc& doc);

// The stored text describes the Classic edition; this puts in the two passages that differ for this one.
std::string patchDocForEdition(std::string text);
std::string replaceFirst(std::string text, std::string_view passage, std::string_view replacement);

}  // namespace zrvstock
