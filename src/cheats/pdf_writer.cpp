/*
 * Builds a PDF in memory in which each page is one full-page picture. writePdf adds three fixed
 * objects, then three for each page, and PdfWriter notes the byte offset at which every object
 * begins. finish turns those offsets into the closing table, so it has to come last, and every
 * object has to go through beginObject. One page with unfit pixel data or a failed compression
 * gives up the whole document.
 */
#include "cheats/pdf_writer.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/compress.h"
#include "util/format.h"

namespace zrvstock {
namespace {

// Keeps a running sum and a sum of those sums: the single byte 97 makes both 98, so 0x00620062,
// and no bytes at all give 1.
std::uint32_t adler32(ByteSpan bytes) {
    constexpr std::uint32_t kModulus = 65521;
    constexpr std::size_t kLongestRun = 5552;  // before the sums could overflow
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    while (!bytes.empty()) {
        const ByteSpan run = bytes.first(std::min(bytes.size(), kLongestRun));
        for (const std::uint8_t byte : run) {
            low += byte;
            high += low;
        }
        low %= kModulus;
        high %= kModulus;
        bytes = bytes.subspan(run.size());
    }
    return high << 16 | low;
}

// RFC 1950.
std::optional<Bytes> zlibStream(ByteSpan bytes) {
    std::optional<Bytes> stream = deflateRaw(bytes);
    if (!stream) return std::nullopt;
    // The two header bytes, read as one number, must divide by 31: 0x789C is 30876, or 996 * 31.
    stream->insert(stream->begin(), {0x78, 0x9C});
    const std::uint32_t checksum = adler32(bytes);
    // Highest byte first. The checksum covers the bytes as they were before compression.
    for (const int shift : {24, 16, 8, 0}) stream->push_back(static_cast<std::uint8_t>(checksum >> shift));
    return stream;
}

// For the inside of a string in parentheses, which cannot hold UTF-8.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // A bare parenthesis or backslash could end or change the string. Below, each byte of a
        // non-ASCII letter becomes a question mark, so a two-byte letter gives two.
        if (c == '(' || c == ')' || c == '\\') out += '\\';
        out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
    }
    return out;
}

// Objects are numbered from 1; entry 0 of the offset table stands for the free entry and is never used.
class PdfWriter {
public:
    // The comment of high bytes tells readers that the file is binary.
    PdfWriter() { append("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"); }

    void append(std::string_view text) { out_.insert(out_.end(), text.begin(), text.end()); }

    void beginObject(std::size_t number) {
        // Numbers may come in any order, but none may be left out: a gap keeps offset 0 and would
        // send readers to the start of the file.
        if (offsets_.size() <= number) offsets_.resize(number + 1);
        offsets_[number] = out_.size();
        append(format("%zu 0 obj\n", number));
    }

    void addObject(std::size_t number, std::string_view dictionary) {
        beginObject(number);
        append(dictionary);
        append("\nendobj\n");
    }

    Bytes finish() {
        const std::size_t tableOffset = out_.size();
        const std::size_t entries = offsets_.size();
        append(format("xref\n0 %zu\n", entries));
        // Each entry has to be exactly 20 bytes, so the space before the line break counts.
        append("0000000000 65535 f \n");
        for (std::size_t number = 1; number < entries; ++number) append(format("%010zu 00000 n \n", offsets_[number]));
        append(format("trailer\n<< /Size %zu /Root 1 0 R /Info 3 0 R >>\nstartxref\n%zu\n%%%%EOF\n", entries,
                      tableOffset));
        // The move leaves the writer without its bytes, so finish can be called only once.
        return std::move(out_);
    }

private:
    Bytes out_;
    std::vector<std::size_t> offsets_ = std::vector<std::size_t>(1);
};

// After the catalogue, the page tree and the information, each page has three objects: itself, its content and its
// picture. Pages count from 1.
constexpr std::size_t objectOfPage(std::size_t number) { return 3 * number + 1; }

bool hasPixels(const PdfPage& page) {
    // The signs are tested first, as a negative side would become huge in size_t. At three bytes a
    // pixel, 2 by 2 needs 12.
    return page.width > 0 && page.height > 0 &&
           page.pixels.size() == 3 * static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height);
}

void addPage(PdfWriter& pdf, const PdfPage& page, std::size_t number, ByteSpan picture) {
    // Page 1 has objects 4, 5 and 6, page 2 has 7, 8 and 9.
    const std::size_t self = objectOfPage(number);
    pdf.addObject(self,
                  format("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %.2f %.2f] /Resources << /XObject << /Im%zu %zu "
                         "0 R >> >> /Contents %zu 0 R >>",
                         page.widthInPoints, page.heightInPoints, number, self + 2, self + 1));

    // An image is drawn into a unit square, which this matrix stretches to the page's size.
    const std::string content =
        format("q %.2f 0 0 %.2f 0 0 cm /Im%zu Do Q\n", page.widthInPoints, page.heightInPoints, number);
    pdf.beginObject(self + 1);
    // Length takes in the line break that ends the content.
    pdf.append(format("<< /Length %zu >>\nstream\n%sendstream\nendobj\n", content.size(), content));

    pdf.beginObject(self + 2);
    pdf.append(format("<< /Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceRGB /BitsPerComponent "
                      "8 /Filter /FlateDecode /Length %zu >>\nstream\n",
                      page.width, page.height, picture.size()));
    pdf.append(asText(picture));
    pdf.append("\nendstream\nendobj\n");
}

}  // namespace

std::optional<Bytes> writePdf(std::span<const PdfPage> pages, std::string_view title) {
    std::string kids;
    // Names the page objects before they are written, which works because readers find them
    // through the offset table.
    for (std::size_t number = 1; number <= pages.size(); ++number) kids += format("%zu 0 R ", objectOfPage(number));

    PdfWriter pdf;
    pdf.addObject(1, "<< /Type /Catalog /Pages 2 0 R >>");
    pdf.addObject(2, format("<< /Type /Pages /Kids [ %s] /Count %zu >>", kids, pages.size()));
    pdf.addObject(3, format("<< /Title (%s) /Producer (ZRV Vedezorivavar launcher) >>", escaped(title)));
    for (std::size_t number = 1; const PdfPage& page : pages) {
        const std::optional<Bytes> picture = hasPixels(page) ? zlibStream(page.pixels) : std::nullopt;
        if (!picture) return std::nullopt;
        addPage(pdf, page, number++, *picture);
    }
    return pdf.finish();
}

}  // namespace zrvstock
