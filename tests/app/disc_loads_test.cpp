#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <thread>

#include "app/app.h"
#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "platform/background_task.h"
#include "support/disc/disc_image.h"
#include "support/file_faults.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace std::chrono_literals;

class DiscLoads : public testing::Test {
protected:
    void chooseDisc(const Path& path) {
        launcher->settings.discImage = pathToUtf8(path);
        launcher->checkDiscImage();
        launcher->pollDiscLook(true);  // which starts the names' load
    }
    void finishByFrames() {
        launcher.waitUntil([&] { return !data.catalogueLoading(); });
    }

    UiDriver launcher{sampleInstall()};
    DiscDataState& data = launcher->discData;
    const Path sampleDisc = sampleDiscPath(launcher.install.path());
};

TEST_F(DiscLoads, TheSameDiscIsReadOnce) {
    const auto names = data.names;
    const auto catalogue = data.catalogue;
    ASSERT_TRUE(names && catalogue);
    EXPECT_TRUE(launcher->garageView.cars.front().catalogueCar) << "the save is read again with the catalogue";

    launcher->startNames();
    launcher->startCatalogue();
    EXPECT_FALSE(data.catalogueLoading());
    launcher.frame();
    EXPECT_EQ(data.names, names);
    EXPECT_EQ(data.catalogue, catalogue);
}

