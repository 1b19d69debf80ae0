// --test-shots: every shot of the catalogue as a PNG file at each size, without a window ever showing.
#include "app/app.h"
#include "platform/displays.h"
#include "platform/file_changes.h"
#include "reports/shots/catalogue.h"
#include "reports/shots/shot_lines.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// Takes the chosen shots at one size after another. A failed size, file or sheet is counted and
// the run goes on, while a visible window ends it at once.
class ShotRun {
public:
    explicit ShotRun(App& app) : app_(app), catalogue_(app) {}

    int run() {
        if (std::ranges::none_of(catalogue_.shots(), [&](const TestShot& shot) { return chosen(shot); })) {
            return listShotNames();
        }
        addDiscDataLines(app_);
        createFolders(app_.options.testShots);  // if this fails, every shot says so
        // Counted as a failure because the loop below then has nothing to do, and the run could
        // end with 0 without a single picture.
        if (app_.options.sizes.empty()) fail("no valid size in --sizes");
        for (const ShotSize size : app_.options.sizes) {
            if (!takeShots(size)) return kExitWindowVisible;
        }
        catalogue_.restore();

        addClosingLines(app_);
        app_.addReportLine(format("visible-window checks: %d, none visible", windowChecks_));
        return summarise();
    }

private:
    // An empty prefix chooses every shot, and "F12" chooses both F12-cheats and
    // F12b-cheats-one-page-sheet.
    bool chosen(const TestShot& shot) const { return shot.name.starts_with(app_.options.only); }

    // A prefix of no shot's name is a mistake, and the names it may have meant follow it.
    int listShotNames() {
        fail(format("no shot's name begins with \"%s\" (--only); the shots are:", app_.options.only));
        for (const TestShot& shot : catalogue_.shots()) app_.addReportLine(format("  %s", shot.name));
        return summarise();
    }

    int summarise() {
        app_.addReportLine(format("test shots: %d written, %d failed", written_, failures_));
        return failures_ == 0 ? 0 : 1;
    }

    // False when the run must stop at once.
    bool takeShots(ShotSize size) {
        ShotCanvas canvas{app_, size};
        if (!canvas) {
            fail(format("no %dx%d render target", size.width, size.height));
            // One failure stands for the whole size, and true lets the next size have its turn.
            return true;
        }
        for (const TestShot& shot : catalogue_.shots()) {
            if (!chosen(shot)) continue;
            catalogue_.show(shot, canvas);
            write(canvas.picture(), format("%s-%dx%d.png", shot.name, size.width, size.height));
            check(shot, size);
            // Looked at after every shot, so the report stops at the one that brought the window
            // up.
            if (hasOwnVisibleWindow()) {
                fail("a launcher window became visible");
                return false;
            }
            ++windowChecks_;
        }
        return true;
    }

    void write(const Image& picture, std::string_view fileName) {
        const Path file = app_.options.testShots / fileName;
        if (!writePng(picture, file)) return fail("shot " + pathToUtf8(file));
        app_.addReportLine("shot " + pathToUtf8(file));
        ++written_;
    }

    void check(const TestShot& shot, ShotSize size) {
        addLaunchLines(app_, shot);
        // These lines do not depend on the size, so the first size alone adds them.
        if (size == app_.options.sizes.front()) addSaveLines(app_, shot);
        // F12b comes round at each size, and the flag keeps the sheets to one writing in a run.
        // The ticks that they show are those of the shot just staged.
        if (shot.isAmong({"F12b"}) && !app_.options.cheatFiles.empty() && !sheetsChecked_) {
            failures_ += checkCheatSheets(app_);
            sheetsChecked_ = true;
        }
    }

    void fail(const std::string& what) {
        app_.addReportLine("FAIL: " + what);
        ++failures_;
    }

    App& app_;
    ShotCatalogue catalogue_;
    int written_ = 0;
    int failures_ = 0;
    int windowChecks_ = 0;
    bool sheetsChecked_ = false;
};

}  // namespace

int App::runFullTestShots() { return ShotRun{*this}.run(); }

}  // namespace zrvstock
