/*
 * Checks what the launcher learns about a game program from its bytes: the features whose markers
 * it holds, the names it exports, and the graphics adapter it would run on. Programs are built in
 * memory, often damaged at one chosen offset, written to a temporary folder and handed to the
 * probing functions. Those return a record or a list of names, or else a reason in words, and the
 * tests pin that wording. The offsets follow the PE headers as the builder lays them out, so a
 * change of that layout moves them too.
 */
#include "launch/probe.h"

#include <gmock/gmock.h>

#include <fstream>

#include "launch/gpu_report.h"
#include "launch/pe_file.h"
#include "support/file_faults.h"
#include "support/pe_builder.h"
#include "support/sparse_file.h"
#include "support/test_files.h"
#include "util/bytes.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using namespace testing;
using namespace std::string_literals;

class Probe : public Test {
protected:
    // Each call writes to the same path, so a path kept from an earlier call then names the newer
    // program.
    Path file(const Bytes& bytes) { return putFile(folder / "ZRV.exe", bytes); }
    GameProgramFeatures probe(std::vector<PeBuilder::Section> sections) {
        return probeGameProgram(file(PeBuilder{.sections = std::move(sections)}.build()));
    }
    // The bytes come by value, so the good program that a test starts from stays whole. Four bytes
    // are overwritten, even where the header field at that offset is only two wide.
    static Bytes patched(Bytes bytes, std::size_t at, std::uint32_t value) {
        ByteWriter{bytes}.at(at).u32(value);
        return bytes;
    }
    static Bytes cut(Bytes bytes, std::size_t size) {
        bytes.resize(size);
        return bytes;
    }

    TempFolder folder;
};

TEST_F(Probe, FindsEveryFeatureOfAFullProgram) {
    const Path program = kOnWindows ? testProgram("stand_in_game") : file(programWithout());
    EXPECT_EQ(probeGameProgram(program), fullProgramFeatures());
    EXPECT_EQ(probeGameFeatures(program), fullGameFeatures());
}

TEST_F(Probe, ReportsWhatAnOlderProgramLacks) {
    // The 480p line needs all three of its keys: without ZRV_ASPECT it says no, although the other
    // two are found. Without ZRV_FPS_STATS only the detailed counter goes, not the plain one.
    const Path program =
        file(programWithout({"ZRV_ASPECT", "lanczos", "ZRV_FPS_STATS", "three screens", "missionfix"}));
    EXPECT_EQ(describeGameProgram(probeGameProgram(program)),
              "480p update keys no (ZRV_RACE_MODE yes, ZRV_RACE_COLOUR yes, ZRV_ASPECT no), bicubic yes, lanczos no, "
              "Vulkan yes, HVR_RENDERER yes, square pixels yes, span yes, LAN yes, engine bass yes, FPS counter yes, "
              "FPS counter detailed no, internal resolution checked with ZRV yes, wider shapes yes, race cameras yes, "
              "more race cameras yes, car and wheel detail yes, three screens no, ZRV Multi Monitor Mode yes, colour "
              "LUTs yes, extra cars yes, Classic build no, sound packs yes");
    EXPECT_EQ(describeGameFeatures(probeGameFeatures(program)),
              "cheat switches yes, in-game card yes, Mission Hall fix no, player 2 yes, Classic build no");
    EXPECT_EQ(describeGameProgram(probeGameProgram(folder / "gone")), "not read (cannot open the file)");
}

TEST_F(Probe, FindsAMarkerWhereverItLies) {
    // The marker starts at offsets 0 to 6 and ends 0 to 3 bytes before the end of the data, 28
    // placements in all, so a search that steps over several bytes at once cannot miss one
    // unnoticed.
    for (std::size_t before = 0; before < 7; ++before) {
        for (std::size_t after = 0; after < 4; ++after) {
            // The s suffix keeps the zero bytes on both sides of the word; as a plain literal the
            // text would end at the first of them.
            const std::string data = std::string(before, 'x') + "\0span\0"s + std::string(after, 'x');
            EXPECT_TRUE(probe({{".data", data}}).span) << before << ' ' << after;
        }
    }
    // Both kinds of section add to one record. The Classic marker counts in the middle of a longer
    // text, whereas span must stand alone between zero bytes.
    const GameProgramFeatures both =
        probe({{".data", "\0span\0"s}, {".rdata", "a ZRV_CLASSIC_BUILD=1 (ZRV Vedezorivavar 1)"}});
    EXPECT_TRUE(both.span && both.classicBuild);
}

