// A memory card image of any geometry, held whole in memory and only ever read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_files.h"
#include "cards/card_format.h"

namespace zrvsave {

using CardDirEntry = zrvstock::CardImageDirEntry;

class Ps2CardImage final : public CardFiles {
public:
    // Null, with `error` set, when the bytes are not a usable card.
    static std::unique_ptr<Ps2CardImage> fromBytes(Bytes bytes, std::string& error, std::string label = "card image");

    Ps2CardImage(const Ps2CardImage&) = delete;
    Ps2CardImage& operator=(const Ps2CardImage&) = delete;

    // Names compare byte for byte.
    bool hasFile(const std::string& folder, const std::string& name) const override;
    bool readFile(const std::string& folder, const std::string& name, Bytes& bytes, std::string& error) const override;
    std::string describe() const override { return label_; }

    std::vector<CardDirEntry> rootFolders() const;
    std::vector<CardDirEntry> folderFiles(const std::string& folder) const;

private:
    Ps2CardImage(Bytes bytes, std::string label);

    bool parse(std::string& error);

    Bytes bytes_;
    std::string label_;
    zrvstock::CardVolume volume_;  // looks into `bytes_`
};

// Null, with `error` set, when the file cannot be read or is not a usable card.
std::unique_ptr<Ps2CardImage> openCardFile(const Path& path, std::string& error);

}  // namespace zrvsave
