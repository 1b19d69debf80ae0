// The title of a save, which its icon.sys holds as Shift-JIS text.
#pragma once

#include <cstddef>
#include <string>

#include "util/types.h"

namespace zrvstock {

// The part of an icon.sys that reaches to the end of the title.
inline constexpr std::size_t kIconSysTitleEnd = 260;

// `lineBreak` is the byte offset of the title's second line (0 for none); the lines are joined by a blank.
std::string saveTitleToAscii(ByteSpan text, std::size_t lineBreak);

// Empty when the bytes are not an icon.sys.
std::string iconSysTitle(ByteSpan iconSys);

}  // namespace zrvstock
