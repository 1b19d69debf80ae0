// The steps that the summaries are put together from, and the small rules that they share. Private to this folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "save/save_data.h"
#include "save/summary/game_progress.h"
#include "save/summary/save_view.h"

namespace zrvstock {

// The two forms of the line of a car's parts that names its front tyres.
inline constexpr std::string_view kFrontTyresPrefix = "Front: ";
inline constexpr std::string_view kBothTyresSuffix = ", front and rear";

// `verdict`, `issues` and `notes`, also of a save that was not read.
void fillVerdict(SaveView& view, const zrvsave::SaveData& save);

std::vector<SaveCarRow> buildCarRows(const zrvsave::SaveData& save, const GameNames* names);

// The prize cars, licences, coffee breaks, missions, events and the championship.
void fillProgressRows(SaveView& view, const zrvsave::SaveData& save, const GameNames* names);

// The course records, the counts and the favourites.
void fillArcadeProgress(GameProgress& progress, const zrvsave::ArcadePart& arcade, const GameNames* names);

// A damaged save may hold any number, so sums of its figures stop at the ends of the range.
std::int64_t saturatingSum(std::int64_t a, std::int64_t b);

// The Day that the game shows for a 0-based day.
inline std::int64_t shownDay(std::int64_t dayIndex) { return saturatingSum(dayIndex, 1); }

// "#" and the row id: what stands for a spec code that has no name.
std::string codeText(std::uint64_t code);

// The disc's name of a licence, or "B licence".
std::string licenceTitle(const std::string& id, const GameNames* names);

// Whether a mission or coffee break with this result word has been done.
inline bool isDone(std::string_view result) { return result != "none"; }

}  // namespace zrvstock
