/*
 * Drives the About and How pages through a whole launcher, reading the texts and widgets it
 * recorded as drawn, and then paints single document items on a bare canvas to compare their
 * pixels. Some tests start from the sample install and others from an empty folder, which is
 * enough for the pages that need no game data.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "pages/docs/docs_pages.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_canvas.h"
#include "support/ui/ui_driver.h"
#include "util/text.h"

namespace zrvtest {
namespace {

using namespace testing;

// Has to agree with the document, whose report line in the first test also gives 11 sections.
constexpr int kSections = 11;

// Gives the index of the first side-list entry drawn as selected, or -1 when none is, which
// matches no section.
int markedSection(const UiDriver& launcher) {
    for (int index = 0; index < kSections; ++index) {
        if (launcher.widget(format("how-sec-%d", index)).selected) return index;
    }
    return -1;
}

TEST(AboutPage, AgreesWithTheDocumentAndOpensOnlyFoldersThatExist) {
    UiDriver launcher{sampleInstall(), {.page = "about"}};
    EXPECT_THAT(launcher->reportLines, Contains("how it works: 11 sections; recompilation card: Yes, it's a full "
                                                "recompilation. (27,350 = 27,295 + 55), 5 points"));
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("27,295"), HasSubstr("Zorvane (USA), KVRA-40215")));

    launcher.settle().click("open-Logs").click("open-Cards");
    // Two buttons were pressed but one folder was opened: the press for a folder that does not
    // exist must not reach the machine.
    EXPECT_THAT(launcher.machine.opened, ElementsAre(launcher->install.gameFolder));
    EXPECT_THAT(launcher.click("roadmap-open").text(), HasSubstr("Plans, not promises"));
}

TEST(AboutPage, StandsWithoutADocument) {
    UiDriver launcher{TempFolder{}, {.page = "about"}};
    // Emptying the page's data stands for a build without the document, so the About text has to
    // do without its function count.
    launcher->docsPage = {};
    EXPECT_THAT(launcher.frame().text(),
                AllOf(HasSubstr("translated ahead of time from the PS2's code."), Not(HasSubstr("functions in"))));
    EXPECT_THAT(launcher.click("how-open").text(), HasSubstr("this build has no copy of it."));
}

// Finds a text by its beginning, as the end may be cut to "...". The reference points into the
// launcher's own record, so use it before drawing again. A missing text throws, which fails the
// test with the text's name.
const ui::DrawnText& drawnText(const UiDriver& launcher, std::string_view start) {
    const std::vector<ui::DrawnText>& texts = launcher->ui.record.texts;
    const auto found =
        std::ranges::find_if(texts, [&](const ui::DrawnText& text) { return text.text.starts_with(start); });
    if (found == texts.end()) throw std::runtime_error(format("no text begins with \"%s\"", std::string(start)));
    return *found;
}

// Every 16:9 and 16:10 screen is less than 900 units high; there the key rows stand as close as their badges allow.
TEST(AboutPage, KeyBadgesStayApartInShortAndTallWindowsAndTheCreditKeepsToOneLine) {
    UiDriver launcher{sampleInstall(), {.page = "about"}};
    // Looks both texts up at each call, so it measures the frame drawn last.
    const auto keyStep = [&] {
        return drawnText(launcher, "The PS2 power button").rect.y - drawnText(launcher, "Leaves full screen").rect.y;
    };
    const float leastStep = launcher->ui.badgeHeight() + 2;
    EXPECT_GE(keyStep(), leastStep);
    EXPECT_LT(keyStep(), leastStep + 1);
    EXPECT_THAT(drawnText(launcher, "Designed by ").text, AllOf(EndsWith("..."), Not(HasSubstr("(WIP)"))));
    launcher.resize(1920, 1080).frame();
    EXPECT_LT(keyStep(), leastStep + 1);
    launcher.resize(1280, 1000).frame();
    EXPECT_GE(keyStep(), leastStep);
}

TEST(HowPage, TheSideListJumpsToEachSectionAndThenFollowsTheReader) {
    UiDriver launcher{TempFolder{}, {.page = "how"}};
    // Going backwards makes each click move the page: the first section is already in view when
    // the page opens, and the first click jumps to the far end.
    for (int index = kSections - 1; index >= 0; --index) {
        launcher.click(format("how-sec-%d", index)).frame();
        EXPECT_EQ(markedSection(launcher), index);
        EXPECT_TRUE(index == 0 || !contains(launcher.text(), "runs Zorvane as a native")) << index;
    }
    // The loop ended at section 0, so three notches down lead into section 1, and a far longer
    // turn stops at the last one.
    EXPECT_EQ(markedSection(launcher.wheel({600, 400}, -3)), 1);
    EXPECT_EQ(markedSection(launcher.wheel({600, 400}, -1000)), kSections - 1);
    // Opening the page again starts at the top, although it was left at its end.
    EXPECT_EQ(markedSection(launcher.click("how-back").click("how-open")), 0);
}

// A font that the layout never makes still paints and measures, as the regular one.
TEST(DocPainter, AFontOutsideTheTableIsTheRegularOne) {
    constexpr std::string_view kWords = "Wide words, well spaced";
    UiCanvas canvas{400, 60};
    const auto painted = [&](int font) {
        const DocItem item{.y = 10, .text = std::string(kWords), .size = 24, .font = static_cast<DocFont>(font)};
        canvas.show([&] { paintDocItem(canvas.ui, item, {10, 0}); });
        return canvas.picture();
    };
    // An exact comparison works because both pictures come from the same canvas, size and text.
    const auto samePixels = [](const ui::OwnedImage& a, const ui::OwnedImage& b) {
        return std::ranges::equal(a.bytes(), b.bytes());
    };
    const auto measured = [&](int font) { return measureDocText(canvas.ui, kWords, 24, static_cast<DocFont>(font)); };

    const ui::OwnedImage regular = painted(0);
    ASSERT_FALSE(samePixels(regular, painted(2))) << "the bold font must look different for this to tell anything";
    ASSERT_NE(measured(0), measured(2));
    // -1 and 4 lie just outside the table at either end, 99 far beyond it.
    for (const int outside : {-1, 4, 99}) {
        SCOPED_TRACE(outside);
        EXPECT_TRUE(samePixels(regular, painted(outside)));
        EXPECT_EQ(measured(outside), measured(0));
    }
}

}  // namespace
}  // namespace zrvtest
