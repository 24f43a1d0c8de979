/*
 * Passes the arguments after the program name to RunHalvane, with the standard streams.
 */
#include <iostream>

#include "Program.h"

int main(int argc, char** argv) {
  return RunHalvane(std::vector<AnsiString>(argv + 1, argv + argc), std::cout, std::cerr);
}
