// The application object. It owns all of the launcher's state, and the pages are its operations.
//
// Only operations that one folder calls in another are declared here, grouped by subsystem. Each subsystem and each
// page keeps its state in one record of app/state/, its work beside the frames with it.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/launch_options.h"
#include "app/page.h"
#include "app/settings_editor.h"
#include "app/state/card_work_state.h"
#include "app/state/cheats_state.h"
#include "app/state/closing_state.h"
#include "app/state/devices_state.h"
#include "app/state/disc_data_state.h"
#include "app/state/display_state.h"
#include "app/state/docs_state.h"
#include "app/state/garage_change_state.h"
#include "app/state/garage_state.h"
#include "app/state/hud_state.h"
#include "app/state/launch_state.h"
#include "app/state/program_state.h"
#include "app/state/race_lab_state.h"
#include "app/state/saves_state.h"
#include "app/state/settings_state.h"
#include "app/state/shown_save_state.h"
#include "app/state/sound_state.h"
#include "app/state/telemetry_state.h"
#include "cards/card_scan.h"
#include "devices/controller_slots.h"
#include "devices/game_device_scanner.h"
#include "devices/webcam_scanner.h"
#include "launch/build_kit.h"
#include "launch/features.h"
#include "launch/gpu_report.h"
#include "launch/install.h"
#include "launch/monitors.h"
#include "platform/background_refresh.h"
#include "platform/background_task.h"
#include "platform/path_looks.h"
#include "platform/process.h"
#include "save/change/pending_change.h"
#include "save/summary/game_progress.h"
#include "save/summary/garage_view.h"
#include "save/summary/save_source.h"
#include "save/summary/slot_facts.h"
#include "settings/settings_file.h"
#include "ui/interval_timer.h"
#include "ui/ui.h"

namespace zrvstock {

inline constexpr int kExitUnknownOption = 2;
inline constexpr int kExitNoWindow = 3;
inline constexpr int kExitWindowVisible = 4;

// How closing's dialog names the file of a change that is still being written, such as "The settings", or "The cheat
// card" when it is not `several`.
std::string stillBeingWritten(std::string_view what, std::string_view file, bool several = true);

class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The program's whole life; returns its exit code.
    int run(const LaunchOptions& launchOptions);

    // The stages of `run`, for a caller that brings its own window.
    void startUp(const LaunchOptions& launchOptions);
    void loadForWindow();
    void pollBackgroundWork();
    void prepareFrame();  // off-screen rendering, which cannot happen inside a frame
    void drawFrame(int width, int height, const ui::FrameInput& input);
    void showFrame();  // the two above, in the window and with its input
    void finishFrameLoop();
    void releaseWindowResources();

    void setStatus(std::string text, ui::ThemeSlot slot);
    // For news that comes by itself, such as a save that landed: a success or progress notice leaves a failure that
    // the user has not acted on since, and a warning of the last few seconds, in the footer.
    void tellNews(std::string text, ui::ThemeSlot slot);
    void addReportLine(std::string line);
    void drawPageTitle(std::string_view title, std::string_view subtitle);

    // ---- Settings
    void markSettingsChanged();
    SettingsEditor editSettings();
    void loadSettings();
    void followSettings();  // finds what the settings name: the game program, the disc image and the cards
    // Does for each setting that differs from `before` what the same choice made in the window does.
    void followChangedSettings(const Settings& before);
    // Shows the file's text: one that changed on the disk while nothing made in the window waited to be saved, taken as
    // at start-up, or with `merged` the file that a save wrote, with the window's changes laid over the file's.
    void reloadSettings(const std::string& text, bool merged);
    // A change of the window's is not in the file yet.
    bool settingsUnsaved() const;
    // Hands the window's change to the file's store, which saves it off the frame.
    void handSettingsChange(double delay = 0);
    // Takes what the store found, and lets it look at the file or save; never waits.
    void pollSettingsFile(double now);
    void tellSettingsNews(const KeptFileNews& news);
    // Saves now, waiting as a save does, for at most `within`. False when the settings could not be written, or were
    // put off while another program changes the file, or are still being written.
    bool saveSettings(std::chrono::milliseconds within = kSaveHereWithin);

