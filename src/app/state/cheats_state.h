// What the Cheats page and its dialogs keep between frames.
#pragma once

#include <optional>
#include <string>

#include "cheats/practice_pad.h"
#include "cheats/trainer.h"
#include "ui/pictures.h"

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

struct CheatsState {
    int selectedCheat = 0;  // in the catalogue

    std::optional<zrvcheats::Trainer> practice;  // while practice is on
    TriggerLatches practiceTriggerLatch{};

    CheatCardAction cheatCardAction = CheatCardAction::None;
    bool cheatInkSaver = true;
    ui::OwnedTexture cheatSheetPreview;
    std::string cheatSheetPreviewKey;  // what the preview was drawn for; empty it to have it drawn afresh
    int cheatSheetPageCount = 0;
};

}  // namespace zrvstock
