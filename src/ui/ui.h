// The immediate-mode toolkit: a page calls these in drawing order, and a widget answers at once.
//
// Lengths are logical units of a 1280 x 800 design space. A widget that edits a value takes it by reference and
// returns true in the frame in which the user changed it. With `using namespace ui;` a page reads:
//
//     ui.card(area, "Picture");
//     ui.text("Shape", area.x + 20, area.y + 56, 13.5f, colour::kTextSecondary);
//     if (ui.segmented("shape", within(area, {120, 50, 240, 32}), {"4:3", "16:9"}, state.shape)) ...
//     if (ui.button("apply", {rightOf(area) - 160, bottomOf(area) - 58, 140, 38}, "Apply", ButtonKind::Primary)) ...
#pragma once

#include <raylib.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ui/frame_input.h"
#include "ui/frame_record.h"
#include "ui/geometry.h"
#include "ui/icon.h"
#include "ui/labels.h"
#include "ui/theme.h"

namespace zrvstock::ui {

class FontCache;
class SizedFont;

enum class FontStyle { Regular = 0, Semibold = 1, Bold = 2, Mono = 3 };
enum class Align { Left = 0, Centre = 1, Right = 2 };
enum class Cut { End, Middle };
enum class ArrowHeads { None = 0, End = 1, Both = 2 };
enum class ButtonKind { Primary = 0, Danger = 1, Secondary = 2, Link = 3, SoftDanger = 4 };

inline constexpr float kDesignWidth = 1280;
inline constexpr float kDesignHeight = 800;
inline constexpr float kLineSpacing = 1.35f;
inline constexpr float kControlTextSize = 13.5f;
inline constexpr float kScrollToEnd = 1000000;  // for `setScroll`

struct SliderRange {
    float min = 0;
    float max = 1;
    float step = 0;  // 0 is continuous
};

struct ScrollState {
    float offset = 0;
    float contentHeight = 0;
    Rectangle view{};
    std::string shownKey;  // what `keepInView` last brought into view, and where it stood
    float shownTop = -1;
};

struct PopupLayout {
    Rectangle rect{};
    int rows = 0;
    float rowHeight = 0;
};

// Lets a widget that edits a `Native` edit an enum, a flag or another kind of number.
template <class Native, class Value, class Widget>
bool editAs(Value& value, Widget widget) {
    auto copy = static_cast<Native>(value);
    if (!widget(copy)) return false;
    if constexpr (std::is_floating_point_v<Native> && std::is_integral_v<Value>) copy = std::round(copy);
    value = static_cast<Value>(copy);
    return true;
}

std::string withoutNoBreakSpaces(std::string_view text);

class Ui {
public:
    Ui();
    ~Ui();
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    // ---- Frames and fonts

    void beginFrame(int widthInPixels, int heightInPixels, const FrameInput& frameInput);
    void endFrame();  // draws a shortened text shown whole, then the open drop-down list, above everything else
    // Which view (a page) the frame draws, so that a page can tell its first frames by `framesOfView`.
    void showView(int view) {
        framesOfView = view == shownView_ ? framesOfView + 1 : 1;
        shownView_ = view;
    }

    void findFonts();
    void unloadFonts();  // before the window closes
    const Font& font(float size, FontStyle style);
    // A new font of the ASCII characters that scales down smoothly, for the caller to own; raylib's without a file.
    Font loadScalableFont(int pixelSize, FontStyle style);

    Rectangle window() const { return {0, 0, logicalWidth, logicalHeight}; }

    // ---- Input

    Vector2 mouse() const { return {input.mouse.x / scale, input.mouse.y / scale}; }

    // There is real input and no dialog lies over what is being drawn.
    bool takesInput() const { return input.valid && !inputBlocked; }
    // Also, no list is open and no widget has taken this frame's press: a page may handle the mouse and keys itself.
    bool inputIsFree() const { return takesInput() && openPopupId.empty() && !clickConsumed; }

    // Keys by raylib's numbers (KEY_ESCAPE); all false unless `takesInput`.
    bool keyDown(int key) const { return takesInput() && input.keysDown.has(key); }
    bool keyPressed(int key) const { return takesInput() && input.keysPressed.has(key); }
    bool keyPressedOrRepeated(int key) const {
        return keyPressed(key) || (takesInput() && input.keysRepeated.has(key));
    }
    bool shiftDown() const { return keyDown(KEY_LEFT_SHIFT) || keyDown(KEY_RIGHT_SHIFT); }

    bool hovered(Rectangle rect) const;
    bool clicked(Rectangle rect) const;
    bool rightClicked(Rectangle rect) const;

    // `clicked` for a hand-drawn control, under an id by which tests can find it.
    bool hitArea(std::string_view id, Rectangle rect, bool enabled = true);
    // Only enters a rectangle in the frame's record: a canvas, a draggable box, a part of a composite widget.
    DrawnWidget& nameArea(std::string_view id, Rectangle rect, bool enabled = true, WidgetKind kind = WidgetKind::Area);

