#include <chrono>
#include <utility>

#include "cards/card_listing.h"
#include "platform/file_changes.h"
#include "support/card_builder.h"
#include "support/sample/sample_install.h"
#include "support/sample/sample_saves.h"
#include "util/bytes.h"
#include "util/format.h"

namespace zrvtest {
namespace {

CardSave saveOf(std::string folder, Bytes iconSys, std::size_t dataSize) {
    return {std::move(folder), {{"icon.sys", std::move(iconSys)}, {"data", noise(dataSize)}}};
}

// The launcher only counts photos, so one is just a JPEG's first and last markers around padding.
Bytes photo(std::size_t size) {
    Bytes bytes;
    ByteWriter{bytes}.u8(0xFF).u8(0xD8).fill(size).u8(0xFF).u8(0xD9);
    return bytes;
}

}  // namespace

void addSampleCards(const Path& root) {
    const Path game = root / "game";
    const CardSave earlier =
        saveOf(format("%sCAREER", kEarlierGameSavePrefix), buildIconSys("Last Season", "Career"), 48'000);
    const CardSave other = saveOf("BAQQQQ-00017KITES", buildIconSys("Paper Kites"), 9000);

    for (const CardSave& save : {earlier, other}) {
        for (const auto& [name, bytes] : save.files) putFile(game / "mc0" / save.folder / name, bytes);
    }
    static const CardBuilder cardFile{{other, {std::string{kZrvSaveFolder}, sampleSave().files()}, earlier}};
    putFile(game / kSampleCardFile, cardFile.bytes());
    // A minute apart, as the game takes them: written at once, two may share a write time, and then either is newest.
    const FileTime last = FileTime::clock::now();
    for (int number = 1; number <= 3; ++number) {
        const Path photoFile = putFile(game / "usb0" / "ZRV" / format("IMG%04d.JPG", number), photo(20'000 * number));
        setWriteTime(photoFile, last - std::chrono::minutes{3 - number});
    }
}

}  // namespace zrvtest
