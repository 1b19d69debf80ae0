// The fragment shader that scales the game's picture, plainly or as a television's beam would draw it.
#pragma once

namespace zrvstock {

// Columns are weighed in the picture's own encoded values and lines in linear light, and the
// result goes back to screen values last. main sets `above` and calls readLines before the light
// functions, because filteredLight, boxLight and beamLight take their colours from the global
// nearLines; only detailedLight fetches its own rows. nearLines is indexed from three lines before
// `above`. Its eight places just hold the widest case: six taps give a reach of 6 / 2 - 1 = 2,
// line blending makes it 3, and readLines then fills indices 0 to 7. A wider kernel needs a larger
// array and offset.
inline constexpr char kScanlineGlsl[] = R"glsl(#version 330

in vec2 fragTexCoord;
in vec4 fragColor;
out vec4 finalColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;
uniform vec2 texSize;
uniform int rowsPerLine;  // texture rows in one display line
uniform int lines;
uniform int cols;
uniform float halfPixel;  // half a target pixel's height, in display lines
uniform float mixBeam;    // 0: flat lines, 1: the beam alone
uniform float widthK;
uniform float field;      // how much brighter the lines of `parity` are, and how much darker the others
uniform int parity;       // -1: no field is emphasised
uniform int filterMode;
uniform int blendLines;

const int NEAREST = 0;
const int BOX = 3;
const int BICUBIC = 4;
const float SIGMA_DARK = 0.24;
const float SIGMA_BRIGHT = 0.42;
const float PI = 3.14159265;
const float ROUNDING = 1.0 / 4096.0;  // of a texel: how far a sample may stray from where it should fall
const float GAMMA = 2.2;

vec3 toLinear(vec3 c) { return pow(clamp(c, 0.0, 1.0), vec3(GAMMA)); }
vec3 toScreen(vec3 c) { return pow(clamp(c, 0.0, 1.0), vec3(1.0 / GAMMA)); }

// Abramowitz and Stegun, formula 7.1.26.
vec3 errorFunction(vec3 x) {
    vec3 t = 1.0 / (1.0 + 0.3275911 * abs(x));
    vec3 p = t * (0.254829592 + t * (-0.284496736 + t * (1.421413741 + t * (-1.453152027 + t * 1.061405429))));
    return sign(x) * (1.0 - p * exp(-x * x));
}

vec3 normalDistribution(vec3 z) { return 0.5 * (1.0 + errorFunction(z * 0.70710678)); }

// ---- The filter along one axis

struct Kernel {
    int first;  // the texel, row or line that weights[0] belongs to
    float weights[6];
};

int tapCount() { return filterMode < BICUBIC ? 2 : filterMode == BICUBIC ? 4 : 6; }

float lanczos(float t, int tap) {
    float d = t - float(tap - 2);
    if (abs(d) < 0.00001) return 1.0;
    return 3.0 * sin(PI * t) * (tap % 2 == 0 ? 1.0 : -1.0) * sin(PI * d / 3.0) / (PI * PI * d * d);
}

Kernel kernelAt(float position) {
    float before = floor(position - 0.5);
    float t = position - 0.5 - before;
    float w[6] = float[6](0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    if (filterMode < BICUBIC) {
        // Nearest takes the next texel from halfway on. At an even whole scale pixels lie exactly halfway, and
        // rounding must not push them back below it.
        w[1] = filterMode == NEAREST ? step(0.5, t + ROUNDING) : t;
        w[0] = 1.0 - w[1];
    } else if (filterMode == BICUBIC) {  // Catmull-Rom
        w[0] = ((-0.5 * t + 1.0) * t - 0.5) * t;
        w[1] = (1.5 * t - 2.5) * t * t + 1.0;
        w[2] = ((-1.5 * t + 2.0) * t + 0.5) * t;
        w[3] = (0.5 * t - 0.5) * t * t;
    } else {
        for (int tap = 0; tap < 6; ++tap) w[tap] = lanczos(t, tap);
    }
    float sum = w[0] + w[1] + w[2] + w[3] + w[4] + w[5];
    for (int tap = 0; tap < 6; ++tap) w[tap] /= sum;
    return Kernel(int(before) + 1 - tapCount() / 2, w);
}

// ---- The picture at this pixel's column. Texels are fetched whole, whatever the texture's own filter.

vec3 rowColour(Kernel across, int row) {
    vec3 sum = vec3(0.0);
    for (int tap = 0; tap < tapCount(); ++tap) {
        sum += across.weights[tap] * texelFetch(texture0, ivec2(clamp(across.first + tap, 0, cols - 1), row), 0).rgb;
    }
    return sum;
}

vec3 lineLight(Kernel across, int line) {
    int firstRow = clamp(line, 0, lines - 1) * rowsPerLine;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < min(rowsPerLine, 8); ++i) sum += rowColour(across, firstRow + i);
    return toLinear(sum / float(rowsPerLine));
}

// A whole picture of a higher internal resolution is filtered between its rows, not between display lines.
vec3 detailedLight(Kernel across, float y) {
    Kernel down = kernelAt(y);
    vec3 sum = vec3(0.0);
    for (int tap = 0; tap < tapCount(); ++tap) {
        sum += down.weights[tap] * toLinear(rowColour(across, clamp(down.first + tap, 0, lines * rowsPerLine - 1)));
    }
    return sum;
}

// ---- The lines around this pixel, each read once

int above;  // the line whose middle is next above the pixel
vec3 nearLines[8];

void readLines(Kernel across, int reach) {
    for (int i = -reach; i <= reach + 1; ++i) nearLines[i + 3] = lineLight(across, above + i);
}

vec3 blendedLine(int line) {
    int i = line - above + 3;
    return blendLines == 0 ? nearLines[i] : 0.25 * nearLines[i - 1] + 0.5 * nearLines[i] + 0.25 * nearLines[i + 1];
}

float emphasis(int line) {
    if (parity < 0) return 1.0;
    return clamp(line, 0, lines - 1) % 2 == parity ? 1.0 + field : 1.0 - field;
}

vec3 filteredLight(float y) {
    Kernel down = kernelAt(y);
    vec3 sum = vec3(0.0);
    for (int tap = 0; tap < tapCount(); ++tap) {
        sum += down.weights[tap] * emphasis(down.first + tap) * blendedLine(down.first + tap);
    }
    return sum;
}

// These two average over the pixel's height: lines as bands, and lines as Gaussian beams that widen with brightness.
vec3 boxLight(float y) {
    vec3 sum = vec3(0.0);
    for (int line = max(above - 1, 0); line <= min(above + 2, lines - 1); ++line) {
        float covered = min(y + halfPixel, float(line + 1)) - max(y - halfPixel, float(line));
        sum += emphasis(line) * blendedLine(line) * max(covered, 0.0);
    }
    return sum / (2.0 * halfPixel);
}

vec3 beamLight(float y) {
    vec3 sum = vec3(0.0);
    for (int line = max(above - 1, 0); line <= min(above + 2, lines - 1); ++line) {
        vec3 c = blendedLine(line);
        vec3 sigma = mix(vec3(SIGMA_DARK), vec3(SIGMA_BRIGHT), sqrt(c)) * widthK;
        float offset = y - (float(line) + 0.5);
        sum += emphasis(line) * c *
               (normalDistribution((offset + halfPixel) / sigma) - normalDistribution((offset - halfPixel) / sigma));
    }
    return sum / (2.0 * halfPixel);
}

void main() {
    vec2 texel = fragTexCoord * texSize;
    float y = texel.y / float(rowsPerLine);
    above = int(floor(y - 0.5));
    Kernel across = kernelAt(texel.x);

    bool hasBeam = mixBeam > 0.0;
    bool hasFlat = mixBeam < 1.0;
    bool rowDetail = rowsPerLine > 1 && blendLines == 0 && parity < 0;
    int beamReach = hasBeam || filterMode == BOX ? 1 : 0;
    int flatReach = hasFlat && !rowDetail ? tapCount() / 2 - 1 : 0;
    readLines(across, max(beamReach, flatReach) + blendLines);

    vec3 light = vec3(0.0);
    if (hasFlat) light = filterMode == BOX ? boxLight(y) : rowDetail ? detailedLight(across, texel.y) : filteredLight(y);
    if (hasBeam) light = mix(light, beamLight(y), mixBeam);
    finalColor = vec4(toScreen(light), 1.0) * colDiffuse * fragColor;
}
)glsl";

}  // namespace zrvstock
