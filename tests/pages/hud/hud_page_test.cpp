// The Race HUD page, worked as a user would.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "hud/course_map.h"
#include "hud/listings.h"
#include "pages/hud/hud_textures.h"
#include "platform/file_changes.h"
#include "platform/resources.h"
#include "support/file_faults.h"
#include "support/pe_builder.h"
#include "support/sample/sample_install.h"
#include "support/sparse_file.h"
#include "support/ui/ui_driver.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::HasSubstr;
using testing::Not;
using ui::centreOf;

// The folder starts with a program file and the sample race pictures, among them race-0001. The
// tests number the races they add from race-0002 on, so that theirs are the newer ones.
TempFolder hudInstall() {
    TempFolder root;
    putFile(root / "ZRV.exe", programWithout());
    addSampleRacePictures(root.path());
    return root;
}

// Each test gets a new fixture, and so its own install folder and launcher. The launcher member is
// initialised before the constructor's body runs, so the page can be opened there though the
// member stands last.
struct RaceHudPage : testing::Test {
    RaceHudPage() { launcher.open(Page::RaceHud); }

    // The reference is to the running launcher's own settings. A test that writes through it
    // bypasses the page's controls, so it has to draw a frame before the page can show the change.
    Settings& settings() const { return launcher->settings; }
    HudState& state() const { return launcher->hudPage; }
    FullHudWidget& box(HudBox which) const { return settings().hudBoxes[which]; }
    // The rectangles are what the page last laid out, so after a resize or a move a frame has to
    // be drawn before the centre is asked for. The slot is mapped to its row first, as the array
    // is indexed by row.
    Vector2 centreOfBox(HudSlot slot) const { return centreOf(state().hudBoxScreenRects[boxItem(slot).row]); }
    Vector2 centreOfPart(HudElement element) const { return centreOf(state().gameHudBoxRects[partItem(element).row]); }
    UiDriver& tab(std::string_view label) { return launcher.choose("racehud-tabs", label); }
    // The pictures are read and decoded beside the frames, and a later frame makes them into textures.
    UiDriver& picturesRead() {
        // Settling alone does not prove that the decoding is done, so this waits for the pending
        // flag as well. Tests that look at textures or at what is said of a file come through here
        // or through settle().
        return launcher.settle().waitUntil([this] { return !state().graphics.picture.decoding.pending(); });
    }

    // Does for the look for drivers' names what picturesRead() does for the pictures. The text is
    // read only after the look has ended, or it could still say what was known before.
    UiDriver& towerNamesRead() {
        return launcher.settle().waitUntil([this] { return !state().drivers.towerNamesLook.pending(); });
    }

    UiDriver launcher{hudInstall()};
};

// The parameter is the window's height. The same edits have to store the same percentages at both
// heights, though the pixels differ.
struct RaceHudAtHeight : RaceHudPage, testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(TwoScales, RaceHudAtHeight, testing::Values(800, 1400));

TEST_P(RaceHudAtHeight, DragWheelAndKeysStoreTheSameValuesAndSurviveARestart) {
    // The product is taken before the division, in whole numbers: 800 * 8 / 5 is 1280 and 1400 * 8
    // / 5 is 2240. Writing 8 / 5 first would give 1.
    launcher.resize(GetParam() * 8 / 5, GetParam()).frame();
    // In a chain of calls the earlier call is finished before the later one's arguments are worked
    // out, so the second centreOfBox() finds the radar where the drag left it. The wheel's 3 in
    // one go is one step of 5: the size goes from 100 to 105.
    launcher.drag(centreOfBox(HudBox::Radar), {2, 2}).frame().wheel(centreOfBox(HudBox::Radar), 3);
    launcher.key(KEY_RIGHT).key(KEY_UP);

    // The centre is taken once, as the drag needs both its start and an end counted from it. The
    // uneven offsets land between whole percentages, so the stored figures show the rounding to
    // one decimal.
    const Vector2 clock = centreOfPart(HudElement::Clock);
    launcher.drag(clock, {clock.x + 63.2F, clock.y + 71.1F}).key(KEY_MINUS).key(KEY_KP_SUBTRACT);
    // Shift is set as held and not sent as a key press, so that it is still down when the Down key
    // arrives.
    launcher.held.keysDown.set(KEY_LEFT_SHIFT);
    // Settings reach the file a little after the change, so the tests wait half a second before
    // they read it.
    launcher.key(KEY_DOWN).wait(0.5);
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRV_HUD_RADAR=on,7.6,12.6,105,20,round"));
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRV_HUD_MOVE=clock:59.9,43.2,90"));

    // Both are copied before the restart, which replaces the state they come from. They are
    // compared exactly afterwards, so an edit must not keep a finer value in memory than the file
    // holds.
    const Vector2 radar = centreOfBox(HudBox::Radar);
    const HudElementLayouts parts = settings().hudElements;
    launcher.restart().open(Page::RaceHud).frame();
    EXPECT_THAT(centreOfBox(HudBox::Radar), testing::FieldsAre(radar.x, radar.y));
    EXPECT_EQ(settings().hudElements, parts);
}

