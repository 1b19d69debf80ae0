/*
 * Finds a car's picture on the disc and decodes it from palette indexes to RGBA. loadCarPicture
 * tries the names from carPictureNames in order and stops at the first file that decodes and has
 * visible pixels. decodeTexSet reads the table of uploads, lets the texture register choose the
 * picture and the palette among them, then reads the palette before the pixels, which need its
 * colours. Sizes and offsets taken from the file are checked before the data they describe is
 * read.
 */
#include "disc/car_picture.h"

#include <algorithm>
#include <array>

#include "disc/car_catalogue.h"
#include "disc/car_facts.h"
#include "disc/fail.h"
#include "util/bytes.h"
#include "util/text.h"

namespace zrvstock {
namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kEntrySize = 12;
constexpr std::size_t kMaxEntries = 64;
constexpr std::size_t kMaxColours = 256;
// Also bounds the memory for a decoded picture: 1024 by 1024 pixels at 4 bytes each is 4 MiB.
constexpr std::size_t kMaxSide = 1024;

// The pixel storage modes of the console's graphics synthesiser.
enum class Storage : std::uint8_t { Colour32 = 0, Index8 = 19, Index4 = 20 };

// One upload to the graphics memory: a picture or a palette.
struct Entry {
    std::uint64_t dataAt;
    std::uint16_t address;
    Storage storage;
    std::size_t width;
    std::size_t height;
};

using Colour = std::array<std::uint8_t, 4>;

// Reads header fields up to byte 32, so decodeTexSet checks the header's size first. Too many
// entries, or a table that runs past the end of the file, give an empty list, which the caller
// reports as damage.
std::vector<Entry> readEntries(ByteReader file) {
    const std::size_t count = file.u16(22);
    const std::uint64_t tableAt = file.u32(28);
    std::vector<Entry> entries;
    if (count > kMaxEntries || !file.has(tableAt, count * kEntrySize)) return entries;
    for (std::uint64_t at = tableAt; entries.size() < count; at += kEntrySize) {
        entries.push_back(
            {file.u32(at), file.u16(at + 4), Storage{file.u8(at + 7)}, file.u16(at + 8), file.u16(at + 10)});
    }
    return entries;
}

// The console stores a full palette with bits 3 and 4 of the index swapped.
constexpr std::size_t storedPosition(std::size_t index) {
    // Index 8 is stored at 16 and index 16 at 8, while 0 and 24 stay where they are. The swap is
    // its own inverse.
    return (index & ~std::size_t{0x18}) | (index & 0x08) << 1 | (index & 0x10) >> 1;
}

std::vector<Colour> readPalette(ByteReader file, const Entry& entry) {
    const std::size_t count = entry.width * entry.height;
    std::vector<Colour> palette;
    if (count > kMaxColours || !file.has(entry.dataAt, 4 * count)) return palette;
    for (std::size_t i = 0; i < count; ++i) {
        // Only a palette of 256 colours is stored in the swapped order; a smaller one is read
        // straight through.
        const ByteSpan stored = file.bytes(entry.dataAt + 4 * (count == kMaxColours ? storedPosition(i) : i), 4);
        // Doubling takes the console's 64 to 128, and 128 to 256, which the limit brings back to
        // 255.
        const auto alpha = static_cast<std::uint8_t>(std::min(stored[3] * 2, 255));  // 128 is opaque
        palette.push_back({stored[0], stored[1], stored[2], alpha});
    }
    return palette;
}

bool readPixels(ByteReader file, const Entry& entry, const std::vector<Colour>& palette, RgbaPicture& picture) {
    const bool nibbles = entry.storage == Storage::Index4;
    const std::size_t count = entry.width * entry.height;
    // Two pixels share a byte in the 4-bit mode, so an odd count is rounded up: 3 pixels take 2
    // bytes.
    const std::size_t size = nibbles ? (count + 1) / 2 : count;
    if (count == 0 || entry.width > kMaxSide || entry.height > kMaxSide || !file.has(entry.dataAt, size)) return false;
    const ByteSpan data = file.bytes(entry.dataAt, size);
    picture = {static_cast<std::int32_t>(entry.width), static_cast<std::int32_t>(entry.height), Bytes(4 * count)};
    for (std::size_t n = 0; n < count; ++n) {
        // The low half of a byte is the earlier pixel: 0x21 gives index 1, then index 2.
        const std::size_t index = nibbles ? data[n / 2] >> (n % 2 * 4) & 0x0F : data[n];
        // An index beyond a short palette takes the last colour. The palette must not be empty, or
        // the subtraction would wrap around; decodeTexSet turns an empty one away beforehand.
        std::ranges::copy(palette[std::min(index, palette.size() - 1)], &picture.rgba[4 * n]);
    }
    return true;
}

bool showsSomething(const RgbaPicture& picture) {
    constexpr std::uint8_t kVisibleAlpha = 16;
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) {
        if (picture.rgba[alpha] >= kVisibleAlpha) return true;
    }
    return false;
}

}  // namespace

