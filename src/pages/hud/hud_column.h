// The scrolling panel at the right of a tab. Its rows are laid out one below the other and store their changes at once.
#pragma once

#include <string>
#include <string_view>

#include "hud/tower.h"
#include "pages/hud/hud_tabs.h"

namespace zrvstock {

struct HudColumnStyle {
    float firstRow;  // below the panel's top
    float choicePitch;
    float sliderPitch;
    float valueWidth;  // right of a slider
};

inline constexpr HudColumnStyle kLayoutColumnStyle{16, 38, 32, 50};
inline constexpr HudColumnStyle kChaseColumnStyle{14, 36, 31, 56};

inline constexpr ui::SliderRange kHudSizeRange{kMinHudSize, kMaxHudSize, 5};
inline constexpr ui::SliderRange kSeeThroughRange{0, kMaxHudSeeThrough, 5};

inline constexpr std::string_view kSplitTimesNote =
    "ZRV's three timing lines a lap. Purple: the quickest of every car this race; green: your best; yellow: slower "
    "than your best. The sector you are in counts up.";

// The scroll area is open for as long as this object lives. Rows that edit a value return whether it changed.
class HudColumn {
public:
    static constexpr float kLabelWidth = 92;

    HudColumn(const HudTab& tab, std::string_view id, Rectangle panel, const HudColumnStyle& style);
    HudColumn(const HudColumn&) = delete;
    HudColumn& operator=(const HudColumn&) = delete;
    ~HudColumn();

    void title(std::string_view text, Color colour);
    void caption(std::string_view text);
    void label(std::string_view text, float below = 3) const;  // of a row that the caller lays out
    void note(std::string_view text, float gapAfter, Color colour = ui::colour::kTextSecondary);
    bool button(std::string_view id, std::string_view text, float gapAfter,
                ui::ButtonKind kind = ui::ButtonKind::Secondary);

    template <class Choice>
    bool choiceRow(std::string_view id, std::string_view text, const ui::Labels& options, Choice& value,
                   bool enabled = true) {
        return settings_.segmented(ui_, id, takeChoiceRow(text), options, value, enabled, 12);
    }

    template <class Number>
    bool sliderRow(std::string_view id, std::string_view text, Number& value, std::string valueText,
                   ui::SliderRange range, bool enabled = true) {
        return settings_.sliderRow(ui_, takeSliderRow(id, text, std::move(valueText), range, enabled), value);
    }

    // From the next frame on, whenever `key` changes: scrolls the column so that the stretch of rows from `top` to
    // `bottom` (values of `y`) can be seen.
    void keepInView(std::string_view key, float top, float bottom);
    // The same stretch, picked in the column itself: the column stays where it is.
    void takeAsShown(std::string_view key, float top);

    // The Position, Across, Down and Size rows of a box on the Radar and Timing tabs.
    void placementRows(const std::string& idPrefix, const HudScene& scene, HudBox which);

    bool towerNamesRow(std::string_view id, std::string_view text, bool enabled);
    bool towerRowsRow(std::string_view id, bool enabled);
    bool towerColumnBox(const std::string& idPrefix, const TowerColumn& column, std::string_view text, Vector2 at,
                        bool enabled);

    const float x;
    const float width;
    float y = 0;  // of the next row

private:
    Rectangle takeChoiceRow(std::string_view text);
    ui::SliderRow takeSliderRow(std::string_view id, std::string_view text, std::string valueText,
                                ui::SliderRange range, bool enabled);
    void placePicker(const std::string& id, HudBox which);

    ui::Ui& ui_;
    SettingsEditor settings_;
    std::string_view id_;
    HudColumnStyle style_;
    float contentTop_ = 0;
    float viewHeight_ = 0;
};

}  // namespace zrvstock
