/*
 * Turns a store's entries into JSON text and back, and moves that text to and from the disk
 * through ops_. Reading goes from readFile to decode, where a streaming parser fills the
 * StoreData; read then copies aside a file it could not use, whereas inspect only reports it.
 * Writing encodes first, then fills a temporary file and renames it into place.
 * removeStaleTemporaries has to run before any write, since it would also delete a temporary file
 * still in use.
 */
#include "platform/file_store.hpp"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

namespace v2 {

using Json = nlohmann::ordered_json;

// ops is held by reference, so it must outlive the store.
FileStore::FileStore(std::string dir, FileOps& ops) : dir_(std::move(dir)), ops_(ops) {}

std::string FileStore::pathOf(const std::string& name) const {
  return dir_ + "/" + name + ".json";
}

std::string FileStore::encode(const StoreData& data) {
  Json out = Json::object();
  for (const auto& [key, value] : data.entries()) {
    // ordered_json appends a new key at the end, which keeps the file in the order of
    // data.entries().
    Json& slot = out[key];
    if (const double* d = std::get_if<double>(&value)) {
      // nlohmann prints the shortest text that reads back as the same double.
      if (std::isfinite(*d)) {
        slot = *d;
      } else {
        slot = nullptr;
      }
    } else if (const bool* b = std::get_if<bool>(&value)) {
      slot = *b;
    } else {
      slot = std::get<std::string>(value);
    }
  }
  // Invalid UTF-8 in a text is replaced rather than failing the whole save.
  return out.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

namespace {

// Collects the booleans, numbers and texts at the top level of one JSON
// object, in one pass; anything nested is skipped.
class TopLevelEntries : public nlohmann::json_sax<Json> {
 public:
  explicit TopLevelEntries(StoreData& data) : data_(data) {}

  bool null() override { return value(std::nullopt); }
  bool boolean(bool v) override { return value(StoreValue(v)); }
  bool number_integer(number_integer_t v) override {
    // Integers become doubles, so magnitudes above 2^53 may be rounded.
    return value(StoreValue(static_cast<double>(v)));
  }
  bool number_unsigned(number_unsigned_t v) override {
    return value(StoreValue(static_cast<double>(v)));
  }
  bool number_float(number_float_t v, const string_t&) override { return value(StoreValue(v)); }
  bool string(string_t& v) override { return value(StoreValue(std::move(v))); }
  bool binary(binary_t&) override { return value(std::nullopt); }
  bool start_object(std::size_t) override { return open(true); }
  bool key(string_t& k) override {
    // Nested keys overwrite key_ too, which does not matter: a value at the top level directly
    // follows its own key.
    key_ = std::move(k);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

  // Whether the text was one object.
  bool wasObject() const { return object_; }

 private:
  // Returning false stops the parse. In {"a":1,"b":{"c":2}}, a's value arrives at depth 1 and is
  // stored, while c's arrives at depth 2 and is dropped. An empty v, from a null or binary value,
  // is accepted but stores nothing.
  bool value(std::optional<StoreValue> v) {
    if (depth_ == 0) return false;  // a bare value, not an object
    if (depth_ == 1 && v) data_.set(key_, std::move(*v));
    return true;
  }
  bool open(bool object) {
    if (depth_ == 0) {
      if (!object) return false;
      object_ = true;
    }
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    return true;
  }

  StoreData& data_;
  std::string key_;
  int depth_ = 0;
  bool object_ = false;
};

}  // namespace

bool FileStore::decode(const std::string& text, StoreData& data) {
  data.clear();
  TopLevelEntries entries(data);
  const bool parsed = Json::sax_parse(text, &entries, nlohmann::detail::input_format_t::json,
                                      /*strict=*/true);
  if (!parsed || !entries.wasObject()) {
    // Entries are stored as the parser meets them, so a text that breaks halfway has already left
    // some behind.
    data.clear();
    return false;
  }
  return true;
}

KeyValueStore::Found FileStore::inspect(const std::string& name, StoreData& data) {
  data.clear();
  std::string text;
  switch (ops_.readFile(pathOf(name), text, kMostBytes)) {
    case FileOps::ReadResult::missing:
      return Found::missing;
    case FileOps::ReadResult::failed:
      return Found::unreadable;
    case FileOps::ReadResult::tooLarge:
      return Found::notParsed;
    case FileOps::ReadResult::ok:
      break;
  }
  if (!decode(text, data)) {
    data.clear();
    return Found::notParsed;
  }
  return Found::ok;
}

StoreData FileStore::read(const std::string& name) {
  StoreData data;
  const Found found = inspect(name, data);
  // data is empty after either failure, so the caller gets an empty store. A missing file leaves
  // nothing to set aside.
  if (found == Found::unreadable || found == Found::notParsed) setAside(name);
  return data;
}

bool FileStore::write(const std::string& name, const StoreData& data) {
  const std::string path = pathOf(name);
  const std::string text = encode(data);
  if (!ops_.createDirectories(dir_)) return false;
  std::string temp;
  const std::optional<int> handle = ops_.openTemp(path + ".tmp-", temp);
  if (!handle) return false;
  // The contents are flushed before the rename, so that a crash cannot leave the final name on a
  // file whose bytes never reached the disk.
  const bool written = ops_.write(*handle, text) && ops_.fsync(*handle);
  // Closed even after a failed write, or the descriptor would leak.
  const bool closed = ops_.close(*handle);
  if (!written || !closed || !ops_.rename(temp, path)) {
    ops_.remove(temp);
    return false;
  }
  // The new file is complete either way; this makes the rename itself durable.
  return ops_.fsyncDir(dir_);
}

void FileStore::removeStaleTemporaries() {
  constexpr std::string_view kMark = ".json.tmp-";
  constexpr std::size_t kSuffix = 6;  // what openTemp adds to the prefix
  for (const std::string& entry : ops_.list(dir_)) {
    // The shortest match has 17 characters: one of name, 10 of mark and 6 of suffix. For
    // a.json.tmp-Ab12Cd, at is 17 - 6 - 10 = 1, where the mark begins.
    const std::size_t at = entry.size() >= kMark.size() + kSuffix + 1
                               ? entry.size() - kSuffix - kMark.size()
                               : std::string::npos;
    if (at == std::string::npos || entry.compare(at, kMark.size(), kMark) != 0) continue;
    static_cast<void>(ops_.remove(dir_ + "/" + entry));
  }
}

bool FileStore::setAside(const std::string& name) {
  const std::string path = pathOf(name);
  if (ops_.copy(path, path + ".corrupt")) return true;
  std::string text;
  // A limit of 0 makes this a test of existence. A failed copy counts as success only when there
  // is no file to preserve.
  return ops_.readFile(path, text, 0) == FileOps::ReadResult::missing;
}

bool FileStore::backUp(const std::string& name) {
  const std::string path = pathOf(name);
  std::string text;
  if (ops_.readFile(path, text, 0) == FileOps::ReadResult::missing) return true;
  return ops_.copy(path, path + ".bak");
}

}  // namespace v2
