#pragma once

#include <string>

#include "platform/file_ops.hpp"
#include "platform/key_value_store.hpp"

namespace v2 {

// The local store on disk: store `name` is the file DIR/name.json, one JSON
// object whose keys are in write order. Writes are atomic: the new contents
// go to a temporary file in the same folder that is renamed over the old one,
// so a failed write leaves the old file as it was. A file that cannot be
// understood (or larger than kMostBytes) is copied to DIR/name.json.corrupt
// before it reads as empty.
class FileStore : public KeyValueStore {
 public:
  FileStore(std::string dir, FileOps& ops);

  // A saved store is a few kilobytes; a file larger than this is not one.
  static constexpr std::size_t kMostBytes = 1 << 20;

  Found inspect(const std::string& name, StoreData& data) override;
  std::string location(const std::string& name) const override { return pathOf(name); }
  StoreData read(const std::string& name) override;
  bool write(const std::string& name, const StoreData& data) override;
  bool setAside(const std::string& name) override;
  // Copies DIR/name.json to DIR/name.json.bak.
  bool backUp(const std::string& name) override;

  // Removes what interrupted writes left: the temporary files of the stores
  // (NAME.json.tmp- and six characters) in the store's folder, and nothing
  // else. For the start, before anything writes.
  void removeStaleTemporaries();

  const std::string& dir() const { return dir_; }
  std::string pathOf(const std::string& name) const;

  // The file contents for `data`: numbers round-trip exactly; a number that
  // is not finite is written as null (and so reads back as absent).
  static std::string encode(const StoreData& data);
  // The entries of a file's contents. False when the text is not a JSON
  // object; values other than booleans, numbers and texts are skipped.
  static bool decode(const std::string& text, StoreData& data);

 private:
  std::string dir_;
  FileOps& ops_;
};

}  // namespace v2
