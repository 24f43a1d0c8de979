/*
 * Writes a configuration and an invisible pointer theme into a fresh folder, forks sway with that
 * folder as its runtime folder, and polls until its sockets are there and it answers. FSocket
 * doubles as the sign of success: it is empty unless the start went through. Every failure in the
 * constructor leaves a reason in FError. Stop ends the process first and removes the folder
 * afterwards, and may run twice, once from a failed constructor and again from the destructor.
 */
#include "SwayCompositor.h"

#include "CursorTheme.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

// sway is ready in well under a second; this only keeps one that never gets there from hanging
// the test.
constexpr auto SafetyLimit = std::chrono::seconds(60);

// The constructor fills in {size} and {theme}. The minimum size is lowered so that small windows,
// such as one of 130 by 40, keep the size they ask for.
const char* const Config = R"(xwayland disable
output * resolution {size} position 0 0
default_border none
default_floating_border none
focus_follows_mouse no
floating_minimum_size 1 x 1
seat seat0 xcursor_theme {theme} 24
for_window [app_id=".*"] floating enable, border none, move position 0 0
)";

// The last 2000 bytes at most, to keep failure messages short; a file that cannot be opened gives
// an empty text.
std::string ReadTail(const std::string& path) {
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

// The path of the entry of folder whose name starts with prefix and does not end with skipSuffix
// (when one is given).
std::string FindEntry(const std::string& folder, const std::string& prefix, const std::string& skipSuffix = "") {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return "";
  std::string found;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // The suffix matters for "wayland-", which also matches the lock file beside the socket. With
    // several matches the last one read wins.
    if (name.starts_with(prefix) && (skipSuffix.empty() || !name.ends_with(skipSuffix))) found = folder + "/" + name;
  }
  closedir(dir);
  return found;
}

}  // namespace

TSwayCompositor::TSwayCompositor() {
  char folder[] = "/tmp/halvane-sway-XXXXXX";
  // Replaces the X's in the array itself, so folder holds the real path from here on.
  if (!mkdtemp(folder)) {
    FError = "no runtime folder for sway";
    return;
  }
  FFolder = folder;
  const std::string config = FFolder + "/config";
  std::string text = Config;
  // 6 and 7 are the lengths of the placeholders; the first becomes "1280x720".
  text.replace(text.find("{size}"), 6, std::to_string(OutputWidth) + "x" + std::to_string(OutputHeight));
  text.replace(text.find("{theme}"), 7, InvisibleCursorTheme);
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // sway starts.
  std::ofstream(config) << text;
  const std::string log = FFolder + "/sway.log";

  // The runtime folder belongs to the user sway runs as, and to nobody else.
  uid_t uid = getuid();
  gid_t gid = getgid();
  if (geteuid() == 0) {
    passwd* user = getpwnam(TestUser);
    if (!user) {
      FError = std::string("tests run as root start sway as the user ") + TestUser +
               ", which is missing (scripts/install-deps.sh creates it)";
      return;
    }
    uid = user->pw_uid;
    gid = user->pw_gid;
    if (chown(folder, uid, gid) != 0 || chown(config.c_str(), uid, gid) != 0) {
      FError = "cannot hand the runtime folder to " + std::string(TestUser);
      return;
    }
  }
  chmod(folder, 0700);
  if (!WriteCursorTheme(CursorPath(), InvisibleCursorTheme, 24, 0, 0, 0)) {
    FError = "cannot write the pointer theme";
    return;
  }

  // This is sway's whole environment; nothing of the test's own is passed on, so a desktop session
  // around the test cannot influence it.
  std::vector<std::string> env = {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=" + FFolder, "XDG_RUNTIME_DIR=" + FFolder,
                                  "WLR_BACKENDS=headless", "WLR_RENDERER=pixman", "WLR_LIBINPUT_NO_DEVICES=1",
                                  "XCURSOR_PATH=" + CursorPath(), std::string("XCURSOR_THEME=") + InvisibleCursorTheme};
  std::vector<std::string> args = {"sway", "--config", config};
  // The pointers lead into the strings, so args and env must stay unchanged until the exec. The
  // closing null is what exec needs to find the end.
  auto pointers = [](std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (auto& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
  };
  std::vector<char*> argv = pointers(args);
  std::vector<char*> envp = pointers(env);
  const bool switchUser = geteuid() == 0;
  // Taken before the fork, for the child to compare with its parent.
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // Opened before the change of user, with the rights the test has. The copies on 1 and 2
    // survive the exec, while this descriptor closes there.
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out >= 0) {
      dup2(out, 1);
      dup2(out, 2);
    }
    // Groups first, user last: after setuid the process has no right left to change its groups.
    if (switchUser && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) _exit(126);
    // Set after the change of user, which clears it: sway goes with the test, even when the test
    // is killed before it can stop it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Had the test died between the fork and the prctl, no signal would ever come, so the child
    // ends itself.
    if (getppid() != parent) _exit(127);
    execvpe("sway", argv.data(), envp.data());
    // Reached only when the exec failed; WaitUntilReady reads this code as sway not being
    // installed.
    _exit(127);
  }
  if (pid < 0) {
    FError = "no process for sway";
    return;
  }
  FPid = pid;
  if (!WaitUntilReady()) {
    // A socket may have been found although sway never answered, and Running() must not report
    // that as a start. FError already holds the log's tail, so the folder can go.
    FSocket.clear();
    Stop();
  }
}

