// What the Cheats page and its dialogs keep between frames.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cheats/practice_pad.h"
#include "cheats/trainer.h"
#include "platform/background_refresh.h"
#include "platform/background_task.h"
#include "save/summary/slot_facts.h"
#include "ui/pictures.h"
#include "ui/theme.h"

namespace zrvstock {

// Rendering cannot happen inside a frame, so a button only asks for one of these.
enum class CheatCardAction {
    None = 0,
    SaveCard = 1,  // of the selected code
    SaveTickedCards = 2,
    SavePdf = 3,
    SavePdfAs = 4,
    Print = 5,
};

// What a save of cards or of the sheet came to: it is written beside the frames, and told once it has landed.
struct CheatFilesSaved {
    std::string status;
    ui::ThemeSlot tone = ui::ThemeSlot::Ok;
    std::vector<std::string> reportLines;
    std::function<CheatFilesSaved()> again;  // after a failure, the save of what is not saved yet, beside the frames
};

// A save of cards or of the sheet that failed while the window was closing: closing names it and makes it again, at
// "Try again" and every few seconds, until it lands or the user quits without it.
struct CheatFilesNotSaved {
    std::string why;  // as the status line told it
    std::function<CheatFilesSaved()> again;
    double failedAt = 0;  // by the program's clock
};

struct CheatsState {
    int selectedCheat = 0;  // in the catalogue

    // The look at slot 1's day, once a second beside the frames while the page asks.
    BackgroundRefresh<Stamped<SaveDay>, char> dayLooks;
    bool dayForced = false;  // the next look reads the save

    // The practice trainer. Presses are read and matched only while practiceOn is set.
    bool practiceOn = false;
    const zrvcheats::Code* practiceCode = nullptr;  // what the presses are matched against
    std::uint8_t practiceProgress = 0;              // right presses so far
    zrvcheats::PadMask practicePrevMask = 0;        // the buttons down when the pad was last read
    zrvcheats::Flash practiceFlash = zrvcheats::Flash::None;
    double practiceFlashTime = -100;  // on the frame clock; long ago, so that nothing flashes
    TriggerLatches practiceTriggerLatch{};
    int practiceShotProgress = 6;  // the test modes read no pad and show a code part of the way through

    CheatCardAction cheatCardAction = CheatCardAction::None;
    BackgroundTask<CheatFilesSaved> cheatFilesSave;  // one at a time: the next action waits until it is taken
    std::string cheatFilesTold;                      // how closing names that save while it runs
    std::optional<CheatFilesNotSaved> cheatFilesFailed;
    bool cheatInkSaver = true;
    ui::OwnedTexture cheatSheetPreview;
    std::string cheatSheetPreviewKey;  // what the preview was drawn for; empty it to have it drawn afresh
    int cheatSheetPageCount = 0;
};

}  // namespace zrvstock