    // ---- Shapes. Rectangles snap to whole pixels; strokes are at least one pixel thick.

    Rectangle pixelRect(Rectangle rect) const;
    bool inView(Rectangle rect) const;  // false when scrolled wholly out of the current area

    void fillRect(Rectangle rect, Color colour) const;
    void fillRounded(Rectangle rect, float radius, Color colour) const;
    void strokeRounded(Rectangle rect, float radius, float thickness, Color colour) const;
    void panel(Rectangle rect, float radius, Color fill, Color outline = colour::kBorder) const;  // both, 1 thick
    void gradientH(Rectangle rect, Color left, Color right) const;
    void gradientV(Rectangle rect, Color top, Color bottom) const;
    void line(float x1, float y1, float x2, float y2, float thickness, Color colour) const;
    void arrowLine(float x1, float y1, float x2, float y2, float thickness, Color colour,
                   ArrowHeads heads = ArrowHeads::End, float dash = 0) const;
    void circle(float x, float y, float radius, Color colour) const;
    void ring(float x, float y, float innerRadius, float outerRadius, Color colour) const;
    void triangle(Vector2 a, Vector2 b, Vector2 c, Color colour) const;  // corners in either order
    void icon(Icon kind, Rectangle rect, Color colour) const;

    // A whole texture, or the `source` pixels of it, stretched over the rectangle.
    void picture(const Texture2D& texture, Rectangle rect, Color tint = colour::kWhite) const;
    void picture(const Texture2D& texture, Rectangle source, Rectangle rect, Color tint = colour::kWhite) const;

    // ---- Text, in UTF-8, with y at the top of the line

    // These three return the width.
    float text(std::string_view text, float x, float y, float size, Color colour = colour::kText,
               FontStyle style = FontStyle::Regular, Align align = Align::Left);
    // `text` of the `ellipsize`d text.
    float textFitted(std::string_view text, float x, float y, float maxWidth, float size, Color colour = colour::kText,
                     FontStyle style = FontStyle::Regular, Align align = Align::Left);
    float measureText(std::string_view text, float size, FontStyle style = FontStyle::Regular);
    // `textFitted`; while the pointer rests on a text that had to be shortened, the whole text is shown in a box
    // above it, over everything else that the frame draws.
    float textFittedShowingWhole(std::string_view text, float x, float y, float maxWidth, float size,
                                 Color colour = colour::kText, FontStyle style = FontStyle::Regular,
                                 Cut cut = Cut::End);
    // The same for a text that the caller has shortened in a way of its own.
    float textShowingWhole(std::string_view shown, std::string_view whole, float x, float y, float size,
                           Color colour = colour::kText, FontStyle style = FontStyle::Regular);

    std::string ellipsize(std::string_view text, float maxWidth, float size, FontStyle style = FontStyle::Regular,
                          Cut cut = Cut::End);

    // These two return the height.
    float textWrapped(std::string_view text, float x, float y, float maxWidth, float size, Color colour = colour::kText,
                      FontStyle style = FontStyle::Regular, float lineSpacing = kLineSpacing);
    float wrappedHeight(std::string_view text, float maxWidth, float size, FontStyle style = FontStyle::Regular,
                        float lineSpacing = kLineSpacing);
    std::vector<std::string> wrapLines(std::string_view text, float maxWidth, float size,
                                       FontStyle style = FontStyle::Regular);

    // With `gap` added after every character.
    void textSpaced(std::string_view text, float x, float y, float gap, float size, Color colour, FontStyle style);

    // ---- Scroll areas, one at a time

    float beginScroll(std::string_view id, Rectangle rect);  // the offset by which to draw the content higher
    void endScroll(std::string_view id, float contentHeight);
    float scrollOffset(std::string_view id) const;
    void setScroll(std::string_view id, float offset);
    // Called before `beginScroll`: brings the content from `top` to `bottom` into a view `viewHeight` high whenever
    // `key` (the selection) or `top` (where it stands now) differs from the last call's, and leaves the user's own
    // scrolling alone in between. So a new selection, or a new order of the rows, shows the selected row.
    void keepInView(std::string_view id, float viewHeight, std::string_view key, float top, float bottom);
    // Takes `key` at `top` as shown, without scrolling: for a selection made inside the area itself, where the user
    // is looking, so that the rows under the pointer stay where they are.
    void takeAsShown(std::string_view id, std::string_view key, float top);

    // ---- Controls. A press counts when the button goes down.