// The game's lap part and the launcher's lap box are separate items with the same name. The hud-g-
// widgets edit the part and the hud-w- ones the box, so each edit is checked against the other
// item too.
TEST_F(RaceHudPage, APartAndABoxWithOneKeyAreEditedApart) {
    launcher.click("hud-tick-lap").clickAt(centreOfPart(HudElement::Lap)).key(KEY_EQUAL);
    EXPECT_TRUE(launcher.has("hud-g-size"));
    EXPECT_EQ(settings().hudElements[HudElement::Lap].size, 105);
    EXPECT_EQ(box(HudBox::Lap).size, 100);

    // Back puts the part's layout to its defaults, so the whole set equals an empty one again. The
    // slider takes a fraction of its track, and 1 is its end: size 250.
    launcher.click("hud-g-back").click("hud-row-lap").slide("hud-w-size", 1);
    EXPECT_EQ(settings().hudElements, HudElementLayouts{});
    EXPECT_EQ(box(HudBox::Lap).size, 250);
    EXPECT_FLOAT_EQ(box(HudBox::Lap).y, 10.6F) << "held inside the picture";

    // The click hides the map and leaves it picked. The key that follows must then change nothing.
    launcher.click("hud-zrv-map").key(KEY_LEFT);
    EXPECT_EQ(settings().hudHide, kHideMap);
    EXPECT_FALSE(settings().hudElements[HudElement::Map].moved) << "a hidden part takes no keys";
    EXPECT_FALSE(launcher.widget("hud-g-size").enabled);
}

TEST_F(RaceHudPage, AnItemPickedOnThePictureShowsItsRowsInTheSideColumn) {
    // A frame is drawn before the widget is looked up, so that a scroll caused by the pick has
    // taken effect. The top and bottom left corners are tested, which covers the height and says
    // nothing of the width.
    const auto wholeInView = [&](std::string_view id) {
        const Rectangle column = launcher->ui.scrollStates.at("racehud-col").view;
        const Rectangle rect = launcher.frame().widget(id).rect;
        return ui::contains(column, {rect.x, rect.y}) && ui::contains(column, {rect.x, ui::bottomOf(rect)});
    };
    // The first pair is spelt out so that the list's element type can be deduced, and the plain
    // braces after it follow that type.
    for (const auto& [width, height] : {std::pair{1280, 800}, {1920, 1080}}) {
        SCOPED_TRACE(width);
        // Each size starts from the top of the column, so the rows are in view after the pick
        // because the page brought them there, not because of the size before.
        launcher.resize(width, height).frame()->ui.setScroll("racehud-col", 0);
        launcher.clickAt(centreOfPart(HudElement::Clock)).frame();
        // The check stops the test, since the size row asked for next belongs to the kind of item
        // picked.
        ASSERT_EQ(state().hudLayoutSelection, partItem(HudElement::Clock));
        EXPECT_TRUE(wholeInView("hud-g-size"));

        launcher.clickAt(centreOfBox(HudBox::Radar)).frame();
        ASSERT_EQ(state().hudLayoutSelection, boxItem(HudBox::Radar));
        EXPECT_TRUE(wholeInView("hud-w-size"));

        // Scrolling back up is the user's own, and stays.
        launcher.wheel(centreOf(launcher->ui.scrollStates.at("racehud-col").view), 20);
        // The wait gives the page time for many frames. If it scrolled to the picked item in each
        // of them, and not just once for the pick, the offset would no longer be 0.
        EXPECT_EQ(launcher.wait(0.5)->ui.scrollOffset("racehud-col"), 0);
    }
}

// A pick in the side column's own list leaves the list where it is: the next click lands where the user aims.
TEST_F(RaceHudPage, APickInTheSideColumnsListDoesNotMoveTheList) {
    launcher.resize(1280, 800).frame()->ui.setScroll("racehud-col", 0);
    const Rectangle view = launcher.frame()->ui.scrollStates.at("racehud-col").view;
    // Ticks and rows of both the launcher's boxes and the game's parts are tried, as each kind
    // opens other details. The last one decides the selection that is checked after the loop.
    for (const char* id : {"hud-tick-radar", "hud-row-pedals", "hud-tick-lap", "hud-zrv-map", "hud-zrv-row-panel"}) {
        SCOPED_TRACE(id);
        // The rectangle is copied before the click, as the click's frames lay the widget out anew.
        const Rectangle before = launcher.frame().widget(id).rect;
        // An item outside the view could not be clicked as a user would, so the test stops here
        // instead of passing for nothing.
        ASSERT_TRUE(ui::contains(view, centreOf(before)));
        launcher.click(id).frame();
        EXPECT_EQ(launcher->ui.scrollOffset("racehud-col"), 0);
        // The offset alone would miss a list pushed down by rows put in above it, so the item's
        // own place is compared too.
        EXPECT_EQ(launcher.widget(id).rect.y, before.y);
    }
    EXPECT_EQ(state().hudLayoutSelection, partItem(HudElement::Panel));
    EXPECT_FALSE(box(HudBox::Radar).on) << "the first tick turned the radar off";
}

TEST_F(RaceHudPage, NothingIsEditedBehindADialogOrAnOpenList) {
    // This is a copy of all the settings, so the comparison at the end catches any edit, not just
    // one to the radar.
    const Settings before = settings();
    launcher->modal = Modal::Message;
    launcher.frame().wheel(centreOfBox(HudBox::Radar), 1).key(KEY_LEFT).drag(centreOfBox(HudBox::Radar), {400, 300});
    launcher->modal = Modal::None;
    launcher.frame();
    // The list is opened with click() and not choose(), which would also pick an entry. It stays
    // open while the wheel and the drag go to the picture behind it.
    tab("Radar").click("radar-place").wheel(centreOfBox(HudBox::Radar), 1).drag(centreOfBox(HudBox::Radar), {400, 300});
    EXPECT_EQ(settings(), before);
}

