/*
 * Adds the bolt, gasket, drilling, drawing and small screens to the registry. GasketScreen opens
 * GasketThicknessScreen through the navigator by its id, so those two entries belong together.
 */
#include "flanges/table_screens.h"

#include "flanges/bolts.h"
#include "flanges/flange_drawing.h"
#include "flanges/gasket.h"
#include "flanges/small_screens.h"
#include "flanges/drilling_table_screen.h"

namespace plandor::flanges {

void registerTableScreens(ScreenRegistry& registry) {
  registry.add<BoltsScreen>();
  registry.add<GasketScreen>();
  registry.add<GasketThicknessScreen>();
  registry.add<DrillingTableScreen>();
  registry.add<FlangeDrawingScreen>();
  registry.add<FlangeStressScreen>();
  registry.add<FlangeDescriptionScreen>();
  registry.add<PassRibScreen>();
}

}  // namespace plandor::flanges
