#include "heads/screens.h"

#include "heads/cone.h"
#include "heads/exthead.h"
#include "heads/head1.h"
#include "heads/head2.h"
#include "heads/head3.h"
#include "heads/head4.h"
#include "heads/head5.h"
#include "heads/headset.h"
#include "heads/hemihead.h"
#include "heads/monocap.h"

namespace plandor::heads {

void registerScreens(ScreenRegistry& registry) {
  registry.add<Head1Screen>();
  registry.add<Head2Screen>();
  registry.add<Head3Screen>();
  registry.add<HemiheadScreen>();
  registry.add<HeadsetScreen>();
  registry.add<ExtheadScreen>();
  registry.add<ConeScreen>();
  registry.add<Head4Screen>();
  registry.add<AboutHead4Screen>();
  registry.add<Head5Screen>();
  registry.add<MonocapScreen>();
}

}  // namespace plandor::heads
