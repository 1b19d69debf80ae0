/*
 * Checks how saved races become pictures that a display can be arranged on, from the layout text
 * and the image bytes to the list the user steps through. The folder tests write real files, and
 * their scan helper passes what was read last time into the next search, which is how unchanged
 * files are spared. The byte tests build small JPEG and PNG files by hand to tell a whole picture
 * from a cut or damaged one and to find its size. The rest covers the overlay's transparency and
 * the course map, with its limits on points and pixels.
 */
#include "hud/race_pictures.h"
#include "hud/picture_bytes.h"

#include <gmock/gmock.h>

#include "hud/course_map.h"
#include "platform/file_changes.h"
#include "platform/resources.h"
#include "support/file_faults.h"
#include "support/test_files.h"
#include "util/format.h"
#include "util/text.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

// The sample is untidy on purpose: the course has a fraction, one part has three numbers, another
// lacks a comma and has a fifth number, and the lap has a single piece. Many tests below damage it
// by replacing text, so a change here can leave such a replacement with nothing to match.
constexpr std::string_view kLayout = R"({"course": 7.9, "view": "far", "w": 1920, "h": 1080,
  "parts": {"short": [1, 2, 3], "clock": [0.5,
     0.25 0.125, 1e-1, 9]},
  "shown": {"clock": [0, 0, 1, 1]},
  "pieces": {"lap": [[9, 9, 9, 9]], "panel": [[1, 1, 1, 1], [2, 2, 2, 2], [3, 3, 3, 3], [4, 4, 4, 4]]}})";

template <class Named>
std::vector<std::string> namesOf(const std::vector<Named>& entries) {
    std::vector<std::string> names;
    for (const Named& entry : entries) names.push_back(entry.name);
    return names;
}

TEST(PictureLayout, ReadsPartsShownPartsAndPanelPieces) {
    const HudPicture picture = readHudPictureLayout(kLayout).value();
    EXPECT_EQ(picture.course, 7);
    // The part with three numbers is dropped without failing the layout. The panel's four pieces
    // become the last four names, in this order.
    EXPECT_THAT(namesOf(picture.parts), ElementsAre("clock", "fuel", "warnings", "gbar", "gearspeed"));
    EXPECT_THAT(picture.parts[0].rect, FieldsAre(0.5F, 0.25F, 0.125F, 0.1F));
    // The rectangle under "shown" wins over the one under "parts", which stays as it is in the
    // list.
    EXPECT_THAT(picture.findPart("clock"), Optional(FieldsAre(0, 0, 1, 1)));
    EXPECT_THAT(picture.findPart("gearspeed"), Optional(FieldsAre(4, 4, 4, 4)));
}

TEST(PictureLayout, TakesThePanelPiecesOnlyWholeAndOnlyInChaseViews) {
    // Each replacement breaks one condition: the view is no chase view, one piece has three
    // numbers, or there are three pieces. All four are then left out, and the clock remains.
    for (const auto& [from, to] : {std::pair{"far", "top"}, {"[3, 3, 3, 3]", "[3, 3, 3]"}, {", [4, 4, 4, 4]", ""}}) {
        EXPECT_THAT(namesOf(readHudPictureLayout(replaceAll(kLayout, from, to)).value().parts), ElementsAre("clock"))
            << from;
    }
    // This renames the clock to fuel, and a layout that has a part called fuel gets none of the
    // panel's pieces.
    EXPECT_THAT(namesOf(readHudPictureLayout(replaceAll(kLayout, "clock", "fuel")).value().parts), ElementsAre("fuel"));
}