TEST_F(RaceHudPage, NothingIsPickedUntilTheUserPicks) {
    const Settings before = settings();
    // These are the keys that move and resize a picked item. With nothing picked they must neither
    // edit nor pick the first item.
    launcher.key(KEY_RIGHT).key(KEY_DOWN).key(KEY_EQUAL).frame();
    EXPECT_EQ(settings(), before);
    EXPECT_EQ(state().hudLayoutSelection, std::nullopt);
    EXPECT_FALSE(launcher.has("hud-w-size")) << "the details panel is empty";

    launcher.clickAt(centreOfBox(HudBox::Radar)).key(KEY_RIGHT);
    EXPECT_EQ(state().hudLayoutSelection, boxItem(HudBox::Radar));
    EXPECT_TRUE(launcher.has("hud-w-size"));
    // One key press is enough to turn a box placed automatically into one placed by hand.
    EXPECT_TRUE(box(HudBox::Radar).placedByHand);
}

// The delta's number reaches the top right corner of its box, where the other boxes have their badge.
TEST_F(RaceHudPage, TheAutoBadgeLeavesTheDeltasNumberClear) {
    box(HudBox::Delta).style = 1;
    std::vector<Rectangle> badges;
    // The texts are those recorded for the frame just drawn. They come in drawing order, so the
    // radar's badge is the first and the delta's the second.
    for (const ui::DrawnText& text : launcher.frame()->ui.record.texts) {
        if (text.text == "auto") badges.push_back(text.rect);
    }
    // The count is asserted before the two badges are indexed. A third one, from another box,
    // would also make the order below mean nothing.
    ASSERT_EQ(badges.size(), 2U);
    const Rectangle radar = state().hudBoxScreenRects[boxItem(HudBox::Radar).row];
    const Rectangle delta = state().hudBoxScreenRects[boxItem(HudBox::Delta).row];
    EXPECT_TRUE(CheckCollisionRecs(badges[0], radar)) << "in the radar's corner";
    EXPECT_FALSE(CheckCollisionRecs(badges[1], delta));
    EXPECT_NEAR(badges[1].y, delta.y + 6, 1) << "beside the delta's top";
}

TEST_F(RaceHudPage, TheSideColumnEditsThePickedItem) {
    launcher.click("hud-row-radar").slide("hud-w-see", 0.05F).choose("hud-w-place", "Where I put it");
    EXPECT_EQ(settings().radarBackground, 5);
    EXPECT_EQ(box(HudBox::Radar), (FullHudWidget{true, HudAnchor::Automatic, 100, 90, true, 92.1F, 74}));

    launcher.click("hud-tick-tower").click("hud-t-col-last");
    // The columns are bits of one number, and 15 is 1 + 2 + 4 + 8, the four lowest of them.
    EXPECT_EQ(box(HudBox::Tower).towerColumns, 15U);
    EXPECT_FLOAT_EQ(box(HudBox::Tower).x, 76.7F);

    launcher.click("hud-zrv-row-mirror").choose("hud-mirror-every", "Every view").click("hud-zrv-clock");
    EXPECT_GT(state().gameHudBoxRects[partItem(HudElement::Mirror).row].width, 0);
    // The clock was hidden on its own just before. Hide all must then hide the rest, not take the
    // one hidden part as a reason to show everything.
    launcher.click("hud-hide-all").wait(0.5);
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRV_MIRROR=page"));
    // 63 has its six lowest bits set, so every part is hidden. The second click brings it to 0,
    // the clock included. The mirror goes along: the file says page while all is hidden, and
    // Screen comes back.
    EXPECT_EQ(settings().hudHide, 63U);
    launcher.click("hud-hide-all");
    EXPECT_EQ(settings().hudHide, 0U);
    EXPECT_EQ(settings().mirror, MirrorPlace::Screen);

    launcher.click("hud-row-splits").click("hud-timing-tab").frame();
    EXPECT_TRUE(launcher.has("timing-col"));
}

TEST_F(RaceHudPage, AnOwnPictureGivesItsShapeUntilARaceIsChosenAgain) {
    const HudPictureTextures& textures = state().graphics.picture;
    EXPECT_TRUE(textures.hudOverlayTexture);
    // The install has one race, so there is no next one to go to.
    EXPECT_FALSE(launcher.widget("hud-next").enabled);

    const Path own = launcher.install / "mine.PNG";
    // The picture is 40 by 30, a shape of 4 to 3. A width of 632 then gives a height of 632 * 30 /
    // 40 = 474, the figure checked below. The extension is in capitals, which must be accepted as
    // well.
    ASSERT_TRUE(writePng(ui::OwnedImage(GenImageColor(40, 30, BLUE)), own));
    // The answer is queued before the click, because the file dialog takes it while the click is
    // handled.
    launcher.machine.dialogAnswers.push_back(own);
    launcher.click("hud-own").frame();
    EXPECT_EQ(settings().hudPicture, pathToUtf8(own));
    EXPECT_FLOAT_EQ(launcher.widget("hud-picture").rect.height, 474);
    // An own picture has no second one with the HUD beside it, so the overlay of the race shown
    // before must be gone.
    EXPECT_FALSE(textures.hudOverlayTexture);

    // A newer race, whose pictures cannot be decoded, arrives between two scans.
    const Path folder = hudPicturesDir(launcher.install.path());
    // The sample's layout is used again for the newer race. Both races therefore carry the same
    // course and view, and only "2 of 2" tells that the older one is shown.
    putFile(folder / "race-0002.json", loadResource(Resource::RacePictureLayout));
    putFile(folder / "race-0002.jpg", "damaged");
    putFile(folder / "race-0002-hud.jpg", "damaged");
    launcher.click("hud-latest").settle();
    EXPECT_EQ(settings().hudPicture, "");
    EXPECT_THAT(launcher.text(), HasSubstr("race-0002.jpg cannot be read (it is not a picture that ZRV can decode)."));
    launcher.click("hud-next").frame();
    EXPECT_THAT(launcher.text(), HasSubstr("Maple Park Short, chase view  (2 of 2)"));
    EXPECT_TRUE(textures.hudOverlayTexture);
}

