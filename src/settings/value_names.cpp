/*
 * Maps the settings' choices to file words, page labels and numbers, and reads the two bit sets
 * back from text. File words come from the shared word tables, while the labels and the aspect and
 * scale details come from the tables here. Several lookups rest on the order of the enumerators,
 * so a change to an enum must be matched here. Values outside the aspect, scale and preset tables
 * fall back to an entry that exists.
 */
#include "settings/value_names.h"

#include <algorithm>

#include "settings/extended_settings.h"
#include "settings/value_parsing.h"
#include "settings/value_words.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

constexpr Word<EyeToyMode> kEyeToyLabels[] = {{"Off", EyeToyMode::Absent},
                                              {"Built-in ZR shirt picture", EyeToyMode::Shirt},
                                              {"Webcam", EyeToyMode::Webcam},
                                              {"Picture file", EyeToyMode::Image}};

constexpr Word<PictureFilter> kFilterLabels[] = {{"Bilinear Filtering", PictureFilter::Bilinear},
                                                 {"Nearest Neighbor", PictureFilter::Nearest},
                                                 {"Bicubic Filtering", PictureFilter::Bicubic},
                                                 {"Lanczos Resampling", PictureFilter::Lanczos},
                                                 {"NVIDIA NIS", PictureFilter::Nis},
                                                 {"TV (CRT)", PictureFilter::Tv}};

constexpr Word<ResolutionPreset> kPresetLabels[] = {
    {"Custom", ResolutionPreset::Custom}, {"Automatic", ResolutionPreset::Auto}, {"720p", ResolutionPreset::P720},
    {"1080p", ResolutionPreset::P1080},   {"1440p", ResolutionPreset::P1440},    {"4K", ResolutionPreset::P2160}};

constexpr Word<EngineBass> kEngineBassLabels[] = {
    {"Medium", EngineBass::Medium}, {"Off", EngineBass::Off}, {"Low", EngineBass::Low}, {"High", EngineBass::High}};

struct AspectInfo {
    const char* key;
    const char* label;
    float ratio;
};

// Indexed by the number of the Aspect value, so the rows must stay in the order of the
// enumerators. "Square pixels" is the shape of a 640 × 448 picture, about 1.43.
constexpr AspectInfo kAspects[] = {
    {"16:9", "16:9", 16.0F / 9}, {"4:3", "4:3", 4.0F / 3},    {"pixels", "Square pixels", 640.0F / 448},
    {"21:9", "21:9", 21.0F / 9}, {"32:9", "32:9", 32.0F / 9}, {"48:9", "48:9 (one screen)", 48.0F / 9},
};

const AspectInfo& aspectInfo(Aspect aspect) {
    const auto index = static_cast<std::size_t>(aspect);
    // A number past the table, as a cast could produce, gives the first row, 16:9.
    return kAspects[index < std::size(kAspects) ? index : 0];
}

struct ScaleInfo {
    const char* label;
    const char* size;
    const char* speedNote;
    const char* exactNote;
};

// Row n - 1 belongs to scale n, and its size is 640 × 448 times the scale: 3× is 1920 × 1344.
constexpr ScaleInfo kScales[] = {
    {"Native", "640 × 448", "", ""},
    {"2×", "1280 × 896", "New York 60 fps · night course 58", ""},
    {"3×", "1920 × 1344", "New York 60 fps, a rare short stutter · night course 58",
     "Exact at 3×: about 57 fps in New York on an RTX 5060 laptop, with stutters. Fast keeps 60."},
    {"4×", "2560 × 1792", "for faster PCs · night course about 53 fps on an RTX 5060 laptop",
     "Exact at 4×: about 40 fps in New York on an RTX 5060 laptop."},
};

// internalResOffered guards the index, so its upper limit must not exceed the number of rows.
// Scale 3 reads row 2; 0 or 5 reads the "Native" row.
const ScaleInfo& scaleInfo(int scale) { return kScales[internalResOffered(scale) ? scale - 1 : 0]; }

ResolutionPreset nearestPreset(ResolutionPreset preset) {
    // Relies on Custom being the lowest enumerator and P2160 the highest; a number outside them
    // becomes the nearer of the two.
    return std::clamp(preset, ResolutionPreset::Custom, ResolutionPreset::P2160);
}

int scaleForMonitor(int height) {
    // An unknown height gets the middle course, 3. Known heights go by limits, so 720 and 800 give
    // 2, 1080 and 1200 give 3, and 1440 gives 4.
    if (height <= 0) return 3;
    if (height <= 800) return 2;
    return height <= 1200 ? 3 : 4;
}

}  // namespace

const char* pictureFitName(PictureFitMode fit) { return wordFor(kPictureFitWords, fit); }
const char* deinterlaceName(Deinterlace mode) { return wordFor(kDeinterlaceWords, mode); }
const char* eyeToyModeLabel(EyeToyMode mode) { return wordFor(kEyeToyLabels, mode); }

const char* pictureFilterKey(PictureFilter filter) {
    // Nis and Tv have their words in a table of their own; the other filters share the plain one.
    return isPlainPictureFilter(filter) ? pictureFilterKeyPlain(filter) : wordFor(kUpscalerWords, filter);
}
const char* pictureFilterKeyPlain(PictureFilter filter) { return wordFor(kPlainFilterWords, filter); }
const char* pictureFilterLabel(PictureFilter filter) { return wordFor(kFilterLabels, filter); }
// Defined by exclusion, so a new filter counts as plain until it is named here.
bool isPlainPictureFilter(PictureFilter filter) { return filter != PictureFilter::Nis && filter != PictureFilter::Tv; }

