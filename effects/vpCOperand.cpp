#include "effects/vpCOperand.h"

#include <cmath>

#include "core/vpRandom.h"

vpCOperand* vpCOperand::Output(std::unique_ptr<vpCOperand>& out, const vpCOperand& model) {
  if (!out || out->GetKind() != model.GetKind()) out = model.Clone();
  return out.get();
}

float RandomRange(float a, float b) {
  const double span = std::trunc(std::fabs(double(b) - double(a)) * 100.0);
  // Closer than the grid, or no range at all (a value that is not a number, infinity).
  if (!(span >= 1.0) || !std::isfinite(span)) return a;
  // Wider spans than a 32-bit draw can reach are held at its width.
  const uint32_t grid = span > 4294967295.0 ? 4294967295u : uint32_t(span);
  return float(std::fmin(a, b) + double(RandomWord() % grid) / 100.0);
}