// Each case is a newer race, which "Latest race" then shows.
TEST_F(RaceHudPage, APictureThatCannotBeReadIsNamedAndOneCutShortIsToldFromAWholeOne) {
    const ByteSpan resource = loadResource(Resource::RacePicture);
    // The resource is only a view of bytes, so it is copied where a case needs bytes of its own.
    const Bytes picture(resource.begin(), resource.end());
    const Bytes cutShort(resource.begin(), resource.begin() + static_cast<std::ptrdiff_t>(resource.size() / 2));
    Bytes withTrailer = picture;  // as phones write them, with more after the picture's end mark
    withTrailer.resize(picture.size() + 32, 0x5A);
    struct Case {
        Bytes withoutHud;
        Bytes withHud;
        std::string shown;  // empty: nothing is said of the files
        bool drawn = true;
    };
    const std::string locked = "cannot be read (" + kInjectedError.message() + ").";
    // The numbers in the messages follow from the order: the first case is race-0002 and each one
    // after it is one higher. A case put in between shifts those below it, and the locked file
    // named in the loop too.
    const Case cases[] = {
        {{}, picture, "race-0002.jpg cannot be read (it is empty).", false},
        {picture, picture, "race-0003.jpg " + locked, false},
        {cutShort, picture, "race-0004.jpg is cut short: only part of it could be read."},
        {picture, cutShort, "race-0005-hud.jpg is cut short: only part of it could be read."},
        {picture, {}, "race-0006-hud.jpg cannot be read (it is empty)."},
        {withTrailer, withTrailer, ""},
        {picture, picture, ""},
    };
    const Path folder = hudPicturesDir(launcher.install.path());
    int race = 2;
    for (const auto& [withoutHud, withHud, shown, drawn] : cases) {
        std::string name = format("race-%04d", race++);
        SCOPED_TRACE(name);
        putFile(folder / (name + ".json"), loadResource(Resource::RacePictureLayout));
        putFile(folder / (name + ".jpg"), withoutHud);
        putFile(folder / (name + "-hud.jpg"), withHud);
        {
            // The reads fail for as long as this object lives, and just for race-0003.jpg, the
            // second case. The page has to settle inside the block, or the read could come after
            // the lock is gone.
            const auto lockedFile = failSteps({FileStep::Read}, "race-0003.jpg");
            launcher.click("hud-latest").settle();
        }
        const std::string text = launcher.text();
        EXPECT_THAT(text, HasSubstr("The latest race: Maple Park Short"));
        if (!shown.empty()) {
            EXPECT_THAT(text, HasSubstr(shown));
        }
        // This works both ways: a case with a message must show a complaint, and a case without
        // one must show none at all.
        EXPECT_EQ(contains(text, "cannot be read") || contains(text, "cut short"), !shown.empty());
        EXPECT_FALSE(contains(text, "No race picture yet"));
        // Whether a picture is drawn depends on the one without the HUD. Where only the -hud file
        // is empty or cut short, the race is still shown.
        EXPECT_EQ(static_cast<bool>(state().graphics.picture.hudPictureTexture), drawn);
    }
}

TEST_F(RaceHudPage, AnOwnPictureIsCutShortOnlyWhereItsImageStops) {
    const ByteSpan resource = loadResource(Resource::RacePicture);
    Bytes picture(resource.begin(), resource.end());
    picture.resize(picture.size() + 32, 0x5A);
    const Path own = putFile(launcher.install / "phone.jpg", picture);
    // The path goes straight into the settings, so the page must notice the new picture by itself
    // and not through its file dialog.
    settings().hudPicture = pathToUtf8(own);
    picturesRead();
    EXPECT_TRUE(state().graphics.picture.hudPictureTexture);
    EXPECT_THAT(launcher.text(), Not(HasSubstr("cut short")));

    // This takes off the 32 added bytes and the picture's last two, where a JPEG has its end mark.
    // So little missing is still cut short, while the extra bytes above were not.
    picture.resize(resource.size() - 2);
    settings().hudPicture = pathToUtf8(putFile(launcher.install / "cut.jpg", picture));
    picturesRead();
    EXPECT_THAT(launcher.text(), HasSubstr("cut.jpg is cut short: only part of it could be read."));
}

