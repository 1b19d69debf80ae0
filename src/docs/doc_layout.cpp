/*
 * Places a parsed document at a given width as a flat list of paint items. The typesetter keeps
 * one running y, which each block reads as its top and moves past its own height and gap. It
 * writes through a sink that points at its layout, and items are added in paint order, so
 * backgrounds must come before what stands on them. The item methods give vertical extents, and
 * the cache keeps the last layout for its width and scale.
 */
#include "docs/doc_layout.h"

#include <algorithm>
#include <cmath>

#include "docs/doc_sink.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using enum DocColour;
using enum DocFont;

constexpr DocTextStyle kLeadInStyle{16.5f, 1.45f, {Regular, Bold}, {Foreground, Foreground}};
// This equals half of 1.4 × 14.5, the body text size.
constexpr float kMarkerCentre = 10.15f;  // a list's markers stand level with the middle of its first line
constexpr float kArrowReach = 8;

bool isCircle(DocItemKind kind) { return kind == DocItemKind::Dot || kind == DocItemKind::TickBadge; }

// Goes down the document, setting each block below the one before.
class Typesetter {
public:
    // The sink points at this object's own layout, so a copied or moved typesetter would still
    // write to the first one's. `measure` is kept by reference and must outlive it.
    Typesetter(float width, const DocMeasure& measure) : sink_{&layout_, measure}, width_{width} {}

    DocLayout set(const Doc& doc) {
        for (const DocSection& section : doc.sections) {
            // One entry for each section, in order, so its index is the section's index.
            layout_.sectionTops.push_back(y_);
            sink_.anchor("section:" + (section.number.empty() ? section.plainTitle : section.number), y_);
            if (section.isShortVersion()) {
                setLeadIn(section.blocks);
            } else {
                setHeading(section);
                setBlocks(section.blocks);
            }
            y_ += 26;
        }
        layout_.height = y_;
        return std::move(layout_);
    }

private:
    // Returns the height and leaves `y_` alone, so the caller can measure first and then set at
    // the same place.
    float setIndented(const DocSink& sink, const DocBlock& block, float indent,
                      const DocTextStyle& style = kDocBodyStyle) const {
        return sink.layoutSpans(block.spans, indent, y_, width_ - indent, style);
    }

    // Goes through the blocks twice, because the bar is painted first but needs the height of the
    // text. Heights of 50 and 26 with their gaps make 92, so the bar is 80 long and runs from 3 to
    // 83, beside text that ends at 84.
    void setLeadIn(const std::vector<DocBlock>& blocks) {
        float height = 0;
        for (const DocBlock& block : blocks) height += setIndented(sink_.measuring(), block, 22, kLeadInStyle) + 8;
        sink_.fill({0, y_ + 3, 4, std::max(height - 12, 8.0f)}, 2, Accent);
        for (const DocBlock& block : blocks) y_ += setIndented(sink_, block, 22, kLeadInStyle) + 8;
    }

    void setHeading(const DocSection& section) {
        const float titleX = section.number.empty() ? 0 : 44;
        if (!section.number.empty()) {
            sink_.fill({0, y_, 30, 30}, 8, HeaderFill);
            // Half of 1.33 × 13 is 8.645, which taken from the badge's middle at 15 leaves 6.355.
            // The title's 1.035 follows in the same way from size 21, so both share a middle line.
            sink_.emitCentred(15, y_ + 6.355f, section.number, 13, Mono);
        }
        sink_.emitDocText(titleX, y_ + 1.035f, section.plainTitle, 21, Semibold);
        const float ruleX = titleX + sink_.measure(section.plainTitle, 21, Semibold) + 16;
        // The rule fills what the title leaves free, and is dropped when 24 units or less remain.
        if (ruleX + 24 < width_) sink_.line({ruleX, y_ + 15, width_ - ruleX, 0}, Border);
        y_ += 46;
    }

