/*
 * Turns the document's text into sections of typed blocks, and answers questions about the result.
 * The parser goes through the text line by line with at most one block open. A line extends that
 * block or closes it, and closing splits the raw text into styled spans and files the block in the
 * latest section. The free functions split spans and numbered items for the parser, look sections
 * up, and swap passages of the raw text.
 */
#include "docs/doc.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "util/text.h"

namespace zrvstock {
namespace {

using Kind = DocBlockKind;

constexpr std::string_view kFenceMarker = "```";

// Case does not matter, but a phrase broken over two lines is not found, because the join puts a
// newline inside it.
bool isChipDiagram(const std::vector<std::string>& lines) {
    const std::string text = toLower(join(lines, "\n"));
    return contains(text, "emotion engine") && contains(text, "graphics synthesizer") && contains(text, "(iop)");
}

// The dash is required so that a row of empty cells, "| | |", still counts as data.
bool isRuleRow(std::string_view line) {
    return contains(line, "-") && line.find_first_not_of(" :|-") == std::string_view::npos;
}

class Parser {
public:
    Doc parse(std::string_view text) {
        for (const std::string& line : split(text, '\n')) {
            // A fence gets its lines untrimmed, since their indentation is part of the content. No
            // other marker is looked for until it closes.
            if (isOpen(Kind::Fence)) {
                readFenceLine(line);
            } else {
                readLine(trim(line));
            }
        }
        // The last block has no line after it to close it. A fence left open is kept this way too,
        // but without the diagram check.
        flush();
        // Moves the result out, so a parser serves for one text.
        return std::move(doc_);
    }

private:
    bool isOpen(Kind kind) const { return open_ && open_->kind == kind; }

    // Closes the open block first, so blocks are filed in the order they start. The reference
    // holds until the next flush.
    DocBlock& start(Kind kind, std::string text = {}) {
        flush();
        return open_.emplace(DocBlock{.kind = kind, .text = std::move(text)});
    }

    void flush() {
        if (!open_) return;
        DocBlock block = *std::exchange(open_, std::nullopt);
        // The block's text still has its markers here. Afterwards the styles are in the spans and
        // the text is plain.
        block.spans = splitDocSpans(trim(block.text));
        block.text = plainTextOf(block.spans);
        // Drops blocks that gathered nothing, such as a lone ">" or a table with just a rule row.
        if (block.spans.empty() && block.rows.empty() && block.lines.empty()) return;
        // Content ahead of the first "## " heading goes into a section without a title.
        if (doc_.sections.empty()) doc_.sections.emplace_back();
        doc_.sections.back().blocks.push_back(std::move(block));
    }

    void readFenceLine(const std::string& line) {
        if (startsWith(trim(line), kFenceMarker)) {
            open_->diagram = isChipDiagram(open_->lines);
            flush();
        } else {
            // Cuts blanks and a carriage return at the end. A blank line becomes empty but is
            // still added, so it keeps its height in the box.
            open_->lines.push_back(line.substr(0, line.find_last_not_of(" \t\r") + 1));
        }
    }

    void readLine(const std::string& line) {
        const auto after = [&line](std::size_t marker) { return trim(line.substr(marker)); };
        int number = 0;
        std::string rest;
        if (startsWith(line, kFenceMarker)) {
            start(Kind::Fence);
        } else if (line.empty()) {
            flush();
        } else if (startsWith(line, "### ")) {
            start(Kind::SubHead, after(4));
            // Closed at once, or the next plain line would be joined to the heading.
            flush();
        } else if (startsWith(line, "## ")) {
            startSection(after(3));
        } else if (startsWith(line, "# ")) {
            flush();
            doc_.title = after(2);
        } else if (startsWith(line, "|")) {
            addTableRow(line);
        } else if (startsWith(line, ">")) {
            continueBlock(isOpen(Kind::Quote), Kind::Quote, after(1));
        } else if (startsWith(line, "- ") || startsWith(line, "* ")) {
            start(Kind::Bullet, after(2));
        } else if (parseNumberedItem(line, number, rest)) {
            start(Kind::Numbered, rest).number = number;
        } else {
            // Plain text after an open bullet, numbered item, quote or paragraph continues it, so
            // wrapped source lines become one block. After a table it starts a paragraph.
            continueBlock(open_ && !isOpen(Kind::Table), Kind::Paragraph, line);
        }
    }

    // Needs an open block when `joins` is true. An empty continuation, such as a bare ">" within a
    // quote, adds nothing and does not split the quote.
    void continueBlock(bool joins, Kind otherwise, const std::string& text) {
        if (!joins) {
            start(otherwise, text);
        } else if (!text.empty()) {
            open_->text += " " + text;
        }
    }

    void startSection(const std::string& title) {
        flush();
        DocSection& section = doc_.sections.emplace_back(DocSection{.title = title, .plainTitle = title});
        // The plain title starts as the full title and is overwritten only on success: "3. Sound"
        // gives "3" and "Sound", while "Sound" stays as it is.
        if (int number = 0; parseNumberedItem(title, number, section.plainTitle)) {
            section.number = std::to_string(number);
        }
    }

