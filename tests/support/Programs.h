#pragma once

#include <string>
#include <vector>

// What a program run to its end wrote on standard output, and how it ended (its exit code, or
// -1 when it could not start or died of a signal).
struct TProgramResult {
  int ExitCode = -1;
  std::string Output;
};

// Changes to the environment a program gets: "NAME=value" sets a variable, "NAME" leaves it out.
using TEnvironment = std::vector<std::string>;

// Runs a program found on PATH with DISPLAY set to display (left out when empty) and waits for it.
TProgramResult RunProgram(const std::vector<std::string>& arguments, const std::string& display);
TProgramResult RunProgram(const std::vector<std::string>& arguments, const TEnvironment& settings);

// A program running beside the test, its standard output read line by line.
class TRunningProgram {
 public:
  TRunningProgram(const std::vector<std::string>& arguments, const std::string& display);
  TRunningProgram(const std::vector<std::string>& arguments, const TEnvironment& settings);
  ~TRunningProgram();
  TRunningProgram(const TRunningProgram&) = delete;
  TRunningProgram& operator=(const TRunningProgram&) = delete;

  bool Started() const { return FPid > 0; }
  // The next line of output without its newline; false at the end of the output, or when none
  // came within the safety limit (a hung program must not hang the test).
  bool ReadLine(std::string& line);
  // Everything still to come, up to the end of the output.
  std::string ReadAll();
  // Waits for the end and gives the exit code (-1 for a signal).
  int Wait();

 private:
  bool ReadMore();

  int FPid = -1;
  int FOutput = -1;
  std::string FPending;
  bool FWaited = false;
  int FExitCode = -1;
};