TEST(PictureLayout, RefusesMissingKeysAndUnsoundNumbers) {
    // One bad number refuses the whole layout, even in a panel piece, where a missing number only
    // costs the pieces. 3e9 does not fit an int, 0.9 is less than one pixel, 1e999 overflows a
    // double, and 1e30 is finite but far too large for a part.
    const std::pair<const char*, const char*> damages[] = {{"\"view\"", "\"look\""},
                                                           {"\"parts\"", "\"bits\""},
                                                           {"7.9", "null"},
                                                           {"7.9", "3e9"},
                                                           {"1920", "0.9"},
                                                           {"1920", "nan"},
                                                           {"1080", "-1080"},
                                                           {"1080", "1e999"},
                                                           {"0.125", "inf"},
                                                           {"0.125", "1e30"},
                                                           {"[0, 0, 1, 1]", "[0, 0, nan, 1]"},
                                                           {"[4, 4, 4, 4]", "[4, 4, 4, 1e99]"}};
    for (const auto& [from, to] : damages) EXPECT_FALSE(readHudPictureLayout(replaceAll(kLayout, from, to))) << to;
}

struct PictureFolder : testing::Test {
    // A race is three files with one stem: the layout, the picture and the picture with the
    // display on it.
    void addRace(const std::string& name, std::string_view layout = kLayout, const std::string& extension = ".json") {
        putFile(folder / (name + extension), layout);
        putFile(folder / (name + ".jpg"), "picture");
        putFile(folder / (name + "-hud.jpg"), "picture");
    }

    std::vector<std::string> scan() {
        // The search takes over what was kept and hands it back updated. Without storing it again,
        // each scan would start from nothing and read every layout anew.
        Refreshed<FoundRacePictures, RaceLayoutsRead> found = findHudPictures(std::move(read), folder.path());
        read = std::move(found.kept);
        showHudPictures(list, std::move(found.shown));
        return namesOf(list.hudPictures);
    }

    TempFolder folder;
    HudPictureList list;
    RaceLayoutsRead read;
};

TEST_F(PictureFolder, FallsBackOnTheBuiltInPictureAndListsGoodRacesNewestFirst) {
    // None of these three counts as a race: the extension is in capitals, the second picture is
    // missing, or there are no pictures at all. None is reported as left out either.
    addRace("capitals", kLayout, ".JSON");
    addRace("one picture");
    std::filesystem::remove(folder / "one picture-hud.jpg");
    std::filesystem::create_directory(folder / "folder.json");  // no pictures beside it: no race was saved
    EXPECT_THAT(scan(), ElementsAre("stock"));
    EXPECT_EQ(list.selected()->parts.size(), 10U);
    EXPECT_THAT(hudPictureCaption(list, false), testing::StartsWith("Before your first race"));
    EXPECT_EQ(leftOutRacesText(list), "");

    for (const char* name : {"b", "a", "b.2", "ü"}) addRace(name);
    // The order goes by name, last first, not by when the files were written: b was added before a
    // and still precedes it. The stem b.2 keeps its dot, and the built-in picture goes once there
    // is a race.
    EXPECT_THAT(scan(), ElementsAre("ü", "b.2", "b", "a"));
    EXPECT_EQ(hudPictureCaption(list, false), "The latest race: New York, far chase view  (1 of 4)");
}

