#pragma once

#include <iosfwd>

namespace v2 {

struct Options;

// A run without a window or sound device, on a virtual clock: a number of
// ticks or a script, with screenshots. Returns the process's exit code.
int runHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace v2
