// The Race HUD page's frames with the big files that it reads: a drivers file of 400 MB, and course maps past what a
// map box can show and at the most that it shows.
#include <zlib.h>

#include <filesystem>
#include <stdexcept>

#include "frame_timing.h"
#include "goals.h"
#include "hud/course_map.h"
#include "pages/hud/hud_textures.h"
#include "platform/file_changes.h"
#include "racelab/folders.h"
#include "support/sample/sample_install.h"
#include "support/test_files.h"
#include "support/ui/ui_driver.h"
#include "util/format.h"

namespace zrvtest {
namespace {

// Frames of the Race HUD page are timed here while its files are oversized, along with the bare
// load of a course map. The course map files are made in memory: a ring of points as JSON, with a
// grey PNG that is deflated, wrapped in chunks and embedded as base64. The frame benchmarks write
// their file during the launcher's setup, open the page and let a second pass before timeFrames
// starts, so that making the input stays out of the figures. Benchmarks and goals are registered
// by the initialisers of constants, and a goal finds its benchmark by name alone.
constexpr double kFrameBudgetMs = 4;
constexpr int kTimedFrames = 630;  // over ten seconds, so that the drivers file is looked at three times

// Bits gather in `pending` and leave six at a time, highest first. After each byte 0, 2 or 4 bits
// stay behind; older ones shift up out of the way and the mask of 63 drops them.
std::string base64(ByteSpan bytes) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const std::uint8_t byte : bytes) {
        pending = pending << 8 | byte;
        pendingBits += 8;
        while (pendingBits >= 6) text += kDigits[pending >> (pendingBits -= 6) & 63];
    }
    // Left-over bits are filled up with zeros on the right. The single byte 0x4D gives 19, "T",
    // and leaves the bits 01, which become 010000, "Q".
    if (pendingBits > 0) text += kDigits[pending << (6 - pendingBits) & 63];
    // The outer remainder keeps a full text unpadded: a length of 2 takes two signs, 3 takes one,
    // and 4 takes none instead of four.
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

// PNG stores its numbers with the highest byte first, so 512 becomes 00 00 02 00.
void appendBigEndian(Bytes& bytes, std::uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(number >> shift));
}

void appendChunk(Bytes& png, std::string_view type, ByteSpan data) {
    // The length counts the data alone, without the type or the checksum.
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // An index, not a pointer, because the insertions below may move the buffer.
    const std::size_t typeAt = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length, so the span starts at the
    // type. It must be taken after both insertions.
    const ByteSpan checked(png.data() + typeAt, png.size() - typeAt);
    appendBigEndian(png, static_cast<std::uint32_t>(::crc32(0, checked.data(), static_cast<uInt>(checked.size()))));
}

