/*
 * Builds the command that opens the telemetry page in a browser window of its own on a given
 * monitor, without starting it. The layouts travel as JSON in the query of the page's URL, so the
 * path and the JSON are each encoded before they are joined.
 */
#include "telemetry/browser_window.h"

#include <algorithm>

#include "platform/files.h"
#include "telemetry/layout_json.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

template <class Test>
std::string encodedWhere(std::string_view text, Test needsEncoding) {
    std::string encoded;
    for (const char c : text) {
        // The cast keeps a byte above 127 from being a negative number where char is signed; 0xC3
        // becomes %C3.
        encoded += needsEncoding(c) ? format("%%%02X", static_cast<unsigned char>(c)) : std::string(1, c);
    }
    return encoded;
}

bool isOneOf(char c, std::string_view characters) { return characters.find(c) != std::string_view::npos; }

}  // namespace

std::string fileUrl(const Path& path) {
    std::string text = pathToUtf8(path);
    std::ranges::replace(text, static_cast<char>(Path::preferred_separator), '/');

    // The root's slash is the third of the prefix; a network share keeps both of its own.
    if (text.starts_with('/') && !text.starts_with("//")) text.erase(0, 1);
    return "file:///" + encodedWhere(text, [](char c) { return isSpace(c) || isOneOf(c, "#&%?\\"); });
}

std::string percentEncode(std::string_view text) {
    // Stricter than fileUrl, since an '&' inside the JSON would end the query value early.
    return encodedWhere(text, [](char c) { return !isLetter(c) && !isDigit(c) && !isOneOf(c, "-._~"); });
}

Path telemetryPageFile(const Path& programFolder) { return absolutePath(programFolder / "pages" / "telemetry.html"); }

LaunchSpec telemetryWindowSpec(const Path& browser, const Path& pageFile, const TeleLayouts& layouts,
                               const DisplayMonitor& monitor) {
    LaunchSpec spec;
    spec.program = browser;
    spec.workingFolder = pageFile.parent_path();
    // A profile folder of its own keeps a browser that is already running from taking over the
    // window and ignoring the position and size.
    spec.arguments = {
        "--app=" + fileUrl(pageFile) + "?screen=monitor&layoutjson=" + percentEncode(teleLayoutsJson(layouts)),
        "--user-data-dir=" + pathToUtf8(spec.workingFolder / "edge-profile"),
        "--no-first-run",
        "--no-default-browser-check",
        format("--window-position=%d,%d", monitor.x, monitor.y),
        format("--window-size=%d,%d", monitor.width, monitor.height),
        "--start-fullscreen",
    };
    return spec;
}

}  // namespace zrvstock
