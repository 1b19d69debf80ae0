// What the Arcade mode keeps: course records, machine records and favourites.
#include "disc/game_names.h"
#include "save/summary/summary_parts.h"
#include "util/format.h"

namespace zrvstock {
namespace {

struct CourseTexts {
    std::string label;
    std::string name;
};

// Falls back in two steps: a course without a text in "CourseName" shows its label, and one
// without a label shows its code as text in both fields.
CourseTexts courseTexts(std::uint64_t code, const GameNames* names) {
    const auto label = names && names->spec ? names->spec->rowName(code) : std::nullopt;
    if (!label) return {codeText(code), codeText(code)};
    const std::string name = names->lookup("CourseName", *label);
    return {*label, name.empty() ? *label : name};
}

const zrvsave::RankingEntry* bestEntry(const std::vector<zrvsave::RankingEntry>& ranking) {
    const zrvsave::RankingEntry* best = nullptr;
    for (const zrvsave::RankingEntry& entry : ranking) {
        // Both 0 and kNoTime stand for no time. If 0 were let through, it would beat any real
        // time.
        const bool hasTime = entry.time != 0 && entry.time != zrvsave::kNoTime;
        // The strict comparison keeps the earlier entry on a tie: times 0, 95000, 91000, 91000
        // give the third entry. The result points into `ranking`, and is null when no entry has a
        // time.
        if (hasTime && (!best || entry.time < best->time)) best = &entry;
    }
    return best;
}

// `record` names a course.
void fillCourseRecordRow(CourseRecordRow& row, const zrvsave::CourseRecord& record, const GameNames* names) {
    const CourseTexts course = courseTexts(*record.courseCode, names);
    row.course = course.label;
    row.courseName = course.name;
    row.bestScore = record.bestScore;
    row.entryCount = static_cast<std::uint32_t>(record.ranking.size());

    const zrvsave::RankingEntry* best = bestEntry(record.ranking);
    // Without a timed entry the row still has its course, score and entry count; the time, car,
    // date and name keep their empty defaults.
    if (!best) return;
    row.bestTime = best->time;
    if (best->carCode && names) row.carName = names->textAt(*best->carCode);
    // Year 0 means no date. Month and day are padded, so 2005, 3, 7 reads "2005-03-07".
    if (best->year != 0) row.date = format("%d-%02d-%02d", best->year, best->month, best->day);
    row.entryName = best->name;
}

}  // namespace

// Appends to the lists and adds to courseScoreTotal, so `progress` has to come in with these still
// empty; a second call would count the scores twice.
void fillArcadeProgress(GameProgress& progress, const zrvsave::ArcadePart& arcade, const GameNames* names) {
    for (const zrvsave::CourseRecord& record : arcade.courseRecords) {
        if (!record.courseCode || (record.bestScore == 0 && record.ranking.empty())) continue;
        fillCourseRecordRow(progress.arcadeCourses.emplace_back(), record, names);
        progress.courseScoreTotal += record.bestScore;
    }
    for (const zrvsave::CourseRecord& record : arcade.machineRecords) {
        // A machine record needs a ranking entry to be shown, whereas a course record above gets a
        // row for a score alone. Both loops test courseCode first because fillCourseRecordRow
        // dereferences it.
        if (!record.courseCode || record.ranking.empty()) continue;
        fillCourseRecordRow(progress.machineRecords.emplace_back(), record, names);
    }
    progress.arcadeCarCount = std::ssize(arcade.cars);
    progress.arcadeCourseCount = std::ssize(arcade.courses);
    for (const std::uint64_t code : arcade.favouriteCars) {
        progress.favouriteCars.push_back(names ? names->textAt(code) : codeText(code));
    }
    for (const std::uint64_t code : arcade.favouriteCourses) {
        progress.favouriteCourses.push_back(courseTexts(code, names).name);
    }
}

}  // namespace zrvstock