// One grey, which compresses to almost nothing however many pixels it has.
Bytes greyPng(std::uint32_t side) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    appendBigEndian(header, side);
    appendBigEndian(header, side);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    appendChunk(png, "IHDR", header);

    // One row serves for every line of the picture, so the raw pixels are never in memory
    // together: at a side of 16,000 a row is 48,001 bytes, and all of them would be 768 MB.
    Bytes row(1 + 3 * std::size_t{side}, 0x60);
    row[0] = 0;  // no filter
    Bytes packed(1 << 20);
    Bytes data;
    z_stream stream{};
    deflateInit(&stream, 9);
    for (std::uint32_t line = 0; line < side; ++line) {
        // deflate moves next_in on as it reads, so each line has to point it at the row again.
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        // Only the last line finishes the stream, which is why `side` must be at least 1.
        const int flush = line + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled output buffer may mean that more is waiting, so deflate is called
        // again until it leaves room.
        do {
            stream.next_out = packed.data();
            stream.avail_out = static_cast<uInt>(packed.size());
            deflate(&stream, flush);
            data.insert(data.end(), packed.data(), packed.data() + (packed.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    appendChunk(png, "IDAT", data);
    appendChunk(png, "IEND", {});
    return png;
}

// A course round the map, in as many points as asked.
std::string courseMapText(int points, std::uint32_t pictureSide) {
    std::string line;
    for (int point = 0; point < points; ++point) {
        // An ellipse about (210, 150): x runs from 60 to 360 and y from 50 to 250, inside the map
        // of 420 by 300. Of 96 points, number 0 is [360.0,150.0] and number 24 is [210.0,250.0].
        const double angle = 2 * 3.14159265358979 * point / points;
        // A point takes 11 to 13 characters and its comma, so two million of them make 24 to 28 MB
        // of text.
        line += format("%s[%.1f,%.1f]", point ? "," : "", 210 + 150 * std::cos(angle), 150 + 100 * std::sin(angle));
    }
    return format(R"({"w":420,"h":300,"line":[%s],"image":"data:image/png;base64,%s"})", line,
                  base64(greyPng(pictureSide)));
}

struct MapLook {
    int style;
    MapDetail detail;
};

// On the HUD layout tab with the map box on, over the built-in race, whose course map is as given.
void courseMapFrames(benchmark::State& state, int points, std::uint32_t pictureSide, MapLook look) {
    const std::string text = courseMapText(points, pictureSide);
    UiDriver launcher{sampleInstall(), {.demo = true}, [&](UiDriver& launcher) {
                          putFile(courseMapPath(launcher.install.path(), kBuiltInCourse), text);
                      }};
    launcher->ui.record.keepTexts = false;
    FullHudWidget& map = launcher->settings.hudBoxes[HudBox::Map];
    // The whole box is replaced, so fields that are not named here go back to their defaults.
    map = {
        .on = true, .size = 250, .placedByHand = true, .x = 70, .y = 45, .style = look.style, .mapDetail = look.detail};
    launcher.open(Page::RaceHud).frame().wait(1);
    // Both limits are inclusive: the "most" and "largest" cases sit exactly on them and must still
    // be shown.
    const bool usable = points <= static_cast<int>(kMostCourseLinePoints) && pictureSide <= kLargestCourseMapSide;
    // Checked in both directions, since a map refused at the limit, or taken beyond it, would have
    // the frames measure something else.
    if (static_cast<bool>(launcher->hudPage.graphics.courseMap.courseMapTexture) != usable)
        throw std::runtime_error{"the course map was not taken as it should be"};
    state.counters["fileMegabytes"] = static_cast<double>(text.size()) / 1e6;
    timeFrames(state, [&] { launcher.frame(); });
}

// The frame in which another course is chosen: its file is read, and its picture decoded and uploaded.
void courseMapLoad(benchmark::State& state, int points, std::uint32_t pictureSide) {
    // Lends its install folder; no frame is drawn in this benchmark.
    UiDriver launcher{sampleInstall()};
    const std::string text = courseMapText(points, pictureSide);
    // Both courses get the same text, so every iteration has equal work.
    for (const int course : {1, 2}) putFile(courseMapPath(launcher.install.path(), course), text);
    CourseMap map;
    int course = 1;
    for (auto _ : state) {
        loadCourseMap(map, launcher.install.path(), course);
        // Swaps 1 and 2, so that each load asks for a course other than the one that `map` holds.
        course = 3 - course;
    }
    state.counters["fileMegabytes"] = static_cast<double>(text.size()) / 1e6;
}

// The Timing tab with the tower naming its drivers, and a drivers file of 400 MB that the Race Lab did not write.
void hudDriversFileFrame(benchmark::State& state) {
    UiDriver launcher{sampleInstall(), {.demo = true}, [](UiDriver& launcher) {
                          const Path file = putFile(raceLabAiLinesPath(launcher.install.path()),
                                                    "zrv-ai-drivers 1\ncar 1 Ana Lind\n");
                          std::filesystem::resize_file(file, 400'000'000);  // sparse: it takes no room on the disk
                      }};
    launcher->ui.record.keepTexts = false;
    FullHudWidget& tower = launcher->settings.hudBoxes[HudBox::Tower];
    tower.on = true;
    // Naming the drivers is what gives the tower a use for the drivers file.
    tower.towerNames = TowerNames::Driver;
    launcher.open(Page::RaceHud).click("racehud-tabs", static_cast<int>(RaceHudTab::Timing)).frame().wait(1);
    timeFrames(state, [&] { launcher.frame(); });
}

void registerCourseMap(const char* name, int points, std::uint32_t pictureSide, MapLook look) {
    benchmark::RegisterBenchmark(name, courseMapFrames, points, pictureSide, look)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kTimedFrames);
    // The goal needs the very name that was registered above.
    frameAtMost(name, kFrameBudgetMs);
}

// The constant exists for its initialiser, which registers the benchmarks before main runs.
const bool courseMapGoals = [] {
    constexpr int kMostPoints = static_cast<int>(kMostCourseLinePoints);
    constexpr std::uint32_t kLargestSide = kLargestCourseMapSide;
    // Each case strains one thing: either many points with a picture of 512, or a big picture with
    // 96 points.
    registerCourseMap("frame/hud/courseMap/2000000points", 2'000'000, 512, {0, MapDetail::Simple});
    registerCourseMap("frame/hud/courseMap/16000x16000", 96, 16'000, {0, MapDetail::Detailed});
    registerCourseMap("frame/hud/courseMap/mostPoints", kMostPoints, 512, {0, MapDetail::Simple});
    registerCourseMap("frame/hud/courseMap/mostPointsRotating", kMostPoints, 512, {1, MapDetail::Simple});
    registerCourseMap("frame/hud/courseMap/largestPicture", 96, kLargestSide, {0, MapDetail::Detailed});
    registerCourseMap("frame/hud/courseMap/largestPictureRotating", 96, kLargestSide, {1, MapDetail::Detailed});
    // The first tuple fixes the element type for the braced entries after it, hence the unsigned
    // suffix on the sides.
    for (const auto& [name, points, side] : {std::tuple{"courseMapLoad/2000000points", 2'000'000, 512U},
                                             {"courseMapLoad/16000x16000", 96, 16'000U},
                                             {"courseMapLoad/mostPoints", kMostPoints, 512U},
                                             {"courseMapLoad/largestPicture", 96, kLargestSide}}) {
        // Ten loads are five of each course. These have no goal, only figures.
        benchmark::RegisterBenchmark(name, courseMapLoad, points, side)->Unit(benchmark::kMillisecond)->Iterations(10);
    }
    return true;
}();

BENCHMARK(hudDriversFileFrame)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);

// Besides the average of 4 ms, the default limit of kSlowestFrameMs holds for the dearest frame.
const bool driversFileGoal = frameAtMost("hudDriversFileFrame", kFrameBudgetMs);

}  // namespace
}  // namespace zrvtest
