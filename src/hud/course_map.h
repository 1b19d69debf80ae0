// The course maps of the game's install: a picture, and the course's line in the picture's own coordinates.
#pragma once

#include <raylib.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "util/types.h"

namespace zrvstock {

struct CourseMapFile {
    Vector2 size{};
    std::vector<Vector2> line;  // a closed loop
    Bytes picture;              // JPEG
};

Path courseMapPath(const Path& programFolder, int course);

// Nothing without a positive size, a line of at least eight points and a picture.
std::optional<CourseMapFile> parseCourseMap(std::string_view text);

// The point that lies this far round a line that is not empty.
Vector2 courseLinePoint(std::span<const Vector2> line, float fraction);

}  // namespace zrvstock