bool decodeTexSet(ByteSpan bytes, RgbaPicture& picture, std::string& error) {
    const ByteReader file(bytes);
    if (file.size() < kHeaderSize || file.text(0, 4) != "Tex1") return fail(error, "not a ZRV texture set");
    const std::uint64_t registerAt = file.u32(24);
    const std::vector<Entry> entries = readEntries(file);
    if (!file.has(registerAt, 8) || entries.empty()) return fail(error, "a damaged texture set");

    // The texture register (TEX0) says which of the entries are the picture and its palette.
    const std::uint64_t textureRegister = file.u64(registerAt);
    const auto storage = static_cast<Storage>(textureRegister >> 20 & 0x3F);
    const auto paletteAddress = static_cast<std::uint16_t>(textureRegister >> 37 & 0x3FFF);
    // The picture is the first entry with the register's storage mode, whereas the palette is
    // found by its address in graphics memory.
    const auto pixels = std::ranges::find(entries, storage, &Entry::storage);
    const auto colours = std::ranges::find(entries, paletteAddress, &Entry::address);
    if (pixels == entries.end() || colours == entries.end() || colours->storage != Storage::Colour32 ||
        (storage != Storage::Index8 && storage != Storage::Index4)) {
        return fail(error, "a texture kind the launcher does not read");
    }
    const std::vector<Colour> palette = readPalette(file, *colours);
    if (palette.empty()) return fail(error, "a damaged palette");
    return readPixels(file, *pixels, palette, picture) || fail(error, "a damaged picture");
}

std::string carPicturePath(std::string_view name) { return "piece/car_pict/" + std::string(name) + ".img"; }

std::vector<std::string> carPictureNames(std::string_view label) {
    std::vector<std::string> names;
    if (const auto alias = carLabelAlias(label)) names.emplace_back(*alias);
    names.emplace_back(label);
    // The versions of a model often share one picture, named without the word that tells them apart.
    const std::vector<std::string> words = split(label, '_');
    // Drops one word at a time, the later ones first, and keeps the first and last words.
    // "mazda6_sport_23z_03" adds "mazda6_sport_03" and then "mazda6_23z_03". A label of two words
    // adds nothing; the signed count lets the loop end at once for shorter ones.
    for (auto omitted = std::ssize(words) - 2; omitted >= 1; --omitted) {
        std::vector<std::string> rest = words;
        rest.erase(rest.begin() + omitted);
        names.push_back(join(rest, "_"));
    }
    return names;
}

bool loadCarPicture(const CarCatalogue& catalogue, std::string_view label, RgbaPicture& picture,
                    std::string* usedName) {
    if (!catalogue.disc || label.empty()) return false;
    for (const std::string& name : carPictureNames(label)) {
        const auto file = catalogue.disc->tryReadFile(carPicturePath(name));
        std::string ignored;
        // The placeholder is recognised by its raw bytes, before any decoding.
        if (!file || *file == catalogue.disabledPicture) continue;
        // A blank picture has already been written to `picture` when it is passed over, so the
        // caller must not use the contents after a false result.
        if (!decodeTexSet(*file, picture, ignored) || !showsSomething(picture)) continue;
        if (usedName) *usedName = name;
        return true;
    }
    return false;
}

}  // namespace zrvstock
