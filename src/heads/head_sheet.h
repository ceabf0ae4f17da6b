// The design-condition lines the dished heads' and the unstayed flat head's
// sheets share.
#pragma once

#include <string_view>

#include "core/session.h"
#include "core/sheet.h"

namespace plandor::heads {

// Pressure (P, of which `head` is the liquid's static head), temperature,
// the quality factor as printed (a dished head holds it in single
// precision), material, the operating and test allowables and the corrosion
// allowance, as both sheets print them.
void headConditions(SheetWriter& w, const SessionBase& s, double P, double head,
                    std::string_view E, std::string_view material, double S, double St,
                    double CA);

}  // namespace plandor::heads
