#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace v2 {

// One value of the local store: a boolean, a real or a text.
using StoreValue = std::variant<bool, double, std::string>;

// The entries of one named store, in the order they were written.
class StoreData {
 public:
  void set(const std::string& key, StoreValue value);
  const StoreValue* find(const std::string& key) const;
  const std::vector<std::pair<std::string, StoreValue>>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }

 private:
  std::vector<std::pair<std::string, StoreValue>> entries_;
  // Where each key lies in entries_, so that a store of any size is read and
  // looked up in linear time.
  std::unordered_map<std::string, std::size_t> index_;
};

// The application's local persistent key-value stores, each opened by name.
class KeyValueStore {
 public:
  // What reading a store found.
  enum class Found {
    ok,          // the store's entries (an empty store when there is no file)
    missing,     // no store of that name
    unreadable,  // it exists but could not be read (a read error, no permission)
    notParsed,   // it was read but is not a store (or too large to be one)
  };

  virtual ~KeyValueStore() = default;
  // Reads the store `name` into `data` and says what it found; sets nothing
  // aside. `data` is empty unless the result is `ok`.
  virtual Found inspect(const std::string& name, StoreData& data) = 0;
  // Where the store `name` lies, as the player would look for it.
  virtual std::string location(const std::string& name) const = 0;
  // Reads the store `name`. A store that does not exist reads as empty.
  // A store that exists but cannot be understood is set aside (kept, never
  // overwritten unseen) and reads as empty.
  virtual StoreData read(const std::string& name) = 0;
  // Writes the whole store `name` out at once; returns false when it could not.
  // A failed write leaves the previous contents in place.
  virtual bool write(const std::string& name, const StoreData& data) = 0;
  // Keeps a copy of the store's current contents aside (for a store whose
  // contents the game cannot use), so that a later write does not lose them.
  // True when the copy was made or there was nothing to copy.
  virtual bool setAside(const std::string& name) = 0;
  // Keeps a copy of the store's current contents as its backup (for a store
  // the game could use only after repairing it); true when the copy was made
  // or there was nothing to copy.
  virtual bool backUp(const std::string& name) = 0;
};

}  // namespace v2