// As a camera (with its Exif block and thumbnail first), ImageMagick and a print shop (in CMYK) write them, cut off as
// a copy or the game's own writing may stop. Whether the decoder makes anything of the part that is there or not, the
// file is said to be cut short; only one damaged in good length is no picture.
TEST_F(RaceHudPage, AJpegThatStopsEarlyIsToldAsCutShort) {
    struct Case {
        std::string file;
        double kept;
        bool drawn;
    };
    // The number is the fraction of the file that is kept. A tenth of the camera's file leaves
    // nothing to draw, as its Exif block and thumbnail come first, while a tenth of the other two
    // still gives a part.
    const Case cases[] = {{"camera", 0.1, false}, {"camera", 0.6, true}, {"plain", 0.1, true},
                          {"plain", 0.6, true},   {"cmyk", 0.1, true},   {"cmyk", 0.6, true}};
    const Path folder = hudPicturesDir(launcher.install.path());
    int race = 2;
    // The race number is captured by reference, so each call makes a newer race for "Latest race"
    // to show. The name is returned for the messages expected afterwards.
    const auto showLatest = [&](ByteSpan picture, ByteSpan withHud) {
        std::string name = format("race-%04d", race++);
        putFile(folder / (name + ".json"), loadResource(Resource::RacePictureLayout));
        putFile(folder / (name + ".jpg"), picture);
        putFile(folder / (name + "-hud.jpg"), withHud);
        launcher.click("hud-latest");
        picturesRead();
        return name;
    };
    for (const auto& [file, kept, drawn] : cases) {
        SCOPED_TRACE(format("%s at %.0f %%", file, 100 * kept));
        const Bytes whole = bytesOf(sourceFolder() / "tests" / "pages" / "hud" / "pictures" / (file + ".jpg"));
        // The cast drops the fraction: a tenth of 1,005 bytes keeps 100.
        const auto cut = static_cast<std::size_t>(kept * static_cast<double>(whole.size()));
        // The picture with the HUD stays whole, so anything said comes from the one that was cut.
        const std::string name = showLatest(ByteSpan(whole).first(cut), whole);
        EXPECT_THAT(launcher.text(), HasSubstr(drawn ? name + ".jpg is cut short: only part of it could be read."
                                                     : name + ".jpg cannot be read (it is cut short)."));
        EXPECT_EQ(static_cast<bool>(state().graphics.picture.hudPictureTexture), drawn);

        // The whole file follows each cut one. That shows the cut was the cause, and that nothing
        // of the earlier message stays on the page.
        showLatest(whole, whole);
        EXPECT_TRUE(state().graphics.picture.hudPictureTexture) << "the whole file is a picture";
        EXPECT_THAT(launcher.text(), Not(HasSubstr("cut short")));
    }
    Bytes damaged = bytesOf(sourceFolder() / "tests" / "pages" / "hud" / "pictures" / "plain.jpg");
    // The first two bytes, the mark that a JPEG starts with, and the file's length stay as they
    // were. Since the end is still there, the file must be called damaged and not cut short.
    std::fill_n(damaged.begin() + 2, 40, 0x5A);  // where its first segment stood
    const std::string name = showLatest(damaged, damaged);
    EXPECT_THAT(launcher.text(), HasSubstr(name + ".jpg cannot be read (it is not a picture that ZRV can decode)."));
}

// Across the middle of the picture, over everything, and clear of the game's parts and the launcher's boxes.
TEST_F(RaceHudPage, WhyARaceCannotBeShownLiesClearOfWhatIsOnItsPicture) {
    const ByteSpan picture = loadResource(Resource::RacePicture);
    const Path folder = hudPicturesDir(launcher.install.path());
    putFile(folder / "race-0002.json", loadResource(Resource::RacePictureLayout));
    putFile(folder / "race-0002.jpg", "damaged");
    // Half of the picture with the HUD adds a second note to the one about the damaged file, so
    // the page has two of them to find room for.
    putFile(folder / "race-0002-hud.jpg", picture.first(picture.size() / 2));
    launcher.click("hud-latest").settle();
    for (const auto& [width, height] : {std::pair{1280, 800}, {960, 600}}) {
        SCOPED_TRACE(width);
        std::vector<Rectangle> notes;
        for (const ui::DrawnText& text : launcher.resize(width, height).frame()->ui.record.texts) {
            if (text.text.starts_with("race-0002")) notes.push_back(text.rect);
        }
        ASSERT_EQ(notes.size(), 2U) << "why it cannot be shown, and what is wrong with the other picture";
        std::vector<Rectangle> drawn(state().gameHudBoxRects.begin(), state().gameHudBoxRects.end());
        drawn.insert(drawn.end(), state().hudBoxScreenRects.begin(), state().hudBoxScreenRects.end());
        // Items that are not shown have no width. They are dropped, as they cover nothing a note
        // could lie on.
        std::erase_if(drawn, [](Rectangle rect) { return rect.width <= 0; });
        // Without enough items the loops below would pass with little or nothing compared.
        ASSERT_GE(drawn.size(), 8U);
        for (const Rectangle note : notes) {
            for (const Rectangle item : drawn) EXPECT_FALSE(CheckCollisionRecs(note, item)) << item.x << ", " << item.y;
        }
    }
}

// Another program held a picture open while the page read it. Once it lets go, the picture is shown when the user asks
// for it again: with "Latest race" or by opening the page. One that the game writes anew is shown at once.
TEST_F(RaceHudPage, APictureThatCouldNotBeReadIsReadAgain) {
    const Path folder = hudPicturesDir(launcher.install.path());
    const ByteSpan picture = loadResource(Resource::RacePicture);
    const auto addRace = [&](const std::string& name, ByteSpan withoutHud) {
        putFile(folder / (name + ".json"), loadResource(Resource::RacePictureLayout));
        putFile(folder / (name + ".jpg"), withoutHud);
        putFile(folder / (name + "-hud.jpg"), picture);
        // Long written, so that only a change can make it look otherwise.
        setWriteTime(folder / (name + ".jpg"), FileTime::clock::now() - std::chrono::hours{1});
    };
    const auto shown = [&] { return static_cast<bool>(state().graphics.picture.hudPictureTexture); };
    const std::string held = "cannot be read (" + kInjectedError.message() + ").";

    // The two ways of asking are lambdas of different types, so the pair is written with
    // std::function to hold either of them in one list.
    for (const auto& [race, askAgain] :
         {std::pair<std::string, std::function<void()>>{"race-0002", [&] { launcher.click("hud-latest").settle(); }},
          {"race-0003", [&] { launcher.open(Page::Play).open(Page::RaceHud); }}}) {
        SCOPED_TRACE(race);
        addRace(race, picture);
        {
            // The read has to fail while this object lives, so picturesRead() is called inside the
            // block. Afterwards the file can be read, though nothing about it looks different.
            const auto holder = failSteps({FileStep::Read}, race + ".jpg");
            launcher.click("hud-latest");
            picturesRead();
        }
        EXPECT_THAT(launcher.text(), HasSubstr(format("%s.jpg %s", race, held)));
        // Three seconds give the page several looks at the failed file. Its size and write time
        // are the same, so the message has to stay until the user asks.
        launcher.wait(3);
        EXPECT_THAT(picturesRead().text(), HasSubstr(format("%s.jpg %s", race, held))) << "it looks the same";
        askAgain();
        picturesRead();
        EXPECT_TRUE(shown());
        EXPECT_THAT(launcher.frame().text(), Not(HasSubstr("cannot be read")));
    }

    addRace("race-0004", {});
    launcher.click("hud-latest");
    picturesRead();
    EXPECT_THAT(launcher.text(), HasSubstr("race-0004.jpg cannot be read (it is empty)."));
    // Here nobody asks again. The file gets a new size and write time, and 1.1 s is just longer
    // than the second between two looks.
    putFile(folder / "race-0004.jpg", picture);
    launcher.wait(1.1);
    picturesRead();
    EXPECT_TRUE(shown());
    EXPECT_THAT(launcher.frame().text(), Not(HasSubstr("cannot be read")));
}

