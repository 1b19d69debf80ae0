/*
 * Turns the argument list into a CommandLine by looking up each word in a table that pairs an
 * option's name with the LaunchOptions field it fills. The field's type picks the OptionReader
 * overload, which sets a flag or takes the following argument as the value. Reader and loop share
 * one index, so a value taken by the reader is not looked up as an option. The first unknown word
 * ends the parsing with an error.
 */
#include "app/launch_options.h"

#include <algorithm>
#include <array>
#include <variant>

#include "util/numbers.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

struct Option {
    std::string_view name;
    // std::visit is compiled for each alternative here, so a new field type needs an OptionReader
    // overload as well.
    std::variant<bool LaunchOptions::*, std::string LaunchOptions::*, Path LaunchOptions::*,
                 std::vector<Path> LaunchOptions::*, std::vector<ShotSize> LaunchOptions::*>
        field;
    bool wantsConsole = false;
};

// Names match whole: "--page" is found, while "--page=x" counts as unknown.
constexpr std::array kOptions{
    Option{"--root", &LaunchOptions::root},
    Option{"--settings", &LaunchOptions::settings},
    Option{"--exe", &LaunchOptions::exe},
    Option{"--page", &LaunchOptions::page},
    Option{"--demo", &LaunchOptions::demo},
    Option{"--dry-run", &LaunchOptions::dryRun, true},
    Option{"--save-settings", &LaunchOptions::saveSettings},
    Option{"--report", &LaunchOptions::report},
    Option{"--test-shots", &LaunchOptions::testShots, true},
    Option{"--sizes", &LaunchOptions::sizes},
    Option{"--only", &LaunchOptions::only},
    Option{"--save-copy", &LaunchOptions::saveCopies},
    Option{"--cheat-files", &LaunchOptions::cheatFiles},
    Option{"--release-look", &LaunchOptions::releaseLook},
    Option{"--scanline-shot", &LaunchOptions::scanlineShot, true},
    Option{"--edit-test", &LaunchOptions::editTest, true},
    Option{"--build-test", &LaunchOptions::buildTest, true},
};

// "1280x800,1920x1080"; entries that are malformed or out of range are dropped.
std::vector<ShotSize> parseSizes(std::string_view text) {
    constexpr std::int64_t kLargestSide = 8192;
    std::vector<ShotSize> sizes;
    for (const std::string& entry : split(text, ',')) {
        const std::vector<std::string> sides = split(toLower(entry), 'x');
        std::int64_t width = 0;
        std::int64_t height = 0;
        if (sides.size() != 2 || !parseInt(sides[0], width) || !parseInt(sides[1], height)) continue;
        // Both bounds are inclusive: 640x400 stays and 639x400 goes. The upper one also keeps the
        // casts to int below lossless.
        if (width < 640 || width > kLargestSide || height < 400 || height > kLargestSide) continue;
        sizes.push_back({static_cast<int>(width), static_cast<int>(height)});
    }
    return sizes;
}

// A field's type says how its option is read.
struct OptionReader {
    std::span<const std::string> arguments;
    std::size_t& index;

    void read(bool& flag) const { flag = true; }
    void read(std::string& text) const { text = nextArgument(index, arguments); }
    void read(Path& path) const { path = utf8ToPath(nextArgument(index, arguments)); }
    // Adds one path for each time the option is given; the other readers overwrite what an earlier
    // one set.
    void read(std::vector<Path>& paths) const { read(paths.emplace_back()); }
    // Replaces the default sizes, so a text without one usable entry leaves the list empty.
    void read(std::vector<ShotSize>& sizes) const { sizes = parseSizes(nextArgument(index, arguments)); }
};

}  // namespace

std::string nextArgument(std::size_t& index, std::span<const std::string> arguments) {
    // With --page at index 1 of 3 arguments, the index becomes 2 and the loop goes on at 3. At the
    // last argument the index stays put.
    return index + 1 < arguments.size() ? arguments[++index] : std::string{};
}

CommandLine parseCommandLine(std::span<const std::string> arguments) {
    CommandLine line;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const auto option = std::ranges::find(kOptions, std::string_view{arguments[index]}, &Option::name);
        if (option == kOptions.end()) {
            line.wantsConsole = true;
            line.error = "ZRVZizazuvirudoz: unknown option " + arguments[index];
            break;
        }
        std::visit([&](auto field) { OptionReader{arguments, index}.read(line.options.*field); }, option->field);
        line.wantsConsole = line.wantsConsole || option->wantsConsole;
    }
    return line;
}

}  // namespace zrvstock
