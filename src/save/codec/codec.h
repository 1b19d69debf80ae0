// The one place that knows a save's bytes. Everything else works on SaveData.
//
// It reads and writes the project's own layout (docs/save-layout.md). The game's own cipher and layout are not known
// to it: such a save is recognised as unsupported and left alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "save/save_data.h"
#include "util/types.h"

namespace zrvsave::codec {

// How many entries the two lists that an edit can lengthen have room for.
inline constexpr std::size_t kCalendarCapacity = 1600;
inline constexpr std::size_t kArcadeCarCapacity = 1024;

enum class Format { Supported, Unsupported, NotASave };

Format recogniseGameData(ByteSpan file);

// The copy that counts in a supported file: the newest intact one, or the newest when none is intact.
ByteSpan newestGameDataCopy(ByteSpan file);

// Fills the game data's share of `save`, with its progress part, from a supported file.
void decodeGameData(ByteSpan file, SaveData& save);

// Fills the garage file's share of `save`, whose game data has been decoded. Takes any bytes.
void decodeGarage(ByteSpan file, SaveData& save);

// `base` with the save's fields written over it and its checksums made good; an empty `base` starts from zeros.
// Bytes that belong to no field stay as they are. None when a value does not fit its field.
std::optional<Bytes> encodeGameData(const SaveData& save, ByteSpan base);
std::optional<Bytes> encodeGarage(const SaveData& save, ByteSpan base);

// The garage file that `garage` was decoded from, cut to its proper size, with `header` (when not null) and the
// appended records copied to their places. None when anything else lies past its end.
std::optional<Bytes> foldGarage(ByteSpan file, const GaragePart& garage, const AppendedHeader* header);

}  // namespace zrvsave::codec
