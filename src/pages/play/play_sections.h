// The pieces of the Play page. Each draws what it is given and says what the user pressed; the page acts on that.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "launch/build_kit.h"
#include "launch/install.h"
#include "launch/play_summary.h"
#include "ui/ui.h"

namespace zrvstock {

// The banner's contents line up here.
inline constexpr float kBannerTextLeft = 300;

// ---- In the banner

void drawBanner(ui::Ui& ui, const Texture2D& picture);

enum class ShaderChip { Hidden, Needed, Preparing };
enum class ChipClick { None, Shaders, Cheats };
ChipClick drawChips(ui::Ui& ui, const Settings& settings, ShaderChip shaders,
                    const std::vector<std::string>& cheatLines);

// Each of these is true when its button was pressed.
bool drawPlayButton(ui::Ui& ui, const PlayOffer& offer);
bool drawRunningPanel(ui::Ui& ui, const ChildProcess& game);

struct BuildConditions {
    bool discExists = false;
    bool gameBusy = false;
};
bool drawBuildPage(ui::Ui& ui, Vector2 corner, float width, const BuildState& build, BuildConditions conditions);

// ---- The three cards

// True when "Browse..." was pressed.
bool drawDiscCard(ui::Ui& ui, Rectangle card, const InstallPaths& install, const DiscCheck& disc, bool canBrowse);

// True when the row was pressed.
struct SettingRow {
    ui::Icon icon;
    std::string_view label;
    std::string value;
    Color colour = ui::colour::kText;
    std::vector<std::string> shorterValues;  // in fewer words, for a row too narrow for `value`
    // The end of the last shorter value that stays whole where even that is cut, such as a reason after a name.
    std::string wholeEnd;
};
bool playSettingRow(ui::Ui& ui, Rectangle card, int position, const SettingRow& row);

// The game's log, and whether the last look found it.
struct GameLog {
    Path path;
    bool present = false;
};

// `cheatCardKey` is empty while the in-game card is off.
void drawLastSessionCard(ui::Ui& ui, Rectangle card, const Settings& settings, const GameLog& log,
                         std::string_view cheatCardKey);

}  // namespace zrvstock