TEST_F(Probe, IsNotFooledByLookalikes) {
    const GameProgramFeatures nothing{.ok = true};
    // A longer name, a word that merely ends in span, and a span with no zero byte after it.
    EXPECT_EQ(probe({{".rdata", "\0ZRV_RACE_MODE_X\0wingspan\0span"s}}), nothing);
    // Laid end to end the two sections would spell bicubic, so each must be searched on its own.
    EXPECT_EQ(probe({{".data", "\0bicu"s}, {".rdata", "bic\0"s}}), nothing);
    // The section name must match whole and in its case. The plain .data section is there so that
    // the probe succeeds and finds nothing, instead of failing for want of a data section.
    EXPECT_EQ(probe({{".data", "x"}, {".data1", "\0span\0"s}, {".DATA", "\0span\0"s}, {".text", "\0span\0"s}}),
              nothing);

    // The marker is in section 97 and goes unseen. With one section fewer in front it is in
    // section 96, the last that is looked at.
    std::vector<PeBuilder::Section> many(96, {".data", "x"});
    many.push_back({".data", "\0span\0"s});
    EXPECT_EQ(probe(many), nothing);
    many.erase(many.begin());
    EXPECT_TRUE(probe(many).span);
}

// Two sections of 256 MiB each, at two places of a file that is mostly holes, with a marker in the second only.
TEST_F(Probe, ReadsAtMost256MiBOfSectionsInAll) {
    constexpr std::uint32_t kSection = 256 << 20;
    Bytes head = PeBuilder{.sections = {{".data", "x"}, {".rdata", "x"}}}.build();
    for (std::uint32_t i = 0; i < 2; ++i) {
        // In a 40-byte section header the size of the raw data is at 16 and its file offset at 20.
        // The first section thus covers bytes 0 to 256 MiB and the second starts where it ends.
        head = patched(patched(head, PeBuilder::kSectionTableAt + 40 * i + 16, kSection),
                       PeBuilder::kSectionTableAt + 40 * i + 20, i * kSection);
    }
    const Path program = folder / "ZRV.exe";
    makeSparseFile(program, 2ull * kSection);
    // Opening for both reading and writing keeps the length of the sparse file; opening for
    // writing alone would empty it.
    std::fstream out{program, std::ios::in | std::ios::out | std::ios::binary};
    out.write(reinterpret_cast<const char*>(head.data()), std::ssize(head));
    // The marker is the very first thing in the second section, so reading even six bytes beyond
    // the allowance would find it.
    out.seekp(kSection).write("\0span\0", 6);
    out.close();

    const CountedReads reads{program};
    const ProgramProbe probe = probeProgram(program);
    EXPECT_TRUE(probe.program.ok && probe.game.read);
    EXPECT_FALSE(probe.program.span);
    EXPECT_EQ(reads.opened, 1);  // both records from one read
}

TEST_F(Probe, SaysWhyAFileCannotBeRead) {
    const Bytes good = programWithout();
    // The cuts fall one byte short of what is needed: 63 of the 64 bytes of the DOS header, 39 of
    // the 40 bytes of a section header, and section data that ends one byte past the file. Offset
    // 60 holds the place of the PE header, here far beyond the end, and 0x454E puts the letters NE
    // where PE belongs.
    const std::pair<Bytes, const char*> cases[] = {
        {Bytes(200, 'x'), "not a Windows program (no MZ header)"},
        {cut(good, 63), "not a Windows program (no MZ header)"},
        {patched(good, 60, 0xFFFFFFF0), "not a Windows program (no PE header)"},
        {patched(good, PeBuilder::kFileHeaderAt, 0x454E), "not a Windows program (no PE header)"},
        {cut(good, PeBuilder::kSectionTableAt + 39), "no section table"},
        {cut(good, good.size() - 1), "no data section"},
        {patched(good, PeBuilder::kSectionTableAt + 16, 0), "no data section"},
        {PeBuilder{}.build(), "no data section"},
    };
    // The whole record is compared, so a failed probe must leave each feature at its default
    // beside the reason.
    for (const auto& [bytes, error] : cases)
        EXPECT_EQ(probeGameProgram(file(bytes)), (GameProgramFeatures{.error = error})) << error;
}

