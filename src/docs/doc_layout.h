// The document laid out for one width: a flat list of things to paint, in logical units from its top-left corner.
#pragma once

#include <functional>

#include "docs/doc.h"

namespace zrvstock {

enum class DocItemKind { Text = 0, Rect = 1, RoundFill = 2, RoundLine = 3, Line = 4, Dot = 5, TickBadge = 6 };
enum class DocFont { Regular = 0, Semibold = 1, Bold = 2, Mono = 3 };

// Roles, which the painter looks up in the theme.
enum class DocColour {
    Foreground = 0,
    Body = 1,
    Subtitle = 2,
    Dim = 3,
    Accent = 4,
    CodeBlue = 5,
    Ok = 6,
    Warning = 7,
    Panel = 8,
    Raised = 9,
    HeaderFill = 10,
    Stripe = 11,
    Border = 12,
    CodeBack = 13,
    AccentTint = 14,
    AccentEdge = 15,
    WarningTint = 16,
    WarningEdge = 17,
    OkTint = 18,
};

struct DocItem {
    DocItemKind kind = DocItemKind::Text;
    float x = 0;  // the top-left corner; a line's start; a circle's centre
    float y = 0;
    float w = 0;  // for a line, the way to its end
    float h = 0;
    float radius = 0;
    float thickness = 1;
    float dash = 0;  // the length of a line's dashes and gaps; 0 is solid
    int heads = 0;   // 1: an arrow head at the line's end; 2: at both ends
    DocColour colour = DocColour::Foreground;
    float alpha = 1;
    std::string text;
    float size = 14.5f;
    DocFont font = DocFont::Regular;

    // Generous enough to decide whether the item is in view.
    float top() const;
    float bottom() const;
};

struct DocAnchor {
    std::string name;  // "section:3", "heading:<text>", "table:1", "code", "quote", "diagram" or "diagram-end"
    float y = 0;
};

struct DocLayout {
    float height = 0;
    std::vector<DocItem> items;  // in paint order
    std::vector<float> sectionTops;
    std::vector<DocAnchor> anchors;

    float anchorY(std::string_view name, float fallback) const;
};

// The width of a text at a size.
using DocMeasure = std::function<float(std::string_view, float, DocFont)>;

DocLayout layoutDoc(const Doc& doc, float width, const DocMeasure& measure);

// Lays out again only for another width, or at another scale, where the fonts measure differently.
class DocLayoutCache {
public:
    const DocLayout& get(const Doc& doc, float width, float scale, const DocMeasure& measure);

private:
    DocLayout layout_;
    float width_ = -1;
    float scale_ = -1;
};

}  // namespace zrvstock
