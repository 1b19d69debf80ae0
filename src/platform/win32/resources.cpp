/*
 * Hands out raw data embedded in the running program, as a view and not a copy.
 */
#include "platform/resources.h"

#include <windows.h>

namespace zrvstock {

ByteSpan loadResource(Resource id) {
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(static_cast<WORD>(id)), RT_RCDATA);
    const HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    // The bytes belong to the loaded module, so nobody frees them.
    return {static_cast<const std::uint8_t*>(bytes), SizeofResource(nullptr, found)};
}

}  // namespace zrvstock
