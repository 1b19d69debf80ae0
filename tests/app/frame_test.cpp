#include <gmock/gmock.h>

#include <algorithm>

#include "support/ui/ui_driver.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Frame, StartsOnTheNamedPage) {
    {
        UiDriver launcher{TempFolder{}, {.page = "how"}};
        EXPECT_EQ(launcher->page, Page::About);
        EXPECT_EQ(launcher->docsPage.aboutView, AboutView::HowItWorks);
        EXPECT_EQ(launcher.open(Page::About)->docsPage.aboutView, AboutView::About);
    }
    EXPECT_EQ((UiDriver {
                  TempFolder{}, { .page = "Cheats" }
              } -> page),
              Page::Play);
}

TEST(Frame, HidesThePagesThatTheGameProgramHasNoUseFor) {
    UiDriver launcher{TempFolder{}, {.demo = true}};
    launcher.open(Page::Telemetry);
    EXPECT_EQ(launcher->page, Page::Telemetry);

    launcher->featuresUnchecked = false;
    launcher->programFeatures = {.ok = true, .threeScreens = true};
    launcher.frame();
    EXPECT_EQ(launcher->page, Page::Play);
    EXPECT_FALSE(launcher.has("page-12") || launcher.has("page-13"));
    EXPECT_TRUE(launcher.has("page-6"));
}

TEST(Frame, TheStatusLineStandsInForTheSettingsLine) {
    UiDriver launcher{TempFolder{}};
    launcher->setStatus("All is well.", ui::ThemeSlot::Ok);
    EXPECT_THAT(launcher.frame().text(), AllOf(HasSubstr("All is well."), Not(HasSubstr("reads it at start"))));
    launcher->setStatus("", ui::ThemeSlot::Ok);
    EXPECT_THAT(launcher.frame().text(), HasSubstr("(ZRV.exe reads it at start)"));
}

TEST(Frame, ASettingsPathTooLongForTheFooterIsShownWholeUnderThePointer) {
    TempFolder folder;
    const Path settings = folder / "a folder whose name is long enough to fill half of the footer on its own" /
                          "and another one that is just as long as the first, or longer" / "zrv-start.env";
    UiDriver launcher{std::move(folder), {.settings = settings}};
    const std::string whole = "Settings: " + relativePathUtf8(settings, launcher->install.root);
    EXPECT_THAT(launcher.frame().text(), AllOf(HasSubstr("..."), Not(HasSubstr(whole))));
    std::string shown = launcher.hover({400, launcher->ui.logicalHeight - 25}).text();
    std::ranges::replace(shown, '\n', ' ');
    EXPECT_THAT(shown, HasSubstr(whole + "  (ZRV.exe reads it at start)"));
}

TEST(Dialogs, BlockThePageUntilTheyAreClosed) {
    UiDriver launcher{TempFolder{}};
    launcher->modal = Modal::Message;
    launcher.open(Page::About);
    EXPECT_EQ(launcher->page, Page::Play);

    launcher.key(KEY_ESCAPE).open(Page::About);
    EXPECT_EQ(launcher->modal, Modal::None);
    EXPECT_EQ(launcher->page, Page::About);
}

TEST(Dialogs, IgnoreThePressOfTheFrameThatOpensThem) {
    UiDriver launcher{TempFolder{}};
    launcher->modal = Modal::Message;
    const Vector2 okButton = ui::centreOf(launcher.frame().widget("msg-ok").rect);
    launcher.click("msg-ok");
    ASSERT_EQ(launcher->modal, Modal::None);

    launcher->modal = Modal::Message;
    EXPECT_EQ(launcher.clickAt(okButton)->modal, Modal::Message);
    EXPECT_EQ(launcher.clickAt(okButton)->modal, Modal::None);
}

TEST(Dialogs, NoCardIsRestoredWhileAnotherCopyOfTheGameRuns) {
    UiDriver launcher{TempFolder{}};
    launcher->modal = Modal::RestoreCard;
    EXPECT_TRUE(launcher.frame().widget("restore-go").enabled);
    launcher.machine.runningPrograms = {"zrv.EXE"};
    EXPECT_FALSE(launcher.wait(2.1).widget("restore-go").enabled);
}

}  // namespace
}  // namespace zrvtest
