#include "platform/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace zelvanta {

double FittingScale(double scale, Extent window, Extent available) {
  if (window.width <= 0 || window.height <= 0 || available.width <= 0 || available.height <= 0) return scale;
  const double shrink = std::min(available.width / window.width, available.height / window.height);
  if (shrink >= 1) return scale;
  // Rounded down to a thousandth: the factor travels through the environment as text.
  return std::floor(scale * shrink * 1000) / 1000;
}

}  // namespace zelvanta
