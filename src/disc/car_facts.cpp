/*
 * Looks up facts about particular cars in constant tables and turns catalogue figures into short
 * texts. The label lookups go through findLabel and answer 0 or nothing for a car that is not
 * listed. usedCarPrice builds on usedCarPriceFactor, which picks a step by distance. greyPicture
 * alone changes what it is given: it measures the brightness of the whole picture, then repaints
 * it in place. No state is kept between calls, so their order does not matter.
 */
#include "disc/car_facts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "util/format.h"

namespace zrvstock {
namespace {

struct BlackPrizeVersion {
    std::string_view label;
    int colourIndex;
    // Must not be 0 in the table, because blackPrizeVariation returns 0 for "no such version".
    int shade;
    int picture;
};

constexpr BlackPrizeVersion kBlackPrizeVersions[] = {
    {"r390_race_98", 1, 31, 105}, {"gt_one_race_exxon_99", 1, 10, 106}, {"_787b_91", 1, 16, 107},
    {"r92cp_92", 1, 20, 108},     {"formula_zorvane_04", 10, 6, 113},
};

struct OwnRender {
    std::string_view label;
    int picture;
};

constexpr OwnRender kOwnRenders[] = {
    {"mazdaspeed_6_05", 120},      {"motor_carriage_886", 121},     {"autounion_v16_typec_sl_37", 122},
    {"chaparral_2d_race_67", 123}, {"patent_motor_wagen_886", 124}, {"pikespeak_quattro_03", 125},
    {"mazda_suv_concept_05", 126}, {"model_t_tourer_15", 127},      {"nuvolari_quattro_03", 128},
    {"xjr9_race_88", 129},         {"formula_zorvane_04", 130},
};

struct LabelAlias {
    std::string_view label;
    std::string_view alias;
};

// Read in one direction only: carLabelAlias finds the left label and returns the right one. If a
// label were listed twice, its first row would win.
constexpr LabelAlias kLabelAliases[] = {
    {"viper_gtsr_00", "chrysler_viper_gtsr_00"},
    {"viper_gts_99", "chrysler_viper_gts_99"},
    {"viper_srt10_03", "chrysler_viper_srt10_03"},
    {"srt4_03", "chrysler_srt4_03"},
    {"dodge_viper_gtsr_oreca_00", "viper_gtsr_oreca_00"},
    {"_350z_lm_us_02", "z_tmv_lm_01"},
    {"_110s_67", "cosmo_sport_67"},
    {"_110s_68", "cosmo_sport_68"},
    {"_240zg_71", "fairlady_240zg_71"},
    {"_350z_roadster_03", "fairlady_z_roadster_03"},
    {"_240sx_180_us_96", "_180sx_x_96"},
    {"clio_sport_race_00", "lutecia_sport_race_00"},
    {"clio_sport_v6_00", "lutecia_sport_v6_01"},
    {"clio_sport_v6_2_03", "lutecia_sport_v6_2_03"},
    {"clio_renaultsport_20_02", "lutecia_renaultsport_20_02"},
    {"mazda6_sport_23z_03", "atenza_sport_23z_03"},
    {"micra_12c_5d_03", "march_12c_5d_03"},
    {"acura_hsc_04", "hsc_concept_03"},
    {"integra_r_03", "integra_r_01"},
    {"ford_gt_no_stripe_05", "ford_gt_05"},
    {"mazda6_tmv_01", "atenza_5hb_01"},
    {"mazda6_tmv_n1_01", "atenza_5hb_n1_01"},
    {"acura_dnx_02", "dualnote_tmv_01"},
};

struct PriceStep {
    std::uint64_t belowKm;
    double factor;
};

// The limits must rise, since the first one above the distance wins. A limit itself belongs to the
// next step: 999 km gives 0.85 and 1,000 km gives 0.80.
constexpr PriceStep kPriceSteps[] = {{1'000, 0.85},  {3'000, 0.80},  {5'000, 0.78},  {10'000, 0.77}, {15'000, 0.76},
                                     {25'000, 0.75}, {40'000, 0.65}, {60'000, 0.50}, {100'000, 0.35}};
constexpr double kLowestPriceFactor = 0.10;

// Thousands of km, one entry for each model year.
constexpr int kFirstYear = 1990;
constexpr int kLastYear = 2004;
// Uses the type of the public ranges, but in thousands; typicalDistanceByYear multiplies by 1000.
// The two years set the array's size, so the rows have to change with them.
constexpr std::array<DistanceRange, kLastYear - kFirstYear + 1> kTypicalDistances{{
    {60, 100},
    {55, 95},
    {50, 90},
    {50, 85},
    {45, 80},
    {45, 75},
    {40, 70},
    {35, 65},
    {30, 60},
    {25, 55},
    {20, 50},
    {15, 40},
    {15, 30},
    {10, 20},
    {3, 10},
}};

template <typename Row, std::size_t N>
const Row* findLabel(const Row (&table)[N], std::string_view label) {
    const Row* row = std::ranges::find(table, label, &Row::label);
    return row == std::end(table) ? nullptr : row;
}

constexpr std::size_t kPixelSize = 4;
constexpr std::size_t kAlpha = 3;

float luma(std::span<const std::uint8_t> pixel) {
    return 0.299f * static_cast<float>(pixel[0]) + 0.587f * static_cast<float>(pixel[1]) +
           0.114f * static_cast<float>(pixel[2]);
}

// Faint pixels (the shadow, the soft edge) would distort the range of the bodywork.
std::vector<float> sortedLumasOfSolidPixels(std::span<const std::uint8_t> rgba) {
    constexpr std::uint8_t kSolidAlpha = 100;
    std::vector<float> lumas;
    for (std::size_t at = 0; at + kPixelSize <= rgba.size(); at += kPixelSize) {
        if (rgba[at + kAlpha] >= kSolidAlpha) lumas.push_back(luma(rgba.subspan(at)));
    }
    std::ranges::sort(lumas);
    return lumas;
}

}  // namespace

const char* drivetrainName(std::int64_t drivetrain) {
    constexpr const char* kNames[] = {"FR", "FF", "4WD", "MR"};
    return drivetrain >= 0 && drivetrain < std::ssize(kNames) ? kNames[drivetrain] : "?";
}

std::string tyreSizeText(const TyreSize& size) {
    if (size.width < 1 || size.rim < 1) return {};
    return format("%d/%dR%d", size.width, size.aspect, size.rim);
}

std::string weightBalanceText(int frontPercent) {
    if (frontPercent < 1 || frontPercent > 99) return "-";
    return format("%d : %d", frontPercent, 100 - frontPercent);
}

int blackPrizeVariation(std::string_view label, int colourIndex) {
    const BlackPrizeVersion* version = findLabel(kBlackPrizeVersions, label);
    return version && version->colourIndex == colourIndex ? version->shade : 0;
}

int blackRenderPicture(std::string_view label) {
    const BlackPrizeVersion* version = findLabel(kBlackPrizeVersions, label);
    return version ? version->picture : 0;
}

int ownRenderPicture(std::string_view label) {
    const OwnRender* render = findLabel(kOwnRenders, label);
    return render ? render->picture : 0;
}

std::optional<std::string_view> carLabelAlias(std::string_view label) {
    const LabelAlias* pair = findLabel(kLabelAliases, label);
    if (!pair) return std::nullopt;
    return pair->alias;
}

void greyPicture(std::span<std::uint8_t> rgba, int shade) {
    const std::vector<float> lumas = sortedLumasOfSolidPixels(rgba);
    if (lumas.empty()) return;
    // The 5th and 97th percentiles serve as the extremes, so a few very dark or bright pixels do
    // not set the scale. With 200 solid pixels these are entries 10 and 194.
    const float low = lumas[lumas.size() * 5 / 100];
    // At least 1, so that a picture of one flat brightness does not divide by zero below.
    const float range = std::max(lumas[lumas.size() * 97 / 100] - low, 1.0f);
    const float darkest = 12.0f + static_cast<float>(shade) / 2.0f;
    for (std::size_t at = 0; at + kPixelSize <= rgba.size(); at += kPixelSize) {
        const auto pixel = rgba.subspan(at, kPixelSize);
        // Faint pixels that were left out of the measurement are still greyed; only fully
        // transparent ones are skipped. Alpha keeps its value throughout.
        if (pixel[kAlpha] == 0) continue;
        const float light = std::clamp((luma(pixel) - low) / range, 0.0f, 1.0f);
        // Squaring the light keeps the middle tones dark. With low 40, range 160 and shade 10, a
        // luma of 120 gives light 0.5, then 95 * 0.25 + 17 = 40.75, stored as 40.
        const float grey = std::clamp(95.0f * light * light + darkest, 0.0f, 255.0f);
        std::ranges::fill(pixel.first(kAlpha), static_cast<std::uint8_t>(grey));
    }
}

double usedCarPriceFactor(std::uint64_t odometerKm) {
    for (const PriceStep& step : kPriceSteps) {
        if (odometerKm < step.belowKm) return step.factor;
    }
    return kLowestPriceFactor;
}

std::uint64_t usedCarPrice(std::uint32_t newPrice, std::uint64_t odometerKm) {
    // The console multiplies in single precision and always rounds toward zero.
    const double exact = double{static_cast<float>(usedCarPriceFactor(odometerKm))} * static_cast<float>(newPrice);
    // The product of two floats fits a double exactly, so the comparison below sees the true
    // value. At 30,000 km a new price of 10,000 gives about 6499.99976, whose nearest float is
    // 6500; stepping back one float before the cast makes it 6499.
    const auto nearest = static_cast<float>(exact);
    return static_cast<std::uint64_t>(nearest > exact ? std::nextafter(nearest, 0.0f) : nearest);
}

DistanceRange typicalDistanceByYear(std::int32_t year) {
    // Years outside the table use its nearest end: 1985 reads the row of 1990, and 2010 that of
    // 2004, which is 3,000 to 10,000 km.
    const auto row = static_cast<std::size_t>(std::clamp(year, kFirstYear, kLastYear) - kFirstYear);
    return {kTypicalDistances[row].low * 1000, kTypicalDistances[row].high * 1000};
}

}  // namespace zrvstock
