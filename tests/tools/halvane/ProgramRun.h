#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs the halvane program in a folder of its own and collects what it said.
struct TProgramRun {
  int ExitCode = -1;
  std::string Out;
  std::string Errors;
};

// A file that cannot be opened reads as an empty string.
inline std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteWhole(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A folder for one test, emptied first.
inline std::filesystem::path TestFolder() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps two build trees that run the same test at once out of each other's files.
  std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "halvane_program" /
                                 (std::string(test->test_suite_name()) + "." + test->name() + "." +
                                  std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::string ShellQuote(const std::string& arg) {
  std::string quoted = "'";
  // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
  // opens them again: a'b becomes 'a'\''b'.
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline TProgramRun RunProgram(const std::filesystem::path& folder, const std::vector<std::string>& args) {
  std::string command = "cd " + ShellQuote(folder.string()) + " && " + ShellQuote(HALVANE_PROGRAM);
  for (const std::string& arg : args) command += " " + ShellQuote(arg);
  command += " > out.txt 2> errors.txt";
  const int status = std::system(command.c_str());
  TProgramRun run;
  // system returns a wait status, from which the exit code must be unpacked.
  run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Out = ReadWhole(folder / "out.txt");
  run.Errors = ReadWhole(folder / "errors.txt");
  return run;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
