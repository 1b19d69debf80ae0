// Drawing, measuring, shortening and wrapping text.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "ui/fonts.h"
#include "ui/ui.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock::ui {
namespace {

// Measures, shortens, wraps and draws text with faces sized in window pixels, dividing widths by
// `scale` to give callers logical units. Single lines, spaced characters and wrapped lines all
// reach the screen through `drawLine`, while `recordText` enters each text once in the frame's
// record. A shortened text under the pointer is kept in `wholeText_` until `drawWholeText` shows
// it in a box. Drawing and measuring wrapped text share `wrap`, so `wrappedHeight` agrees with
// what `textWrapped` returns.
constexpr std::string_view kEllipsis = "...";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// The text with only `keep` of its bytes left, or a few less where the cut would fall inside a character.
std::string shortened(std::string_view text, std::size_t keep, Cut cut) {
    // `keep` must be below the text's size, as it is in `ellipsize`, because the byte at `headEnd`
    // is read. A middle cut gives two fifths to the head: keeping 10 of 30 bytes leaves 4 in front
    // and the 6 from byte 24 on. An end cut leaves no tail.
    std::size_t headEnd = cut == Cut::End ? keep : 2 * keep / 5;
    std::size_t tailStart = text.size() - (keep - headEnd);
    while (headEnd > 0 && isUtf8Continuation(text[headEnd])) --headEnd;
    while (tailStart < text.size() && isUtf8Continuation(text[tailStart])) ++tailStart;
    return std::string(text.substr(0, headEnd)).append(kEllipsis).append(text.substr(tailStart));
}

// Glyphs are not kerned, so a line's width is the sum of its words' and each word is measured only once.
void wrapParagraph(std::string_view paragraph, const SizedFont& face, float maxWidth, float scale,
                   std::vector<std::string_view>& lines) {
    // Widths in this function are window pixels; only the comparison with `maxWidth` divides by
    // `scale`.
    const float space = face.width(" ");
    std::string_view line;
    float lineWidth = 0;
    for (std::size_t start = 0; start < paragraph.size();) {
        // For the last word `find` returns npos, and `substr` stops at the end of the paragraph.
        // Two spaces in a row give an empty word, which keeps the second space within a line. A
        // no-break space does not split, so the words around it stay together.
        const std::string_view word = paragraph.substr(start, paragraph.find(' ', start) - start);
        const float wordWidth = face.width(word);
        if (!line.empty() && (lineWidth + space + wordWidth) / scale <= maxWidth) {
            // The words and the space between them lie next to each other in the paragraph, so
            // lengthening the view takes them in without copying.
            line = {line.data(), line.size() + 1 + word.size()};
            lineWidth += space + wordWidth;
        } else {
            if (!line.empty()) lines.push_back(line);
            // A word wider than `maxWidth` lands here too and gets a line of its own; it is not
            // split.
            line = word;
            lineWidth = wordWidth;
        }
        start += word.size() + 1;
    }
    // Runs for an empty paragraph as well, so a blank line keeps its height.
    lines.push_back(line);
}

// The lines are views into `text`, which must outlive them.
std::vector<std::string_view> wrap(std::string_view text, const SizedFont& face, float maxWidth, float scale) {
    std::vector<std::string_view> lines;
    // With `<=`, an empty text gives one empty line, and "a\n" gives two lines, the second empty.
    for (std::size_t start = 0; start <= text.size();) {
        const std::string_view paragraph = text.substr(start, text.find('\n', start) - start);
        wrapParagraph(paragraph, face, maxWidth, scale, lines);
        start += paragraph.size() + 1;
    }
    return lines;
}

}  // namespace

std::string withoutNoBreakSpaces(std::string_view text) { return replaceAll(text, kNoBreakSpace, " "); }

void Ui::drawLine(const SizedFont& face, std::string_view text, Rectangle place, Color colour) const {
    // `place` may be only one line high, so a text with line breaks can reach into view from above
    // and is drawn regardless.
    if (!inView(place) && text.find('\n') == std::string_view::npos) return;
    face.draw(text, {std::round(place.x * scale), std::round(place.y * scale)}, colour);
}

// A text out of view is recorded too, with a flag that says so.
void Ui::recordText(std::string_view text, Rectangle place, Color colour) {
    if (record.keepTexts && !text.empty())
        record.texts.push_back({withoutNoBreakSpaces(text), place, colour, inView(place)});
}

// `x` is the left edge, the centre or the right edge, depending on `align`; the recorded place
// holds the left edge worked out from it. An empty text is neither drawn nor recorded.
float Ui::text(std::string_view text, float x, float y, float size, Color colour, FontStyle style, Align align) {
    if (text.empty()) return 0;
    const SizedFont& face = sizedFont(size, style);
    const float width = face.width(text) / scale;
    if (align == Align::Right) x -= width;
    if (align == Align::Centre) x -= width / 2;
    const Rectangle place{x, y, width, lineHeight(size)};
    drawLine(face, text, place, colour);
    recordText(text, place, colour);
    return width;
}

float Ui::textFitted(std::string_view text, float x, float y, float maxWidth, float size, Color colour, FontStyle style,
                     Align align) {
    return this->text(ellipsize(text, maxWidth, size, style), x, y, size, colour, style, align);
}

float Ui::textFittedShowingWhole(std::string_view text, float x, float y, float maxWidth, float size, Color colour,
                                 FontStyle style, Cut cut) {
    return textShowingWhole(ellipsize(text, maxWidth, size, style, cut), text, x, y, size, colour, style);
}

