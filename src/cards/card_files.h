// Read access to the files of one memory card, whatever shape the card has on disk.
#pragma once

#include <string>
#include <utility>

#include "util/types.h"

namespace zrvsave {

class CardFiles {
public:
    virtual ~CardFiles() = default;

    // `folder` names a save folder of the card; empty means the card's top level.
    virtual bool hasFile(const std::string& folder, const std::string& name) const = 0;
    virtual bool readFile(const std::string& folder, const std::string& name, Bytes& bytes,
                          std::string& error) const = 0;

    // A short label of the card for messages.
    virtual std::string describe() const = 0;
};

// A card whose save folders are folders on disk, or a lone save folder. Every call looks at the disk afresh.
class FolderCard final : public CardFiles {
public:
    explicit FolderCard(Path root) : root_(std::move(root)) {}

    bool hasFile(const std::string& folder, const std::string& name) const override;
    bool readFile(const std::string& folder, const std::string& name, Bytes& bytes, std::string& error) const override;
    std::string describe() const override;

private:
    Path filePath(const std::string& folder, const std::string& name) const;

    Path root_;
};

// Reads a card file or a file of a folder card. Fails on a short read, and on a file larger than any card.
bool readWholeFile(const Path& path, Bytes& bytes);

}  // namespace zrvsave
