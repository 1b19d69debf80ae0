// An opened disc image of the game, from which the files of its volume ZRV.VOL are read by path.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "disc/extra_cars_pack.h"
#include "disc/image_reader.h"
#include "disc/volume_table.h"
#include "platform/files.h"
#include "util/types.h"

namespace zrvsave {

// Never changed once opened, and every read opens the image anew, so several threads may read at once.
struct ZrvDisc {
    std::string packLabel;    // of the extra-cars pack that applies to this disc
    std::string packProblem;  // why the active pack does not apply
    Path imagePath;
    std::uint64_t imageSize = 0;
    std::shared_ptr<const ExtraCarsPack> pack;
    VolFiles files;
    std::stop_token stop;  // once it is asked, the disc reads nothing more

    // Reads the disc through the active extra-cars pack if that was made for it. The pack never makes this fail.
    static std::unique_ptr<ZrvDisc> open(const Path& imagePath, std::string& error, std::stop_token stop = {});

    // The file's content, unpacked. The path must match exactly.
    bool readFile(std::string_view path, Bytes& bytes, std::string& error) const;
    // The same, for a file that the caller can do without.
    std::optional<Bytes> tryReadFile(std::string_view path) const;

    // Bytes of the disc as it looks through the pack.
    bool readRange(const zrvstock::InputFile& image, std::uint64_t offset, std::span<std::uint8_t> destination) const;
};

}  // namespace zrvsave
