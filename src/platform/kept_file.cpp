#include "platform/kept_file.h"

#include <chrono>
#include <unordered_map>
#include <utility>
#include <variant>

#include "platform/file_changes.h"
#include "platform/file_lock.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// In seconds of the launcher's steady clock.
constexpr double kSettlesAfter = 3;  // longer than any writer takes between emptying a file and filling it again
constexpr double kLookPeriod = 1;
constexpr double kRetryPeriod = 3;
constexpr double kBusyAgain = 0.5;
// Another launcher holds the lock only while it looks at the file and replaces it.
constexpr std::chrono::milliseconds kLockWait{1500};

// A file moved into the place of another, as an editor or a sync tool saves, may have the same size and time.
bool sameLook(const FileLook& one, const FileLook& other) {
    return one.kind == other.kind && one.size == other.size && one.writeTime == other.writeTime &&
           one.identity == other.identity;
}

}  // namespace

// What the work off the frame is given: copies of all that it uses.
struct KeptFile::Ask {
    Path path;
    std::shared_ptr<const KeptFileFormat> format;
    std::shared_ptr<const std::string> known;  // shared with the store, which never changes it but replaces it
    FileLook knownLook;
    bool unreadable = false;  // the file could not be read yet, so `known` is not what it holds
    bool tooLarge = false;    // the file was too large to be read, and is kept beside the save
    FileLook seen;
    double seenFor = 0;
    std::string ours;  // what a save writes
};