    // ---- Closing. It ends within 1.5 seconds of the window's close, whatever a disc or a file is doing: each of its
    // waits takes what is left of that time. Work on a card is the one exception, waited for to its end with a dialog
    // that says so; closing's time begins once it has ended.
    // Closing is held up only by a change that is not in its file yet, with a dialog once one cannot be written, or
    // is still being written when closing's time is up.
    bool mayClose();
    bool closeIsDecided() const;  // in that dialog: the user quits without the change, or it has been saved since
    bool closingTimeIsUp() const;
    // What is left of closing's time for the waits after the last frame, in real time; the first call fixes it.
    std::chrono::milliseconds closingTimeLeft();

    // ---- The install and the game program
    void findInstall();
    void findGame();  // also loads the settings, which name the program and the disc image
    // Starts a look at the image that the settings name: whether it is there, what it is, and its shirt design. Its
    // poll takes what it found, and starts the names' load.
    void checkDiscImage();
    void pollDiscLook(bool wait);
    // Starts the probe of the game program, whose poll follows what the program reads.
    void refreshProgram();
    void pollProgramProbe(bool wait);
    bool programProbing() const { return gameProgram.probe.pending() || install.looking; }  // or still looked for
    // Call it every frame: it looks only now and then, beside the frames. `wait` for a mode without a window.
    void refreshExtraCars(bool wait = false);
    // The game program's stamp, by which the prepared shaders are known to be its own, as the last look at its file
    // beside the frames found it; the next look starts when it is due. For a page that shows it in every frame.
    const std::string& lookAtProgramStamp();
    Path soundPacksFolder() const;  // beside the game program, else in the root; it need not exist
    // The chosen sound packs that the game cannot be given, looked at again after three seconds or when the choice
    // changes, and at once when `now`. The frame loop calls it; pages read what it found last.
    const std::vector<UnusablePack>& refreshUnusableSoundPacks(bool now);
    const std::vector<UnusablePack>& unusableSoundPacks() const;
    // The map of the packs by car that the game reads, written beside the frames after each save of the settings and
    // each change of what the game gets; a failure goes to the status line. The frame loop polls it.
    void writeSoundPackList();
    void pollSoundPackList(std::chrono::milliseconds wait = {});
    bool writesSoundPackList() const;  // a write runs, or is to follow
    // Reads a chosen pack, on whichever thread: it owns what it uses.
    ReadSoundPack chosenPackReader() const;
    void scanMonitors();
    const MonitorEntry* targetMonitor() const;
    bool multiMonitorActive() const;  // Play will start a copy of the game on each screen of the rig

    // ---- Running the game, its shader run and the build kit. Outcomes go to the status line.
    bool isGameBusy() const;
    // Has the settings saved off the frame first; the frame loop's followPlay starts the game once they are.
    void startGame();
    void followPlay();
    LaunchSpec playLaunchSpec();  // what Play starts, and what the dry run tells
    void stopGame();              // asks the first time, and ends the game the second
    void pollGame();
    void startShaderPreparation();
    void pollShaderPreparation();
    Path buildKitDir() const;  // empty without a kit; looks at once
    // The Build card takes the place of PLAY: by what the last look at the kit found, beside the frames while the Play
    // page shows, and once at start.
    bool offersBuild() const;
    void startBuild();
    bool buildStarting() const { return launch.buildStart.pending(); }  // a press of Build is under way
    // Follows the build's progress, and while the Play page shows, looks for a kit that another launcher started.
    void pollBuild();
    // Follows a kit that runs in this install though another launcher started it, one that may have died since. This
    // one reads the note at once, for a mode without a window; pollBuild looks off the frame.
    void lookForRunningBuild();

    // ---- Controllers, wheel and camera. Null and kNoSlot mean that the chosen one is not connected.
    const GameDevice* wheelDevice() const;
    const GameDevice* pedalsDevice() const;
    ControllerSlots listControllers() const;
    Player2Slot player2Controller() const;
    int liveInputDevice() const;  // player 1's slot; never one in a test mode or a demonstration
    std::optional<GamepadState> player1Gamepad() const;
    LivePad readLivePad() const;
    void syncWebcamChoice();
    const WebcamEntry* chosenWebcam() const;
    void makeDesignTexture();

