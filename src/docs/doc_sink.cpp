/*
 * Turns styled text and simple shapes into layout items. Spans are cut into measured words, the
 * words are gathered into lines that fit, and each line is written as few items as its fonts and
 * colours allow. Words view the spans' text and lines view the array of words, so both must stay
 * alive and unmoved until the lines are written. With no layout attached, the same path runs
 * without writing and gives the same height.
 */
#include "docs/doc_sink.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zrvstock {
namespace {

using enum DocItemKind;

struct Word {
    std::string_view text;
    DocFont font;
    DocColour colour;
    bool spaceBefore;  // without it, the word clings to the one before, as a comma does to a bold word
    float width;
};

struct TextLine {
    std::span<const Word> words;
    float width = 0;
};

DocItem boxItem(DocItemKind kind, DocBox box, float radius, DocColour colour, float alpha) {
    return {.kind = kind,
            .x = box.x,
            .y = box.y,
            .w = box.w,
            .h = box.h,
            .radius = radius,
            .colour = colour,
            .alpha = alpha};
}

// "bold" followed by the span ", then" gives "bold", a clinging "," and a spaced "then".
std::vector<Word> wordsOf(std::span<const DocSpan> spans, const DocTextStyle& style, const DocMeasure& measure) {
    std::vector<Word> words;
    // Lives outside the loop over spans, so a blank at the end of one span still separates it from
    // the next.
    bool spaceSeen = false;
    for (const DocSpan& span : spans) {
        const DocFont font = span.code ? DocFont::Mono : style.fonts[span.bold ? 1 : 0];
        // Code takes the second colour even when it is not bold, and its font wins over bold.
        const DocColour colour = style.colours[span.code || span.bold ? 1 : 0];
        for (std::string_view rest = span.text; !rest.empty();) {
            const std::string_view word = rest.substr(0, rest.find_first_of(" \t\n"));
            if (!word.empty()) words.push_back({word, font, colour, spaceSeen, measure(word, style.size, font)});
            spaceSeen = word.empty();
            // An empty word means that a blank is in front. Removing at least one character steps
            // over it and keeps the loop moving.
            rest.remove_prefix(std::max<std::size_t>(word.size(), 1));
        }
    }
    return words;
}

// Fills lines greedily. With a width of 100 and a space of 4, groups of 60 and 30 make 94 and
// share a line, and a further 10 would make 108 and starts the next.
std::vector<TextLine> breakIntoLines(std::span<const Word> words, float width, float space) {
    std::vector<TextLine> lines;
    while (!words.empty()) {
        std::size_t count = 1;
        float groupWidth = words.front().width;
        // Gathers the words that cling to the first, so a break never parts a comma from its word.
        // The group is placed as a whole, even if it is wider than the line.
        for (; count < words.size() && !words[count].spaceBefore; ++count) groupWidth += words[count].width;

        if (lines.empty() || lines.back().width + space + groupWidth > width) {
            lines.push_back({words.first(count), groupWidth});
        } else {
            TextLine& line = lines.back();
            // Lengthens the view over the same array. This works because groups are taken in order
            // and lie next to each other.
            line = {{line.words.data(), line.words.size() + count}, line.width + space + groupWidth};
        }
        words = words.subspan(count);
    }
    return lines;
}

// Neighbouring words of one font and colour become one item.
void emitLine(DocLayout& layout, const TextLine& line, float x, float y, float size, float space) {
    for (const Word& word : line.words) {
        const bool first = &word == &line.words.front();
        const bool spaced = !first && word.spaceBefore;
        // Moves on before an item may be started, so a new item begins at its word and not at the
        // blank.
        if (spaced) x += space;
        // The first word always starts an item. This keeps the line apart from earlier ones, and
        // keeps `back()` away from an empty list.
        if (first || layout.items.back().font != word.font || layout.items.back().colour != word.colour) {
            layout.items.push_back({.x = x, .y = y, .colour = word.colour, .size = size, .font = word.font});
        } else if (spaced) {
            layout.items.back().text += ' ';
        }
        layout.items.back().text += word.text;
        x += word.width;
    }
}

}  // namespace

void DocSink::add(DocItem item) const {
    // Shapes and single texts pass through here, so this test is what makes a measuring sink
    // silent.
    if (layout) layout->items.push_back(std::move(item));
}

void DocSink::anchor(std::string name, float y) const {
    if (layout) layout->anchors.push_back({std::move(name), y});
}

void DocSink::rect(DocBox box, DocColour colour) const { add(boxItem(Rect, box, 0, colour, 1)); }

void DocSink::fill(DocBox box, float radius, DocColour colour, float alpha) const {
    add(boxItem(RoundFill, box, radius, colour, alpha));
}

void DocSink::outline(DocBox box, float radius, DocColour colour, float thickness, float alpha) const {
    DocItem item = boxItem(RoundLine, box, radius, colour, alpha);
    item.thickness = thickness;
    add(std::move(item));
}

void DocSink::line(DocBox way, DocColour colour, float thickness, int heads, float dash) const {
    add({.kind = Line,
         .x = way.x,
         .y = way.y,
         .w = way.w,
         .h = way.h,
         .thickness = thickness,
         .dash = dash,
         .heads = heads,
         .colour = colour});
}

void DocSink::dot(float x, float y, float radius, DocColour colour, float alpha) const {
    // The box holds just the centre. Its width and height stay 0, and the radius gives the extent.
    add(boxItem(Dot, {x, y}, radius, colour, alpha));
}

void DocSink::emitDocText(float x, float y, std::string text, float size, DocFont font, DocColour colour) const {
    add({.x = x, .y = y, .colour = colour, .text = std::move(text), .size = size, .font = font});
}

void DocSink::emitCentred(float x, float y, std::string text, float size, DocFont font) const {
    // Measured before the text is moved away in the next call.
    const float left = x - measure(text, size, font) / 2;
    emitDocText(left, y, std::move(text), size, font);
}

float DocSink::layoutSpans(std::span<const DocSpan> spans, float x, float y, float width,
                           const DocTextStyle& style) const {
    const std::vector<Word> words = wordsOf(spans, style, measure);
    // The plain font's blank is used between words of every font, both for breaking and for
    // placing.
    const float space = measure(" ", style.size, style.fonts[0]);
    float height = 0;
    for (const TextLine& line : breakIntoLines(words, width, space)) {
        // Rounded down to a whole unit, and never negative, so a line that is too wide starts at
        // the left edge.
        const float indent = style.centred ? std::max(0.0f, std::floor((width - line.width) / 2)) : 0;
        if (layout) emitLine(*layout, line, x + indent, y + height, style.size, space);
        // Two lines of body text give 2 × 14.5 × 1.5 = 43.5. Text without words has no lines and a
        // height of 0.
        height += style.size * style.lineFactor;
    }
    return height;
}

float DocSink::layoutPlainText(std::string_view text, float x, float y, float width, const DocTextStyle& style) const {
    // One plain span, so "**" and backticks in the text are shown as they are. It must live until
    // the call returns, since the words point into it.
    const DocSpan span{std::string{text}};
    return layoutSpans({&span, 1}, x, y, width, style);
}

}  // namespace zrvstock
