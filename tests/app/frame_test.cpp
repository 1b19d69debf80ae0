#include <gmock/gmock.h>

#include "support/ui/ui_driver.h"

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