    void addTableRow(std::string_view line) {
        if (!isOpen(Kind::Table)) start(Kind::Table);
        // Tested after the table is opened, so a rule row can begin a table but never becomes a
        // row of it.
        if (isRuleRow(line)) return;
        // The outer bars go before the split, so "|a|b|" is split as "a|b" and gains no empty
        // cells at its ends. The closing bar may be missing.
        line.remove_prefix(1);
        if (line.ends_with('|')) line.remove_suffix(1);
        for (std::string& cell : open_->rows.emplace_back(split(line, '|'))) cell = trim(cell);
    }

    Doc doc_;
    std::optional<DocBlock> open_;
};

}  // namespace

bool DocSection::isShortVersion() const {
    return equalsNoCase(plainTitle, "About") || equalsNoCase(plainTitle, "Short version");
}

Doc parseDoc(std::string_view text) { return Parser{}.parse(text); }

// Reads from the front and flips a style at each marker it accepts. "use **this** now" gives "use
// ", a bold "this" and " now".
std::vector<DocSpan> splitDocSpans(std::string_view text) {
    std::vector<DocSpan> spans;
    DocSpan run;
    const auto endRun = [&] {
        if (!run.text.empty()) spans.push_back(run);
        run.text.clear();
    };
    const auto takeMarker = [&](std::string_view marker, bool& style) {
        // An opening marker needs another one further on. A closing marker is always taken,
        // because its style is already on.
        if (!text.starts_with(marker) || (!style && !contains(text.substr(marker.size()), marker))) return false;
        // The run must end before the flip, so that the text gathered so far keeps its old style.
        endRun();
        style = !style;
        text.remove_prefix(marker.size());
        return true;
    };
    while (!text.empty()) {
        // Within code, "**" is plain text, and only a backtick is looked for.
        if ((!run.code && takeMarker("**", run.bold)) || takeMarker("`", run.code)) continue;
        run.text += text.front();
        text.remove_prefix(1);
    }
    endRun();
    return spans;
}

std::string plainTextOf(const std::vector<DocSpan>& spans) {
    std::string text;
    for (const DocSpan& span : spans) text += span.text;
    return text;
}

// For "12. Item" there are two digits and the rest starts at 4. A line of digits alone gives npos,
// which fails the upper limit. Three digits keep stoi in range. The outputs are written only on
// success, which section titles rely on.
bool parseNumberedItem(std::string_view line, int& number, std::string& rest) {
    const std::size_t digits = line.find_first_not_of("0123456789");
    if (digits < 1 || digits > 3 || !line.substr(digits).starts_with(". ")) return false;
    number = std::stoi(std::string{line.substr(0, digits)});
    rest = trim(line.substr(digits + 2));
    return true;
}

// Takes the title with or without its number. The first match wins, and the pointer refers into
// `doc`.
const DocSection* findDocSection(const Doc& doc, std::string_view name) {
    for (const DocSection& section : doc.sections) {
        if (equalsNoCase(section.title, name) || equalsNoCase(section.plainTitle, name)) return &section;
    }
    return nullptr;
}

// Joins the paragraphs of the first matching section and leaves out its other blocks. Empty when
// there is no such section.
std::string docShortVersion(const Doc& doc) {
    const auto section = std::ranges::find_if(doc.sections, &DocSection::isShortVersion);
    if (section == doc.sections.end()) return {};
    std::vector<std::string> paragraphs;
    for (const DocBlock& block : section->blocks) {
        if (block.kind == Kind::Paragraph) paragraphs.push_back(block.text);
    }
    return join(paragraphs, " ");
}

// The passages must match the stored text character for character, and a passage that is not found
// is left as it was, without a sign. It works on raw text, so it belongs before parsing.
std::string patchDocForEdition(std::string text) {
    text = replaceFirst(std::move(text),
                        "A Vulkan renderer works in a separate test build, matched just as closely in the scenes "
                        "tried, and is being added as an option; the Classic edition uses OpenGL.",
                        "A Vulkan renderer is matched just as closely in the scenes tried: ZRV draws with it, with "
                        "OpenGL there for graphics cards where Vulkan has trouble.");
    return replaceFirst(
        std::move(text),
        "ZRV Vedezorivavar, Classic edition, a small program that starts ZRV.exe with your settings. Pages: Play, "
        "Display (scanline filter), Controllers (pad, wheel, pedals, player 2, EyeToy webcam), Saves (cards, backups, "
        "photo folder, Save details), Cheats and About.",
        "the ZRV Vedezorivavar launcher, a small program that starts ZRV.exe with your settings. Pages: Play, Display "
        "(picture, screen shape, renderer and more), Sound (engine bass, sound packs), Controllers (pad, wheel, "
        "pedals, player 2, EyeToy webcam), Saves (cards, backups, photo folder, Game progress and save details), "
        "Garage, Cheats, Multi-screen, Race Lab, Network/Online and About.");
}

std::string replaceFirst(std::string text, std::string_view passage, std::string_view replacement) {
    if (const std::size_t at = text.find(passage); at != std::string::npos)
        text.replace(at, passage.size(), replacement);
    return text;
}

}  // namespace zrvstock