// A race whose pictures are there was recorded, so its layout file is named when it cannot be used. Whatever stands in
// the place of a picture is named when the pictures are drawn.
TEST_F(PictureFolder, NamesTheRacesWhoseLayoutsCannotBeRead) {
    addRace("race-0001", replaceAll(kLayout, "1920", "0"));
    // The first 80 characters end inside the first part, after "[1, 2,".
    addRace("race-0002", kLayout.substr(0, 80));
    addRace("race-0003", "");
    addRace("race-0004");
    std::filesystem::remove(folder / "race-0004.json");
    std::filesystem::create_directory(folder / "race-0004.json");
    std::vector<std::string> expected{"race-0004.json cannot be read (it is a folder)",
                                      "race-0003.json cannot be read (it is empty)",
                                      "race-0002.json cannot be read (it is not a race layout that ZRV can read)",
                                      "race-0001.json cannot be read (it is not a race layout that ZRV can read)"};
    if (!kOnWindows) {
        addRace("race-0005");
        std::filesystem::remove(folder / "race-0005.json");
        // The link names itself, relative to its own folder, so opening it fails with the system's
        // error for too many links. The expected text asks the system for its wording, which
        // differs between platforms.
        std::filesystem::create_symlink("race-0005.json", folder / "race-0005.json");
        expected.insert(expected.begin(), "race-0005.json cannot be read (" +
                                              std::make_error_code(std::errc::too_many_symbolic_link_levels).message() +
                                              ")");
    }
    EXPECT_THAT(scan(), ElementsAre("stock"));
    EXPECT_EQ(list.leftOut, expected);
    EXPECT_EQ(hudPictureCaption(list, false), "No race can be shown: ZRV's own chase view, Maple Park Short");
    // The text names the latest race and counts the others: four more with the link, three on
    // Windows.
    EXPECT_EQ(leftOutRacesText(list), format("%s, so its race is left out, and so are %zu more whose layouts cannot be "
                                             "read.",
                                             expected.front(), expected.size() - 1));

    // A folder in the place of a picture leaves the race in the list, as an empty picture does.
    addRace("race-0007");
    std::filesystem::remove(folder / "race-0007.jpg");
    std::filesystem::create_directory(folder / "race-0007.jpg");
    // The pictures of these races stay behind. Without a layout file they are neither listed nor
    // reported.
    std::filesystem::remove_all(folder / "race-0004.json");
    std::filesystem::remove(folder / "race-0003.json");
    std::filesystem::remove(folder / "race-0002.json");
    std::filesystem::remove(folder / "race-0001.json");
    // On Windows this file was never made; remove then returns false and does not throw.
    std::filesystem::remove(folder / "race-0005.json");
    EXPECT_THAT(scan(), ElementsAre("race-0007"));
    EXPECT_EQ(hudPictureCaption(list, false), "The latest race: New York, far chase view  (1 of 1)");
    EXPECT_EQ(leftOutRacesText(list), "");
    addRace("race-0006", "{}");
    scan();
    EXPECT_EQ(leftOutRacesText(list),
              "race-0006.json cannot be read (it is not a race layout that ZRV can read), so its race is left out.");
}

TEST_F(PictureFolder, KeepsTheSelectedRaceOrTakesTheLatestWhenAsked) {
    addRace("a");
    addRace("b");
    scan();
    // This selects a, the second of two. After c arrives it is the third of three, so the
    // selection follows the race and not its position.
    list.selectNeighbour(-1);
    addRace("c");
    EXPECT_THAT(scan(), ElementsAre("c", "b", "a"));
    EXPECT_EQ(hudPictureCaption(list, false), "New York, far chase view  (3 of 3)");
    addRace("d");
    // The request holds for one scan, which selects the newest race and clears the flag.
    list.latestAsked = true;
    scan();
    EXPECT_EQ(list.selected()->name, "d");
    EXPECT_FALSE(list.latestAsked);
}

// Each race's layout file is read again only when it looks different: rewritten, or not yet settled when last read.
TEST_F(PictureFolder, ReadsALayoutFileAgainOnlyWhenItChanged) {
    addRace("race-0001");
    const Path layout = folder / "race-0001.json";
    // An hour-old write time makes the file count as settled. With the time of its writing, the
    // second scan would open it again and the count would be 2.
    setWriteTime(layout, FileTime::clock::now() - std::chrono::hours{1});
    const CountedReads reads{layout};
    EXPECT_THAT(scan(), ElementsAre("race-0001"));
    EXPECT_THAT(scan(), ElementsAre("race-0001"));
    EXPECT_EQ(reads.opened, 1);

    putFile(layout, replaceAll(kLayout, "\"far\"", "\"chase\""));
    EXPECT_EQ(scan(), std::vector<std::string>{"race-0001"});
    EXPECT_EQ(reads.opened, 2);
    EXPECT_EQ(list.selected()->view, "chase");
    scan();
    EXPECT_EQ(reads.opened, 3) << "a layout file written a moment ago may change again unseen";
}

