#include "platform/resources.h"

// The table that resources/CMakeLists.txt assembles; a row with id 0 ends it.
struct EmbeddedFile {
    std::uint64_t id;
    const std::uint8_t* begin;
    const std::uint8_t* end;
};
extern "C" const EmbeddedFile zrvEmbeddedFiles[];

namespace zrvstock {

ByteSpan loadResource(Resource id) {
    for (const EmbeddedFile* file = zrvEmbeddedFiles; file->id != 0; ++file) {
        if (file->id == static_cast<std::uint64_t>(id)) return {file->begin, file->end};
    }
    return {};
}

}  // namespace zrvstock
