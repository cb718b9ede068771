#pragma once

#include <string>
#include <vector>

namespace wg {

// `waveguard --simulate ...` (see SimulateUsage): plays the plan's matches, each in
// a forked process of its own with a data folder of its own, as many at once as
// asked, and prints the table (and the JSON). Returns the exit status: 0, 1 when
// the content fails or a match crashed, 2 for options that do not fit, 130 when
// interrupted.
int RunSimulation(const std::vector<std::string>& args);

}  // namespace wg
