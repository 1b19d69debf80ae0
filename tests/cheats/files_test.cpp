/*
 * Checks the choice of free file names, the guess at which files the game will list, and the PDF
 * writer. The PDF is read back as text: the number after startxref leads to the table, the table
 * to the objects, and the picture streams found there are unpacked with zlib itself and compared
 * with the pixels that went in. A wrong offset or length therefore shows even where the text looks
 * right.
 */
#include <gmock/gmock.h>
#include <zlib.h>

#include "cheats/cheat_files.h"
#include "cheats/pdf_writer.h"
#include "support/file_faults.h"
#include "support/test_files.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using namespace testing;

TEST(CheatFiles, AFreeNameIsOneKnownNotToExist) {
    const TempFolder folder;
    // The folder need not exist yet: nothing can be taken in it.
    EXPECT_EQ(uniqueFilePath(folder / "new", "a (b).png"), folder / "new/a (b).png");
    putFile(folder / "a.png", "");
    putFile(folder / "a (2).png", "");
    EXPECT_EQ(uniqueFilePath(folder.path(), "a.png"), folder / "a (3).png");
    std::string why;
    {
        // Only looking at "a (2).png" fails. The search stops there with an empty path instead of
        // moving on to number 3, since a name of unknown state must neither be used nor passed
        // over in silence.
        const auto gate = failSteps({FileStep::Inspect}, "a (2).png");
        EXPECT_EQ(uniqueFilePath(folder.path(), "a.png", &why), Path());
        EXPECT_THAT(why, StartsWith("the launcher cannot tell whether a (2).png is there"));
    }
    // Fills 3 to 998, which leaves 999 as the last name; the next line takes that one too.
    for (int number = 3; number < 999; ++number) putFile(folder / format("a (%d).png", number), "");
    EXPECT_EQ(putFile(uniqueFilePath(folder.path(), "a.png"), ""), folder / "a (999).png");
    EXPECT_EQ(uniqueFilePath(folder.path(), "a.png", &why), Path());
    EXPECT_EQ(why, "every name from a.png to a (999).png is taken: move some of them elsewhere");
}

TEST(CheatFiles, TheGameListsShortNamesInAndBelowItsPhotosFolder) {
    const TempFolder root;
    putFile(root / "usb0/IMG0001.JPG", "");
    // Folders are compared without regard to case and with ".." resolved, part by part, so usb01
    // is not mistaken for usb0. A name with a space is not one the game lists.
    const std::pair<const char*, bool> cases[] = {{"usb0/CHEATS.PDF", true},     {"USB0/ZRV/a.pdf", true},
                                                  {"other/../usb0/a.pdf", true}, {"usb0/my sheet.pdf", false},
                                                  {"usb01/a.pdf", false},        {"a.pdf", false}};
    for (const auto& [file, listed] : cases) {
        EXPECT_EQ(gameWouldList(root / file, root / "usb0"), listed) << file;
        // A trailing slash gives the path an empty last part, which must not change the answer.
        EXPECT_EQ(gameWouldList(root / file, root / "usb0/"), listed) << file;
    }
}

// The label has to occur at or after the starting point. Twelve characters are enough for the
// numbers here, and stoul stops at the first that is not a digit.
std::size_t numberAfter(const std::string& text, std::string_view label, std::size_t from = 0) {
    return std::stoul(text.substr(text.find(label, from) + label.size(), 12));
}

TEST(PdfWriter, ItsTableFindsEveryObjectAndZlibUnpacksItsPictures) {
    const Bytes first = noise(3 * 70 * 50);
    const Bytes second(3 * 100 * 100, 0xFF);  // the bytes that overflow a checksum soonest
    const PdfPage pages[] = {{70, 50, first, 595.28F, 841.89F}, {100, 100, second, 612, 792}};
    const std::string pdf{asText(writePdf(pages, "a(b)c\\dé").value())};

    // Three objects come first, then three for each page: page, content and picture, so the pages
    // are 4 and 7. The content's length of 37 is its 36 characters and a line feed. In the title
    // the brackets and the backslash are escaped and the two bytes of é become two question marks;
    // the literal writes the second as \? so that no trigraph arises.
    EXPECT_THAT(pdf, AllOf(StartsWith("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n"), EndsWith("\n%%EOF\n"),
                           HasSubstr("/Kids [ 4 0 R 7 0 R ] /Count 2"), HasSubstr("/Title (a\\(b\\)c\\\\d?\?)"),
                           HasSubstr("[0 0 612.00 792.00] /Resources << /XObject << /Im2 9 0 R >> >> /Contents 8 0 R"),
                           HasSubstr("<< /Length 37 >>\nstream\nq 595.28 0 0 841.89 0 0 cm /Im1 Do Q\nendstream")));
    const std::string table = pdf.substr(numberAfter(pdf, "startxref\n"));
    ASSERT_THAT(table, StartsWith("xref\n0 10\n0000000000 65535 f \n"));
    // The table's heading takes 10 characters and each entry 20, the first 10 of them the offset,
    // so object 1 is read at 30.
    const auto offsetOf = [&](std::size_t object) { return std::stoul(table.substr(10 + 20 * object, 10)); };
    for (std::size_t object = 1; object < 10; ++object) {
        EXPECT_THAT(pdf.substr(offsetOf(object), 10), StartsWith(format("%zu 0 obj\n", object)));
    }

    for (const auto& [object, pixels] : {std::pair{6U, first}, {9U, second}}) {
        // Skips the 7 characters of "stream\n" and takes as many bytes as the object's own /Length
        // claims.
        const ByteSpan stream = asBytes(pdf).subspan(pdf.find("stream\n", offsetOf(object)) + 7,
                                                     numberAfter(pdf, "/Length ", offsetOf(object)));
        Bytes unpacked(pixels.size());
        auto size = static_cast<uLongf>(unpacked.size());
        // The buffer is exactly as large as the picture, so a stream that unpacks to more is an
        // error too.
        EXPECT_EQ(uncompress(unpacked.data(), &size, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
        EXPECT_EQ(unpacked, pixels);
    }
}

TEST(PdfWriter, WithoutPagesStillWritesTheCatalogueThePageTreeAndTheInformation) {
    const std::string pdf{asText(writePdf({}, "").value())};
    // Only the three leading objects remain; the table counts 4 because of its free entry 0.
    EXPECT_THAT(pdf, AllOf(HasSubstr("\n3 0 obj\n"), Not(HasSubstr("\n4 0 obj\n")), HasSubstr("/Kids [ ] /Count 0"),
                           HasSubstr("xref\n0 4\n"), HasSubstr("/Size 4 ")));
}

TEST(PdfWriter, RefusesAPageThatLacksItsPixels) {
    // A picture of 2 by 2 pixels needs 12 bytes at 3 each, so 11 is one short.
    const Bytes pixels(11);
    EXPECT_FALSE(writePdf(std::array{PdfPage{}}, "").has_value());
    EXPECT_FALSE(writePdf(std::array{PdfPage{2, 2, pixels}}, "").has_value());
}

}  // namespace
}  // namespace zrvtest