const char* aspectKey(Aspect aspect) { return aspectInfo(aspect).key; }
const char* aspectLabel(Aspect aspect) { return aspectInfo(aspect).label; }
float aspectRatio(Aspect aspect) { return aspectInfo(aspect).ratio; }
// Compares the order of the enumerators and not the ratios, so the wide aspects must stay next to
// each other.
bool isWideAspect(Aspect aspect) { return aspect >= Aspect::Wide21x9 && aspect <= Aspect::Wide48x9; }

const char* internalResLabel(int scale) { return scaleInfo(scale).label; }
const char* internalResSize(int scale) { return scaleInfo(scale).size; }
bool internalResOffered(int scale) { return scale >= 1 && scale <= 4; }
// The label and size of a scale that is not offered are those of "Native", so this note is what
// tells the two apart.
const char* internalResNote(int scale) { return internalResOffered(scale) ? "" : "not offered"; }
const char* internalResSpeedNote(int scale) { return scaleInfo(scale).speedNote; }
const char* internalResExactNote(int scale) { return scaleInfo(scale).exactNote; }

const char* resolutionPresetKey(ResolutionPreset preset) {
    return wordFor(kResolutionPresetWords, nearestPreset(preset));
}
const char* resolutionPresetLabel(ResolutionPreset preset) { return wordFor(kPresetLabels, nearestPreset(preset)); }

// Only Auto looks at the monitor's height. P1440 and P2160 share 4, the highest scale offered.
// Custom, or a number that is no preset, leaves the switch and gives -1.
int effectiveInternalRes(ResolutionPreset preset, int monitorHeight) {
    switch (preset) {
        case ResolutionPreset::Auto: return scaleForMonitor(monitorHeight);
        case ResolutionPreset::P720: return 2;
        case ResolutionPreset::P1080: return 3;
        case ResolutionPreset::P1440:
        case ResolutionPreset::P2160: return 4;
        case ResolutionPreset::Custom: break;
    }
    return -1;
}

bool useFastDrawing(int scale, Drawing drawing) {
    // Fast starts at scale 2 and Auto at 3, so at scale 2 the two differ, and at scale 1 neither
    // draws fast.
    return (drawing == Drawing::Fast && scale >= 2) || (drawing == Drawing::Auto && scale >= 3);
}

const char* netModeKey(NetMode mode) { return wordFor(kNetModeWords, mode); }
const char* engineBassKey(EngineBass bass) { return wordFor(kEngineBassWords, bass); }
const char* engineBassLabel(EngineBass bass) { return wordFor(kEngineBassLabels, bass); }
int engineBassAmount(EngineBass bass) {
    // The amount is three times the enumerator's own number, so renumbering EngineBass would
    // change the sound. Values outside Low to High give 0.
    return bass >= EngineBass::Low && bass <= EngineBass::High ? 3 * static_cast<int>(bass) : 0;
}
const char* fpsCounterStyleKey(FpsCounter style) { return wordFor(kFpsCounterWords, style); }

std::string fpsStatsText(std::uint32_t stats) {
    // Bits without a name are dropped first; left in, they would spoil both comparisons below.
    stats &= kAllFpsStats;
    if (stats == kAllFpsStats) return "all";
    // An empty set is written as "fps", because parseFpsStats reads a blank text as the full set.
    return stats == 0 ? "fps" : bitNames(kFpsStatNames, stats, ",");
}

bool parseFpsStats(std::string_view text, std::uint32_t& stats) {
    stats = 0;
    bool allGood = true;
    for (const std::string& part : split(text, ',')) {
        // Case and outer spaces do not matter: "fps, CPU" sets bits 0 and 5, which is 33.
        const std::string name = asWord(part);
        if (const int bit = nameIndex(kFpsStatNames, name); bit >= 0)
            stats |= 1U << bit;
        else if (name == "all")
            stats = kAllFpsStats;
        else if (!name.empty())
            allGood = false;
    }
    // Only a text without any name, such as "" or ",", means everything. With nothing but unknown
    // names the set stays empty and the result is false.
    if (allGood && stats == 0) stats = kAllFpsStats;
    return allGood;
}

std::string cameraViewsText(std::uint32_t views) {
    return (views & kAllCameraViews) == 0 ? "none" : bitNames(kCameraViewNames, views, ",");
}

bool parseCameraViews(std::string_view text, std::uint32_t& views) {
    views = 0;
    bool allGood = true;
    for (const std::string& part : split(text, ',')) {
        // Stricter than parseFpsStats: names are trimmed but not lower-cased, and a blank one
        // between commas makes the result false.
        const std::string name = trim(part);
        if (const int bit = nameIndex(kCameraViewNames, name); bit >= 0)
            views |= 1U << bit;
        else if (name != "none")
            allGood = false;
    }
    return allGood;
}

std::string screensGeometryText(const ExtendedSettings& settings) {
    const ScreenGeometry& screen = settings.screenGeometry;
    // In a panorama the gap is written as 0, but the stored gap is left alone and counts again
    // once panorama is off.
    const double gap = settings.panorama ? 0 : screen.gapMm;
    return formatNumber(screen.widthMm, 1) + "," + formatNumber(screen.heightMm, 1) + "," + formatNumber(gap, 1);
}

}  // namespace zrvstock
