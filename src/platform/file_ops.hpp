#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace v2 {

// The file operations the file store uses, behind an interface so that tests
// can make any single step fail. Every operation reports failure by its
// result; none throws.
class FileOps {
 public:
  enum class ReadResult { ok, missing, failed, tooLarge };

  virtual ~FileOps() = default;

  // Reads the whole file into `contents`. `missing` when there is no file;
  // `tooLarge` (and nothing read) when it holds more than `limit` bytes.
  virtual ReadResult readFile(const std::string& path, std::string& contents,
                              std::size_t limit) = 0;
  // Creates the directory and any missing parents; true when it exists after.
  virtual bool createDirectories(const std::string& dir) = 0;
  // Creates and opens a new file for writing whose name is `prefix` followed
  // by a unique suffix; stores its name in `path`. Returns its handle.
  virtual std::optional<int> openTemp(const std::string& prefix, std::string& path) = 0;
  // Writes all of `bytes` to the open file.
  virtual bool write(int handle, std::string_view bytes) = 0;
  // Flushes the open file's contents to the disk.
  virtual bool fsync(int handle) = 0;
  // Closes the handle; it is released even when this reports failure.
  virtual bool close(int handle) = 0;
  // Renames `from` over `to`, replacing it atomically.
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  // Flushes the directory's entries (after a rename) to the disk.
  virtual bool fsyncDir(const std::string& dir) = 0;
  virtual bool remove(const std::string& path) = 0;
  // Copies `from` to `to`, replacing `to` if it exists.
  virtual bool copy(const std::string& from, const std::string& to) = 0;
  // The names of the entries of a folder (none when it cannot be listed).
  virtual std::vector<std::string> list(const std::string& dir) = 0;
};

// The real operations, on a POSIX system.
class PosixFileOps : public FileOps {
 public:
  ReadResult readFile(const std::string& path, std::string& contents, std::size_t limit) override;
  bool createDirectories(const std::string& dir) override;
  std::optional<int> openTemp(const std::string& prefix, std::string& path) override;
  bool write(int handle, std::string_view bytes) override;
  bool fsync(int handle) override;
  bool close(int handle) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool fsyncDir(const std::string& dir) override;
  bool remove(const std::string& path) override;
  bool copy(const std::string& from, const std::string& to) override;
  std::vector<std::string> list(const std::string& dir) override;
};

}  // namespace v2
