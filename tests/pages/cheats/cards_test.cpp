/*
 * Checks the cheat cards and the printable cheat sheet from the click to the file, the PDF or the
 * print job. Tests press the launcher's buttons, let it settle, then compare the folder on disk,
 * the status line and the record of what was drawn last. File gates make chosen disk steps slow or
 * failing, which shows that older files survive and that no half-written ones stay. Some tests
 * call the drawing and delivery functions directly to look at layout or to pass an image that
 * could not be drawn.
 */
#include <algorithm>
#include <cstdlib>

#include "cheats_fixture.h"
#include "pages/cheats/card_actions.h"
#include "pages/cheats/rendering.h"
#include "platform/files.h"
#include "settings/cheat_cards.h"
#include "support/file_faults.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace testing;
using ui::ThemeSlot;

class CheatCards : public CheatsFixture {
protected:
    Path folder() const { return app().photosFolder() / "ZRV"; }

    // Replaces the ticks before the click, so the dialog opens on just this list. The PDF, print
    // and picture buttons that tests press next belong to it.
    void openDialogWith(std::vector<std::string> ticked) {
        app().settings.cheats.ticked = std::move(ticked);
        launcher.click("cheat-print");
    }

    // The answer is queued before the click, because the save asks for a path while the click is
    // handled. Shift stays held afterwards, so later PDF clicks in the same test ask as well.
    void savePdfAs(const Path& answer) {
        launcher.machine.dialogAnswers = {answer};
        launcher.held.keysDown.set(KEY_LEFT_SHIFT);
        launcher.click("cheat-pdf");
    }

    // The top of the last text drawn, which on a card and on the sheet is the footer.
    float footerTop() const { return app().ui.record.texts.back().rect.y; }
};

TEST_F(CheatCards, SavingACardTwiceKeepsTheFirst) {
    const Path first = folder() / "ZRV cheat card - Win a race.png";
    launcher.click("cheat-code-event").click("cheat-save");
    expectStatus(StartsWith("Saved ZRV cheat card - Win a race.png in game"), ThemeSlot::Ok);
    const ui::OwnedImage card = ui::OwnedImage::load(first);
    EXPECT_THAT(std::pair(card.width(), card.height()), Pair(1920, 1080));

    // Other contents under the first name make an overwrite visible. The second save, from the
    // enlarged view, must pick the name with (2).
    putFile(first, "the user's own");
    launcher.click("cheat-big").click("cheat-big-save");
    EXPECT_EQ(textOf(first), "the user's own");
    EXPECT_EQ(app().reportLines.back(),
              "cheats: saved card " + pathToUtf8(folder() / "ZRV cheat card - Win a race (2).png"));
}

// On a disk that answers slowly, a card is written beside the frames, and told as on a fast one once it has landed.
TEST_F(CheatCards, ACardIsWrittenWithoutAFrameWaitingForTheDisk) {
    using namespace std::chrono_literals;
    launcher.click("cheat-code-event");
    {
        const ScopedFileGate slow = slowSteps({FileStep::Read, FileStep::List, FileStep::Inspect}, 200ms);
        // Takes away what earlier frames recorded, so the check after the click sees only the
        // steps of this save.
        launcher.takeFileStepsInFrames();
        launcher.click("cheat-save");
        EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty());
    }
    expectStatus(StartsWith("Saved ZRV cheat card - Win a race.png in game"), ThemeSlot::Ok);
    EXPECT_TRUE(isFile(folder() / "ZRV cheat card - Win a race.png"));
}

TEST_F(CheatCards, TickedCardsAreSavedInTheirOrderUntilOneFails) {
    openDialogWith({"test", "credits", "options"});
    {
        // Only the look at whether the 10M credits card exists fails. Not knowing is treated as a
        // failure, since writing could replace a file that is there.
        const auto gate = failSteps({FileStep::Inspect}, "10M credits");
        launcher.click("cheat-pictures");
    }
    expectStatus("Could not save " + pathToUtf8(folder() / "ZRV cheat card - 10M credits.png") +
                     ": the launcher cannot tell whether ZRV cheat card - 10M credits.png is there, as the folder "
                     "cannot be looked at: check that it may read that folder.",
                 ThemeSlot::Error);
    // The test card was written before the failure and stays; options comes after it and is not
    // tried.
    EXPECT_THAT(snapshotOf(folder()), ElementsAre(Key("ZRV cheat card - Gold one test.png")));

    // With test unticked, the second run writes just the two cards that the first one did not,
    // which makes three files.
    launcher.click("save-tick-test").click("cheat-pictures");
    expectStatus(StartsWith("Saved 2 cards in "), ThemeSlot::Ok);
    EXPECT_THAT(snapshotOf(folder()), SizeIs(3));
}