    void setBlocks(const std::vector<DocBlock>& blocks) {
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            const DocBlock& block = blocks[index];
            // The last item of a run of one kind gets the wider gap below it.
            const bool endsRun = index + 1 == blocks.size() || blocks[index + 1].kind != block.kind;
            const bool hasSubHead = index > 0 && blocks[index - 1].kind == DocBlockKind::SubHead;
            switch (block.kind) {
                case DocBlockKind::Paragraph: y_ += setIndented(sink_, block, 0) + 13; break;
                case DocBlockKind::Bullet: setBullet(block, endsRun); break;
                case DocBlockKind::Numbered: setNumbered(block, endsRun); break;
                case DocBlockKind::SubHead: setSubHead(block); break;
                case DocBlockKind::Table: setTable(block, hasSubHead); break;
                case DocBlockKind::Quote: setQuote(block); break;
                case DocBlockKind::Fence:
                    // These two return the next block's y, not a height, so the result is assigned
                    // and not added.
                    y_ = block.diagram ? layoutChipDiagram(sink_, y_, width_) : layoutCodeBox(sink_, block, y_, width_);
                    break;
            }
        }
    }

    void setBullet(const DocBlock& block, bool endsRun) {
        sink_.dot(7, y_ + kMarkerCentre, 2.7f, Accent);
        y_ += setIndented(sink_, block, 20) + (endsRun ? 14.0f : 7.0f);
    }

    void setNumbered(const DocBlock& block, bool endsRun) {
        sink_.dot(11, y_ + kMarkerCentre, 11, AccentTint);
        sink_.dot(11, y_ + kMarkerCentre, 10, Accent, 0.35f);
        sink_.emitCentred(11, y_ + kMarkerCentre - 7.98f, std::to_string(block.number), 12, Semibold);
        // One line of body text is 21.75 high, less than the badge's diameter of 22. The floor of
        // 24 keeps the next badge clear of it.
        y_ += std::max(setIndented(sink_, block, 34), 24.0f) + (endsRun ? 15.0f : 9.0f);
    }

    void setSubHead(const DocBlock& block) {
        // Kept for a table that follows directly, whose anchor then points at this heading.
        subHeadY_ = y_ + 6;
        sink_.anchor("heading:" + block.text, subHeadY_);
        sink_.emitDocText(0, subHeadY_, block.text, 16.5f, Semibold);
        y_ = subHeadY_ + 31.945f;
    }

    void setTable(const DocBlock& block, bool hasSubHead) {
        // The count runs through the whole document, not per section. A jump to a table under a
        // subheading lands on the subheading.
        sink_.anchor(format("table:%d", ++tables_), hasSubHead ? subHeadY_ : y_);
        y_ = layoutTable(sink_, block, y_, width_);
    }

    // A quote that opens in bold has that run as its headline, beside a tick.
    void setQuote(const DocBlock& block) {
        // A copy, since the headline is taken out of it below.
        std::vector<DocSpan> spans = block.spans;
        std::string lead;
        if (!spans.empty() && spans.front().bold) {
            lead = trim(spans.front().text);
            spans.erase(spans.begin());
            if (!spans.empty()) spans.front().text = trim(spans.front().text);
        }
        // The badge reaches down to 54, so text under a headline starts at 66.
        const float textTop = lead.empty() ? 22 : 66;
        // Measuring and painting share this call, so the box has the height the text really takes.
        const auto setText = [&](const DocSink& sink) {
            return sink.layoutSpans(spans, 22, y_ + textTop, width_ - 44, kDocBodyStyle);
        };
        const DocBox box{0, y_, width_, std::ceil(textTop + setText(sink_.measuring()) + 18)};

        sink_.anchor("quote", y_);
        sink_.fill(box, 12, AccentTint);
        sink_.outline(box, 12, AccentEdge, 1.2f);
        sink_.fill({0, y_ + 16, 4, box.h - 32}, 2, Accent);
        if (!lead.empty()) {
            sink_.add({.kind = DocItemKind::TickBadge, .x = 38, .y = y_ + 38, .radius = 16, .colour = Ok});
            sink_.emitDocText(66, y_ + 24.7f, lead, 20, Bold);
        }
        setText(sink_);
        y_ += box.h + kDocBoxGap;
    }

    DocLayout layout_;
    DocSink sink_;
    float width_;
    float y_ = 0;
    float subHeadY_ = -1;
    int tables_ = 0;
};

}  // namespace

float DocItem::top() const {
    // For circles y is the centre, not the upper edge.
    if (isCircle(kind)) return y - radius;
    // A line may run upwards with a negative h, so the smaller end counts, with room for an arrow
    // head.
    return kind == DocItemKind::Line ? std::min(y, y + h) - kArrowReach : y;
}

float DocItem::bottom() const {
    if (isCircle(kind)) return y + radius;
    if (kind == DocItemKind::Line) return std::max(y, y + h) + kArrowReach;
    // Text items carry no height, so it is estimated from the size: 14.5 gives 20.3.
    return y + (kind == DocItemKind::Text ? 1.4f * size : h);
}

float DocLayout::anchorY(std::string_view name, float fallback) const {
    // Names may repeat, as "code" does for each code box, and then the first one is found.
    const auto anchor = std::ranges::find(anchors, name, &DocAnchor::name);
    return anchor == anchors.end() ? fallback : anchor->y;
}

DocLayout layoutDoc(const Doc& doc, float width, const DocMeasure& measure) {
    return Typesetter{width, measure}.set(doc);
}

const DocLayout& DocLayoutCache::get(const Doc& doc, float width, float scale, const DocMeasure& measure) {
    // The document and the measure are not compared, so a cache belongs to one document. The
    // initial -1 makes the first call lay out. The returned reference shows the new layout after a
    // later change of width or scale.
    if (width != width_ || scale != scale_) {
        layout_ = layoutDoc(doc, width, measure);
        width_ = width;
        scale_ = scale;
    }
    return layout_;
}

}  // namespace zrvstock
