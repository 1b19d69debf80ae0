// The timing tower and the split times.
#include <algorithm>
#include <array>

#include "hud/tower.h"
#include "pages/hud/samples/samples.h"
#include "pages/hud/samples/vector_kit.h"
#include "ui/theme.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace sample_colour;

constexpr std::array<unsigned, 16> carPalette{0x4f8bd6, 0xd65a4f, 0x58c4dc, 0x9bd65a, 0xc98bd6, 0xe08bb0,
                                              0x7fd1b9, 0xd6a35a, 0x8f9cf0, 0xc7c7c7, 0x5ab0d6, 0xd6d65a,
                                              0xb07fd6, 0x6fd68f, 0xd67f5a, 0x9bb0c7};

class TowerPainter {
public:
    // Only these four fields are set here. The measures below them have default initialisers that
    // read `unit_` and `box_`, so those two must stay declared first.
    TowerPainter(const SampleBox& box, const FullHudWidget& tower, float unit)
        : box_(box),
          columns_(tower.towerColumns),
          unit_(unit),
          nameWidth_(towerNameColumnWidth(towerNamesChoice(tower)) * unit) {}

    void draw(const std::vector<TowerSampleRow>& rows) const {
        const auto [x, y, width, height] = box_.rect;
        // The panel is as high as the header and the rows need, but no higher than the box.
        drawSamplePanel({x, y, width, std::min(static_cast<float>(rows.size()) * row_ + header_, height)},
                        box_.opacity);
        drawHeader();
        for (float top = y + header_; const TowerSampleRow& row : rows) {
            drawRow(row, top);
            top += row_;
        }
    }

private:
    // Calls `visit` with each column that is switched on and the x at which its text ends.
    template <class Visit>
    void forEachColumn(Visit visit) const {
        // A running right edge that starts where the name column ends. A column that is off adds
        // no width, so the ones after it close up to the left. The header and the rows both come
        // through here, which keeps headings above their values.
        float right = left_ + place_ + nameWidth_;
        for (const TowerColumn& column : kTowerColumns) {
            if (!(columns_ & column.bit)) continue;
            right += column.width * unit_;
            visit(column, right - 0.3F * margin_);
        }
    }

    void drawHeader() const {
        const float middle = box_.rect.y + 0.55F * header_;
        // Bounded by the header's height and the row's, so headings stay smaller than the rows'
        // text, which is half a row high.
        const float size = std::min(0.66F * header_, 0.4F * row_);
        drawSampleText(box_.font, "POS",
                       {{plateLeft_ + plateWidth_ / 2, middle}, size, kGrey, kTextCentre, 0.9F * place_});
        forEachColumn([&](const TowerColumn& column, float right) {
            drawSampleText(box_.font, std::string(column.heading), {{right, middle}, size, kGrey, kTextRight});
        });
    }

    void drawPlace(const TowerSampleCar& car, float top) const {
        const float middle = top + row_ / 2;
        fillBox({plateLeft_, top + 0.14F * row_, plateWidth_, 0.72F * row_}, 0.125F,
                car.place == 1 ? kAmber : Color{230, 232, 238, 255});
        drawSampleText(box_.font, format("%d", car.place),
                       {{plateLeft_ + plateWidth_ / 2, middle}, 0.56F * row_, kInk, kTextCentre, 0.9F * plateWidth_});

        const Vector2 dot{left_ + 0.82F * place_, middle};
        const float radius = std::min(0.16F * place_, 0.18F * row_);
        // One pixel wider than the dot, this leaves a dark ring around it, so it has to be drawn
        // first.
        fillDisc(dot, radius + 1, black(128));
        fillDisc(dot, radius, carColour(car.car));
    }

