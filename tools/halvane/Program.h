#pragma once

#include <ostream>
#include <vector>

#include <halvane/graphics/Types.h>

// The program's exit codes.
constexpr int ExitSuccess = 0;
constexpr int ExitWindowSystemLost = 1;
constexpr int ExitBadInput = 2;

// The whole program behind main: the event log and dumps go to `out`, warnings and the one
// line of a failure to `errors`. Returns the exit code: ExitSuccess, or ExitBadInput for bad
// input of any kind.
int RunHalvane(const std::vector<AnsiString>& args, std::ostream& out, std::ostream& errors);
