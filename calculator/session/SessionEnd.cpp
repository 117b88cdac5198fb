#include "SessionEnd.h"

namespace quorvane {

// Placeholder until the signal handling is written.
void watchSessionEnd(std::function<void()>) {}

} // namespace quorvane
