// Codes as pictures to keep. Each of these begins a Ui frame of its own, so none may be called inside a frame, and
// each gives an empty picture when the graphics driver cannot make one.
#pragma once

#include <functional>

#include "cheats/catalogue.h"
#include "cheats/pdf_writer.h"
#include "ui/pictures.h"
#include "ui/ui.h"

namespace zrvstock {

// 24-bit RGB.
ui::OwnedImage renderToImage(ui::Ui& ui, int width, int height, Color background, const std::function<void()>& draw);

// 1920 x 1080, in the screen's colours.
ui::OwnedImage renderCheatCard(ui::Ui& ui, const zrvcheats::Code& code, const CheatSettings& switches);

// The codes in their order, shrunk until they fit the paper.
ui::OwnedImage renderSheetPage(ui::Ui& ui, const zrvcheats::CodeList& codes, const CheatSettings& switches,
                               const Paper& paper, bool inkSaver);

}  // namespace zrvstock