// A file as JPEG lays it out: each segment a mark, its code, its length and what it holds.
std::string jpegSegment(std::uint8_t code, std::string_view holds) {
    // The length counts its own two bytes but not the mark and the code, and goes high byte first:
    // "s" gives 0, 3.
    const std::size_t length = holds.size() + 2;
    return std::string{'\xFF', static_cast<char>(code), static_cast<char>(length >> 8), static_cast<char>(length)}
        .append(holds);
}

// A file that stops short ran on in good order to its end; a damaged one did not, and a whole one reached its end mark.
TEST(JpegEnd, IsTheEndMarkAfterTheLastScanWhateverFollowsIt) {
    const ByteSpan resource = loadResource(Resource::RacePicture);
    const std::string whole{asText(resource)};
    // A thumbnail in the maker's segment ends in an end mark of its own. The image data holds stuffed zeros, a restart
    // mark and fill bytes before the mark that ends it.
    const std::string thumbnail = "\xFF\xD8" + jpegSegment(0xDA, "s") + "\x01\xFF\xD9";
    // The two zeros are added as a string of their own, because a literal turned into a string
    // would end at the first zero.
    const std::string header = "\xFF\xD8" + jpegSegment(0xE1, "Exif" + std::string(2, '\0') + thumbnail);
    // The bytes FF 00 and FF D3 belong to the image data and must not end it. A table stands
    // between two scans, so the search has to go on after the first scan's data.
    const std::string scans = jpegSegment(0xDA, "first") + "\x12\xFF" + std::string(1, '\0') + "\x34\xFF\xD3\x56" +
                              jpegSegment(0xC4, "table") + jpegSegment(0xDA, "second") + "\x78\xFF\xFF\xFF\xD9";
    // The trailer begins like another JPEG and is cut to 32 bytes. Its first segment claims more
    // than is there, so reading on into it would make a whole picture look cut short.
    std::string trailer = "\xFF\xD8\xFF\xE1 what a camera keeps after the picture";
    trailer.resize(32);
    // There are three outcomes: an end, a file that stops short, or neither for one that is
    // damaged or no JPEG. A case that names no third value expects false.
    struct Case {
        std::string file;
        std::optional<std::size_t> end;
        bool stopsShort = false;
    };
    // Where the scans are cut at 20 bytes, 9 are the first scan's segment, 7 its data and 4 the
    // start of the table, so the file ends before the table's content. The literal with a zero
    // byte is given its length, 6, or it would end at that zero.
    const Case cases[] = {
        {whole, whole.size()},
        {whole + trailer, whole.size()},
        {whole + whole, whole.size()},
        {whole.substr(0, whole.size() / 2), std::nullopt, true},
        {whole.substr(0, whole.size() - 2), std::nullopt, true},
        {whole.substr(0, whole.size() - 1), std::nullopt, true},
        {header + scans, header.size() + scans.size()},
        {header + scans + trailer, header.size() + scans.size()},
        {header, std::nullopt, true},  // it ends in the thumbnail's end mark
        {header + scans.substr(0, 20), std::nullopt, true},
        {header + scans.substr(0, scans.size() - 2), std::nullopt, true},
        {"\xFF\xD8" + jpegSegment(0xE0, "a length beyond the end").substr(0, 10), std::nullopt, true},
        {std::string("\xFF\xD8\xFF\xE0\x00\x01", 6), std::nullopt},  // a length that does not hold itself
        {"\xFF\xD8 no mark where one should stand", std::nullopt},
        {"GIF89a\xFF\xD9", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [file, end, stopsShort] : cases) {
        EXPECT_EQ(jpegImageEnd(asBytes(file)), end) << file.size();
        EXPECT_EQ(isWholeJpeg(asBytes(file)), end.has_value()) << file.size();
        EXPECT_EQ(jpegStopsShort(asBytes(file)), stopsShort) << file.size();
    }
}

// The size that the decoder will make room for, told before it does.
TEST(PictureSize, IsThatOfAPngsHeaderOrAJpegsFirstFrame) {
    // The lengths 16 and 8 keep the zero bytes in. 0x3E80 is 16000 and 0x3E81 is 16001, and all 24
    // bytes are needed: with 23 there is no size.
    const std::string png =
        std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16) + std::string("\0\0\x3E\x80\0\0\x3E\x81", 8);
    // A frame holds its height before its width, each high byte first, after one byte for the
    // sample depth.
    const auto frame = [](int width, int height) {
        return jpegSegment(0xC2, std::string{'\x08', static_cast<char>(height >> 8), static_cast<char>(height),
                                             static_cast<char>(width >> 8), static_cast<char>(width), '\x03'});
    };
    // The thumbnail has a frame of its own, which comes first in the file. The size must not be
    // taken from it, so the segment around it has to be skipped whole.
    const std::string thumbnail = "\xFF\xD8" + frame(160, 120) + "\xFF\xD9";
    const std::string jpeg = "\xFF\xD8" + jpegSegment(0xE1, "Exif" + std::string(2, '\0') + thumbnail) +
                             jpegSegment(0xC4, "table") + frame(4000, 3000) + jpegSegment(0xDA, "s") + "\x12\xFF\xD9";
    // The search from byte 30 passes the thumbnail's frame at byte 14 and finds the real one at
    // 35. Cut there, the file holds no frame but the thumbnail's, and no size is given.
    const std::pair<std::string, std::optional<PictureSize>> cases[] = {
        {png, PictureSize{16000, 16001}}, {png.substr(0, 23), std::nullopt},
        {jpeg, PictureSize{4000, 3000}},  {jpeg.substr(0, jpeg.find("\xFF\xC2", 30)), std::nullopt},
        {"GIF89a", std::nullopt},
    };
    for (const auto& [file, size] : cases) EXPECT_EQ(pictureSizeOf(asBytes(file)), size) << file.size();
}

