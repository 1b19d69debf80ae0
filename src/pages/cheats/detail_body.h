// The sections of the selected code. They come in two layouts, and in fuller and sparer forms.
#pragma once

#include "pages/cheats/cheat_sections.h"

namespace zrvstock {

enum class AidForm { None = 0, OneLine = 1, Box = 2 };

struct DetailFit {
    float buttonSize = 36;
    bool keyboardLine = false;
    bool sideNote = false;
    bool history = false;
    AidForm memoryAid = AidForm::None;
    bool smallerGaps = false;
};

// With the pen lifted, a body is only measured and its controls are not there.
struct DetailBody {
    const CheatsView& view;
    const zrvcheats::Code& code;
    const DetailFit& fit;
    Pen pen;
    float x;
    float width;
};

// Every function here takes its top and returns its height.
float dayCodeBody(const DetailBody& body, float top);
float hiddenMenuBody(const DetailBody& body, float top);

struct SwitchPanel {
    CheatSwitch cheatSwitch;
    std::string_view badge;
    std::string_view text;
    std::string_view warning;
};

float switchPanel(const DetailBody& body, const SwitchPanel& panel, float top);
float memoryAidLine(const DetailBody& body, float top);
float memoryAidBox(const DetailBody& body, float top);

// At the body's right end. Returns the width that is left beside it.
float drawOnCardTick(const DetailBody& body, float top);

}  // namespace zrvstock