TEST_F(CheatCards, ACardThatCannotBeWrittenSaysWhy) {
    const Path card = folder() / "ZRV cheat card - Win a race.png";
    // A full disk is told in the launcher's own words, other errors in those of the system.
    const struct {
        std::error_code error;
        std::string reason;
    } cases[]{
        {kDiskFull, "the disk is full"},
        {kInjectedError, kInjectedError.message()},
    };
    launcher.click("cheat-code-event");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const ScopedFileGate gate{
            [&c](FileStep step, const Path&) { return step == FileStep::Write ? c.error : std::error_code{}; }};
        launcher.click("cheat-save");
        expectStatus(AllOf(StartsWith("Could not save " + pathToUtf8(card) + ": "), HasSubstr(c.reason), EndsWith(".")),
                     ThemeSlot::Error);
        // An empty folder also matters to the next round: a leftover would push that card to a
        // name with (2), and the expected path would no longer match.
        EXPECT_THAT(snapshotOf(folder()), IsEmpty());
    }
}

TEST_F(CheatCards, ThePreviewIsDrawnOnlyWhenTheSheetChanges) {
    CheatsState& state = app().cheatsPage;
    openDialogWith({});
    EXPECT_FALSE(launcher.widget("cheat-pdf").enabled);
    EXPECT_FALSE(state.cheatSheetPreview);

    launcher.click("save-tick-event");
    // The preview is 640 wide in the proportions of the paper: A4 gives 640 x 297 / 210, about
    // 905, and Letter 640 x 11 / 8.5, about 828.
    EXPECT_THAT(std::pair(state.cheatSheetPreview.width(), state.cheatSheetPreview.height()), Pair(640, 905));
    // With the picture thrown away, a redraw would show as a new one. The Mission Hall switch is
    // turned on for a program that does not read it, so the sheet stays the same and nothing is
    // drawn.
    state.cheatSheetPreview.reset();
    app().gameFeatures.missionHallFix = false;
    app().settings.cheats.missionfix = true;
    launcher.frame();
    EXPECT_FALSE(state.cheatSheetPreview);

    launcher.choose("cheat-paper", "Letter");
    EXPECT_EQ(state.cheatSheetPreview.height(), 828);
    // A pixel near the corner tells the paper colour: white first, then the dark background once
    // the ink choice is switched.
    EXPECT_EQ(state.cheatSheetPreview.readBack().pixel(2, 2).r, 255);
    launcher.click("cheat-ink");
    EXPECT_EQ(state.cheatSheetPreview.readBack().pixel(2, 2).r, ui::colour::kBackground.r);
    launcher.click("save-tick-event");
    EXPECT_FALSE(state.cheatSheetPreview);
}

TEST_F(CheatCards, NothingReachesTheFooterOfACardOrOfAFullSheet) {
    // All cards ticked and the Mission Hall fix on give the layouts much to hold.
    app().settings.cheats = {.missionfix = true, .ticked = parseCheatCardList("all")};
    const zrvcheats::CodeList codes = tickedCheatCards(app().settings.cheats);
    // A reference, so after each drawing below it shows the newest record.
    const ui::FrameRecord& record = app().ui.record;
    for (const bool letter : {false, true}) {
        app().renderCheatSheet(codes, letter, true);
        ASSERT_THAT(record.widgets, SizeIs(6));
        for (const ui::DrawnWidget& box : record.widgets) EXPECT_LT(ui::bottomOf(box.rect), footerTop()) << box.id;
    }
    for (const zrvcheats::Code* code : codes) {
        renderCheatCard(app().ui, *code, app().settings.cheats);
        // The last text is the footer, so the one before it is the lowest line of the card itself.
        EXPECT_LT(ui::bottomOf(record.texts.rbegin()[1].rect), footerTop()) << code->id;
    }
}

TEST_F(CheatCards, TheSheetsLogoTileIsStripedAndLetteredAsItsHeaderSays) {
    const std::vector<ui::OwnedImage> pages = app().renderCheatSheet({&zrvcheats::catalogue[0]}, false, true);
    const ui::OwnedImage& page = pages.at(0);
    // Positions are given on a page 1280 units wide. At 2480 pixels the scale is 1.9375, and (86,
    // 119) falls on pixel (166, 230), as the casts cut off fractions.
    const float scale = static_cast<float>(page.width()) / 1280;
    const auto redAt = [&](float x, float y) {
        return static_cast<int>(page.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale)).r);
    };
    EXPECT_EQ(redAt(86, 119), ui::colour::kRed.r) << "between the last two stripes";
    // The edge covers this pixel at least in part, so its red must be weaker than that of the bare
    // tile.
    EXPECT_LT(redAt(86, 122.6f), ui::colour::kRed.r) << "on the last stripe's lower edge";

    const auto letter = std::ranges::find(app().ui.record.texts, "V", &ui::DrawnText::text);
    ASSERT_NE(letter, app().ui.record.texts.end());
    // Only the centre is allowed a small rounding error; the top and the height must match
    // exactly.
    EXPECT_THAT(std::tuple(ui::centreOf(letter->rect).x, letter->rect.y, letter->rect.height),
                FieldsAre(FloatNear(108.4f, 0.01f), 69, ui::lineHeight(49.5f)));
}