namespace {

bool hasSettled(const KeptFile::Ask& ask, const FileLook& look) {
    return sameLook(look, ask.seen) && ask.seenFor >= kSettlesAfter;
}

// The first unit of each name.
class UnitIndex {
public:
    explicit UnitIndex(const FileUnits& units) {
        byName_.reserve(units.size());
        for (const FileUnit& unit : units) byName_.emplace(unit.name, &unit);
    }
    const FileUnit* find(std::string_view name) const {
        const auto found = byName_.find(name);
        return found == byName_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::string_view, const FileUnit*> byName_;
};

bool sameUnit(const FileUnit* one, const FileUnit* other) {
    return one == other || (one && other && one->value == other->value);
}

FileUnits unitsOf(const KeptFileFormat& format, std::string_view text) {
    return format.units(text).value_or(FileUnits{});
}

std::vector<std::string> labelled(const KeptFileFormat& format, std::vector<std::string> names, const FileUnits& ours,
                                  const FileUnits& theirs) {
    if (!format.unitLabel) return names;
    const UnitIndex ourIndex{ours};
    const UnitIndex theirIndex{theirs};
    for (std::string& name : names) {
        const FileUnit* unit = ourIndex.find(name);
        if (!unit) unit = theirIndex.find(name);
        if (unit) name = format.unitLabel(*unit);
    }
    return names;
}

bool losesPart(const KeptFileFormat& format, std::string_view text) {
    return format.losesPart && !text.empty() && format.losesPart(text);
}

KeptFileDone lookAt(const KeptFile::Ask& ask) {
    KeptFileDone done{.look = lookAtFile(ask.path)};
    const FileLook look = done.look;
    if (!ask.unreadable && sameLook(look, ask.knownLook)) return done;
    if (!hasSettled(ask, look)) return done;
    // A file removed and written again, as sync tools and some editors save, is only gone for now: what it held when
    // it was last read stays what the window's changes are told from.
    if (look.kind == PathKind::Missing) {
        done.news = KeptFileNews{.kind = KeptFileNews::Kind::Gone};
        return done;
    }
    std::string text;
    const ReadResult result = readWholeFile(ask.path, text, ask.format->largest);
    done.look = lookAtFile(ask.path);
    if (!sameLook(done.look, look)) return done;  // written again as it was read
    if (result != ReadResult::Ok) {
        done.news = KeptFileNews{.kind = KeptFileNews::Kind::Unreadable,
                                 .reason = whyUnreadable(ask.path, result, ask.format->largest)};
        return done;
    }
    if (ask.unreadable || text != *ask.known) done.news = KeptFileNews{.kind = KeptFileNews::Kind::Read, .text = text};
    done.known = std::move(text);
    return done;
}

// What a save writes over the file: the window's text, or its changes laid over what another program wrote.
struct Plan {
    std::string text;
    KeptBecause keep = KeptBecause::Nothing;
    std::vector<std::string> clashes;
    bool written = false;  // the file holds every change of the window's already
};

// The plan for a file that changed outside since it was last read or written here, and reads as `theirs`.
Plan planOver(const KeptFile::Ask& ask, std::string theirs) {
    const KeptFileFormat& format = *ask.format;
    const std::optional<FileUnits> theirUnits = format.units(theirs);
    if (!theirUnits) return {.text = ask.ours, .keep = KeptBecause::Unusable};
    const FileUnits ourUnits = unitsOf(format, ask.ours);
    MergedUnits merged = mergeUnits(unitsOf(format, *ask.known), *theirUnits, ourUnits);
    const KeptBecause keep = losesPart(format, theirs) ? KeptBecause::LosesPart : KeptBecause::Nothing;
    if (merged.units == *theirUnits && keep == KeptBecause::Nothing) {
        return {.text = std::move(theirs), .written = true};  // nothing to write, nothing to keep
    }
    if (merged.clashes.empty()) return {.text = format.write(merged.units), .keep = keep};
    return {.text = format.write(merged.units),
            .keep = KeptBecause::BothChanged,
            .clashes = labelled(format, std::move(merged.clashes), ourUnits, *theirUnits)};
}

// What a save writes over the file as it looks now, or the news of why it writes nothing yet.
std::variant<Plan, KeptFileNews> planFor(const KeptFile::Ask& ask, const FileLook& look) {
    const KeptFileFormat& format = *ask.format;
    using Kind = KeptFileNews::Kind;
    // A folder in the file's place, or a link to one, is in the way of the save: neither is ever replaced.
    if (look.kind == PathKind::Folder) {
        return KeptFileNews{.kind = Kind::NotSaved, .reason = "a folder of that name is in the way"};
    }
    Plan plan{.text = ask.ours,
              .keep = ask.tooLarge                    ? KeptBecause::Unusable
                      : losesPart(format, *ask.known) ? KeptBecause::LosesPart
                                                      : KeptBecause::Nothing};
    const bool changedOutside = ask.unreadable || !sameLook(look, ask.knownLook);
    // A file that has just gone may be written again in a moment, as sync tools save: it is gone only once it has
    // stayed so, and the save then writes it again.
    if (changedOutside && !hasSettled(ask, look)) return KeptFileNews{.kind = Kind::Waiting};
    if (!changedOutside || look.kind == PathKind::Missing) return plan;
    std::string theirs;
    const ReadResult result = readWholeFile(ask.path, theirs, format.largest);
    if (result != ReadResult::Ok && ask.unreadable) {
        return KeptFileNews{.kind = Kind::NotSaved,
                            .reason = whyUnreadable(ask.path, result, format.largest),
                            .held = isOpenInAnotherProgram(ask.path),
                            .unread = true};
    }
    if (result != ReadResult::Ok) plan.keep = KeptBecause::Unreadable;
    if (result == ReadResult::Ok && (ask.unreadable || theirs != *ask.known)) plan = planOver(ask, std::move(theirs));
    return plan;
}

KeptFileDone save(const KeptFile::Ask& ask) {
    KeptFileDone done{.saving = true};
    // The lock is taken beside the file; or fails below.
    if (ask.format->makesFolder) createFolders(ask.path.parent_path());
    const FileLock lock = FileLock::take(Path(ask.path) += ".lock", kLockWait);
    if (lock.outcome() == FileLock::Outcome::Busy) {
        done.look = ask.seen;
        done.busy = true;
        return done;
    }
    done.look = lookAtFile(ask.path);
    std::variant<Plan, KeptFileNews> planned = planFor(ask, done.look);
    if (KeptFileNews* stop = std::get_if<KeptFileNews>(&planned)) {
        done.news = std::move(*stop);
        return done;
    }
    Plan plan = std::get<Plan>(std::move(planned));
    using Kind = KeptFileNews::Kind;
    KeptFileNews news{.kind = Kind::Saved};
    if (!plan.written) {
        FileReplacement replaced = replaceFile(ask.path, plan.text, plan.keep != KeptBecause::Nothing);
        news.keptAs = std::move(replaced.setAside);
        news.keptBecause = news.keptAs.empty() ? KeptBecause::Nothing : plan.keep;
        if (!replaced) {
            news.kind = Kind::NotSaved;
            news.reason = whyNotWritten(ask.path, replaced);
            news.held = replaced.heldElsewhere;
            news.diskFull = isDiskFull(replaced.failure);
            done.news = std::move(news);
            return done;
        }
        news.clashes = std::move(plan.clashes);
        done.look = lookAtFile(ask.path);
    }
    if (plan.text != ask.ours) news.text = plan.text;
    done.known = std::move(plan.text);
    done.news = std::move(news);
    return done;
}

}  // namespace

MergedUnits mergeUnits(const FileUnits& base, const FileUnits& theirs, const FileUnits& ours) {
    MergedUnits merged;
    // A roster may hold a great many drivers: each unit is found by its name at once.
    const UnitIndex baseIndex{base};
    const UnitIndex theirIndex{theirs};
    const UnitIndex ourIndex{ours};
    const auto take = [&](const std::string& name) {
        const FileUnit* was = baseIndex.find(name);
        const FileUnit* their = theirIndex.find(name);
        const FileUnit* our = ourIndex.find(name);
        const bool oursChanged = !sameUnit(our, was);
        if (oursChanged && !sameUnit(their, was) && !sameUnit(their, our)) merged.clashes.push_back(name);
        const FileUnit* kept = oursChanged ? our : their;
        if (kept) merged.units.push_back(*kept);
    };
    // A unit that only one of them has is one that the other removed, or one that it added.
    for (const FileUnit& unit : theirs) take(unit.name);
    for (const FileUnit& unit : ours) {
        if (!theirIndex.find(unit.name)) take(unit.name);
    }
    return merged;
}

std::string missingButBeside(const KeptFile& file) {
    const std::vector<Path>& left = file.leftBeside();
    if (left.empty()) return "";
    const std::size_t older = left.size() - 1;
    return format("%s is missing, but %s is beside it%s", file.name(), pathToUtf8(left.front().filename()),
                  older == 0   ? ""
                  : older == 1 ? " (with 1 older copy)"
                               : format(" (with %zu older copies)", older));
}

KeptFile::KeptFile(Path path, std::shared_ptr<const KeptFileFormat> format)
    : path_(std::move(path)), format_(std::move(format)) {}

ReadResult KeptFile::load() {
    const FileLook look = lookAtFile(path_);
    std::string text;
    const ReadResult result = readWholeFile(path_, text, format_->largest);
    // A file too large to be one of these is no use, and is kept beside the first save.
    unreadable_ = result == ReadResult::Unreadable;
    unreadableReason_ = unreadable_ ? whyUnreadable(path_, result, format_->largest) : "";
    toldUnreadable_ = unreadable_;
    tooLarge_ = result == ReadResult::TooLarge;
    known_ = std::make_shared<const std::string>(result == ReadResult::Ok ? std::move(text) : "");
    knownLook_ = unreadable_ ? FileLook{} : look;
    leftBeside_ = result == ReadResult::Missing ? keepWhatWasLeft(path_) : std::vector<Path>{};
    // What start-up found is taken as it is, however recently it was written.
    seen_ = look;
    seenSince_ = -kSettlesAfter;
    return result;
}

void KeptFile::change(std::string text, double now, double delay) {
    wanted_ = std::move(text);
    saveAt_ = now + delay;
}

std::optional<KeptFileNews> KeptFile::poll(double now, bool watch) {
    std::optional<KeptFileNews> news;
    if (task_.done()) news = apply(*task_.take(), now);
    if (task_.pending()) return news;
    if (wanted_ && now >= saveAt_) {
        startSave(now);
    } else if (!wanted_ && watch && now >= lookAt_) {
        startLook(now);
    }
    return news;
}

std::optional<KeptFileNews> KeptFile::saveHere(double now, std::chrono::milliseconds within) {
    const WaitDeadline deadline{within};
    std::optional<KeptFileNews> news;
    if (!wanted_) return news;
    if (task_.pending()) {
        std::optional<KeptFileDone> done = task_.takeWithin(deadline.left());
        if (!done) return news;
        news = apply(std::move(*done), now);
        if (!wanted_) return news;
    }
    startSave(now);
    if (std::optional<KeptFileDone> done = task_.takeWithin(deadline.left())) news = apply(std::move(*done), now);
    return news;
}

KeptFile::Ask KeptFile::askAt(double now, std::string ours) const {
    return {.path = path_,
            .format = format_,
            .known = known_,
            .knownLook = knownLook_,
            .unreadable = unreadable_,
            .tooLarge = tooLarge_,
            .seen = seen_,
            .seenFor = now - seenSince_,
            .ours = std::move(ours)};
}

void KeptFile::startSave(double now) {
    asked_ = *wanted_;
    task_.start([ask = askAt(now, asked_)](const std::stop_token&) { return save(ask); });
}

void KeptFile::startLook(double now) {
    lookAt_ = now + kLookPeriod;
    task_.start([ask = askAt(now, "")](const std::stop_token&) { return lookAt(ask); });
}

std::optional<KeptFileNews> KeptFile::apply(KeptFileDone done, double now) {
    if (!sameLook(done.look, seen_)) {
        seen_ = done.look;
        seenSince_ = now;
    }
    if (done.busy) {
        saveAt_ = now + kBusyAgain;
        return std::nullopt;
    }
    if (!done.news) {
        if (done.known) knownLook_ = done.look;  // the same text, as after the launcher's own save
        return std::nullopt;
    }
    KeptFileNews news = std::move(*done.news);
    using Kind = KeptFileNews::Kind;
    if (!done.saving) {
        if (wanted_) return std::nullopt;  // the save looks for itself, and keeps both
        if (news.kind == Kind::Unreadable) {
            if (toldUnreadable_ && news.reason == unreadableReason_) return std::nullopt;
            unreadableReason_ = news.reason;
            toldUnreadable_ = true;
            return news;
        }
        if (done.known) known_ = std::make_shared<const std::string>(std::move(*done.known));
        knownLook_ = done.look;
        unreadable_ = false;
        tooLarge_ = false;
        toldUnreadable_ = false;
        return news;
    }
    switch (news.kind) {
        case Kind::Waiting: saveAt_ = now + kLookPeriod; return news;
        case Kind::NotSaved:
            failing_ = true;
            saveAt_ = now + kRetryPeriod;
            return news;
        default: break;
    }
    failing_ = false;
    known_ = std::make_shared<const std::string>(std::move(*done.known));
    knownLook_ = done.look;
    unreadable_ = false;
    tooLarge_ = false;
    toldUnreadable_ = false;
    if (wanted_ == asked_) {
        wanted_.reset();
    } else if (news.text) {
        // The window changed again while the save ran: its new changes go over what was written.
        const KeptFileFormat& format = *format_;
        const MergedUnits merged =
            mergeUnits(unitsOf(format, asked_), unitsOf(format, *news.text), unitsOf(format, *wanted_));
        wanted_ = format.write(merged.units);
        news.text = wanted_;
    }
    return news;
}

}  // namespace zrvstock