TEST_F(Probe, ReadsExportedNames) {
    std::vector<std::string> names;
    std::string error;
    const auto read = [&](const Bytes& bytes) { return readPeExportNames(file(bytes), names, error); };
    const Bytes good = PeBuilder{.exports = {"first", "second"}}.build();
    // With exports alone the builder writes one section header of 40 bytes, and the export
    // directory comes straight after it.
    const std::size_t directoryAt = PeBuilder::kSectionTableAt + 40;

    EXPECT_TRUE(read(PeBuilder{.sections = {{".text", "code"}}, .exports = {"narrow"}, .is64Bit = false}.build()));
    EXPECT_THAT(names, ElementsAre("narrow"));
    // The file loses the last two letters of second and its closing zero; the name is kept as far
    // as it goes.
    EXPECT_TRUE(read(cut(good, good.size() - 3)));
    EXPECT_THAT(names, ElementsAre("first", "seco"));
    // The addresses of the names follow the 40-byte directory. The first now points outside the
    // sections, which drops that name and not the whole list.
    EXPECT_TRUE(read(patched(good, directoryAt + 40, 0x9000)));
    EXPECT_THAT(names, ElementsAre("second"));
    // Exporting nothing is no failure, and the names of the read before must be gone from the
    // list.
    EXPECT_TRUE(read(programWithout()));
    EXPECT_THAT(names, IsEmpty());

    // The size of the optional header is at 20. In a 64-bit program the directories start at 112
    // and the export entry takes 8 bytes, so 119 is one too few. 0x107 is neither the 32-bit nor
    // the 64-bit mark, and 24 in the directory is the count of names.
    const std::pair<Bytes, const char*> failures[] = {
        {patched(good, PeBuilder::kFileHeaderAt + 20, 1), "no optional header"},
        {patched(good, PeBuilder::kFileHeaderAt + 20, 119), "no data directories"},
        {patched(good, PeBuilder::kOptionalHeaderAt, 0x107), "no data directories"},
        {patched(good, PeBuilder::kExportEntryAt, 0x9000), "the export table is outside the file"},
        {patched(good, directoryAt + 24, 0xFFFFFFFF), "the export names are outside the file"},
    };
    for (const auto& [bytes, reason] : failures) {
        EXPECT_FALSE(read(bytes));
        EXPECT_EQ(error, reason);
    }
}

