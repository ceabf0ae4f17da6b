/*
 * Looks through a screen's boxes for a negative number and words the refusal.
 */
#include "nozzles/size_checks.h"

namespace plandor::nozzles {

std::string negativeMessage(const SizeBox& b) {
  return std::string(b.name) + ": the " + b.kind + " cannot be negative.";
}

std::string firstNegative(const Screen& screen, std::span<const SizeBox> boxes) {
  // Table order decides which of several negative boxes is named; zero passes.
  for (const SizeBox& b : boxes)
    if (screen.has(b.box) && screen.number(b.box) < 0) return negativeMessage(b);
  return {};
}

}  // namespace plandor::nozzles
