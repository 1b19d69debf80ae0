// Whether the game will load a save, the issue lines that say why not, and the technical notes.
#include <algorithm>
#include <array>
#include <functional>

#include "save/summary/save_wording.h"
#include "save/summary/summary_parts.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using enum SaveIssueKind;
using zrvsave::SaveData;

constexpr char kUnreadableTitle[] = "This save cannot be read";
// This title and the ending below are also how `repairableIssue` recognises its issues, so the
// lines that are added must go on using these constants.
constexpr char kExtraGarageDataTitle[] = "Extra data at the end of the garage file";
constexpr std::string_view kSeveralSavesTitleEnd = "saves in one file";

// Reader messages that begin like this say what an issue line says already.
constexpr std::array<std::string_view, 6> kMessagesToldByIssues{
    "GAMEDATA envelope CRC",        "GAMEDATA inner header", "GAMEDATA holds",
    "garage header does not match", "garage file is",        "credits ",
};

// Words the one issue of a save that did not load. A save that is unsupported or held open comes
// first and gets a mere note, since neither says anything about what the game would do. The rest
// are told apart by the wording of the reader's error, so an error worded differently ends up in
// the general line at the end.
SaveIssueLine unreadSaveIssue(const SaveData& save) {
    constexpr std::string_view kGarageError = "cannot read the garage file";
    const std::string& error = save.error;
    const std::string reason = "The launcher could not read it: " + error + ".";
    if (save.unsupported) return {Note, kUnreadableTitle, reason};
    if (!save.heldFile.empty()) return {Note, "The save is open in another program", asSentence(error) + "."};
    if (error.starts_with("no ZRV save data")) {
        return {StopsLoading, "No game data in this save",
                "The ZRV save folder is there, but its main file is missing, so ZRV sees no save on this card."};
    }
    if (contains(error, "is not a ZRV save file")) {
        return {StopsLoading, kUnreadableTitle,
                "The ZRV save file on this card is not one ZRV can read: it may be damaged or cut short, so ZRV will "
                "not load it. Backups made before then are not affected."};
    }
    if (error.starts_with(kGarageError)) {
        // Skips the colon and space after the prefix, so "cannot read the garage file: access
        // denied" leaves "access denied". The prefix has 27 characters; when the error ends there,
        // the minimum gives 27 rather than 29 and `substr` returns an empty text instead of
        // throwing.
        const std::size_t afterColon = std::min(error.size(), kGarageError.size() + 2);
        return {StopsLoading, "The garage file cannot be read",
                "Windows could not read the save's garage file (" + error.substr(afterColon) + ")."};
    }
    return {StopsLoading, kUnreadableTitle, reason};
}

void addGameDataIssues(std::vector<SaveIssueLine>& issues, const SaveData& save) {
    // One copy is the normal case. With 3 the title reads "3 saves in one file". The integrity
    // check below is independent of this, so a save can get both lines.
    if (const std::uint32_t copies = save.gameDataCopies; copies > 1) {
        issues.push_back(
            {StopsLoading, format("%u %s", copies, kSeveralSavesTitleEnd),
             format("The save file holds %u saves one after the other: an earlier ZRV Vedezorivavar build added each "
                    "new save to the end of the file instead of replacing it (a memory-card bug, since fixed). ZRV "
                    "reads the whole file, so it reports this save as damaged and will not load it. The newest of "
                    "the %u is shown here. Backups made before the second save are not affected.",
                    copies, copies)});
    }
    if (!save.integrity.intact()) {
        issues.push_back({StopsLoading, "The save data is damaged",
                          "Its built-in check does not match, so ZRV will not load this save (it reports the data as "
                          "corrupted). Backups made before the damage are not affected."});
    }
}

// `willNotLoad` matters only for a file that is not too short: the longer text says that the game
// still loads the save, which must not be claimed when another issue prevents it.
const char* garageSizeText(const zrvsave::GaragePart& garage, bool willNotLoad) {
    if (garage.actualSize < garage.expectedSize) {
        return "The garage file is shorter than ZRV writes it: the cars stored at its end are missing.";
    }
    if (willNotLoad) return "The garage file also has part of a later save at its end, from the same memory-card bug.";
    return "An earlier ZRV Vedezorivavar build wrote part of a later save to the end of the garage file instead of its "
           "start (a memory-card bug, since fixed). ZRV still loads this save, but it reads the start of the file, so "
           "the garage and credits it shows may be from before that save.";
}