    // ---- Memory cards
    CardPlaces currentCardPlaces() const;
    Path folderCardPath(int slot) const;
    bool slotUsesCardFile(int slot) const;
    Path cardFilePath(int slot) const;
    Path backupsFolder() const;
    Path photosFolder() const;
    // Asks for a scan of the cards, the backups and the photos, which runs on a thread of its own: what it finds
    // comes with a later frame (before the call returns in a mode without a window). While the Saves page shows, the
    // frame loop asks every five seconds; a scan walks again only what may have changed since the last.
    void scanCards();
    // What a scan that has ended found, into cardScan: in pollBackgroundWork, and where nothing else goes on meanwhile,
    // waiting at most `wait` for it.
    bool takeCardScan(std::chrono::milliseconds wait = {});
    bool cardsLooking() const { return cardWork.scans.looking(); }  // no scan has come in yet
    void backupCard(int slot);
    void restoreCard(const Path& backupPath, int slot);

    // ---- Work on a card that may wait for a lock or a hold: it runs off the frame, one piece at a time.
    void startCardJob(CardJob job);  // after the one that runs, if one does
    void pollCardWork();             // takes the result once it is there
    bool cardWorkRunning() const { return cardWork.running(); }
    void finishCardWork();  // waits for it, for a mode without a frame loop, or the end of the program
    // Closing waits for the work to end, with a dialog that says so; true while it does.
    bool closingWaitsForCardWork();

    // ---- The disc's data. A start with the input of the last one does nothing; a poll blocks only when told to wait.
    void startNames();
    void pollNames(bool wait);
    void startCatalogue();  // not before the names are there: its poll starts it then
    void pollCatalogue(bool wait);
    Path extraCarsPackPath() const;  // beside the game program, else in the root; it need not exist
    // Asks the loads to stop, and waits for them for what is left of closing's time at most: a disc on a share that
    // stops answering keeps its load waiting for as long as the share does.
    void stopDiscLoads();

    // ---- The save on view. Unless forced, the refreshes read a save only when it has changed.
    SaveSource currentSaveSource() const;
    // Forced, it reads the save at once. Else it takes what the last look beside the frames found and starts the next
    // one, once a second, or at once when the save on view is another or lookAtSaveNow asked: a look reads the save
    // when its files have changed.
    void refreshSave(bool force);
    void lookAtSaveNow();  // for a page that opens: the next refresh starts a look, whatever the last one found
    // After something has written to the card: a look that reads the save, whatever its files look like, starts at
    // once, and none that started before counts.
    void rereadShownSave();
    // For work on a card that reads the save on view once it has written there, so that the frame that takes its end
    // shows what it wrote: the save on view now, read when called.
    std::function<ShownSaveSeen()> shownSaveReading() const;
    // The note of an earlier change, which the user may remove or mend at any time: a look at it beside the frames,
    // which reads it only when it may tell something new, unless forced. The frame loop asks for one every second.
    void refreshPendingChange(bool force);
    void pollPendingChange();  // takes what the last look found, and starts one that was asked for meanwhile
    bool lookingAtPendingChange() const { return garageChange.noteLooks.running(); }  // and its result not taken yet
    // How many days have passed in slot 1's save, for the Cheats page: looked at beside the frames once a second while
    // the page asks, and read again only when the card or the scan has changed, or when forced.
    void refreshSaveDay(bool force);
    void refreshExtraCarsInSaves();