TEST(HudOverlay, AlphaRisesWithTheLargestDifferenceOfAChannel) {
    // The largest differences are 20, 13 and 54, which give alpha 38, 0 and 255. The second pixel
    // differs by 13 in all three channels, up and down, and stays clear, so they are not added up.
    // The colours come from the picture with the display.
    const Bytes clean{180, 100, 100, 255, 50, 50, 50, 255, 9, 9, 90, 255};
    const Bytes withHud{200, 100, 100, 255, 63, 37, 63, 255, 9, 9, 36, 255};
    EXPECT_THAT(hudOverlayPixels(clean, withHud), ElementsAre(200, 100, 100, 38, 63, 37, 63, 0, 9, 9, 36, 255));
}

// The base64 text has escaped slashes, a line break and spaces inside, all of which the reader has
// to get past.
constexpr std::string_view kCourseMap = R"({"w": 40, "h": 30.5,
  "line":[[0,0],[10,0],[20,-4],[30,0],[30,10],[20,20],[10,20],[0,1e1]], "art": "data:image/jpeg;base64,\/9j\/
  4A+9Cg==", "note": "ignored"})";

TEST(CourseMapFile, ReadsTheLineAndThePicture) {
    const CourseMapFile map = parseCourseMap(kCourseMap).value();
    EXPECT_THAT(map.size, FieldsAre(40, 30.5F));
    EXPECT_THAT(map.picture, ElementsAre(0xFF, 0xD8, 0xFF, 0xE0, 0x0F, 0xBD, 0x0A));
    // The fraction counts points, not distance: 1.5 of 8 lies halfway between (10,0) and (20,-4).
    // 7.5 lies between the last point and the first.
    EXPECT_THAT(courseLinePoint(map.line, 1.5F / 8), FieldsAre(15, -2));
    EXPECT_THAT(courseLinePoint(map.line, 7.5F / 8), FieldsAre(0, 5)) << "the line is a loop";
}

