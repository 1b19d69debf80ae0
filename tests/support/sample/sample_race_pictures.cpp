// One race's pictures, which are those that the launcher carries, and the map of its course.
#include "hud/course_map.h"
#include "hud/race_pictures.h"
#include "platform/resources.h"
#include "support/sample/sample_install.h"

namespace zrvtest {

void addSampleRacePictures(const Path& root) {
    const Path folder = hudPicturesDir(root);
    putFile(folder / "race-0001.jpg", loadResource(Resource::RacePicture));
    putFile(folder / "race-0001-hud.jpg", loadResource(Resource::RacePictureWithHud));
    putFile(folder / "race-0001.json", loadResource(Resource::RacePictureLayout));
    copyFile(sourceFolder() / "tests" / "support" / "sample" / "course_map.json", courseMapPath(root, kBuiltInCourse));
}

}  // namespace zrvtest
