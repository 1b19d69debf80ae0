// The picture of the console's chips, which stands in for the document's sketch of them:
//
//     main processor  <- link ->  I/O processor
//           |                      |   |   |   |
//      drawing chip               the four parts
#include <algorithm>
#include <array>
#include <cmath>

#include "docs/doc_sink.h"

namespace zrvstock {
namespace {

using enum DocColour;
using enum DocFont;

constexpr DocTextStyle kChipStyle{12, 1.4f, {Regular, Bold}, {Subtitle, Foreground}};
constexpr DocTextStyle kUnitStyle{11.5f, 1.35f, {Regular, Bold}, {Subtitle, Foreground}};
constexpr DocTextStyle kCaptionStyle{11.5f, 1.35f, {Regular, Bold}, {Subtitle, Foreground}, true};

// The processors, the drawing chip and the units leave both modules null. A part with a single
// driver, such as the disc drive, leaves the second one null, and layoutTag relies on that.
struct Piece {
    const char* name;
    const char* description;
    std::array<const char*, 2> modules{};  // the drivers of one of the I/O processor's parts
};

constexpr Piece kMainProcessor{"Emotion Engine (EE)", "the main processor: runs the game program, CORE.ZRV"};
constexpr Piece kIoProcessor{"I/O Processor (IOP)", "runs ZRV's IRX modules: the drivers for the parts below"};
constexpr Piece kDrawingChip{"Graphics Synthesizer (GS)", "paints the picture and sends it to the TV"};
constexpr std::array kUnits{Piece{"VU0", "maths helper"}, Piece{"VU1", "builds 3D scenes"},
                            Piece{"IPU", "movie decoder"}};
constexpr std::array kParts{
    Piece{"Disc", "drive", {"DISCDRV"}},
    Piece{"SPU2", "sound chip", {"SNDDRV", "LIBSD"}},
    Piece{"Pads", "and memory cards", {"DBCMAN", "MCSERV"}},
    Piece{"USB", "and network", {"USBD", "DEV9"}},
};

constexpr float kMargin = 18;   // around the picture
constexpr float kPadding = 14;  // inside a chip
constexpr float kRowGap = 54;
constexpr float kBoxGap = 8;
constexpr float kTagHeight = 46;
constexpr float kTagCaptionHeight = 20.63f;

// These three write a piece's name and description into its box, and return how far down they reach.
float labelChip(const DocSink& sink, const Piece& chip, DocBox box) {
    // The text's height is added to its offset, so the result counts from the top of the box. None
    // of the three label functions reads box.h, which lets geometryFor call them to find out how
    // high the box has to be.
    constexpr float kTextTop = 39.615f;
    sink.emitDocText(box.x + kPadding, box.y + kPadding, chip.name, 15.5f, Semibold);
    return kTextTop +
           sink.layoutPlainText(chip.description, box.x + kPadding, box.y + kTextTop, box.w - 2 * kPadding, kChipStyle);
}

float labelUnit(const DocSink& sink, const Piece& unit, DocBox box) {
    constexpr float kTextTop = 32.95f;
    sink.emitDocText(box.x + 8, box.y + 10, unit.name, 15, Semibold, CodeBlue);
    return kTextTop + sink.layoutPlainText(unit.description, box.x + 8, box.y + kTextTop, box.w - 16, kUnitStyle);
}

float labelPart(const DocSink& sink, const Piece& part, DocBox box) {
    constexpr float kTextTop = 32.955f;
    sink.emitCentred(box.x + box.w / 2, box.y + 12, part.name, 13.5f, Semibold);
    return kTextTop + sink.layoutPlainText(part.description, box.x + 5, box.y + kTextTop, box.w - 10, kCaptionStyle);
}

// Worked out once and then shared by the drawing functions. For the units and the parts only the
// leftmost box is stored; the others follow at steps of its width plus kBoxGap.
struct Geometry {
    DocBox main;
    DocBox io;
    DocBox drawing;
    DocBox firstUnit;
    DocBox firstPart;
};

Geometry geometryFor(const DocSink& measuring, float top, float width) {
    const float inner = width - 2 * kMargin;
    // At a width of 836 the inner width is 800, and 15% of it, 120, is cut to 112. The main
    // processor then gets 46% of the remaining 688, rounded down to 316, and the I/O processor the
    // other 372.
    const float gap = std::clamp(std::floor(0.15f * inner), 88.0f, 112.0f);
    const float left = std::floor((inner - gap) * 0.46f);
    DocBox main{kMargin, top + kMargin, left};
    DocBox io{kMargin + left + gap, main.y, inner - left - gap};
    // The 44 is two paddings of 14 and two gaps of 8 around three units; the 24 below is three
    // gaps between four parts. A change to the number of entries in kUnits or kParts, or to those
    // constants, has to be carried over here.
    DocBox unit{main.x + kPadding, 0, std::floor((left - 44) / 3)};
    DocBox part{io.x, 0, std::floor((io.w - 24) / 4)};

    // The y is still 0 here, which does no harm because only the reach within the box is used. The
    // tallest unit sets the height for all three.
    for (const Piece& piece : kUnits) unit.h = std::max(unit.h, std::ceil(labelUnit(measuring, piece, unit) + 9));
    // Both processors take the larger of their two needs, so their lower edges line up and the
    // arrows to the row below start at one level. The left one must hold its label and the units,
    // the right one its label, the caption and the tags.
    main.h = io.h = std::ceil(12 + kPadding +
                              std::max(labelChip(measuring, kMainProcessor, main) + unit.h,
                                       labelChip(measuring, kIoProcessor, io) + kTagCaptionHeight + kTagHeight));
    unit.y = main.y + main.h - kPadding - unit.h;

    part.y = main.y + main.h + kRowGap;
    // The drawing chip is measured in the main processor's box because it gets the same x and
    // width. Its height is also the least height of the parts, so the whole bottom row is equally
    // high.
    part.h = std::ceil(labelChip(measuring, kDrawingChip, main) + kPadding);
    for (const Piece& piece : kParts) part.h = std::max(part.h, std::ceil(labelPart(measuring, piece, part) + 12));
    return {main, io, {main.x, part.y, left, part.h}, unit, part};
}

void layoutMainProcessor(const DocSink& sink, const Geometry& places) {
    sink.fill(places.main, 12, AccentTint);
    sink.outline(places.main, 12, AccentEdge, 1.5f);
    labelChip(sink, kMainProcessor, places.main);
    // The loop moves a copy of the box, so the shared geometry stays as it was measured.
    for (DocBox box = places.firstUnit; const Piece& unit : kUnits) {
        sink.fill(box, 8, Panel);
        sink.outline(box, 8, Border);
        labelUnit(sink, unit, box);
        box.x += box.w + kBoxGap;
    }
}

void layoutTag(const DocSink& sink, const Piece& part, DocBox box) {
    constexpr float kPitch = 15.225f;
    sink.fill(box, 6, Panel);
    sink.outline(box, 6, WarningEdge, 1, 0.7f);
    // Centres one or two lines in the tag. In a height of 46, two names take 30.45 and start 8.775
    // below the top, while a single name starts 16.3875 below it.
    float y = box.y + (box.h - (part.modules[1] ? 2 * kPitch : kPitch)) / 2 + 1;
    for (const char* name : part.modules) {
        if (name) sink.emitCentred(box.x + box.w / 2, y, name, 10.5f, Mono);
        y += kPitch;
    }
}

void layoutIoProcessor(const DocSink& sink, const Geometry& places) {
    const DocBox io = places.io;
    sink.fill(io, 12, WarningTint);
    sink.outline(io, 12, WarningEdge, 1.5f);
    labelChip(sink, kIoProcessor, io);

    // The x is a placeholder that the loop sets for each part. The tags stand on the chip's lower
    // padding, in the room that geometryFor added for them and their caption.
    DocBox tag{0, io.y + io.h - kPadding - kTagHeight, std::max(places.firstPart.w - 10, 30.0f), kTagHeight};
    sink.emitDocText(io.x + kPadding, tag.y - kTagCaptionHeight, "a few of the modules, each over the part it drives",
                     11, Regular, Subtitle);
    for (DocBox below = places.firstPart; const Piece& part : kParts) {
        const float centred = below.x + (below.w - tag.w) / 2;
        // A tag is centred over its part but kept 7 inside the chip's sides. With parts 87 wide
        // and a chip of 372, the first tag would start 5 from the left edge and moves to 7, and
        // the last moves back from 290 to 288.
        tag.x = centred < io.x + 7 ? io.x + 7 : std::min(centred, io.x + io.w - 7 - tag.w);
        layoutTag(sink, part, tag);
        below.x += below.w + kBoxGap;
    }
}

void layoutLink(const DocSink& sink, const Geometry& places) {
    const float x = places.main.x + places.main.w;
    const float gap = places.io.x - x;
    // The link sits at 42% of the chips' height, but no lower than 80, so it stays near the top of
    // tall chips.
    const float y = places.main.y + std::floor(std::min(0.42f * places.main.h, 80.0f));
    sink.line({x + 6, y, gap - 12, 0}, Foreground, 2, 2, 6);
    sink.emitCentred(x + gap / 2, y - 24, "SIF link", 11.5f, Mono);
    sink.layoutPlainText("requests and answers", x + 4, y + 10, gap - 8, kCaptionStyle);
}

void layoutBottomRow(const DocSink& sink, const Geometry& places) {
    const float above = places.drawing.y - kRowGap;
    // The arrow starts 4 below the upper chips and is 45 long, so it ends 5 short of the boxes at
    // a kRowGap of 54. A different row gap needs a different length here.
    const auto arrowDown = [&](float x) { sink.line({x, above + 4, 0, 45}, Subtitle, 1.6f, 1); };
    const auto frame = [&](DocBox box, float radius) {
        sink.fill(box, radius, HeaderFill, 0.75f);
        sink.outline(box, radius, Border);
    };

    const float middle = places.drawing.x + std::floor(places.drawing.w / 2);
    arrowDown(middle);
    sink.emitDocText(middle + 10, above + 20.0175f, "drawing commands", 10.5f, Mono, Subtitle);
    frame(places.drawing, 12);
    labelChip(sink, kDrawingChip, places.drawing);

    for (DocBox box = places.firstPart; const Piece& part : kParts) {
        arrowDown(box.x + box.w / 2);
        frame(box, 10);
        labelPart(sink, part, box);
        box.x += box.w + kBoxGap;
    }
}

}  // namespace

float layoutChipDiagram(const DocSink& sink, float y, float width) {
    // Everything is measured before anything is drawn, because the panel goes first, behind the
    // chips, and its height depends on the wrapped texts.
    const Geometry places = geometryFor(sink.measuring(), y, width);
    const DocBox panel{0, y, width, places.main.h + kRowGap + places.drawing.h + 2 * kMargin};
    sink.anchor("diagram", y);
    sink.fill(panel, 12, Raised, 0.45f);
    sink.outline(panel, 12, Border);
    layoutMainProcessor(sink, places);
    layoutIoProcessor(sink, places);
    layoutLink(sink, places);
    layoutBottomRow(sink, places);

    // The returned y already includes the gap after the panel, so the next block can start right
    // there.
    y += panel.h + kDocBoxGap;
    sink.anchor("diagram-end", y);
    return y;
}

}  // namespace zrvstock