TEST_F(CheatCards, OtherProgramsReadThePdfAsThePageThatIsPrinted) {
    if (kOnWindows) GTEST_SKIP() << "the tools are those of the Linux machine";
    // The plain name is taken, so the new sheet becomes (2), which is also what the pattern
    // *2*.pdf in the command relies on to pick it.
    const Path older = putFile(folder() / "ZRV cheat sheet.pdf", "the user's own");
    openDialogWith(parseCheatCardList("all"));
    launcher.click("cheat-pdf");
    // The sheet is written beside the frames, and told once it has landed.
    launcher.waitUntil([&] { return !launcher.frame()->statusText.empty(); });
    expectStatus(StartsWith("Saved ZRV cheat sheet (2).pdf (1 page, "), ThemeSlot::Ok);
    EXPECT_EQ(textOf(older), "the user's own");

    // The steps are joined by &&, so the first tool that fails ends the chain. Complaints of all
    // three tools gather in one file that must stay empty, which catches warnings that leave the
    // exit code at 0.
    const std::string command = format("cd '%s' && mv *2*.pdf a.pdf && qpdf --check a.pdf >out 2>errors && "
                                       "pdftoppm -r 20 a.pdf small 2>>errors && pdfimages a.pdf image 2>>errors",
                                       pathToUtf8(folder()));
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(textOf(folder() / "errors"), "");

    launcher.click("cheat-print-go");
    expectStatus("Sent the cheat sheet to the printer (1 page).", ThemeSlot::Ok);
    const Bytes& printed = launcher.machine.printJobs.at(0).pages.at(0).pixels;
    // The image taken out of the PDF must equal the printed page byte for byte: 2480 x 3508 pixels
    // of 3 bytes, 26,099,520 in all. Comparing inside EXPECT_TRUE keeps a mismatch from printing
    // them.
    EXPECT_TRUE(textOf(folder() / "image-000.ppm") == "P6\n2480 3508\n255\n" + std::string(asText(printed)));
}

TEST_F(CheatCards, AChosenPathIsRefusedOnlyWhereTheGameWouldListIt) {
    openDialogWith({"credits"});
    savePdfAs({});
    EXPECT_EQ(launcher.machine.dialogs.size(), 1U);
    savePdfAs(folder() / "CHEATS.PDF");
    expectStatus(StartsWith("Not saved: ZRV would list CHEATS.PDF on its USB stick."), ThemeSlot::Warning);
    // Covers both attempts: neither the empty answer nor the refused name has left a file.
    EXPECT_THAT(snapshotOf(app().photosFolder()), IsEmpty());

    // The same name in another folder is accepted, and the file there is replaced, not kept beside
    // a (2), because the user chose that very path.
    const Path elsewhere = putFile(launcher.install / "CHEATS.PDF", "older");
    savePdfAs(elsewhere);
    EXPECT_THAT(textOf(elsewhere), StartsWith("%PDF"));
}

TEST_F(CheatCards, ASheetThatCannotBeDrawnOrWrittenIsReportedAndLeavesNothing) {
    // A target 1,048,576 pixels wide yields an image that tests false, which is how delivery
    // learns that drawing failed.
    const ui::OwnedImage undrawn = renderToImage(app().ui, 1 << 20, 1, ui::colour::kWhite, [] {});
    ASSERT_FALSE(undrawn) << "no driver makes a target that wide";
    deliverCheatSheet(app(), CheatCardAction::SavePdf, {&undrawn, 1});
    launcher.settle();
    expectStatus(AllOf(StartsWith("Could not save "), EndsWith(": the sheet could not be drawn.")), ThemeSlot::Error);
    deliverCheatSheet(app(), CheatCardAction::Print, {&undrawn, 1});
    expectStatus(StartsWith("Not printed"), ThemeSlot::Error);
    EXPECT_THAT(launcher.machine.printJobs, IsEmpty());
    EXPECT_THAT(snapshotOf(folder()), IsEmpty());

    const ui::OwnedImage page = renderToImage(app().ui, 8, 8, ui::colour::kWhite, [] {});
    const Path older = putFile(folder() / "my sheet.pdf", "older");
    launcher.machine.dialogAnswers = {older};
    const auto gate = failSteps({FileStep::Write});
    deliverCheatSheet(app(), CheatCardAction::SavePdfAs, {&page, 1});
    launcher.settle();
    expectStatus(AllOf(StartsWith("Could not save " + pathToUtf8(older) + ": "), HasSubstr(kInjectedError.message())),
                 ThemeSlot::Error);
    // The older file keeps its bytes although it was the chosen target, and no partial file lies
    // beside it.
    EXPECT_THAT(snapshotOf(folder()), ElementsAre(Pair("my sheet.pdf", toBytes("older"))));
}

TEST_F(CheatCards, ATestModeWritesOnlyIntoTheFolderThatItWasGiven) {
    app().testMode = true;
    // No folder is given yet, so this click must write nothing; the last check would find a card
    // that went to the usual place.
    launcher.click("cheat-save");
    app().options.cheatFiles = launcher.install / "given";
    launcher.click("cheat-save");
    EXPECT_THAT(snapshotOf(launcher.install / "given"), SizeIs(1));
    EXPECT_TRUE(isMissing(folder()));
}

}  // namespace
}  // namespace zrvtest
