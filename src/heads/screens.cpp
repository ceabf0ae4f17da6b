/*
 * Adds the head, cone and cover screens to the registry the caller passes, each by its class
 * alone. A further screen of this group needs its header included above and one more add call in
 * the function.
 */
#include "heads/screens.h"

#include "heads/cone.h"
#include "heads/head_external.h"
#include "heads/head1.h"
#include "heads/head2.h"
#include "heads/head3.h"
#include "heads/bolted_cover.h"
#include "heads/flat_head.h"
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
  registry.add<HeadExternalScreen>();
  registry.add<ConeScreen>();
  registry.add<BoltedCoverScreen>();
  registry.add<AboutBoltedCoverScreen>();
  registry.add<FlatHeadScreen>();
  registry.add<MonocapScreen>();
}

}  // namespace plandor::heads