TEST_F(DiscLoads, AMissingOrBadDiscLeavesAReasonAndNothingOfTheOldOne) {
    chooseDisc(launcher.install / "gone.iso");
    finishByFrames();
    EXPECT_FALSE(data.names || data.catalogue);
    EXPECT_EQ(data.namesStatus, "no disc image");
    EXPECT_EQ(data.catalogueStatus, "no disc image");

    chooseDisc(putFile(launcher.install / "noise.iso", noise(100'000)));
    finishByFrames();
    EXPECT_FALSE(data.names || data.catalogue);
    EXPECT_THAT(data.namesStatus, testing::Not(testing::AnyOf("", "no disc image")));
    EXPECT_EQ(data.catalogueStatus, data.namesStatus);

    chooseDisc(sampleDisc);
    finishByFrames();
    EXPECT_TRUE(data.names && data.catalogue);
    EXPECT_EQ(data.namesStatus + data.catalogueStatus, "");
}

TEST_F(DiscLoads, TheCarsAreReadFromADiscWhoseNamesAreNot) {
    DiscImage image = sampleDiscImage();
    ASSERT_GT(std::erase_if(image.files, [](const auto& file) { return file.first.ends_with(".idi"); }), 0u);
    chooseDisc(writeDiscImage(launcher.install / "nameless.iso", image));
    finishByFrames();
    EXPECT_FALSE(data.names);
    EXPECT_EQ(data.namesStatus, "the disc's spec database could not be read");
    ASSERT_TRUE(data.catalogue) << data.catalogueStatus;
    EXPECT_EQ(data.catalogueStatus, "");
    EXPECT_EQ(data.catalogue->cars.size(), sampleDiscContents().cars.size());
    EXPECT_THAT(data.catalogue->carIdsByLabel, testing::IsEmpty());
}

TEST_F(DiscLoads, OnlyTheLastChoiceCountsWhenTheDiscChangesDuringALoad) {
    const Path copy = copyFile(sampleDisc, launcher.install / "copy.iso");
    chooseDisc(copy);
    chooseDisc(sampleDisc);
    launcher->pollNames(true);
    ASSERT_TRUE(data.names);
    EXPECT_EQ(data.names->discPath, pathToUtf8(sampleDisc));

    launcher->startCatalogue();
    chooseDisc(launcher.install / "gone.iso");
    launcher->pollCatalogue(true);
    EXPECT_FALSE(data.catalogue);
    EXPECT_EQ(data.catalogueStatus, "no disc image");
}

TEST_F(DiscLoads, TakingTheExtraCarsPackAwayTakesItsCarOutOfTheCatalogue) {
    ASSERT_TRUE(data.catalogue->findByLabel(sampleExtraCar().label));
    std::filesystem::remove(launcher->extraCarsPackPath());
    launcher.waitUntil([&] { return data.extraCarsKey.empty() && data.catalogue; });
    EXPECT_FALSE(data.catalogue->findByLabel(sampleExtraCar().label));
}

// A look at the extra-cars pack that was still reading the pack of the program chosen before: the pack of the program
// chosen since is the one in use, and the old one never is, not even for a frame.
TEST_F(DiscLoads, APackReadForTheProgramChosenBeforeIsNotUsed) {
    const Path pack = launcher->extraCarsPackPath();
    const Path aside = launcher.install / "pack.aside";
    std::filesystem::rename(pack, aside);
    launcher.waitUntil([&] { return data.extraCarsKey.empty(); });
    std::filesystem::rename(aside, pack);

    HeldStep slowShare{FileStep::Read, pack.parent_path(), pathToUtf8(pack.filename())};
    data.extraCarsFrames = 1000;  // the next frame looks at the pack, finds it back, and reads it
    launcher.frame();
    launcher.waitUntil([&] { return slowShare.reached(); });

    const Path other = launcher.install / "elsewhere" / "ZRV.exe";
    std::filesystem::create_directories(other.parent_path());
    copyFile(launcher->install.programPath, other);
    const Settings before = launcher->settings;
    launcher->settings.exe = pathToUtf8(other);
    launcher->followChangedSettings(before);
    launcher.waitUntil([&] { return !launcher->programProbing(); });
    slowShare.release();

    bool oldPackUsed = false;
    launcher.waitUntil([&] {
        oldPackUsed |= !data.extraCarsKey.empty();
        return !data.extraCarsLook.pending() && data.extraCarsAbsent.find("elsewhere") != std::string::npos;
    });
    EXPECT_FALSE(oldPackUsed);
    EXPECT_EQ(data.extraCarsKey, "");
}

// A disc on a share that stops answering: opening the image waits for an answer that never comes.
TEST(DiscLoadsOfAClosingLauncher, AreNotWaitedForWhenTheyDoNotEnd) {
    const TempFolder folder;
    const Path disc = folder / "stalled.iso";
    std::promise<void> answer;
    const std::shared_future<void> answered = answer.get_future().share();
    const ScopedFileGate share{[&](FileStep step, const Path& path) {
        if (step == FileStep::Read && path == disc) answered.wait();
        return std::error_code{};
    }};
    auto launcher = std::make_unique<App>();
    launcher->settings.discImage = pathToUtf8(disc);
    launcher->disc.exists = true;
    launcher->discData.extraCarsKey = "";
    launcher->startNames();
    ASSERT_TRUE(launcher->discData.namesLoading());

    auto closed = std::async(std::launch::async, [&] { launcher.reset(); });
    // Far longer than closing may take, so that it is no measure of speed: only of whether the load is waited for.
    const bool closedWhileLoading = closed.wait_for(kPatience) == std::future_status::ready;
    EXPECT_TRUE(closedWhileLoading);
    EXPECT_GT(backgroundTasksRunning(), 0);

    answer.set_value();  // the image is not there after all, and the load ends
    closed.wait();
    EXPECT_TRUE(waitForBackgroundTasks(kPatience));
}

// Browse, or a hand edit, names an image on such a share: the look at it, which also reads the shirt design, waits
// for the share while the frames go on, and closing does not wait for it.
TEST(DiscLoadsOfAClosingLauncher, TheLookAtAStalledDiscStopsNoFrame) {
    auto launcher = std::make_unique<UiDriver>(sampleInstall());
    launcher->open(Page::Network);  // a page that looks at no file while it is drawn
    const Path disc = launcher->install / "stalled.iso";
    copyFile(sampleDiscPath(launcher->install.path()), disc);
    std::promise<void> answer;
    const std::shared_future<void> answered = answer.get_future().share();
    std::atomic<bool> gaveUp = false;  // the share answered only because nobody else did
    const ScopedFileGate share{[&](FileStep step, const Path& path) {
        if (step == FileStep::Read && path == disc && answered.wait_for(kPatience) != std::future_status::ready)
            gaveUp = true;
        return std::error_code{};
    }};
    launcher->app().settings.discImage = pathToUtf8(disc);
    launcher->app().checkDiscImage();
    launcher->frame().frame();
    EXPECT_TRUE(launcher->app().disc.checking);
    EXPECT_THAT(launcher->text(), testing::HasSubstr("Checking the disc image"));

    auto closed = std::async(std::launch::async, [&] { launcher.reset(); });
    EXPECT_EQ(closed.wait_for(kPatience), std::future_status::ready);
    EXPECT_FALSE(gaveUp);
    EXPECT_GT(backgroundTasksRunning(), 0);

    answer.set_value();
    closed.wait();
    EXPECT_TRUE(waitForBackgroundTasks(kPatience));
    EXPECT_FALSE(gaveUp);
}

}  // namespace
}  // namespace zrvtest
