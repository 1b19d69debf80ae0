/*
 * Checks the small pure functions that turn car data into text, prices, distances and grey
 * pictures. No disc or fixture is involved; each test passes values in and compares the result,
 * mostly at the edges of a range.
 */
#include "disc/car_facts.h"

#include <gmock/gmock.h>

#include <limits>

namespace zrvstock {
namespace {

using testing::ElementsAre;

TEST(CarFacts, TextsCoverMissingData) {
    EXPECT_STREQ(drivetrainName(2), "4WD");
    EXPECT_STREQ(drivetrainName(4), "?");
    EXPECT_STREQ(drivetrainName(-1), "?");
    EXPECT_EQ(tyreSizeText({225, 45, 17}), "225/45R17");
    EXPECT_EQ(tyreSizeText({225, 0, 17}), "225/0R17");
    // Joining two results checks both at once: the sum is empty only if each part is. A missing
    // width or rim leaves no text, while a profile of 0 is printed.
    EXPECT_EQ(tyreSizeText({0, 45, 17}) + tyreSizeText({225, 45, 0}), "");
    EXPECT_EQ(weightBalanceText(55), "55 : 45");
    EXPECT_EQ(weightBalanceText(0) + weightBalanceText(100), "--");
}

TEST(CarFacts, ABlackPrizeVersionIsOneColourOfItsCar) {
    EXPECT_EQ(blackPrizeVariation("_787b_91", 1), 16);
    EXPECT_EQ(blackPrizeVariation("_787b_91", 0), 0);
    EXPECT_EQ(blackPrizeVariation("formula_zorvane_04", 10), 6);
    EXPECT_EQ(blackPrizeVariation("formula_zorvane_04", 1), 0);
    EXPECT_EQ(blackRenderPicture("formula_zorvane_04"), 113);
    EXPECT_EQ(ownRenderPicture("formula_zorvane_04"), 130);
    EXPECT_EQ(blackRenderPicture("xjr9_race_88") + ownRenderPicture("_787b_91"), 0);
}

TEST(CarFacts, UsedPricesRoundTowardZeroInSinglePrecision) {
    // As floats, 0.85 and 0.80 lie just above their decimal values, 0.78 and 0.35 just below.
    const std::pair<std::uint64_t, std::uint64_t> cases[] = {{999, 85'000},    {1'000, 80'000},  {3'000, 77'999},
                                                             {59'999, 50'000}, {99'999, 34'999}, {100'000, 10'000}};
    // 0.78 as a float times 100,000 is about 77,999.997. Rounded to the nearest float that would
    // be 78,000; cut toward zero it gives 77,999.
    for (const auto& [km, price] : cases) EXPECT_EQ(usedCarPrice(100'000, km), price) << km;
    // 2^24 + 1 has no float of its own and becomes 2^24, half of which is 8,388,608.
    EXPECT_EQ(usedCarPrice(16'777'217, 40'000), 8'388'608u);
}

TEST(CarFacts, TypicalDistancesAreClampedToTheKnownYears) {
    // With the smallest int, subtracting a base year before clamping would overflow.
    EXPECT_EQ(typicalDistanceByYear(std::numeric_limits<int>::min()), (DistanceRange{60'000, 100'000}));
    EXPECT_EQ(typicalDistanceByYear(1998), (DistanceRange{30'000, 60'000}));
    EXPECT_EQ(typicalDistanceByYear(2007), (DistanceRange{3'000, 10'000}));
}

TEST(GreyPicture, SpreadsTheSolidPixelsOverADarkRange) {
    Bytes rgba{50, 50, 50, 255, 100, 100, 100, 100, 150, 150, 150, 255, 255, 255, 255, 99, 9, 8, 7, 0};
    greyPicture(rgba, 16);
    // The solid pixels run from 50 to 150 and are spread over 20 to 115, not evenly: 100 lands on
    // 43, below the middle. The pixel with alpha 99 does not widen the range, so its 255 is capped
    // at 115. Alpha 0 stays untouched.
    EXPECT_THAT(rgba, ElementsAre(20, 20, 20, 255, 43, 43, 43, 100, 115, 115, 115, 255, 115, 115, 115, 99, 9, 8, 7, 0));

    Bytes even{200, 10, 10, 255};
    greyPicture(even, 31);
    // Lightest and darkest are equal here, a range of zero that must not be divided by.
    EXPECT_THAT(even, ElementsAre(27, 27, 27, 255));

    Bytes faint{200, 10, 10, 99};
    greyPicture(faint, 31);
    // Without a solid pixel there is no range, and the picture stays as it was.
    EXPECT_THAT(faint, ElementsAre(200, 10, 10, 99));
}

}  // namespace
}  // namespace zrvstock
