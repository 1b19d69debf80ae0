/*
 * Draws the card that settles which cars play which sound pack and shows the two variables that
 * ZRV gets as a result. The sections run from top to bottom, each handing the next its starting
 * `y`: the modes, the general pack unless the mode is Off, the car list in PerCar mode, and the
 * variables. Drawing a button and acting on its click are one step, so a section sees the changes
 * made by those above it in the same frame. Changes go through `view.settings`, which can be
 * edited although `view` itself is const.
 */
#include <algorithm>
#include <array>

#include "pages/sound/sound_sections.h"
#include "ui/page_widgets.h"
#include "util/format.h"

// Each section draws at `y` within the card's text column and returns the y at which the next one starts.

namespace zrvstock {
namespace {

using namespace ui;

// Both the step between rows and the scroll length are computed from this, so they cannot drift
// apart.
constexpr float kCarRowHeight = 44;

struct ModeRow {
    SoundPackMode mode;
    const char* hint;
};

constexpr std::array<ModeRow, 3> kModes{{
    {SoundPackMode::Off, "ZRV's own engine sounds"},
    {SoundPackMode::EveryCar, "the pack chosen here for every car you drive"},
    {SoundPackMode::PerCar, "a pack for each car you choose; the others as set below"},
}};

void drawCaption(Ui& ui, std::string_view caption, float x, float y) {
    ui.text(caption, x, y, 12.5f, colour::kTextDim, FontStyle::Semibold);
}

float drawRule(Ui& ui, Rectangle column, float y) {
    ui.fillRect({column.x, y, column.width, 1}, colour::kBorder);
    return y + 12;
}

// Also false when the offered pack is already the one in use, so a button that would change
// nothing is disabled.
bool canReplace(const WhichCars& view, const std::string& pack) {
    return view.supported && !view.offeredPack.empty() && view.offeredPack != pack;
}

float drawModes(Ui& ui, const WhichCars& view, Rectangle column, float y) {
    for (const auto& [mode, hint] : kModes) {
        const Rectangle row{column.x - 10, y, column.width + 20, 34};
        if (radioRow(ui, format("sound-mode-%d", static_cast<int>(mode)), row, mode == view.settings->soundPackMode,
                     soundPackModeLabel(mode), hint, view.supported, !view.supported)) {
            // The helper works on the plain settings, so the editor has to be told of the change
            // separately. The same pairing is needed after setCarSoundPack and clearCarSoundPack.
            chooseSoundPackMode(*view.settings, mode, view.offeredPack);
            view.settings.markChanged();
        }
        y += 36;
    }
    y += 6;
    if (!view.supported) {
        y += 8 + drawNotBuiltYet(ui, column.x, y, column.width,
                                 "this ZRV program has no sound packs (it plays ZRV's own engine sound).");
    }
    return drawRule(ui, column, y);
}

float drawPackForAll(Ui& ui, const WhichCars& view, Rectangle column, float y) {
    // A reference to the setting itself, because `set` below writes through it. The one field
    // serves two modes: it is the pack for every car, or in PerCar mode the pack for the cars
    // without their own, and only the caption differs.
    std::string& pack = view.settings->soundPackAll;
    const bool perCar = view.settings->soundPackMode == SoundPackMode::PerCar;
    drawCaption(ui, perCar ? "Every other car" : "The pack for every car", column.x, y);
    // The 316 covers the two buttons, which begin 150 + 158 = 308 from the right edge, and a gap
    // of 8.
    ui.textFitted(pack.empty() ? "ZRV's own engine" : view.library.soundPackName(pack), column.x, y + 27,
                  column.width - 316, 14, pack.empty() ? colour::kTextSecondary : colour::kText, FontStyle::Semibold);

    const Rectangle last{rightOf(column) - 150, y + 20, 150, 32};
    if (ui.button("pack-all-use", moved(last, -158, 0), "Use the chosen pack", ButtonKind::Secondary,
                  canReplace(view, pack), 12.5f)) {
        view.settings.set(pack, view.offeredPack);
    }
    if (ui.button("pack-all-none", last, "ZRV's own", ButtonKind::Link, view.supported && !pack.empty(), 12.5f)) {
        view.settings.set(pack, "");
    }
    return y + 64;
}

void drawCarRow(Ui& ui, const WhichCars& view, const SoundCarRow& car, Rectangle row) {
    // A copy, so both buttons judge by the pack the car had when its row began, even after a
    // click. Empty means that the car has no pack of its own and follows the general one.
    const std::string pack = carSoundPackFolder(*view.settings, car.carCode);
    const float textWidth = row.width - 300;
    ui.textFitted(car.name, row.x + 10, row.y + 2, textWidth, 13.5f);
    ui.textFitted(pack.empty() ? "as every other car" : view.library.soundPackName(pack), row.x + 10, row.y + 20,
                  textWidth, 12, pack.empty() ? colour::kTextDim : colour::kAccent);

    const Rectangle last{rightOf(row) - 112, row.y + 2, 112, 30};
    // The car's code makes the button ids distinct, so a code may occur only once in the list.
    if (ui.button(format("car-use-%u", car.carCode), moved(last, -118, 0), "Chosen pack", ButtonKind::Secondary,
                  canReplace(view, pack), 12)) {
        setCarSoundPack(*view.settings, car.carCode, view.offeredPack);
        view.settings.markChanged();
    }
    if (ui.button(format("car-clear-%u", car.carCode), last, "Clear", ButtonKind::Link, view.supported && !pack.empty(),
                  12)) {
        clearCarSoundPack(*view.settings, car.carCode);
        view.settings.markChanged();
    }
}

float drawCarList(Ui& ui, const WhichCars& view, Rectangle column, float y) {
    drawCaption(ui, "Cars with their own pack", column.x, y);
    // Asked for once per drawing of the list and kept, because the call refreshes the save and
    // builds every row.
    const SoundCars cars = view.listCars();
    const float top = y + 22;
    // The list takes the height down to 120 above the column's bottom, but at least 60. With the
    // bottom at 700 and `top` at 400 it is 180 high and ends at 580; the function returns 588,
    // which leaves a gap of 8.
    const Rectangle list{column.x - 10, top, column.width + 20, std::max(bottomOf(column) - 120 - top, 60.0f)};

    Rectangle row{list.x, top - ui.beginScroll("sound-cars", list), list.width, kCarRowHeight};
    for (const SoundCarRow& car : cars.rows) {
        // Rows scrolled out of sight are not drawn, so they take no clicks, but `y` still has to
        // advance for them or the visible rows would move up.
        if (overlap(row, list)) drawCarRow(ui, view, car, row);
        row.y += kCarRowHeight;
    }
    // An empty list has three meanings, tested in this order: the save has not been read yet, the
    // garage was read and holds no cars, or no garage could be read from the card.
    if (cars.rows.empty() && !cars.saveRead) {
        readingLine(ui, column.x, top + 4, column.width, "Reading the save...", 12.5f);
    } else if (cars.rows.empty()) {
        ui.textWrapped(cars.garageRead ? "Your garage has no cars yet."
                                       : format("Your garage is read from memory card slot %d's save: none found.",
                                                view.settings->garageCard),
                       column.x, top + 4, column.width, 12.5f, colour::kTextSecondary);
    }
    // Must be reached on every path after beginScroll and with the same id. The length counts all
    // the rows, including those that were not drawn.
    ui.endScroll("sound-cars", kCarRowHeight * static_cast<float>(cars.rows.size()));
    return bottomOf(column) - 112;
}

void drawWhatZrvGets(Ui& ui, const WhichCars& view, Rectangle column, float y) {
    y = drawRule(ui, column, y);
    drawCaption(ui, "What ZRV gets", column.x, y);
    y += 20;
    // Cut in the middle, so that both the key and the end of its path stay visible.
    const auto drawVariable = [&](const std::string& text) {
        ui.text(ui.ellipsize(text, column.width, 12.5f, FontStyle::Mono, Cut::Middle), column.x, y, 12.5f,
                colour::kTextSecondary, FontStyle::Mono);
    };
    if (view.supported) {
        const PassedSoundPacks passed = passedSoundPacks(*view.settings, view.unusable);
        drawVariable("ZRV_SOUND_PACK=" + passed.pack);
        y += 18;
        drawVariable("ZRV_SOUND_PACK_MAP=" + passed.map);
    } else {
        ui.text("nothing (this ZRV program does not read ZRV_SOUND_PACK)", column.x, y, 13, colour::kTextSecondary);
    }
    // A problem with the chosen packs takes the place of the usual closing note, as both are drawn
    // at the same spot.
    const std::string trouble = unusablePacksText(view.unusable, view.settings->soundPackMode);
    if (!trouble.empty()) {
        ui.textWrapped(trouble, column.x, y + 22, column.width, 12, colour::kWarning);
        return;
    }
    ui.textWrapped(
        "For the car you drive (the other cars keep ZRV's own engines). Takes effect the next time ZRV starts.",
        column.x, y + 22, column.width, 12, colour::kTextDim);
}

}  // namespace

void drawWhichCarsCard(Ui& ui, const WhichCars& view, Rectangle card) {
    drawLevelBadges(ui, card, "Which cars", {BuildLevel::Full});
    const Rectangle column = inset(card, 20, 0);
    float y = drawModes(ui, view, column, card.y + 50);
    // Read only after drawModes, which may just have changed it, so that the sections below fit
    // the new mode at once.
    const SoundPackMode mode = view.settings->soundPackMode;
    if (mode != SoundPackMode::Off) y = drawPackForAll(ui, view, column, y);
    if (mode == SoundPackMode::PerCar) y = drawCarList(ui, view, column, y);
    // Normally held 110 above the card's bottom, so it does not jump when the mode changes; it
    // moves further down only if the sections above reach past that point.
    drawWhatZrvGets(ui, view, column, std::max(bottomOf(card) - 110, y));
}

}  // namespace zrvstock
