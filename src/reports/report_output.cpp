// The end of every run: the report lines go to standard output and to the report file.
#include <cstdio>

#include "app/app.h"
#include "platform/file_changes.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// The report is UTF-8 also where a line quotes a name or a value from a file that is not.
std::string terminated(const std::vector<std::string>& lines, std::string_view lineEnd) {
    std::string text;
    for (const std::string& line : lines) text.append(validUtf8(line)).append(lineEnd);
    return text;
}

}  // namespace

void App::writeReport() const {
    const std::string printed = terminated(reportLines, "\n");
    std::fwrite(printed.data(), 1, printed.size(), stdout);
    std::fflush(stdout);

    std::string error;
    if (!options.report.empty() && !writeFileAtomic(options.report, terminated(reportLines, "\r\n"), error)) {
        std::fprintf(stderr, "ZRVZizazuvirudoz: the report was not saved: %s\n", error.c_str());
    }
}

}  // namespace zrvstock
