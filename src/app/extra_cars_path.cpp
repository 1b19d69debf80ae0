#include "app/app.h"
#include "disc/extra_cars_pack.h"

namespace zrvstock {

Path App::extraCarsPackPath() const {
    return zrvsave::extraCarsPackIn(install.programFound ? install.programPath.parent_path() : install.root);
}

}  // namespace zrvstock
