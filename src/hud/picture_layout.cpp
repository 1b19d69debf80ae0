// The layout file of a race picture.
#include <algorithm>
#include <array>
#include <limits>

#include "hud/key_scan.h"
#include "hud/race_pictures.h"

namespace zrvstock {
namespace {

// In the order of the four arrays in the file. The first name also tells whether a layout already
// lists the pieces among its parts.
constexpr std::array kPanelPieces{"fuel", "warnings", "gbar", "gearspeed"};

// A number beyond an int becomes infinite, for the layout's check to find.
std::optional<Rectangle> readRect(std::string_view text) {
    std::array<float, 4> numbers{};
    for (float& target : numbers) {
        // Skips commas and white space. When nothing else is left, the search gives npos, the
        // limit empties the text and takeNumber then fails, so fewer than four numbers give no
        // rectangle.
        text.remove_prefix(std::min(text.find_first_not_of(", \t\r\n"), text.size()));
        const std::optional<double> number = takeNumber(text);
        if (!number) return std::nullopt;
        target = fitsInt(*number) ? static_cast<float>(*number) : std::numeric_limits<float>::infinity();
    }
    return Rectangle{numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Takes everything up to the next `close` off the text, and gives what lay between `open` and it.
std::optional<std::string_view> takeEnclosed(std::optional<std::string_view>& text, std::string_view open,
                                             std::string_view close) {
    // Both ends are searched from the same start, which is why it is kept before the text is
    // replaced. If either mark is missing, the text becomes nothing, and that ends the caller's
    // loop.
    const auto start = textAfter(text, open);
    text = textAfter(start, close);
    return textBefore(start, close);
}

// "pieces": {"panel": [[...], [...], [...], [...]]} gives all four pieces or none.
HudPictureParts scanPanelPieces(std::string_view text) {
    const auto panel = textAfterKey(textAfterKey(text, "pieces"), "panel");
    const auto arrays = textBefore(panel, "]]");
    if (!arrays) return {};
    // The cut at "]]" loses the last array's own bracket, so one character is added back. The
    // first "[" is the outer one and is dropped, or the first piece would begin with a bracket and
    // not a number.
    auto rest = textAfter(panel->substr(0, arrays->size() + 1), "[");
    HudPictureParts pieces;
    for (const char* name : kPanelPieces) {
        const auto numbers = takeEnclosed(rest, "[", "]");
        const auto rect = numbers ? readRect(*numbers) : std::nullopt;
        if (!rect) return {};
        pieces.push_back({name, *rect});
    }
    return pieces;
}

// Looks at the stored floats: 2147483647 fits an int when read, but as a float it becomes
// 2147483648 and is refused here.
bool allFitInts(const HudPictureParts& parts) {
    return std::ranges::all_of(parts, [](const HudPicturePart& part) {
        return std::ranges::all_of(std::array{part.rect.x, part.rect.y, part.rect.width, part.rect.height}, fitsInt);
    });
}

std::optional<int> scanInt(std::string_view text, std::string_view key) {
    const std::optional<double> number = scanJsonNumber(text, key);
    // The range is checked before the cast, which is undefined for a double that no int can hold.
    // A fraction is cut off: 3.7 gives 3.
    if (!number || !fitsInt(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

std::optional<Rectangle> findRect(const HudPictureParts& parts, std::string_view key) {
    const auto part = std::ranges::find(parts, key, &HudPicturePart::name);
    if (part == parts.end()) return std::nullopt;
    return part->rect;
}

std::optional<Rectangle> HudPicture::findPart(std::string_view key) const {
    // A rectangle under "shown" takes precedence over the one of the same name in the parts.
    const std::optional<Rectangle> asShown = findRect(shown, key);
    return asShown ? asShown : findRect(parts, key);
}

std::optional<HudPictureParts> scanJsonRects(std::string_view text, std::string_view key) {
    // The object ends at the first closing brace, so its members must be plain arrays. An empty
    // object gives an empty list, a missing one gives nothing.
    auto members = textBefore(textAfter(textAfterKey(text, key), "{"), "}");
    if (!members) return std::nullopt;
    HudPictureParts parts;
    while (members) {
        const auto name = takeEnclosed(members, "\"", "\"");
        const auto numbers = takeEnclosed(members, "[", "]");
        if (!name || !numbers) break;
        // An array without four readable numbers drops only its own member. Names are not checked
        // for duplicates, and findRect returns the first.
        if (const auto rect = readRect(*numbers)) parts.push_back({std::string(*name), *rect});
    }
    return parts;
}

std::optional<HudPicture> readHudPictureLayout(std::string_view text) {
    const std::optional<int> course = scanInt(text, "course");
    const auto view = scanJsonText(text, "view");
    auto parts = scanJsonRects(text, "parts");
    if (!course || !view || !parts) return std::nullopt;

    HudPicture picture;
    picture.course = *course;
    picture.view = *view;
    // A missing size becomes 0 here and is refused below, while a missing "shown" is allowed.
    picture.width = scanInt(text, "w").value_or(0);
    picture.height = scanInt(text, "h").value_or(0);
    picture.parts = std::move(*parts);
    picture.shown = scanJsonRects(text, "shown").value_or(HudPictureParts{});
    // Pieces are added only to a chase view that does not list them yet, so none appears twice.
    if (picture.isChaseView() && !findRect(picture.parts, kPanelPieces.front())) {
        for (HudPicturePart& piece : scanPanelPieces(text)) picture.parts.push_back(std::move(piece));
    }
    if (picture.width <= 0 || picture.height <= 0) return std::nullopt;
    // Comes after the pieces are added, so they are checked too. One number out of range refuses
    // the whole layout.
    if (!allFitInts(picture.parts) || !allFitInts(picture.shown)) return std::nullopt;
    return picture;
}

}  // namespace zrvstock