void addGarageIssues(std::vector<SaveIssueLine>& issues, const SaveData& save) {
    if (!save.garage) {
        issues.push_back({StopsLoading, "The garage file is missing",
                          "ZRV needs it next to the game data, so it will not load this save."});
        // The checks below all look into the garage file, so there is nothing more to say without
        // one.
        return;
    }
    const zrvsave::GaragePart& garage = *save.garage;
    if (!garage.headerMatches) {
        issues.push_back({StopsLoading, "The garage does not belong to this save",
                          "The garage file was written with a different save (ZRV treats it as another memory "
                          "card's), so ZRV will not load this save."});
    }
    if (garage.actualSize != garage.expectedSize || !garage.appendedRecords.empty()) {
        // This affects the wording only; the line itself stays a note. Several copies of the game
        // data are asked about separately from the load checks.
        const bool willNotLoad = !save.passesLoadChecks() || save.gameDataCopies > 1;
        issues.push_back({Note,
                          garage.actualSize > garage.expectedSize ? kExtraGarageDataTitle : "The garage file is short",
                          garageSizeText(garage, willNotLoad)});
    }
    if (garage.credits > zrvsave::kCreditLimit) {
        issues.push_back({Note, "Credits above ZRV's limit", "ZRV itself never goes above 99,999,999 Cr."});
    }
}

// The "no garage file" message has to match in full, while the others need only begin alike
// because details such as numbers follow.
bool isToldByIssues(std::string_view message) {
    return message == "no garage file" ||
           std::ranges::any_of(kMessagesToldByIssues, [&](std::string_view told) { return message.starts_with(told); });
}

const char* noteLabel(zrvsave::MessageKind kind) {
    switch (kind) {
        case zrvsave::MessageKind::Unusual: return "Unusual: ";
        case zrvsave::MessageKind::Note: return "Note: ";
        default: return "Info: ";
    }
}

// A message that an issue line covers already is skipped before its kind is looked at, so it does
// not raise the "Unusual values" issue either. However many unusual messages remain, they add a
// single issue.
void addTechnicalNotes(SaveView& view, const SaveData& save) {
    bool anyUnusual = false;
    for (const zrvsave::ReaderMessage& message : save.messages) {
        if (isToldByIssues(message.text)) continue;
        view.notes.push_back(noteLabel(message.kind) + rewordSaveMessage(message.text));
        anyUnusual |= message.kind == zrvsave::MessageKind::Unusual;
    }
    if (anyUnusual) {
        view.issues.push_back({Note, "Unusual values",
                               "Some of the save's values are outside what ZRV itself writes (see the technical "
                               "notes). ZRV may not behave normally with them."});
    }
}

// Looks at the first line only, so the list must be sorted with the most serious kind in front. No
// issues at all means that the save loads.
SaveVerdict verdictOf(const std::vector<SaveIssueLine>& mostSeriousFirst) {
    if (mostSeriousFirst.empty()) return SaveVerdict::Loads;
    return mostSeriousFirst.front().kind == StopsLoading ? SaveVerdict::WillNotLoad : SaveVerdict::LoadsWithNote;
}

}  // namespace

void fillVerdict(SaveView& view, const SaveData& save) {
    if (save.loaded) {
        addGameDataIssues(view.issues, save);
        addGarageIssues(view.issues, save);
        addTechnicalNotes(view, save);
        // Runs after the technical notes, which may add an issue of their own. Descending order
        // relies on `StopsLoading` having a higher value than `Note` in the enum; being stable,
        // the sort keeps lines of the same kind in the order they were added.
        std::ranges::stable_sort(view.issues, std::greater{}, &SaveIssueLine::kind);
    } else {
        view.issues.push_back(unreadSaveIssue(save));
    }
    // A save that is neither decoded nor read cannot be judged.
    if (!save.unsupported && save.heldFile.empty()) view.verdict = verdictOf(view.issues);
}

std::string saveVerdictText(SaveVerdict verdict) {
    switch (verdict) {
        case SaveVerdict::Loads: return "ZRV loads this save";
        case SaveVerdict::LoadsWithNote: return "ZRV loads this save (see the note)";
        default: return "ZRV will not load this save";
    }
}

// Finds the first issue that a repair deals with, going by its title. As the issues are sorted,
// several saves in one file come before extra garage data. A matching title is not enough: unless
// the view is marked as needing repair, the result is null. The pointer leads into `view.issues`
// and holds only while that list is unchanged.
const SaveIssueLine* repairableIssue(const SaveView& view) {
    const auto issue = std::ranges::find_if(view.issues, [](const SaveIssueLine& line) {
        return line.title == kExtraGarageDataTitle || line.title.ends_with(kSeveralSavesTitleEnd);
    });
    return view.needsRepair && issue != view.issues.end() ? &*issue : nullptr;
}

}  // namespace zrvstock
