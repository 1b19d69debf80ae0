// What the parts of the layout write with: text that is broken into lines, and a few shapes.
#pragma once

#include <span>

#include "docs/doc_layout.h"

namespace zrvstock {

struct DocBox {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

struct DocTextStyle {
    float size = 14.5f;
    float lineFactor = 1.5f;
    DocFont fonts[2] = {DocFont::Regular, DocFont::Bold};             // of plain and of bold runs
    DocColour colours[2] = {DocColour::Body, DocColour::Foreground};  // of plain runs, and of bold and code runs
    bool centred = false;
};

inline constexpr DocTextStyle kDocBodyStyle;

// The space below a quote, a code box, a table or the diagram.
inline constexpr float kDocBoxGap = 18;

// Without a layout to add to, everything is only measured.
struct DocSink {
    DocLayout* layout = nullptr;
    const DocMeasure& measure;

    DocSink measuring() const { return {nullptr, measure}; }

    void add(DocItem item) const;
    void anchor(std::string name, float y) const;

    void rect(DocBox box, DocColour colour) const;
    void fill(DocBox box, float radius, DocColour colour, float alpha = 1) const;
    void outline(DocBox box, float radius, DocColour colour, float thickness = 1, float alpha = 1) const;
    void line(DocBox way, DocColour colour, float thickness = 1, int heads = 0, float dash = 0) const;
    void dot(float x, float y, float radius, DocColour colour, float alpha = 1) const;

    // One line of text, from x or around it.
    void emitDocText(float x, float y, std::string text, float size, DocFont font,
                     DocColour colour = DocColour::Foreground) const;
    void emitCentred(float x, float y, std::string text, float size, DocFont font) const;

    // These break the text into lines and return its height. A word wider than the box overflows it.
    float layoutSpans(std::span<const DocSpan> spans, float x, float y, float width, const DocTextStyle& style) const;
    float layoutPlainText(std::string_view text, float x, float y, float width, const DocTextStyle& style) const;
};

// The larger blocks, each in a file of its own. They are set at `y` across `width` and return the next block's y.
float layoutCodeBox(const DocSink& sink, const DocBlock& fence, float y, float width);
float layoutTable(const DocSink& sink, const DocBlock& table, float y, float width);
float layoutChipDiagram(const DocSink& sink, float y, float width);

}  // namespace zrvstock
