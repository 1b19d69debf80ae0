// The program's life: start-up, the choice of mode, and shutdown.
#include <algorithm>
#include <array>

#include "app/app.h"
#include "app/start_report.h"
#include "app/window.h"
#include "devices/demo_devices.h"
#include "launch/probe.h"
#include "platform/displays.h"
#include "platform/resources.h"
#include "platform/test_mode.h"

namespace zrvstock {
namespace {

struct StartPage {
    std::string_view name;
    Page page;
    void (*showView)(App&) = nullptr;
};

void showEyeToy(App& app) { app.devicesPage.tab = DevicesTab::EyeToy; }
void showProgress(App& app) { app.savesPage.progressView = true; }
void showHowItWorks(App& app) { app.docsPage.aboutView = AboutView::HowItWorks; }

constexpr std::array kStartPages{
    StartPage{"display", Page::Display},
    StartPage{"controllers", Page::Controllers},
    StartPage{"eyetoy", Page::Controllers, showEyeToy},
    StartPage{"camera", Page::Controllers, showEyeToy},
    StartPage{"saves", Page::Saves},
    StartPage{"progress", Page::Saves, showProgress},
    StartPage{"cheats", Page::Cheats},
    StartPage{"about", Page::About},
    StartPage{"how", Page::About, showHowItWorks},
    StartPage{"multiscreen", Page::MultiScreen},
    StartPage{"garage", Page::Garage},
    StartPage{"network", Page::Network},
    StartPage{"sound", Page::Sound},
    StartPage{"racehud", Page::RaceHud},
    StartPage{"telemetry", Page::Telemetry},
};

void showStartPage(App& app, std::string_view name) {
    const auto start = std::ranges::find(kStartPages, name, &StartPage::name);
    if (start == kStartPages.end()) return;
    app.page = start->page;
    if (start->showView) start->showView(app);
}

}  // namespace

int App::run(const LaunchOptions& launchOptions) {
    SetTraceLogLevel(LOG_WARNING);  // without a window there is no log hook, and raylib would chat into the report
    startUp(launchOptions);
    const std::optional<int> finished = runModeWithoutWindow();
    const int exitCode = finished ? *finished : runInWindow();
    addHeldStartReport(*this, true);
    finishCardWork();
    writeReport();
    return exitCode;
}

void App::startUp(const LaunchOptions& launchOptions) {
    options = launchOptions;
    testMode = options.asksForTestMode();
    setHiddenTestMode(testMode && !options.buildTest);  // the build test must start the build kit

    findInstall();
    findGame();
    // A mode without a window shows the drivers as read; the window reads them beside its first frames.
    if (testMode) {
        raceLabPage.roster.load(install.root);
        if (std::string notice = raceLabPage.roster.besideNotice(); !notice.empty()) {
            raceLabPage.pageMessage = {.message = std::move(notice)};
        }
    } else {
        raceLabPage.rosterLoad.start([root = install.root](const std::stop_token&) {
            RaceLabRoster roster;
            roster.load(root);
            return roster;
        });
    }

    if (options.demo) applyDemoDevices(settings);

    // The look at the install refreshes what follows from the program once it is in. The modes without a frame loop
    // report on what the looks find; the window does not wait for them, and the Play page looks for a build that
    // another launcher started beside the frames.
    if (testMode) {
        lookForRunningBuild();
        pollProgramProbe(true);
        pollDiscLook(true);
    }

    showStartPage(*this, options.page);
}

std::optional<int> App::runModeWithoutWindow() {
    if (options.dryRun) return dryRunReport();
    if (options.editTest.empty() && !options.buildTest && !options.saveSettings) return std::nullopt;
    finishCardWork();  // what start-up began on a card, before these change files and end the program
    if (!options.editTest.empty()) return runEditTest();
    if (options.buildTest) return runBuildTest();
    if (options.saveSettings) return saveSettingsAndQuit();
    return std::nullopt;
}

// Saving needs no window, so it works where there is no display too.
int App::saveSettingsAndQuit() {
    if (saveSettings()) return 0;
    addReportLine("FAIL: " + statusText);
    return 1;
}

int App::runInWindow() {
    const Window window{testMode ? Window::Kind::Hidden : Window::Kind::Interactive};
    if (!window.isOpen()) {
        addReportLine("FAIL: no window / OpenGL");
        return kExitNoWindow;
    }
    if (testMode && hasOwnVisibleWindow()) {
        addReportLine("FAIL: the hidden window is visible");
        return kExitWindowVisible;
    }
    gpuName = rendererNameFromLog;
    loadForWindow();

    int exitCode = 0;
    if (!options.scanlineShot.empty()) {
        exitCode = runScanlineShots();
    } else if (testMode) {
        exitCode = runFullTestShots();
    } else {
        exitCode = runFrameLoop();
    }
    releaseWindowResources();
    return exitCode;
}

void App::loadForWindow() {
    docsPage.howDoc = parseDoc(patchDocForEdition(std::string{asText(loadResource(Resource::HowItWorks))}));
    docsPage.recompSummary = recompSummary(docsPage.howDoc);

    if (options.readsDiscData()) {
        startNames();
        startCatalogue();
    }
    ui.findFonts();

    const bool shaderCompiled = displayPage.shader.load();
    displayPage.preview.loadPreviewPictures();

    scanMonitors();

    startDevices();

    holdStartReport(*this, shaderCompiled);
}

// Textures, fonts and the shader must go while their window is still there.
void App::releaseWindowResources() {
    gameDevices.closeAll();
    devicesPage.designTexture.reset();

    displayPage.preview = {};
    displayPage.shader.unload();

    cheatsPage.cheatSheetPreview.reset();

    hudPage.graphics = {};

    releaseTextures();

    ui.unloadFonts();
}

}  // namespace zrvstock
