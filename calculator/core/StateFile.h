#pragma once

#include "CalculatorGrid.h"

namespace quorvane {

// The saved grid "xKelt9.txt" (encode, decode, read, write) lives here.

} // namespace quorvane
