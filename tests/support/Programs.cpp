/*
 * Starts child programs with an adjusted environment and collects their standard output through a
 * pipe. Spawning yields a process id and the pipe's read end; reads gather bytes in a pending
 * buffer, from which lines or the whole rest are taken. The child is reaped once, by an explicit
 * wait or by the destructor, which kills it first if nobody has waited.
 */
#include "support/Programs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace {

// A run that takes longer than this is hung; it is ended so that the test reports it.
constexpr int SafetyLimitMs = 30000;

std::string NameOf(const std::string& setting) { return setting.substr(0, setting.find('=')); }

// This process's environment with the settings applied.
std::vector<std::string> Environment(const TEnvironment& settings) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    bool replaced = false;
    // Whole names are compared, so a setting for DISPLAY does not touch DISPLAY_X.
    for (const std::string& setting : settings) replaced = replaced || NameOf(setting) == NameOf(variable);
    if (!replaced) variables.push_back(variable);
  }
  // A bare name was dropped above and is not added back, which is how a variable is left out.
  for (const std::string& setting : settings)
    if (setting.find('=') != std::string::npos) variables.push_back(setting);
  return variables;
}

TEnvironment DisplaySetting(const std::string& display) {
  return {display.empty() ? std::string("DISPLAY") : "DISPLAY=" + display};
}

// The pointers lead into the given strings, which must stay alive and unchanged while they are
// used; the null ends the list as exec expects.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

int Spawn(const std::vector<std::string>& arguments, const TEnvironment& settings, int& output) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy on descriptor 1 survives the exec, while both original pipe ends close there because
  // of O_CLOEXEC.
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  std::vector<std::string> args = arguments;
  std::vector<std::string> env = Environment(settings);
  auto argv = Pointers(args);
  auto envp = Pointers(env);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end, or reading would never see the end of the output.
  close(fds[1]);
  if (pid <= 0) {
    close(fds[0]);
    return -1;
  }
  output = fds[0];
  return pid;
}

int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

TProgramResult RunProgram(const std::vector<std::string>& arguments, const std::string& display) {
  return RunProgram(arguments, DisplaySetting(display));
}

TProgramResult RunProgram(const std::vector<std::string>& arguments, const TEnvironment& settings) {
  TRunningProgram program(arguments, settings);
  TProgramResult result;
  if (!program.Started()) return result;
  // Reading comes before waiting: a child that fills the pipe blocks until someone reads, so
  // waiting first could hang.
  result.Output = program.ReadAll();
  result.ExitCode = program.Wait();
  return result;
}

TRunningProgram::TRunningProgram(const std::vector<std::string>& arguments, const std::string& display)
    : TRunningProgram(arguments, DisplaySetting(display)) {}

TRunningProgram::TRunningProgram(const std::vector<std::string>& arguments, const TEnvironment& settings) {
  FPid = Spawn(arguments, settings, FOutput);
}

TRunningProgram::~TRunningProgram() {
  if (FPid > 0 && !FWaited) {
    kill(FPid, SIGKILL);
    Wait();
  }
  if (FOutput >= 0) close(FOutput);
}

bool TRunningProgram::ReadMore() {
  if (FOutput < 0) return false;
  pollfd descriptor{FOutput, POLLIN, 0};
  // The limit applies to each wait for output, so a program that keeps writing may run longer in
  // total.
  if (poll(&descriptor, 1, SafetyLimitMs) <= 0) {
    kill(FPid, SIGKILL);
    close(FOutput);
    FOutput = -1;
    return false;
  }
  char buffer[65536];
  const ssize_t count = read(FOutput, buffer, sizeof buffer);
  if (count <= 0) {
    close(FOutput);
    FOutput = -1;
    return false;
  }
  FPending.append(buffer, static_cast<size_t>(count));
  return true;
}

std::string TRunningProgram::ReadAll() {
  while (ReadMore()) {
  }
  std::string all;
  // Leaves the pending buffer empty, so a later call does not return the same text again.
  all.swap(FPending);
  return all;
}

bool TRunningProgram::ReadLine(std::string& line) {
  for (;;) {
    const size_t end = FPending.find('\n');
    if (end != std::string::npos) {
      // With "a\nb" pending, line becomes "a" and "b" stays for the next call.
      line = FPending.substr(0, end);
      FPending.erase(0, end + 1);
      return true;
    }
    if (!ReadMore()) break;
  }
  // Output that ends without a newline still counts as a line.
  if (FPending.empty()) return false;
  line = FPending;
  FPending.clear();
  return true;
}

int TRunningProgram::Wait() {
  // A reaped process cannot be waited for again, so later calls return the stored code; it is -1
  // if the program never started.
  if (FWaited || FPid <= 0) return FExitCode;
  int status = 0;
  if (waitpid(FPid, &status, 0) == FPid) FExitCode = ExitCodeOf(status);
  FWaited = true;
  return FExitCode;
}
