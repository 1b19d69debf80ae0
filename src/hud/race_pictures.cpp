/*
 * Lists the races in a folder that have both pictures and a layout file, keeps a picture selected
 * from one listing to the next, words the captions, and separates the game's HUD from a pair of
 * pictures. findHudPictures is given what the last listing read and returns, beside the pictures
 * to show, what the next one should be given. showHudPictures moves the result into a
 * HudPictureList, on whose index selectNeighbour and hudPictureCaption work.
 */
#include "hud/race_pictures.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/files.h"
#include "platform/resources.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::uint64_t kLargestLayoutFile = 1 << 20;

// Smaller differences between a race's two pictures are the noise of JPEG.
constexpr int kOverlayThreshold = 14;
constexpr int kOverlayRamp = 40;

// The text has no full stop, because leftOutRacesText goes on with the sentence. The default
// reason stands for a file that was read and has text, but is no valid layout.
std::string layoutProblem(const Path& layoutFile, ReadResult read, std::string_view text) {
    std::string why = "it is not a race layout that ZRV can read";
    if (read != ReadResult::Ok) why = whyUnreadable(layoutFile, read, kLargestLayoutFile);
    if (read == ReadResult::Ok && text.empty()) why = "it is empty";
    return format("%s cannot be read (%s)", pathToUtf8(layoutFile.filename()), why);
}

// Until both pictures are there the game has not finished writing the race. Whatever stands in the place of one is
// told of when the pictures are drawn; a layout that cannot be used leaves the race out, and is told of in `problem`.
RaceLayoutRead readRaceLayout(const Path& layoutFile, const FileLook& look) {
    RaceLayoutRead layout{.look = look};
    std::string text;
    const ReadResult read = readWholeFile(layoutFile, text, kLargestLayoutFile);
    layout.picture = read == ReadResult::Ok ? readHudPictureLayout(text) : std::nullopt;
    if (!layout.picture) layout.problem = layoutProblem(layoutFile, read, text);
    // One that another program held may be read at the next listing.
    if (read == ReadResult::Unreadable) layout.look = {};
    return layout;
}

// The binary search needs `entries` sorted by name; in another order it could miss a picture that
// is there, and its race would not be listed.
bool listed(const std::vector<FolderEntry>& entries, const Path& path) {
    return std::ranges::binary_search(entries, pathToUtf8(path.filename()), {}, &FolderEntry::name);
}

// Empty when the resource does not parse as a layout. The list can then stay empty even after
// showHudPictures, so callers of selected() must expect null.
std::vector<HudPicture> builtInPictures() {
    std::optional<HudPicture> picture = readHudPictureLayout(asText(loadResource(Resource::RacePictureLayout)));
    if (!picture) return {};
    picture->name = "stock";
    picture->builtIn = true;
    return {*picture};
}

std::string courseName(int course) {
    if (course == kBuiltInCourse) return "Maple Park Short";
    return course == 7 ? "New York" : format("Course %d", course);
}

}  // namespace

const HudPicture* HudPictureList::selected() const {
    if (hudPictureIndex < 0 || hudPictureIndex >= std::ssize(hudPictures)) return nullptr;
    return &hudPictures[static_cast<std::size_t>(hudPictureIndex)];
}

void HudPictureList::selectNeighbour(int step) {
    const int count = static_cast<int>(hudPictures.size());
    // Adding `count` first keeps a step back from going negative: of 5 pictures, index 0 and step
    // -1 give (0 + 5 - 1) % 5 = 4. This holds for steps down to -count.
    hudPictureIndex = count == 0 ? 0 : (hudPictureIndex + count + step) % count;
}

Path hudPicturesDir(const Path& programFolder) { return programFolder / "hud-pictures"; }