// The page looks at a picture that failed every second, and reads both again only once one of them looks otherwise.
TEST_F(RaceHudPage, APictureBehindALinkThatLeadsNowhereIsNotReadAgainAndAgain) {
    const Path folder = hudPicturesDir(launcher.install.path());
    putFile(folder / "race-0002.json", loadResource(Resource::RacePictureLayout));
    putFile(folder / "race-0002.jpg", loadResource(Resource::RacePicture));
    std::error_code error;
    // With the error code a system that refuses links makes the test skip, where the other form
    // would throw.
    std::filesystem::create_symlink(folder / "gone.jpg", folder / "race-0002-hud.jpg", error);
    if (error) GTEST_SKIP() << "no links here: " << error.message();
    setWriteTime(folder / "race-0002.jpg", FileTime::clock::now() - std::chrono::hours{1});
    launcher.click("hud-latest");
    ASSERT_THAT(picturesRead().text(), HasSubstr("race-0002-hud.jpg cannot be read"));

    // Counting starts after the first reading and watches the sound picture. The page reads both
    // together, so an opening of this one gives away a needless reading of the pair.
    const CountedReads reads{folder / "race-0002.jpg"};
    for (int second = 0; second < 4; ++second) {
        launcher.wait(1.1);
        picturesRead();
    }
    EXPECT_EQ(reads.opened, 0);
    // Writing the link's target changes what the link leads to while the link itself stays the
    // same. Both pictures are then read again, and that once.
    putFile(folder / "gone.jpg", loadResource(Resource::RacePictureWithHud));
    launcher.wait(1.1);
    picturesRead();
    EXPECT_EQ(reads.opened, 1);
    EXPECT_THAT(launcher.frame().text(), Not(HasSubstr("cannot be read")));
}

TEST_F(RaceHudPage, APictureLargerThanAnyScreensIsNamedWithoutBeingRead) {
    const Path folder = hudPicturesDir(launcher.install.path());
    putFile(folder / "race-0002.json", loadResource(Resource::RacePictureLayout));
    putFile(folder / "race-0002.jpg", loadResource(Resource::RacePicture));
    // The file is 1 GiB by its length but is sparse, so the test does not have to write that much.
    // The size alone must decide.
    makeSparseFile(folder / "race-0002-hud.jpg", std::uint64_t{1} << 30);
    launcher.click("hud-latest").settle();
    EXPECT_THAT(launcher.text(), HasSubstr("race-0002-hud.jpg cannot be read (it is larger than 64 MB)."));
}

