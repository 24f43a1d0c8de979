#pragma once

#include <ostream>
#include <vector>

#include <halvane/graphics/Types.h>

// The whole program behind main: the event log and dumps go to `out`, warnings and the one
// line of a failure to `errors`. Returns the exit code: 0, or 2 for bad input of any kind.
int RunHalvane(const std::vector<AnsiString>& args, std::ostream& out, std::ostream& errors);