bool TSwayCompositor::WaitUntilReady() {
  const auto deadline = std::chrono::steady_clock::now() + SafetyLimit;
  const std::string log = FFolder + "/sway.log";
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(FPid, &status, WNOHANG) == FPid) {
      // The process has been reaped here, so Stop must not signal a number that may belong to
      // another one by now.
      FPid = -1;
      // An end by a signal has no exit code and is reported as -1.
      const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      FError = code == 127 ? "sway is not installed (the sway package)"
                           : "sway stopped at once (exit code " + std::to_string(code) + "): " + ReadTail(log);
      return false;
    }
    // Ready once both sockets are there and it answers on its command socket.
    FSocket = FindEntry(FFolder, "wayland-", ".lock");
    FIpcSocket = FindEntry(FFolder, "sway-ipc.");
    if (!FSocket.empty() && !FIpcSocket.empty() && RunProgram({"swaymsg", "-s", FIpcSocket, "-t", "get_version"},
                                                              Environment()).ExitCode == 0)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  FError = "sway did not open its sockets within a minute: " + ReadTail(log);
  return false;
}

TEnvironment TSwayCompositor::Environment() const {
  return {"XDG_RUNTIME_DIR=" + FFolder, "WAYLAND_DISPLAY=" + FSocket, "SWAYSOCK=" + FIpcSocket, "DISPLAY"};
}

TProgramResult TSwayCompositor::Message(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command = {"swaymsg", "-s", FIpcSocket};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunProgram(command, Environment());
}

void TSwayCompositor::Stop() {
  if (FPid > 0) {
    // A compositor that will not go within a few seconds is killed.
    kill(FPid, SIGTERM);
    int status = 0;
    bool gone = false;
    // 500 checks 10 milliseconds apart, about five seconds.
    for (int check = 0; check < 500 && !gone; ++check) {
      gone = waitpid(FPid, &status, WNOHANG) == FPid;
      if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!gone) {
      kill(FPid, SIGKILL);
      // Blocks until the killed process is reaped, so that it neither stays a zombie nor writes
      // into the folder being removed.
      waitpid(FPid, &status, 0);
    }
    FPid = -1;
  }
  if (!FFolder.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(FFolder, ignored);
    FFolder.clear();
  }
}

TSwayCompositor::~TSwayCompositor() { Stop(); }
