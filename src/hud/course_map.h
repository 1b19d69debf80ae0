// The course maps of the game's install: a picture, and the course's line in the picture's own coordinates.
#pragma once

#include <raylib.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hud/picture_bytes.h"
#include "util/types.h"

namespace zrvstock {

// What a course map needs at most: a line finer than the largest map box can show, and a picture as sharp as that box
// shows it, which its file holds as base64 text beside the line. A file past either is not used.
inline constexpr std::size_t kMostCourseLinePoints = 8192;
inline constexpr std::uint32_t kLargestCourseMapSide = 2048;
inline constexpr std::uint64_t kLargestCourseMapFile = 8 << 20;
// Each point is drawn twice in every frame, so a finer line is kept as evenly spaced points of its own, this many at
// most: the box, a few hundred pixels wide, shows no difference.
inline constexpr std::size_t kMostKeptLinePoints = 384;

struct CourseMapFile {
    Vector2 size{};
    std::vector<Vector2> line;               // a closed loop, of at most `kMostKeptLinePoints`
    Bytes picture;                           // JPEG
    std::optional<PictureSize> pictureSize;  // as its header gives it; without it the picture is not decoded
};

Path courseMapPath(const Path& programFolder, int course);

// Nothing without a positive size, a line of at least eight points and a picture, nor when the line or the picture is
// larger than a course map needs, which `tooLarge` then tells.
std::optional<CourseMapFile> parseCourseMap(std::string_view text, std::string* tooLarge = nullptr);

// The point that lies this far round a line that is not empty.
Vector2 courseLinePoint(std::span<const Vector2> line, float fraction);

}  // namespace zrvstock
