/*
 * Puts the news of a KeptFile's looks and saves into sentences for the user. notSavedWords picks
 * the cause of a failed save and what follows from it, and notSavedText builds the whole message
 * from these two clauses. The other functions word a waiting save, a copy kept beside the file and
 * a file that cannot be read. Nothing here keeps state: each text comes from the arguments alone.
 */
#include "platform/kept_file_news.h"

#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {

NotSavedWords notSavedWords(const KeptFileNews& news, std::string_view file) {
    // A save that failed is tried again every few seconds, so a hold or a full disk ends in a save by itself.
    if (news.unread) {
        // Comes before the hold, because planFor may set `held` along with `unread`, and the user
        // must then hear that the file was left alone.
        return {format("%s could not be read (%s), so it is left as it is", file, news.reason),
                "the change made here is saved once it can be read"};
    }
    if (news.held) return {news.reason, "close it there, and the launcher saves again"};
    if (news.diskFull) {
        return {format("the disk is full, so %s could not be written", file),
                "make room on it, and the launcher saves again"};
    }
    return {format("cannot write %s: %s", file, news.reason), "the launcher tries again every few seconds"};
}

std::string notSavedText(const KeptFileNews& news, std::string_view what, std::string_view file) {
    const NotSavedWords words = notSavedWords(news, file);
    // `happened` stands mid-sentence and gets its full stop here, so neither clause of
    // NotSavedWords ends in one.
    std::string text = format("Could not save %s: %s. %s.", what, words.happened, asSentence(words.next));
    // The old file could not be put back in its place.
    if (!news.keptAs.empty())
        text += format(" The file as it was is kept as %s beside it.", pathToUtf8(news.keptAs.filename()));
    return text;
}

std::string saveWaitsText(std::string_view file) {
    return format("%s is being changed outside the launcher: the change made here is saved once that file has been "
                  "left alone for a few seconds.",
                  file);
}

std::string keptBesideText(const KeptFileNews& news, std::string_view file) {
    // An empty path means that no copy was made, and the caller gets no text to show.
    if (news.keptAs.empty()) return "";
    const std::string kept = pathToUtf8(news.keptAs.filename());
    // planOver gives this cause only with at least one clash; two, A and B, read "on A, B, which
    // were changed here too".
    if (news.keptBecause == KeptBecause::BothChanged) {
        // Short enough for the footer to name the copy.
        return format("%s was changed outside the launcher on %s, which %s changed here too. Both are kept, that file "
                      "as %s.",
                      file, join(news.clashes, ", "), news.clashes.size() == 1 ? "was" : "were", kept);
    }
    return format("%s could not be %s before this save, so the file as it was is kept as %s beside it.", file,
                  news.keptBecause == KeptBecause::Unreadable ? "read" : "used", kept);
}

std::string unreadableText(std::string_view file, std::string_view reason, std::string_view shown) {
    return format("%s could not be read (%s): %s, and it is read again once it can be.", file, reason, shown);
}

}  // namespace zrvstock
