/*
 * Checks the cheat sheet's layout by its results. One helper turns the rows chosen for a code's
 * buttons into text such as "22|2", the group sizes with a bar between rows. The other tests feed
 * made-up box sizes to the choice of scale and columns, and check how codes are shared out between
 * columns.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "cheats/button_rows.h"
#include "cheats/sheet_layout.h"
#include "support/test_paths.h"

namespace zrvtest {
namespace {

using namespace testing;
using zrvcheats::catalogue;
using zrvcheats::Code;

// With buttons of 100, groups of one to four are 100, 214, 328 and 442 wide, and 50 apart.
std::string rowsOf(const std::vector<int>& groups, float width, std::size_t loosePresses = 0) {
    const std::vector<zrvcheats::PadMask> masks(std::accumulate(groups.begin(), groups.end(), loosePresses));
    std::string text;
    int next = 0;
    for (const ButtonRow& row : layoutCodeButtons({.masks = masks, .groupSizes = groups}, width, 100).rows) {
        if (!text.empty()) text += '|';
        for (const PressGroup& group : row) {
            // Groups must follow one another with no press skipped or repeated: for 2, 2, 2 the
            // firsts are 0, 2 and 4, since exchange hands back the old value of next.
            EXPECT_EQ(group.first, std::exchange(next, next + group.count));
            text += std::to_string(group.count);
        }
    }
    return text;
}

TEST(ButtonRows, AreAsFewAndAsEvenAsTheyCanBe) {
    EXPECT_EQ(rowsOf({2, 2, 2, 2}, 1006), "2222");
    EXPECT_EQ(rowsOf({2, 2, 2, 2}, 1005), "22|22");
    EXPECT_EQ(rowsOf({2, 2, 2}, 500), "22|2");
    EXPECT_EQ(rowsOf({2, 1, 2, 2}, 800), "212|2") << "21|22 would grow downwards";
    EXPECT_EQ(rowsOf({1, 1, 4}, 500), "11|4") << "there is no other way";
    EXPECT_EQ(rowsOf({4, 1}, 200), "4|1") << "a group is never split";
    EXPECT_EQ(rowsOf({2}, 2000, 3), "23");
}

TEST(SheetLayout, TakesTheLargestScaleAndOneColumnOnATie) {
    const zrvcheats::CodeList two{&catalogue[0], &catalogue[1]};
    const auto layoutFor = [&](float wideBox, float narrowBox) {
        return chooseSheetLayout(two, 1000, [=](const Code&, const SheetLayout& layout) {
            // The gap is taken off so that a box and its gap together come to box times scale: two
            // of 550 in one column need 1100 at scale 1, too much for 1000, but 990 at 0.9.
            return (layout.columns == 1 ? wideBox : narrowBox) * layout.scale - kSheetGap;
        });
    };
    EXPECT_THAT(layoutFor(400, 600), FieldsAre(1, FloatEq(1)));
    EXPECT_THAT(layoutFor(550, 900), FieldsAre(2, FloatEq(1)));
    EXPECT_THAT(layoutFor(550, 1100), FieldsAre(1, FloatEq(0.9F)));
    EXPECT_THAT(layoutFor(820, 5000), FieldsAre(1, FloatEq(0.6F)));
    // Nothing fits here even at 0.6, and the answer is then two columns at that scale.
    EXPECT_THAT(layoutFor(5000, 5000), FieldsAre(2, FloatEq(0.6F)));
}

TEST(SheetLayout, FillsTheLeftColumnFirst) {
    const Code *a = &catalogue[3], *b = &catalogue[0], *c = &catalogue[5];
    EXPECT_THAT(splitCheatColumns({a, b, c}, 2), ElementsAre(ElementsAre(a, b), ElementsAre(c)));
    EXPECT_THAT(splitCheatColumns({a}, 2), ElementsAre(ElementsAre(a), IsEmpty()));
}

}  // namespace
}  // namespace zrvtest
