#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

// Xvfb starts in well under a second; this only keeps a server that never answers from hanging
// the test.
constexpr int SafetyLimitMs = 30000;

}  // namespace

TXvfbServer::TXvfbServer(int depth) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    FError = "no pipe for Xvfb";
    return;
  }
  // The server writes its display number on descriptor 3, kept open across exec. Without
  // -noreset it would reset whenever its last client leaves, refusing connections meanwhile.
  const std::string size = std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x" + std::to_string(depth);
  std::vector<std::string> args = {"Xvfb", "-displayfd", "3", "-screen", "0", size, "-nolisten", "tcp", "-noreset"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // The server goes with the test, even when the test is killed before it can stop it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    if (fds[1] == 3)
      fcntl(3, F_SETFD, 0);
    else
      dup2(fds[1], 3);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execvp("Xvfb", argv.data());
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    FError = "no process for Xvfb";
    return;
  }
  FPid = pid;
  std::string number;
  for (;;) {
    pollfd descriptor{fds[0], POLLIN, 0};
    if (poll(&descriptor, 1, SafetyLimitMs) <= 0) break;
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    FError = "Xvfb did not start or did not report a display (is the xvfb package installed?)";
    return;
  }
  FDisplay = ":" + number;
}

TXvfbServer::~TXvfbServer() {
  if (FPid <= 0) return;
  // A terminate signal that lands just before the server goes to sleep can be missed, so it is
  // repeated; a server that still will not go is killed, and its lock file removed for it.
  int status = 0;
  for (int attempt = 0; attempt < 50; ++attempt) {
    kill(FPid, SIGTERM);
    for (int check = 0; check < 10; ++check) {
      if (waitpid(FPid, &status, WNOHANG) == FPid) return;
      usleep(10000);
    }
  }
  kill(FPid, SIGKILL);
  waitpid(FPid, &status, 0);
  if (!FDisplay.empty()) {
    const std::string number = FDisplay.substr(1);
    unlink(("/tmp/.X" + number + "-lock").c_str());
    unlink(("/tmp/.X11-unix/X" + number).c_str());
  }
}