    bool button(std::string_view id, Rectangle rect, std::string_view label, ButtonKind kind = ButtonKind::Secondary,
                bool enabled = true, float fontSize = 14);
    bool buttonEx(std::string_view id, Rectangle rect, Icon symbol, std::string_view label,
                  ButtonKind kind = ButtonKind::Secondary, bool enabled = true, float fontSize = 14);
    bool selectable(std::string_view id, Rectangle rect, bool selected, bool enabled = true);
    bool toggle(std::string_view id, float x, float y, bool& value, bool enabled = true);  // 40 x 22
    bool checkbox(std::string_view id, float x, float y, bool& value, std::string_view label, bool enabled = true);
    bool slider(std::string_view id, Rectangle rect, float& value, SliderRange range, bool enabled = true,
                Color fill = colour::kNone);
    bool segmented(std::string_view id, Rectangle rect, const Labels& options, int& selected, bool enabled = true,
                   float size = kControlTextSize);
    bool dropdown(std::string_view id, Rectangle rect, const Labels& options, int& selected, bool enabled = true,
                  float size = kControlTextSize);

    // The same for integers and doubles, and for choices kept as an enum or a flag.
    template <class Number>
    bool slider(std::string_view id, Rectangle rect, Number& value, SliderRange range, bool enabled = true,
                Color fill = colour::kNone) {
        return editAs<float>(value, [&](float& number) { return slider(id, rect, number, range, enabled, fill); });
    }
    template <class Choice>
    bool segmented(std::string_view id, Rectangle rect, const Labels& options, Choice& selected, bool enabled = true,
                   float size = kControlTextSize) {
        return editAs<int>(selected, [&](int& index) { return segmented(id, rect, options, index, enabled, size); });
    }
    template <class Choice>
    bool dropdown(std::string_view id, Rectangle rect, const Labels& options, Choice& selected, bool enabled = true,
                  float size = kControlTextSize) {
        return editAs<int>(selected, [&](int& index) { return dropdown(id, rect, options, index, enabled, size); });
    }

    PopupLayout popupRect() const;
    void closePopup() { openPopupId.clear(); }

    // ---- Passive pieces

    void card(Rectangle rect, std::string_view title = {}, std::string_view note = {});
    float badge(float x, float y, std::string_view label, Color fill, Color textColour, float size = 12);  // its width
    float badgeWidth(std::string_view label, float size = 12);
    float badgeHeight(float size = 12) const { return lineHeight(size) + 8; }
    float keyCap(float x, float y, std::string_view label, float size);  // its width
    void progressBar(Rectangle rect, float fraction, Color colour = colour::kAccent) const;
    void centreBar(Rectangle rect, float value, Color colour = colour::kAccent) const;  // -1 to 1
    void dot(float x, float y, Color colour) const;

    // ---- State that pages may read

    float scale = 1;  // window pixels per logical unit
    float logicalWidth = kDesignWidth;
    float logicalHeight = kDesignHeight;
    int screenWidth = 1280;
    int screenHeight = 800;

    FrameInput input;
    int framesOfView = 0;        // the frames in a row that have shown the view drawn now, this one too
    bool inputBlocked = false;   // set while drawing what lies behind a dialog
    bool clickConsumed = false;  // this frame's left press is taken
    bool wheelConsumed = false;  // a scroll area under the mouse has scrolled by this frame's wheel
    std::string dragId;          // the slider or scrollbar being dragged
    Rectangle clip{};            // the current scroll area; no width means none

    std::string openPopupId;  // the drop-down whose list is open
    bool popupJustOpened = false;
    int popupFirstRow = 0;

    std::map<std::string, ScrollState, std::less<>> scrollStates;
    FrameRecord record;  // of the frame being drawn or, between frames, of the last one

private:
    const SizedFont& sizedFont(float size, FontStyle style);
    float strokeWidth(float thickness) const;
    bool mouseOver(Rectangle rect) const;
    void drawLine(const SizedFont& face, std::string_view text, Rectangle place, Color colour) const;
    void recordText(std::string_view text, Rectangle place, Color colour);

    ScrollState& scrollState(std::string_view id);
    void scrollbar(std::string_view id, ScrollState& state, bool inPopup = false);
    bool moveSlider(std::string_view id, Rectangle rect, float& value, SliderRange range, bool enabled);

    void drawWholeText();

    bool takePick(std::string_view id, const Labels& options, int& selected);
    void drawDropdownBox(Rectangle rect, std::string_view label, bool open, bool enabled, float size);
    void scrollPopup(const PopupLayout& layout);
    bool popupScrollbar(const PopupLayout& layout);
    bool popupRow(int item, Rectangle row, bool mayPick);

    struct WholeText {
        std::string text;
        Vector2 at{};  // where its shortened form was drawn
        float size = 0;
        Color colour{};
        FontStyle style = FontStyle::Regular;
    };

    std::unique_ptr<FontCache> fonts_;
    int shownView_ = -1;
    std::optional<WholeText> wholeText_;  // to be drawn at the end of the frame
    std::string scrollAreaId_;
    float dragGrab_ = 0;  // where on the scrollbar's thumb the drag began

    Rectangle popupAnchor_{};
    Labels popupItems_;
    int popupSelected_ = -1;
    float popupFontSize_ = kControlTextSize;
    int popupPicked_ = -1;  // waits here for its drop-down's next frame
    std::string popupPickedId_;
};

}  // namespace zrvstock::ui
