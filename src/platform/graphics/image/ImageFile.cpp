#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <system_error>

#include "platform/graphics/image/ImageSupport.h"

namespace ImageCodecDetail {
namespace {

[[noreturn]] void FailErrno(const AnsiString& path, const char* what, int error) {
  Fail(path, AnsiString(what) + ": " + std::generic_category().message(error));
}

// Owns one descriptor, a negative value meaning none. Copies are forbidden because two owners
// would close the same number twice.
class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd) : FFd(fd) {}
  ~TFileDescriptor() {
    if (FFd >= 0) ::close(FFd);
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  int Get() const { return FFd; }
  // Closes now so that a failing close (a late write error) can be reported.
  int Close() {
    const int result = ::close(FFd);
    // Cleared even when close fails, so the destructor does not close a number that may be in use
    // again.
    FFd = -1;
    return result;
  }

 private:
  int FFd;
};

// Writing through a symbolic link replaces the file it names, not the link. `mode` receives the
// permissions of the regular file the target is, or stays -1 where there is none; the look at
// the path itself answers that unless it is a link.
AnsiString ResolveTarget(const AnsiString& path, int& mode) {
  struct stat info;
  mode = -1;
  if (::lstat(path.c_str(), &info) != 0) return path;
  if (!S_ISLNK(info.st_mode)) {
    if (S_ISREG(info.st_mode)) mode = static_cast<int>(info.st_mode & 07777);
    return path;
  }
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return path;
  AnsiString target(resolved);
  std::free(resolved);
  if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) mode = static_cast<int>(info.st_mode & 07777);
  return target;
}

// A new file beside `target`, created exclusively so that nothing existing is touched.
int CreateTemporary(const AnsiString& target, AnsiString& name) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + ".tmp" + std::to_string(random() % 1000000000u);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name collision is worth another try; other failures return -1 with errno still set
    // for the caller.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace
}  // namespace ImageCodecDetail

namespace ImageCodec {

std::vector<uint8_t> ReadFile(const AnsiString& path) {
  using namespace ImageCodecDetail;
  TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) FailErrno(path, "cannot open", errno);
  std::vector<uint8_t> bytes;
  struct stat info;
  // The size is only a hint for the allocation; reading continues until read returns 0.
  if (::fstat(file.Get(), &info) == 0 && S_ISREG(info.st_mode)) bytes.reserve(static_cast<size_t>(info.st_size));
  uint8_t chunk[65536];
  for (;;) {
    const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      FailErrno(path, "cannot read", errno);
    }
    if (got == 0) return bytes;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
}

void WriteFile(const AnsiString& path, const std::vector<uint8_t>& bytes) {
  using namespace ImageCodecDetail;
  int mode = -1;
  const AnsiString target = ResolveTarget(path, mode);
  AnsiString temporary;
  TFileDescriptor file(CreateTemporary(target, temporary));
  if (file.Get() < 0) FailErrno(path, "cannot open", errno);

  int error = 0;
  if (mode >= 0) ::fchmod(file.Get(), static_cast<mode_t>(mode));
  if (!WriteAll(file.Get(), bytes.data(), bytes.size()) || ::fsync(file.Get()) != 0) error = errno;
  if (file.Close() != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    FailErrno(path, "cannot write", error);
  }
}

}  // namespace ImageCodec
