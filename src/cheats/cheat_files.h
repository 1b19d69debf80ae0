// Where cheat cards and sheets are saved, and under which names.
#pragma once

#include <string>
#include <string_view>

#include "cheats/catalogue.h"
#include "util/types.h"

namespace zrvstock {

inline Path cheatCardFolderIn(const Path& photosFolder) { return photosFolder / "ZRV"; }

std::string cheatCardFileName(const zrvcheats::Code& code, const CheatSettings& switches);
constexpr std::string_view cheatSheetFileName() { return "ZRV cheat sheet.pdf"; }

// The name in the folder or, when that is taken, the first free one of "name (2)" to "name (999)". Empty when all are
// taken or the state of one cannot be read, with `whyNone` saying which: what might exist is never handed out to be
// written over.
Path uniqueFilePath(const Path& folder, std::string_view name, std::string* whyNone = nullptr);

// The photos folder is the game's USB stick, on which the game lists every file with a short 8.3 name.
bool gameWouldList(const Path& file, const Path& photosFolder);

}  // namespace zrvstock