// A program of the most names that are read, and one whose names lie far apart, as a crafted one may put them: each is
// read in a handful of reads, never one for each name.
TEST_F(Probe, ReadsManyExportedNamesInAFewReads) {
    constexpr std::size_t kNames = 100'000;
    PeBuilder many;
    for (std::size_t i = 0; i < kNames - 1; ++i) many.exports.push_back(format("export_%06zu", i));
    // The last of the 100,000 names, so a reader that stopped early would lose the one that
    // decides the adapter.
    many.exports.emplace_back("NvOptimusEnablement");
    const Bytes manyBytes = many.build();
    std::vector<std::string> names;
    std::string error;
    FileReads reads;
    EXPECT_TRUE(readPeExportNames(file(manyBytes), names, error, reads));
    EXPECT_EQ(names.size(), kNames);
    EXPECT_EQ(names[12'345], "export_012345");
    EXPECT_EQ(names.back(), "NvOptimusEnablement");
    EXPECT_LE(reads.count, 8);
    EXPECT_LE(reads.bytes, manyBytes.size());

    // Each of 40 names at the start of an 8 KiB block of its own, further apart than one read spans.
    constexpr std::size_t kFarNames = 40;
    constexpr std::size_t kBlock = 8192;
    std::string blocks;
    for (std::size_t i = 0; i < kFarNames; ++i) blocks += "far" + std::string(kBlock - 3, '\0');
    PeBuilder far{.sections = {{".data", blocks}}, .exports = std::vector<std::string>(kFarNames, "near")};
    Bytes farBytes = far.build();
    // The export data ends the file: 40 bytes of directory, then 40 addresses of 4 bytes and 40
    // times near with its zero, 400 bytes together. Adding 40 skips the directory and lands on the
    // first address.
    const std::size_t tableAt = farBytes.size() - (40 + kFarNames * (4 + 5)) + 40;
    // The .data section is loaded at 0x1000, so address i points at the far that opens block i.
    for (std::size_t i = 0; i < kFarNames; ++i) ByteWriter{farBytes}.at(tableAt + 4 * i).u32(0x1000 + i * kBlock);
    reads = {};
    EXPECT_FALSE(readPeExportNames(file(farBytes), names, error, reads));
    EXPECT_EQ(error, "the export names are spread over too much of the file");
    EXPECT_LE(reads.count, 8);

    // Fewer of them are read, each in a read of its own, and only the name that stands at each address.
    for (std::size_t i = 8; i < kFarNames; ++i) ByteWriter{farBytes}.at(tableAt + 4 * i).u32(0x1000);
    reads = {};
    EXPECT_TRUE(readPeExportNames(file(farBytes), names, error, reads));
    EXPECT_THAT(names, Each(Eq("far")));
    EXPECT_LE(reads.count, 6 + 8);
}

TEST_F(Probe, TellsWhichAdapterTheGameGets) {
    const GraphicsAdapters nvidia{{"Slow", "Fast"}, "Fast", "Slow", 0x10DE};
    const GraphicsAdapters amd{{"Slow", "Fast"}, "Fast", "Slow", 0x1002};
    const Path asks = putFile(folder / "asks.exe", PeBuilder{.exports = {"NvOptimusEnablement"}}.build());
    const Path plain = file(programWithout());
    const struct {
        Path program;
        GraphicsAdapters adapters;
        const char* setting;
        const char* expected;
    } cases[] = {
        {asks, {}, "GpuPreference=2;", "chosen by Windows: no adapter list (DXGI)"},
        {asks, nvidia, "X=2;GPUPreference=1;", "Slow (game): Windows' graphics setting for the program: power saving"},
        {plain, amd, "GpuPreference=2;", "Fast (game): Windows' graphics setting for the program: high performance"},
        {asks, {{"Only"}}, "GpuPreference=1;", "Only (game): the only graphics adapter"},
        {asks, nvidia, "GpuPreference=0;",
         "Fast (game): the program asks for the high-performance GPU (NvOptimusEnablement exported)"},
        {asks, amd, "", "chosen by Windows: the program's request does not apply to the high-performance GPU's vendor"},
        {plain, nvidia, "", "chosen by Windows: the program asks for no GPU"},
        {{}, nvidia, "", "chosen by Windows: the program could not be read"},
        {folder / "gone", nvidia, "", "chosen by Windows: the program could not be read: cannot open the file"},
    };
    for (const auto& row : cases) {
        const GpuPreferenceReport report = reportGpuPreference(row.program, row.adapters, row.setting);
        EXPECT_EQ(gameGpuLabel(report) + ": " + report.reason, row.expected);
    }
    // A program that a real linker made.
    EXPECT_EQ(reportGpuPreference(testProgram("stand_in_game")).exportsNvOptimus, kOnWindows);
}

TEST(DosFileName, HasAtMostEightAndThreePlainCharacters) {
    // ABCDEFGH.png fills both limits exactly. Below, ninechars has one letter too many, card.jpeg
    // too long an ending, and card. a dot with nothing behind it.
    for (const char* name : {"a", "ABCDEFGH.png", "card.p"}) EXPECT_TRUE(isDosFileName(name)) << name;
    for (const char* name : {"", ".png", "card.", "card.jpeg", "ninechars", "a.b.c", "a b.png", "ä.png"}) {
        EXPECT_FALSE(isDosFileName(name)) << name;
    }
}

}  // namespace
}  // namespace zrvtest