    void drawRow(const TowerSampleRow& row, float top) const {
        const TowerSampleCar& car = row.car;
        const float middle = top + row_ / 2;
        const float size = row_ / 2;
        if (car.isYou()) {
            // The gold band lies under everything else in the row, so it comes before the place
            // and the texts.
            fillBox({box_.rect.x + 0.35F * margin_, top + 0.06F * row_, box_.rect.width - 0.7F * margin_, 0.88F * row_},
                    0.15F, ui::withAlpha(kGold, 56));
        }
        drawPlace(car, top);
        // The name starts a tenth of the place column late and must end half a margin before the
        // first column, so both are taken off its width. It is cut with "..." rather than shrunk,
        // which keeps all names the same size.
        drawSampleText(box_.font, fitSampleText(box_.font, row.name, size, nameWidth_ - 0.1F * place_ - 0.5F * margin_),
                       {{left_ + 1.1F * place_, middle}, size, car.isYou() ? kGold : kOffWhite, kTextLeft});
        forEachColumn([&](const TowerColumn& column, float right) {
            // `column.text` is a pointer to a member of the car, so a new column needs only its
            // entry in `kTowerColumns` and no code here.
            const std::string text(car.*column.text);
            const bool quickest = column.bit == kTowerBest && car.holdsBestLap();
            // Purple is tested first, so it wins over amber in the best-lap column.
            const Color colour = quickest ? kPurple : text == "LEAD" ? kAmber : kOffWhite;
            // Unlike names, a value that is too wide for its column shrinks to fit.
            drawSampleText(box_.font, text,
                           {{right, middle}, size, colour, kTextRight, column.width * unit_ - 0.4F * margin_});
        });
    }

    SampleBox box_;
    std::uint32_t columns_;
    float unit_;
    float nameWidth_;
    // From here on each measure is a fraction of `unit_` or built on the measures above it.
    // Members are initialised in the order they are declared, so moving one above a measure it
    // reads would use a value that isn't set yet.
    float margin_ = kTowerMargin * unit_;
    float row_ = kTowerRowHeight * unit_;
    float header_ = kTowerHeaderHeight * unit_;
    float place_ = kTowerPlaceWidth * unit_;
    float left_ = box_.rect.x + margin_;
    float plateLeft_ = left_ + 0.02F * place_;  // the plate carries the place's number
    // Bounded by the row's height too, so a wide place column doesn't stretch the plate.
    float plateWidth_ = std::min(0.58F * place_, 0.78F * row_);
};

struct SplitSampleCell {
    const char* time;
    Color textColour;
    Color barColour;
};

// The quickest of the race, your best, and the sector that is being timed.
constexpr std::array<SplitSampleCell, 3> kSplits{{
    {"22.540", kPurple, kPurple},
    {"28.064", kGreen, kGreen},
    {"9.311", kOffWhite, ui::withAlpha(kOffWhite, 128)},
}};

}  // namespace

Color carColour(int car) {
    // Car 0 is the player's. The others share 16 colours, so car 17 looks like car 1 and car 16
    // takes the first entry. The cast comes before the remainder, so even a negative number gives
    // an index inside the palette.
    return car == 0 ? kGold : ui::rgb(carPalette[static_cast<std::size_t>(car) % carPalette.size()]);
}

void drawTowerSample(const SampleBox& box, const FullHudWidget& tower, const TowerDrivers& drivers, float unit) {
    // Tells `buildTowerRows` whether a name fits at full size. The size is half a row, the same as
    // in `drawRow`; change one and the other must follow, or names would be judged at a size they
    // aren't drawn at.
    const auto fits = [&](const std::string& name) {
        return measureSampleText(box.font, name, kTowerRowHeight / 2 * unit) <= towerNameWidth(unit);
    };
    TowerPainter(box, tower, unit).draw(buildTowerRows(tower, drivers, fits));
}

void drawSplitsSample(const SampleBox& box) {
    const auto [x, y, width, height] = box.rect;
    const float margin = 0.035F * width;
    // Three equal cells between the margins. A box 200 wide has margins of 7, a pitch of 62 and
    // about 60 for each cell's content, which leaves a gap of 2 before the next cell.
    const float pitch = (width - 2 * margin) / kSplits.size();
    const float inner = 0.968F * pitch;
    drawSamplePanel(box.rect, box.opacity);
    for (std::size_t i = 0; i < kSplits.size(); ++i) {
        const SplitSampleCell& cell = kSplits[i];
        const float left = x + margin + static_cast<float>(i) * pitch;
        const float middle = left + inner / 2;
        drawSampleText(box.font, format("S%d", i + 1), {{middle, y + 0.2F * height}, 0.2F * height, kGrey});
        drawSampleText(box.font, cell.time,
                       {{middle, y + 0.53F * height}, 0.34F * height, cell.textColour, kTextCentre, 0.9F * inner});
        // At least 2 pixels high, so the bar still shows in a very low box.
        fillBar({left + 0.08F * inner, y + 0.8F * height, 0.84F * inner, std::max(0.08F * height, 2.0F)},
                cell.barColour);
    }
}

}  // namespace zrvstock