// The game gives a later race a greater name.
Refreshed<FoundRacePictures, RaceLayoutsRead> findHudPictures(RaceLayoutsRead last, const Path& folder) {
    Refreshed<FoundRacePictures, RaceLayoutsRead> found;
    const FileTime now = FileTime::clock::now();
    const std::vector<FolderEntry> entries = listFolder(folder);
    for (const FolderEntry& entry : entries) {
        if (entry.path.extension() != ".json") continue;
        const Path stem = Path(entry.path).replace_extension();
        // Appends to the stem instead of replacing an extension, so that a dot within the name
        // survives: "a.b.json" leads to "a.b.jpg", not "a.jpg".
        const Path picturePath = Path(stem).concat(".jpg");
        const Path hudPicturePath = Path(stem).concat("-hud.jpg");
        // A race that still lacks a picture is passed over without a message and is not put in
        // `kept`, so its layout is read once the picture has come.
        if (!listed(entries, picturePath) || !listed(entries, hudPicturePath)) continue;

        const FileLook look = lookAtFile(entry, now);
        const auto before = last.find(entry.name);
        // A layout that failed is reused too, with its problem, so it is reported at each listing
        // without being read again.
        RaceLayoutRead layout = before != last.end() && before->second.look.sameFile(look)
                                    ? std::move(before->second)
                                    : readRaceLayout(entry.path, look);
        if (layout.picture) {
            // A copy: the name and paths set on it do not get into the layout that is kept for the
            // next listing.
            HudPicture& picture = found.shown.hudPictures.emplace_back(*layout.picture);
            picture.name = pathToUtf8(stem.filename());
            picture.picturePath = picturePath;
            picture.hudPicturePath = hudPicturePath;
        }
        if (!layout.problem.empty()) found.shown.leftOut.push_back(layout.problem);
        // This moves `layout` away, so it has to come after the uses of its picture and problem.
        // Files that have gone are not carried over, which keeps the map from growing.
        found.kept.emplace(entry.name, std::move(layout));
    }
    std::ranges::sort(found.shown.hudPictures, std::greater{}, &HudPicture::name);
    // The problems carry no name to sort by. They were gathered in the order of `entries`, by
    // rising name, so turning them round puts the newest first.
    std::ranges::reverse(found.shown.leftOut);
    return found;
}

void showHudPictures(HudPictureList& list, FoundRacePictures found) {
    // The name is copied because selected() points into the vector that is replaced below.
    const std::string selectedName = list.selected() && !list.latestAsked ? list.selected()->name : "";
    list.latestAsked = false;
    list.hudPictures = std::move(found.hudPictures);
    list.leftOut = std::move(found.leftOut);
    std::vector<HudPicture>& pictures = list.hudPictures;
    if (pictures.empty()) pictures = builtInPictures();
    const auto same = std::ranges::find(pictures, selectedName, &HudPicture::name);
    // A selected picture that is no longer there gives way to index 0, the newest.
    list.hudPictureIndex = same == pictures.end() ? 0 : static_cast<int>(same - pictures.begin());
}

std::string hudPictureCaption(const HudPictureList& list, bool ownPicture) {
    if (ownPicture) return "Your own picture (ZRV's parts shown as in the chase view)";
    const HudPicture* picture = list.selected();
    if (!picture) return {};
    if (picture->builtIn) {
        // The built-in picture stands in both when there are no races and when every one was left
        // out; `leftOut` tells the two apart.
        return format("%s: ZRV's own chase view, Maple Park Short",
                      list.leftOut.empty() ? "Before your first race" : "No race can be shown");
    }
    return format("%s%s, %s view  (%d of %d)", list.hudPictureIndex == 0 ? "The latest race: " : "",
                  courseName(picture->course), picture->view == "far" ? "far chase" : picture->view,
                  list.hudPictureIndex + 1, list.hudPictures.size());
}

std::string leftOutRacesText(const HudPictureList& list) {
    if (list.leftOut.empty()) return "";
    if (list.leftOut.size() == 1) return list.leftOut.front() + ", so its race is left out.";
    // Just the first reason is given in full: with three races left out, the text ends with "2
    // more".
    return format("%s, so its race is left out, and so are %zu more whose layouts cannot be read.",
                  list.leftOut.front(), list.leftOut.size() - 1);
}

// Pictures of different sizes give no pixels. The result keeps the colours of `withHud`; only its
// alpha is worked out, from the colour channel that differs most, so that a change in a single
// channel counts in full.
Bytes hudOverlayPixels(ByteSpan withoutHud, ByteSpan withHud) {
    if (withoutHud.size() != withHud.size()) return {};
    Bytes overlay(withHud.begin(), withHud.end());
    const std::uint8_t* clean = withoutHud.data();
    std::uint8_t* pixel = overlay.data();
    for (std::size_t left = overlay.size() / 4; left > 0; --left, clean += 4, pixel += 4) {
        const int difference =
            std::max({std::abs(pixel[0] - clean[0]), std::abs(pixel[1] - clean[1]), std::abs(pixel[2] - clean[2])});
        // A difference of 14 or less is fully see-through, 34 gives 20 * 255 / 40 = 127, and from
        // 54 on the pixel is opaque.
        pixel[3] = static_cast<std::uint8_t>(std::clamp((difference - kOverlayThreshold) * 255 / kOverlayRamp, 0, 255));
    }
    return overlay;
}

}  // namespace zrvstock
