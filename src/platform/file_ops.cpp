/*
 * Carries out file operations with POSIX calls or std::filesystem and turns errno, error codes and
 * negative results into return values. A caller passes the descriptor from openTemp through write,
 * fsync and close, then renames the finished file and flushes its folder; nothing is kept between
 * calls. Reads and writes interrupted by a signal are resumed here, so callers do not see EINTR
 * from them.
 */
#include "platform/file_ops.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace v2 {

FileOps::ReadResult PosixFileOps::readFile(const std::string& path, std::string& contents,
                                           std::size_t limit) {
  contents.clear();
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  // ENOTDIR means that a parent in the path is not a directory, so the file cannot exist and
  // counts as missing too.
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::missing : ReadResult::failed;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      // Checked before the append, so contents never grows past limit. With a limit of 0 an empty
      // file gives ok and a single byte gives tooLarge.
      if (contents.size() + static_cast<std::size_t>(n) > limit) {
        ::close(fd);
        contents.clear();
        return ReadResult::tooLarge;
      }
      contents.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      ::close(fd);
      contents.clear();
      return ReadResult::failed;
    }
  }
  ::close(fd);
  return ReadResult::ok;
}

bool PosixFileOps::createDirectories(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // create_directories returns false for a directory that already exists, so success is judged by
  // the error code and a fresh look.
  return !ec && std::filesystem::is_directory(dir, ec);
}

std::optional<int> PosixFileOps::openTemp(const std::string& prefix, std::string& path) {
  // mkostemp overwrites the six X's in place, so it needs a writable copy that ends in a NUL.
  std::vector<char> name(prefix.begin(), prefix.end());
  for (char c : std::string_view("XXXXXX")) name.push_back(c);
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // mkostemp creates the file for its owner only; a save file is an ordinary file.
  static_cast<void>(::fchmod(fd, 0644));
  path.assign(name.data());
  return fd;
}

bool PosixFileOps::write(int handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(handle, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // The system may take fewer bytes than asked, so the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool PosixFileOps::fsync(int handle) {
  return ::fsync(handle) == 0;
}

// Linux releases the descriptor even when close reports an error, so it is
// never retried.
bool PosixFileOps::close(int handle) {
  return ::close(handle) == 0;
}

bool PosixFileOps::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileOps::fsyncDir(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool PosixFileOps::remove(const std::string& path) {
  return ::unlink(path.c_str()) == 0;
}

bool PosixFileOps::copy(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
  return !ec;
}

std::vector<std::string> PosixFileOps::list(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  // An error during the listing ends the loop, and the names gathered so far are returned.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  return names;
}

}  // namespace v2
