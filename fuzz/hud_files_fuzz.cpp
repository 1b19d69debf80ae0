/*
 * Tries the input as each of the files that the race display reads: a picture layout, a course
 * map, a list of driver names and a JPEG. Whatever a reader accepts is put to use, so that values
 * which parse but make no sense reach the code behind it too.
 */
#include "fuzz_target.h"
#include "hud/course_map.h"
#include "hud/editing.h"
#include "hud/picture_bytes.h"
#include "hud/race_pictures.h"
#include "hud/tower.h"
#include "platform/resources.h"
#include "settings/hud_values.h"

namespace zrvtest {
namespace {

void editEveryPart(const HudPicture& picture) {
    // Keeps the proportions of the picture at a width of 632: one of 1264 by 948 becomes 474 high.
    const float height = 632.0F * static_cast<float>(picture.height) / static_cast<float>(picture.width);
    const HudScene scene = makeHudScene({{picture}}, false, {264, 144, 632, height});
    // Shared by all parts, so the edits add up and the check after the loop covers them together.
    Settings settings;
    for (const GameHudPart& part : gameHudParts) {
        resizeGamePart(settings, scene, part.element, kHudSizeStep);
        nudgeHudItem(settings, scene, partItem(part.element), {.dx = 1});
    }
    HudElementLayouts read;
    // Written as text and parsed again, the layouts must compare equal, so no edit may yield a
    // value that the text cannot hold.
    demand(parseHudMove(hudMoveText(settings.hudElements), read) && read == settings.hudElements,
           "edits on any accepted layout survive the settings file");
}

}  // namespace

std::vector<Bytes> fuzzSeeds() {
    using namespace std::string_view_literals;
    // One seed for each reader. The JPEG needs its `sv` suffix, as it contains zero bytes and a
    // plain literal would end at the first.
    return {toBytes(asText(loadResource(Resource::RacePictureLayout))),
            toBytes(R"({"w":9,"h":7,"line":[[1,1],[2,1],[3,2],[4,3],[4,5],[3,6],[2,5],[1,3]],"i":"base64,/9j/4A=="})"),
            toBytes("zrv-ai-drivers 1\n# sent\ncar 1 Rémy Valcourt\nstyle 1 calm\n"),
            toBytes("\xFF\xD8\xFF\xE0\x00\x04JF\xFF\xDA\x00\x03s\x12\xFF\x00\xFF\xD0\x34\xFF\xD9 and more"sv)};
}

void fuzzOne(ByteSpan input) {
    if (const auto picture = readHudPictureLayout(asText(input))) editEveryPart(*picture);
    if (const auto map = parseCourseMap(asText(input))) courseLinePoint(map->line, 0.42F);
    for (const std::string& name : parseTowerDriverNames(asText(input))) transliterate(name);
    // Four bytes are the least a JPEG can have: a start marker and an end marker of two bytes
    // each.
    if (const auto end = jpegImageEnd(input))
        demand(*end >= 4 && *end <= input.size(), "a picture ends inside its file");
    demand(!jpegStopsShort(input) || !isWholeJpeg(input), "a picture that stops short is not whole");
    if (pictureSizeOf(input)) demand(input.size() >= 11, "a size is read only from a header that is whole");
}

}  // namespace zrvtest