// A line of a few million points or a picture of a quarter billion pixels is nothing that a map box can show.
TEST(CourseMapFile, IsRefusedPastWhatACourseMapNeeds) {
    // The closing [0,0] adds a point, so withLine(n) holds n + 1. The limit less one therefore
    // just fits, and the limit itself is one too many.
    const auto withLine = [](std::size_t points) {
        std::string line;
        for (std::size_t point = 0; point < points; ++point) line += format("[%zu,%zu],", point % 40, point % 30);
        return replaceAll(kCourseMap, "[[0,0],[10,0],[20,-4],[30,0],[30,10],[20,20],[10,20],[0,1e1]]",
                          "[" + line + "[0,0]]");
    };
    const auto withPicture = [](std::string_view base64) {
        // This has to match the sample to the letter, with its line break and two spaces;
        // otherwise the picture stays as it was.
        return replaceAll(kCourseMap, "\\/9j\\/\n  4A+9Cg==", base64);
    };
    struct Case {
        std::string text;
        std::string tooLarge;  // empty: it is read
    };
    // The messages spell out 8,192 and 2048, so a change of either limit needs new texts here.
    const Case cases[] = {
        {withLine(kMostCourseLinePoints - 1), ""},
        {withLine(kMostCourseLinePoints), "its line has more than 8,192 points, far more than a map box can show"},
        {withLine(100'000), "its line has more than 8,192 points, far more than a map box can show"},
        {withPicture("iVBORw0KGgoAAAANSUhEUgAACAAAAAgACAYAAAA="), ""},
        {withPicture("iVBORw0KGgoAAAANSUhEUgAACAEAAAEsCAYAAAA="),
         "its picture is 2049 x 300 pixels, larger than the 2048 x 2048 that a map box can show"},
        {withPicture("iVBORw0KGgoAAAANSUhEUgAAPoAAAD6ACAYAAAA="),
         "its picture is 16000 x 16000 pixels, larger than the 2048 x 2048 that a map box can show"},
    };
    for (const auto& [text, tooLarge] : cases) {
        std::string why;
        const std::optional<CourseMapFile> map = parseCourseMap(text, &why);
        EXPECT_EQ(why, tooLarge) << text.size();
        EXPECT_EQ(map.has_value(), tooLarge.empty()) << text.size();
    }
    EXPECT_EQ(parseCourseMap(withPicture("iVBORw0KGgoAAAANSUhEUgAACAAAAAgACAYAAAA=")).value().pictureSize,
              (PictureSize{2048, 2048}));

    // What is drawn twice in each frame is every 22nd point of the finest line, and all of one that is fine enough.
    const std::vector<Vector2> kept = parseCourseMap(withLine(kMostCourseLinePoints - 1)).value().line;
    // The points kept are 0, 22, 44 and so on up to 8184, which is 372 steps and so 373 points.
    // The closing point, 8191, is not among them.
    EXPECT_EQ(kept.size(), 373U);
    EXPECT_THAT(kept[1], FieldsAre(22, 22));
    EXPECT_THAT(kept.back(), FieldsAre(8184 % 40, 8184 % 30));
    // A line of exactly the limit is kept whole.
    EXPECT_EQ(parseCourseMap(withLine(kMostKeptLinePoints - 1)).value().line.size(), kMostKeptLinePoints);
}

TEST(CourseMapFile, NeedsASizeEightPointsAndAPicture) {
    // 1e-60 is above zero as a double but becomes 0 as a float, and 1e50 becomes infinite. The
    // line's key and its closing brackets are accepted only without a space inside, and a picture
    // without any data is refused.
    const std::pair<const char*, const char*> damages[] = {{"40", "0"},       {"40", "inf"},
                                                           {"30.5", "1e-60"}, {"[0,1e1]", "[0]"},
                                                           {"1e1", "1e50"},   {"\"line\":", "\"line\" :"},
                                                           {"]]", "] ]"},     {"base64,", "base64,\""}};
    for (const auto& [from, to] : damages) EXPECT_FALSE(parseCourseMap(replaceAll(kCourseMap, from, to))) << to;
}

}  // namespace
}  // namespace zrvtest
