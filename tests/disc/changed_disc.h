// The sample disc with some of its files replaced, for tests of what is loaded from it.
#pragma once

#include <gmock/gmock.h>

#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "support/disc/game_files.h"
#include "support/sample/sample_disc.h"
#include "support/test_files.h"
#include "util/bytes.h"

namespace zrvtest {

class ChangedDisc : public testing::Test {
protected:
    void put(std::string_view name, Bytes content) { image.files[std::string(name)] = storedFile(std::move(content)); }
    void putSpec(std::string_view name, Bytes content) { put(zrvsave::specFilePath(name, ""), std::move(content)); }
    void removeSpec(std::string_view name) { ASSERT_EQ(image.files.erase(zrvsave::specFilePath(name, "")), 1u); }

    Path write() { return writeDiscImage(folder / "disc.iso", image); }
    std::shared_ptr<const GameNames> loadNames() { return loadGameNames(write(), error); }
    std::shared_ptr<CarCatalogue> loadCatalogue() {
        const auto names = loadNames();
        return buildCarCatalogue(folder / "disc.iso", names.get(), error);
    }

    TempFolder folder;
    DiscImage image = sampleDiscImage();
    std::string error;
};

// A table row of 32-bit words.
inline Bytes words(std::initializer_list<std::uint32_t> values) {
    Bytes row;
    for (const std::uint32_t value : values) ByteWriter{row}.u32(value);
    return row;
}

}  // namespace zrvtest