    // ---- The save that the Saves page has open, and changes to a save
    // Opens it on the page and starts the look that reads it, beside the frames.
    void openSave(const Path& path, std::string label);
    // While the page shows it: takes what the last look found and starts the next one, once a second or at once when
    // asked. A look reads the save when its files or the disc's names have changed, and finds where a change would go.
    void refreshOpenedSave();
    // After the launcher's own write to its card: the next look starts at once and reads it, and one that started
    // before is dropped.
    void readSave();
    // The cards and every save on view, after something has written to a card. A reading of the save on view that
    // the work made as it ended is shown at once; without one, the save on view is read again beside the frames.
    void rereadSaves(std::optional<ShownSaveSeen> reading = std::nullopt);
    CardSaveLocation openSavesPageSaveForChange() const;
    std::string garageChangeBlockedReason() const;  // empty when the Garage's save may be changed now
    std::string changeBlockedReason(const CardSaveLocation& target) const;
    // Opens the confirmation, which says that it works the change out until the plan, made beside the frames, is in.
    // Without a target the change goes to the Garage's save.
    void requestGarageChange(const GarageChange& request, std::optional<CardSaveLocation> target = std::nullopt);
    // Takes the plan once it is there, and starts the one that is due: not while work on a card runs, and again when
    // the save was read again or work on its card ended after the plan started.
    void pollGaragePlan();
    bool planningGarageChange() const { return garageChange.planning && modal == Modal::GarageChangeConfirm; }
    void confirmGarageChange();              // the dialog's button, which does nothing in a test mode
    void commitGarageChange(int gameState);  // as isZrvRunning gives it; waits for the card where it must
    // Settles the note of a change that was cut off, or opens the dialog that offers its backup. Off the frame; the
    // look that follows a new game program is made unseen.
    void checkPendingGarageChange(bool shown = true);
    // Makes whole a card that a restore cut off left, removes what dead launchers' restores, changes and backups left
    // (their staging folders, and the files that their writes made first on the cards and in the backups), and then
    // settles the note of a change that was cut off: as checkPendingGarageChange, off the frame and unseen.
    void settleCutOffWork();

    // ---- pages/play
    void drawPlayPage();

    // ---- pages/display
    void drawDisplayPage();
    void drawThreeScreensPage();
    void drawLanBattlePage();
    void updateFullScreenPreview();  // renders off screen, so not inside a frame
    void drawFullScreenPreview();

    // ---- pages/devices
    void drawDevicesPage();
    void drawPedalCalibrationDialog();
    void drawWheelButtonsDialog();

    // ---- pages/saves
    void drawCardsPage();
    void drawSaveDetailsPage();
    void drawGarageChangeConfirm();
    void drawGarageChangeResult();
    void drawGarageCutOffDialog();
    void drawRenameDialog();
    void drawCardWorkDialog();

    // ---- pages/garage
    void drawGaragePage();
    void drawCatalogueCarDialog();
    void releaseTextures();  // the cars' pictures

    // ---- pages/hud
    void drawRaceHudPage();

    // ---- pages/telemetry
    void drawTelemetryPage();
    TeleState& teleState();
    void saveTelemetryLayouts();  // hands them to their file's store when they are due; it saves them off the frame
    // Shows what the file's store found: the file read again when another program changed it, or a save's end.
    void followTelemetryLayouts(const KeptFileNews& news);
    bool keepsLayoutsFile() const;  // the layouts have been loaded, and are saved

    // ---- The telemetry layouts' and the drivers' files, beside the settings'
    std::vector<std::string> unsavedOtherFiles() const;  // why each change that is not saved yet is not
    bool otherFilesUnsaved() const;
    void saveOtherFilesNow();   // closing's tries, and its "Try again"
    void saveOtherFilesHere();  // the last try, once the window has closed
    void pollOtherFiles(double now);
    void tellRosterNews(const KeptFileNews& news);
    void followClosing();  // opens closing's dialog once a save that it waits for cannot land
    void resetTelemetryForShot(TeleShot shot);
    std::vector<Rectangle> teleEditorBoxes() const;  // as the last frame drew them; none without the editor

    // ---- pages/cheats
    void drawCheatsPage();
    void drawCheatPractice();
    void drawCheatCardsDialog();
    // These two render off screen, and so belong between frames.
    void runCheatCardAction();
    std::vector<ui::OwnedImage> renderCheatSheet(const zrvcheats::CodeList& codes, bool letter, bool inkSaver);

    // ---- pages/racelab
    void drawRaceLabPage();

    // ---- pages/sound
    void drawSoundPage();

    // ---- pages/docs
    void drawAboutPage();
    void drawRoadmapPage();

    // ---- reports
    int dryRunReport();
    void reportSettingsCheck(const LaunchSpec& spec);
    int runEditTest();
    int runScanlineShots();
    int runBuildTest();
    void writeReport() const;

    // ---- reports/shots
    int runFullTestShots();

    // ======== State: one record for each subsystem, with its work beside the frames, in the order above ========

    LaunchOptions options;
    bool testMode = false;  // an unattended mode is running
    std::vector<std::string> reportLines;

    // ---- Settings
    Settings settings;
    SettingsFileState settingsFile;

