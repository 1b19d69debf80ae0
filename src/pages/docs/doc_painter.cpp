// Paints the laid-out document's items with the toolkit.
#include "pages/docs/docs_pages.h"

namespace zrvstock {

using namespace ui;

namespace {

// Turns the items of a laid-out document into drawing calls. An item's position is relative to an
// origin that the caller supplies, its colour role becomes a colour faded by its alpha, and its
// kind picks the call. Measuring goes through the same font mapping as painting, so widths agree
// between layout and screen. For a line the rectangle is a way, not an area: it runs from one
// corner to the opposite one, and the arrow call is used only when there are heads or a dash.
void paintLine(Ui& ui, const DocItem& item, Rectangle way, Color ink) {
    if (item.heads == 0 && item.dash <= 0) {
        ui.line(way.x, way.y, rightOf(way), bottomOf(way), item.thickness, ink);
    } else {
        ui.arrowLine(way.x, way.y, rightOf(way), bottomOf(way), item.thickness, ink,
                     static_cast<ArrowHeads>(item.heads), item.dash);
    }
}

// Regular, and a value outside the list, reach the return at the end. With no default case, a
// compiler can warn when a new font is not handled.
FontStyle fontStyle(DocFont font) {
    switch (font) {
        case DocFont::Regular: break;
        case DocFont::Semibold: return FontStyle::Semibold;
        case DocFont::Bold: return FontStyle::Bold;
        case DocFont::Mono: return FontStyle::Mono;
    }
    return FontStyle::Regular;
}

}  // namespace

// Foreground and unlisted values end as the plain text colour. The tints and edges are mixed from
// the card's colour, so they follow a change of the theme.
Color docColour(DocColour role) {
    using namespace colour;
    switch (role) {
        case DocColour::Foreground: break;
        case DocColour::Body: return mix(kText, kTextSecondary, 0.25f);
        case DocColour::Subtitle: return kTextSecondary;
        case DocColour::Dim: return kTextDim;
        case DocColour::Accent: return kAccent;
        case DocColour::CodeBlue: return {150, 188, 255, 255};
        case DocColour::Ok: return kOk;
        case DocColour::Warning: return kWarning;
        case DocColour::Panel: return kCard;
        case DocColour::Raised: return kControl;
        case DocColour::HeaderFill: return kHover;
        case DocColour::Stripe: return mix(kCard, kControl, 0.7f);
        case DocColour::Border: return kBorder;
        case DocColour::CodeBack: return {15, 19, 26, 255};
        case DocColour::AccentTint: return mix(kCard, kAccent, 0.11f);
        case DocColour::AccentEdge: return mix(kCard, kAccent, 0.5f);
        case DocColour::WarningTint: return mix(kCard, kWarning, 0.09f);
        case DocColour::WarningEdge: return mix(kCard, kWarning, 0.5f);
        case DocColour::OkTint: return mix(kCard, kOk, 0.16f);
    }
    return kText;
}

void paintDocItem(Ui& ui, const DocItem& item, Vector2 origin) {
    const Color ink = fade(docColour(item.colour), item.alpha);
    const Rectangle box{origin.x + item.x, origin.y + item.y, item.w, item.h};
    switch (item.kind) {
        case DocItemKind::Text: {
            // Text of size 14 in the mono font is drawn 1.4 lower.
            const float drop = item.font == DocFont::Mono ? 0.1f * item.size : 0;  // onto the other fonts' baseline
            ui.text(item.text, box.x, box.y + drop, item.size, ink, fontStyle(item.font));
            break;
        }
        case DocItemKind::Rect: ui.fillRect(box, ink); break;
        case DocItemKind::RoundFill: ui.fillRounded(box, item.radius, ink); break;
        case DocItemKind::RoundLine: ui.strokeRounded(box, item.radius, item.thickness, ink); break;
        case DocItemKind::Line: paintLine(ui, item, box, ink); break;
        // Here x and y are the centre, and the item's width and height are not used.
        case DocItemKind::Dot: ui.circle(box.x, box.y, item.radius, ink); break;
        case DocItemKind::TickBadge:
            ui.circle(box.x, box.y, item.radius, ink);
            // A negative inset grows the empty rectangle about the centre: a radius of 10 gives
            // the tick a square of 16.
            ui.icon(Icon::Check, inset({box.x, box.y, 0, 0}, -0.8f * item.radius), colour::kCard);
            break;
    }
}

float measureDocText(Ui& ui, std::string_view text, float size, DocFont font) {
    return ui.measureText(text, size, fontStyle(font));
}

}  // namespace zrvstock