float Ui::textShowingWhole(std::string_view shown, std::string_view whole, float x, float y, float size, Color colour,
                           FontStyle style) {
    const float width = this->text(shown, x, y, size, colour, style);
    // `ellipsize` returns a fitting text unchanged, so equal strings mean that nothing was cut.
    if (shown != whole && hovered({x, y, width, lineHeight(size)})) {
        // Kept for later, because what is drawn after this would cover the box. The text is copied
        // since the caller's view may not last that long, and a later hovered text replaces an
        // earlier one.
        wholeText_ = WholeText{std::string(whole), {x, y}, size, colour, style};
    }
    return width;
}

// Above the shortened text and starting where it starts, or below it when there is no room above.
void Ui::drawWholeText() {
    if (!wholeText_) return;
    // Taking the value out makes the box vanish unless the next frame's hover sets it again.
    const WholeText whole = *std::exchange(wholeText_, std::nullopt);
    constexpr float kPadding = 12;
    constexpr float kWidest = 760;
    constexpr float kWindowMargin = 8;
    // The padding is added back because the box begins that far left of the text. In a window 1280
    // wide with the text at 900, `room` is 384 and the box spans 888 to 1272, leaving the margin
    // of 8.
    const float room = std::min(logicalWidth - whole.at.x - kWindowMargin + kPadding, kWidest);
    // The extra unit is slack, so a rounding difference does not wrap a text that just fits.
    const float boxWidth = std::min(measureText(whole.text, whole.size, whole.style) + 2 * kPadding + 1, room);
    const float textWidth = boxWidth - 2 * kPadding;
    const float height = wrappedHeight(whole.text, textWidth, whole.size, whole.style) + 2 * kPadding;
    float top = whole.at.y - 8 - height;
    if (top < kWindowMargin) top = whole.at.y + lineHeight(whole.size) + 8;
    const Rectangle box{whole.at.x - kPadding, top, boxWidth, height};
    fillRounded(moved(box, 2, 4), 8, withAlpha(colour::kBlack, 89));
    panel(box, 8, colour::kControl);
    textWrapped(whole.text, whole.at.x, top + kPadding, textWidth, whole.size, whole.colour, whole.style);
}

void Ui::textSpaced(std::string_view text, float x, float y, float gap, float size, Color colour, FontStyle style) {
    const SizedFont& face = sizedFont(size, style);
    float pen = x;
    for (std::string_view rest = text; !rest.empty();) {
        const char* start = rest.data();
        takeUtf8(rest);
        // `takeUtf8` has moved the front of `rest` past one character, so the bytes between the
        // old and the new front are that character.
        const std::string_view character(start, rest.data());
        const float width = face.width(character) / scale;
        drawLine(face, character, {pen, y, width, lineHeight(size)}, colour);
        pen += width + gap;
    }
    // Recorded once as a whole, not by character; the width includes the gap after the last one.
    recordText(text, {x, y, pen - x, lineHeight(size)}, colour);
}

float Ui::measureText(std::string_view text, float size, FontStyle style) {
    return text.empty() ? 0 : sizedFont(size, style).width(text) / scale;
}

std::string Ui::ellipsize(std::string_view text, float maxWidth, float size, FontStyle style, Cut cut) {
    if (measureText(text, size, style) <= maxWidth) return std::string(text);
    // Keeping more is never narrower, so the most that fits is found by halving.
    std::string best(kEllipsis);
    // The search covers `low` up to but not including `high`, as the whole text is already known
    // to be too wide. For 20 bytes cut at the end it tries 10 first, then goes on in 11 to 19 or
    // in 1 to 9. If nothing fits, the bare ellipsis is returned, even where that is too wide.
    std::size_t low = cut == Cut::Middle ? 4 : 1;
    std::size_t high = text.size();
    while (low < high) {
        const std::size_t keep = low + (high - low) / 2;
        std::string candidate = shortened(text, keep, cut);
        if (measureText(candidate, size, style) <= maxWidth) {
            best = std::move(candidate);
            low = keep + 1;
        } else {
            high = keep;
        }
    }
    return best;
}

std::vector<std::string> Ui::wrapLines(std::string_view text, float maxWidth, float size, FontStyle style) {
    const auto lines = wrap(text, sizedFont(size, style), maxWidth, scale);
    // Copied into strings, so the result does not depend on `text` staying alive.
    return {lines.begin(), lines.end()};
}

// Three lines of size 10 at spacing 1.35 give 40.5. An empty text still counts as one line.
float Ui::wrappedHeight(std::string_view text, float maxWidth, float size, FontStyle style, float lineSpacing) {
    return static_cast<float>(wrap(text, sizedFont(size, style), maxWidth, scale).size()) * size * lineSpacing;
}

float Ui::textWrapped(std::string_view text, float x, float y, float maxWidth, float size, Color colour,
                      FontStyle style, float lineSpacing) {
    const SizedFont& face = sizedFont(size, style);
    const auto lines = wrap(text, face, maxWidth, scale);
    for (float top = y; const std::string_view line : lines) {
        // Each line is tested against the clip by itself, so a long text scrolled partly away
        // draws only the lines in view.
        drawLine(face, line, {x, top, maxWidth, lineHeight(size)}, colour);
        top += size * lineSpacing;
    }
    const float height = static_cast<float>(lines.size()) * size * lineSpacing;
    recordText(text, {x, y, maxWidth, height}, colour);
    return height;
}

}  // namespace zrvstock::ui