// Past what a map box can show, the course map is left out and its file named, while the box is on.
TEST_F(RaceHudPage, ACourseMapPastWhatAMapBoxShowsIsNamed) {
    const Path file = courseMapPath(launcher.install.path(), kBuiltInCourse);
    std::string points;
    // The points go in front of the file's own, so the comma after the last of them is followed by
    // another point. 10,000 is past the limit of 8,192 whatever the file had before.
    for (int point = 0; point < 10'000; ++point) points += format("[%d,%d],", point % 400, point % 300);
    putFile(file, replaceAll(textOf(file), "\"line\":[", "\"line\":[" + points));
    const std::string shownFile = pathToUtf8(Path("pages") / "tracks" / "81.json");
    const std::string note = "The track map cannot use " + shownFile +
                             ": its line has more than 8,192 points, far more than a map box can show.";
    EXPECT_THAT(launcher.text(), Not(HasSubstr("track map")));

    box(HudBox::Map).on = true;
    EXPECT_THAT(launcher.frame().text(), HasSubstr(note));
    const CourseMap& map = state().graphics.courseMap;
    EXPECT_FALSE(map.courseMapTexture);
    EXPECT_TRUE(map.courseMapLine.empty());
    box(HudBox::Map).on = false;
    EXPECT_THAT(launcher.frame().text(), Not(HasSubstr(note)));

    CourseMap other;
    // The file is one brace made longer, 40 << 20 bytes or 40 MiB. It would be no valid map
    // either, so the message about its size shows that the size is looked at first.
    std::filesystem::resize_file(putFile(courseMapPath(launcher.install.path(), 12), "{"), 40 << 20);
    EXPECT_FALSE(loadCourseMap(other, launcher.install.path(), 12));
    EXPECT_EQ(other.unusable, "The track map cannot use " + pathToUtf8(Path("pages") / "tracks" / "12.json") +
                                  ": it is larger than 8 MB.");
}

// A race was recorded, so a layout that cannot be read is named, and so is a folder in the place of a picture.
TEST_F(RaceHudPage, ARaceThatCannotBeShownIsNotPassedOffAsNone) {
    const Path folder = hudPicturesDir(launcher.install.path());
    // The text stops in the middle of a string, as a layout would whose writing was broken off.
    putFile(folder / "race-0001.json", "{\"course\": 81, \"view\": \"cha");
    launcher.click("hud-latest").settle();
    std::string text = launcher.text();
    EXPECT_THAT(text, HasSubstr("No race can be shown: ZRV's own chase view, Maple Park Short"));
    EXPECT_THAT(text, HasSubstr("race-0001.json cannot be read (it is not a race layout that ZRV can read), so its "
                                "race is left out."));
    EXPECT_THAT(text, Not(HasSubstr("Before your first race")));

    putFile(folder / "race-0001.json", loadResource(Resource::RacePictureLayout));
    std::filesystem::remove(folder / "race-0001-hud.jpg");
    // The picture is removed first, since a folder cannot be made under a name that a file still
    // has.
    std::filesystem::create_directory(folder / "race-0001-hud.jpg");
    launcher.click("hud-latest").settle();
    text = launcher.text();
    EXPECT_THAT(text, HasSubstr("The latest race: Maple Park Short"));
    EXPECT_THAT(text, HasSubstr("race-0001-hud.jpg cannot be read (it is a folder)."));
    EXPECT_THAT(text, Not(HasSubstr("left out")));
}

TEST_F(RaceHudPage, TheRadarTabEditsTheRadar) {
    tab("Radar").choose("radar-show", "Cars near").choose("radar-place", "Bottom centre").slide("radar-y", 0);
    // Colours are counted from 0, so this sets the second of the five in the file. The wheel takes
    // the size from 100 to 95.
    launcher.click("radar-colour-1-ff3b30").slide("radar-bg", 0.6F).wheel(centreOfBox(HudBox::Radar), -1).wait(0.5);
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRV_HUD_RADAR=on,50.0,12.0,95,40,round"));
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRV_RADAR_COLOURS=78dcff,ff3b30,ff3b30,ff8c00,000000"));
    // These are the thirds of 25 m, rounded: 8.3 gives 8 and 16.7 gives 17.
    EXPECT_THAT(launcher.text(), HasSubstr("the rings are at 8, 17 and 25 m"));
    EXPECT_EQ(launcher.widget("radar-place").label, "Where I put it");

    launcher.choose("radar-show", "Off");
    EXPECT_THAT(launcher.text(), HasSubstr("The radar is off"));
    // Off switches the box off and leaves the choice of when to show the radar as it was.
    EXPECT_EQ(settings().radarShow, RadarShow::Near);
    EXPECT_FALSE(launcher.widget("radar-range").enabled);
    launcher.click("radar-reset").wait(0.5);
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRV_HUD_RADAR=on,auto,auto,100,65,round"));
}

TEST_F(RaceHudPage, TheTimingTabGrabsTheTowerByItsFilledRows) {
    tab("Timing").choose("timing-t-show", "On").choose("timing-s-show", "On").slide("timing-t-rows", 1);
    launcher.choose("timing-t-place", "Top centre, below ZRV's race clock").frame();
    const Rectangle filled = state().hudBoxScreenRects[boxItem(HudBox::Tower).row];
    // The point is 20 pixels under the last filled row. The tower is set to its most rows, yet the
    // empty ones must not catch the wheel.
    launcher.wheel({centreOf(filled).x, ui::bottomOf(filled) + 20}, -1);
    EXPECT_EQ(box(HudBox::Tower).size, 100);
    // The tower was placed over the split times, so the wheel at their centre goes to the tower,
    // which lies on top.
    launcher.wheel(centreOfBox(HudBox::Splits), -1);
    EXPECT_EQ(box(HudBox::Tower).size, 95) << "it lies over the split times";

    launcher.drag(centreOfBox(HudBox::Tower), {1200, 700});
    EXPECT_FLOAT_EQ(box(HudBox::Tower).x, 81.5F);
    EXPECT_EQ(box(HudBox::Splits).x, 50);
    EXPECT_EQ(state().hudLayoutSelection, std::nullopt) << "the layout tab's pick is its own";
}

// Where the user put a box stays as stored, also where the grown box has to stand back from the edge to fit.
TEST_F(RaceHudPage, TheWheelOnTheChaseViewChangesOnlyTheSize) {
    box(HudBox::Radar) = {.on = true, .size = 150, .placedByHand = true, .x = 90, .y = 60};
    tab("Radar").wheel(centreOfBox(HudBox::Radar), 1).wheel(centreOfBox(HudBox::Radar), 1);
    // Two steps of 5 make 150 into 160, and x and y stay at 90 and 60 although the box may be
    // drawn further in.
    EXPECT_EQ(box(HudBox::Radar), (FullHudWidget{.on = true, .size = 160, .placedByHand = true, .x = 90, .y = 60}));

    tab("Timing")
        .choose("timing-t-show", "On")
        .wheel(centreOfBox(HudBox::Tower), 1)
        .wheel(centreOfBox(HudBox::Tower), 1);
    EXPECT_EQ(box(HudBox::Tower).size, 110);
    EXPECT_EQ(box(HudBox::Tower).x, 87);
    EXPECT_EQ(box(HudBox::Tower).y, 46);
    // The tower was not placed by hand, and resizing it must not make it so: the list still names
    // its place.
    EXPECT_EQ(launcher.widget("timing-t-place").label, "Right side");
    launcher.wait(0.5);
    // The comma at the end matters: without it the text would match a longer number too.
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRV_HUD_RADAR=on,90.0,60.0,160,"));
}

TEST_F(RaceHudPage, TheTimingListingShowsItsLinesWhole) {
    tab("Timing").choose("timing-t-show", "On").choose("timing-s-show", "On").click("timing-t-col-last");
    for (const auto& [width, height] : {std::pair{1280, 800}, {2560, 1440}}) {
        SCOPED_TRACE(width);
        const std::string shown = launcher.resize(width, height).frame().text();
        for (const std::string& line : timingListing(settings())) {
            // A long line is wrapped with its next part indented by two spaces. Joining those
            // parts again gives the line as the listing has it, and the line breaks around it rule
            // out a mere piece.
            EXPECT_THAT(replaceAll(shown, "\n  ", ""), HasSubstr("\n" + line + "\n"));
        }
        for (const std::string& text : split(shown, '\n'))
            EXPECT_FALSE((text.starts_with("ZRV_") || text.starts_with("  ")) && text.ends_with("...")) << text;
    }
}

TEST_F(RaceHudPage, DriverNamesSayWhereTheyComeFrom) {
    tab("Timing").choose("timing-t-show", "On").choose("timing-t-name", "Driver");
    EXPECT_THAT(launcher.text(), HasSubstr("none yet"));
    // Car 4 is written before car 1, while the page names car 1's driver first. The order shown is
    // thus by car and not by line.
    putFile(launcher.install / "racelab-data/ai-lines/zrv-drivers.txt",
            "zrv-ai-drivers 1\ncar 4 Bo\ncar 1 Renée Lind\n");
    // Moving the clock makes the page's next look at the names due without drawing the frames in
    // between.
    launcher.clock.advance(3.1);
    EXPECT_THAT(towerNamesRead().text(), HasSubstr("from the Race Lab (Renée Lind, Bo)"));
    settings().aiDriverNames = false;
    EXPECT_THAT(launcher.frame().text(), HasSubstr("Drivers' names in ZRV is off"));
    // The Race Lab is put on another tab first, so that ending on Drivers is the button's doing.
    launcher->raceLabPage.tab = RaceLabTab::Laps;
    launcher.click("timing-racelab");
    EXPECT_EQ(launcher->page, Page::RaceLab);
    EXPECT_EQ(launcher->raceLabPage.tab, RaceLabTab::Drivers);
}

TEST_F(RaceHudPage, AStartCanBeTried) {
    // The hold runs from 0 to 5 s, so 0.8 of the track is 4 s. Raising the least above the most
    // takes the most along, and lowering the most to 1 s below takes the least along.
    tab("Start lights").choose("lights-hold", "On").slide("lights-min", 0.8F);
    EXPECT_EQ(settings().startDelay, (StartDelay{4, 4}));
    // Space is pressed before any try has begun, and must leave no result behind.
    launcher.slide("lights-max", 0.2F).choose("lights-count", "3").key(KEY_SPACE);
    EXPECT_EQ(settings().startDelay, (StartDelay{1, 1}));
    EXPECT_FALSE(launcher.widget("lights-jump").enabled);

    const ReactionTest& test = state().reaction;
    EXPECT_EQ(test.reactionResult, "");
    const auto resultAfter = [&](double seconds) {
        launcher.click("lights-try");
        // The clock is set to a time counted from the start of the try, less what has already
        // passed. Frames drawn by the click therefore do not shift the result.
        launcher.clock.advance(test.reactionStart + seconds - clockSeconds());
        launcher.key(KEY_SPACE);
        return test.reactionResult;
    };
    // Three lights come a second apart and the hold adds 1 s, so Go! is at 3 + 1 = 4 s. 3.9 s is
    // too early, 4.25 s is a reaction of about 0.25 s, and 7.1 s is past 4 + 3.
    EXPECT_EQ(resultAfter(3.9), "Jump start!");
    EXPECT_THAT(resultAfter(4.25), testing::StartsWith("Reaction: 0.2"));
    EXPECT_EQ(resultAfter(7.1), "Too slow: no Go! within 3 s.");

    launcher.click("lights-try");
    // The same times seen on the lights: one more each second up to three, all three through the
    // hold, and none after 4 s.
    for (const auto& [seconds, lit] : {std::pair{0.1, 1}, {1.1, 2}, {3.5, 3}, {4.1, 0}})
        EXPECT_EQ(test.litLights(test.reactionStart + seconds, 3), lit) << seconds;
}

TEST_F(RaceHudPage, TheListingsAgreeWithTheWrittenFile) {
    for (FullHudWidget& each : settings().hudBoxes) each.on = true;
    settings().aspect = Aspect::Wide32x9;  // moves the anchored boxes
    settings().mirror = MirrorPlace::Both;
    // 9 comes out as 5, in the listing as in the file, as the last check and the comparison in the
    // loops show.
    settings().startCount = 9;
    // The settings were changed directly, so the launcher has to be told before it writes them.
    launcher->markSettingsChanged();
    // Carriage returns are taken out so that each item can be looked for between two plain line
    // breaks, as a whole line.
    const std::string file = replaceAll(launcher.wait(0.5).settingsFile(), "\r", "");
    for (const auto listing : {layoutListing, radarListing, startLightsListing, timingListing}) {
        for (const std::string& line : listing(settings())) {
            // Three spaces part the items that share a line of the listing, while the file has
            // each on a line of its own.
            for (const std::string& item : split(replaceAll(line, "   ", "\n"), '\n'))
                EXPECT_THAT(file, HasSubstr("\n" + item + "\n"));
            EXPECT_THAT(line, testing::StartsWith("ZRV_"));
        }
    }
    EXPECT_THAT(launcher.text(), Not(HasSubstr("# zrv-start.env"))) << "too low a window for all of it";
    // The window is made higher, so that the end of the listing fits and the start lights' line
    // can be seen.
    EXPECT_THAT(launcher.resize(1280, 1024).frame().text(),
                HasSubstr("ZRV_START_LIGHTS=0   ZRV_START_COUNT=5   ZRV_START_LOOK=row"));
}

}  // namespace
}  // namespace zrvtest
