#pragma once

#include "AString.h"
#include "ProgramParameters.h"

namespace pelio {

/// The program name and its arguments as one text that replays in a POSIX shell as typed
/// (URL passwords masked). Set once by each program entry at start-up.
extern AString pelio_global_commandLine;

void pelio_global_commandLine_init(const ProgramParameters& params);
void pelio_global_commandLine_init(const int& argc, const char* const* argv);

} // namespace pelio
