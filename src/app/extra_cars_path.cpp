/*
 * Finds the extra-cars pack from the program folder of the current install.
 */
#include "app/app.h"
#include "disc/extra_cars_pack.h"

namespace zrvstock {

Path App::extraCarsPackPath() const { return zrvsave::extraCarsPackIn(programFolder(install)); }

}  // namespace zrvstock