    // ---- The install and the game program
    InstallPaths install;
    DiscCheck disc;
    // What the program reads, which the pages go by; the demonstration mode has it all.
    GameProgramFeatures programFeatures;
    bool featuresUnchecked = true;  // until the program has been examined, every page and setting is offered
    GameFeatures gameFeatures;
    GameProgramState gameProgram;
    std::vector<MonitorEntry> monitors;
    std::string gpuName;
    GpuPreferenceReport gpuReport;

    // ---- Running the game, its shader run and the build kit
    ChildProcess game;
    bool gameRunning = false;
    bool otherGameRunning = false;
    bool shaderRun = false;  // the game program is preparing its shaders, out of sight
    BuildState build;
    LaunchState launch;

    // ---- Controllers, wheel and camera
    GameDeviceScanner gameDevices;
    WebcamScanner webcams;

    // ---- Memory cards, and work on a card
    CardScan cardScan;
    CardWorkState cardWork;

    // ---- The disc's data
    DiscDataState discData;

    // ---- The save on view, and changes to a save
    Path testSaveCopy;  // a card folder or save folder that the test modes show instead of the card's save
    ShownSaveState shownSave;
    GarageView garageView;
    GameProgress gameProgress;
    PendingGarageChange pendingChange;
    GarageChangeState garageChange;
    int selectedGarageSlot = -1;
    SaveDay slot1Day;
    std::array<ExtraCarSlot, 2> extraCarSlots;

    // ---- The window
    ui::Ui ui;
    Page page = Page::Play;
    Modal modal = Modal::None;
    std::string modalTitle;  // of Modal::Message
    std::string modalText;
    std::string statusText;
    ui::ThemeSlot statusSlot = ui::ThemeSlot::Background;
    double statusTime = 0;
    double userActedAt = -1;  // the last press of a button or a key in the window

    // ---- The pages
    DisplayState displayPage;
    DevicesState devicesPage;
    SavesState savesPage;
    GarageState garagePage;
    HudState hudPage;
    TelemetryState telemetryPage;
    CheatsState cheatsPage;
    RaceLabState raceLabPage;
    SoundState soundPage;
    DocsState docsPage;

private:
    // ---- The frame loop
    std::optional<int> runModeWithoutWindow();
    int saveSettingsAndQuit();
    int runInWindow();
    int runFrameLoop();
    void startDevices();
    void pollDevices(double now);
    void pollRefreshes(double now);

    void drawSidebar();
    void drawSettingsWarnings();
    void drawPage();
    void drawFooter();
    void drawModal();
    void drawUnsavedSettingsDialog();

    // ---- Running the game and the build kit
    bool refusesPlay();  // says why Play cannot start the game now
    void followProgramLook();
    void followSaveBeforePlay();
    void launchGame();
    void followGameStart();
    void takeBuildStart(BuildStart start);
    // `logBefore` is the log as it looked when a launcher that is starting its kit was found.
    void followBuildElsewhere(const JobRecord& holder, const FileLook& logBefore = {});
    bool buildKitSeen() const;
    void lookForBuildKit();
    void takeBuildLook(const BuildLook& look);
    void endBuild(std::optional<int> exitCode, const BuildLook& look);
    // Another ZRV is looked for every 2 seconds, listing the machine's programs beside the frames. The launcher's own
    // game is none other: a listing that began before it started or ended tells nothing.
    void lookForAnotherGame(double now);

    // ---- The cards and the saves: what a look beside the frames read, and what it found
    void startCardScan(double now, double period);
    SaveLookedFor saveLookedForNow() const;
    void takeSaveLook(ShownSaveFound found);
    void takeSaveReading(ShownSaveSeen seen);
    SaveLookedFor openedSaveLookedForNow() const;
    void takeOpenedSaveLook(std::chrono::milliseconds wait);
    void showSave(const zrvsave::SaveData& save);
    GaragePlanRead garagePlanReadNow() const;
    void startGaragePlan();
    void takeGaragePlan(Stamped<GaragePlanFound, GaragePlanRead> found);

    ClosingState closing_;
    // What lay over the page in the last frame.
    Modal shownModal_ = Modal::None;
    bool shownPreview_ = false;
};

}  // namespace zrvstock
