// One run of the program: the values every screen shares (core/session.h)
// and each component's own, under the name of the component that owns them
// (`session.shell.shellTr`, `session.flange.flgW`). Tests build a fresh one
// each. Component screens read each other's values through it (the nozzle
// the shell's, the bolted cover the flange's), so it sits above the
// components' values.h and below their calculations.
#pragma once

#include "closure/values.h"
#include "core/session.h"
#include "exchanger/values.h"
#include "flanges/values.h"
#include "heads/values.h"
#include "nozzles/values.h"
#include "shells/values.h"

namespace plandor {

struct Session : SessionBase {
  ShellValues shell;
  HeadValues head;
  PipeValues pipe;
  FlangeValues flange;
  NozzleValues nozzle;
  ExchangerValues exchanger;
  ClosureValues closure;
};

}  // namespace plandor
