// --scanline-shot: the scanline preview at fixed sizes and strengths, as PNG files to compare.
#include "app/app.h"
#include "platform/displays.h"
#include "platform/files.h"
#include "settings/value_names.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr PreviewScene kScenes[] = {PreviewScene::Race, PreviewScene::Menu};
constexpr ShotSize kSizes[] = {{1280, 960}, {1920, 1440}, {2560, 1440}, {2560, 1600}};
constexpr int kStrengths[] = {0, 25, 50, 75, 100};  // per cent

struct Tally {
    int written = 0;
    int failed = 0;

    // A base in a folder that is not there is a mistake, so the folder is not created.
    template <class Save>
    void write(const std::string& name, Save save) {
        const Path path = absolutePath(utf8ToPath(name));
        ++(isFolder(path.parent_path()) && save(path) ? written : failed);
    }
};

bool saveSourcePng(const ui::OwnedTexture& picture, const Path& path) {
    ui::OwnedImage image = picture.readBack();
    ImageFormat(image.edit(), PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    return writePng(image, path);
}

// False when a window became visible.
bool shootScene(const App& app, PreviewScene scene, Tally& tally) {
    const ui::OwnedTexture& picture = app.displayPage.preview.picture(scene);
    const std::string prefix =
        format("%s-%s", app.options.scanlineShot, kPreviewSceneKeys[static_cast<std::size_t>(scene)]);
    tally.write(prefix + "-src.png", [&](const Path& path) { return saveSourcePng(picture, path); });

    for (const ShotSize& size : kSizes) {
        for (const int strength : kStrengths) {
            const auto saveShot = [&](const Path& path) {
                return app.displayPage.shader.savePreviewPng(picture, size.width, size.height, app.settings.pictureFit,
                                                             static_cast<float>(strength) / 100, path,
                                                             ShaderFilter::Box, false);
            };
            // "f000" and "p-1": no field is emphasised, and so none has a parity.
            tally.write(format("%s-%dx%d-s%03d-f000-p-1.png", prefix, size.width, size.height, strength), saveShot);
            if (hasOwnVisibleWindow()) return false;
        }
    }
    return true;
}

}  // namespace

int App::runScanlineShots() {
    const bool shaded = displayPage.shader.loaded();
    if (!shaded) addReportLine("FAIL: the scanline shader did not load: the shots have no scanlines");
    if (const Path folder = absolutePath(utf8ToPath(options.scanlineShot)).parent_path(); !isFolder(folder)) {
        addReportLine("FAIL: there is no folder " + pathToUtf8(folder) + " for the shots, and none is made");
    }

    Tally tally;
    for (const PreviewScene scene : kScenes) {
        if (shootScene(*this, scene, tally)) continue;
        addReportLine("FAIL: a window became visible");
        return kExitWindowVisible;
    }
    addReportLine(format("scanline shots: %d written, %d failed, fit %s", tally.written, tally.failed,
                         pictureFitName(settings.pictureFit)));
    return shaded && tally.failed == 0 ? 0 : 1;
}

}  // namespace zrvstock
