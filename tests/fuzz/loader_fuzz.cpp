// Loads arbitrary bytes as the save file and checks the record the game would
// go on with: nothing escapes, the loadout is sound, every number is finite,
// and saving what was loaded then loading it again gives the same record.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/record_checks.hpp"
#include "platform/file_ops.hpp"
#include "platform/file_store.hpp"
#include "state/save_load.hpp"
#include "state/save_ranges.hpp"
#include "state/state_json.hpp"

namespace {

using v2::FileOps;

// A folder held in memory: files by path, every step succeeding.
class MemoryFolder : public FileOps {
 public:
  // Public so that the fuzz target can plant the save and read back the raw text that was written.
  std::map<std::string, std::string> files;

  // A file of exactly `limit` bytes is still read. On a missing or oversized file `contents` is
  // left as it was.
  ReadResult readFile(const std::string& path, std::string& contents, std::size_t limit) override {
    const auto it = files.find(path);
    if (it == files.end()) return ReadResult::missing;
    if (it->second.size() > limit) return ReadResult::tooLarge;
    contents = it->second;
    return ReadResult::ok;
  }
  bool createDirectories(const std::string&) override { return true; }
  // The handle is also the end of the name, and the counter only goes up, so two temporary files
  // with the same prefix never share a path.
  std::optional<int> openTemp(const std::string& prefix, std::string& path) override {
    path = prefix + std::to_string(next_);
    open_[next_] = path;
    files[path].clear();
    return next_++;
  }
  bool write(int handle, std::string_view bytes) override {
    // at() throws for a handle that is not open, so a write after close cannot quietly succeed.
    files[open_.at(handle)].append(bytes);
    return true;
  }
  bool fsync(int) override { return true; }
  // False when the handle is not open, as on a second close.
  bool close(int handle) override { return open_.erase(handle) == 1; }
  bool rename(const std::string& from, const std::string& to) override {
    const auto it = files.find(from);
    if (it == files.end()) return false;
    // Replaces whatever `to` held before.
    files[to] = it->second;
    files.erase(from);
    return true;
  }
  bool fsyncDir(const std::string&) override { return true; }
  bool remove(const std::string& path) override { return files.erase(path) == 1; }
  // Names only what lies directly in `dir`: for "/saves", the path "/saves/a" gives "a", while
  // "/saves/b/c" is left out.
  std::vector<std::string> list(const std::string& dir) override {
    std::vector<std::string> names;
    const std::string prefix = dir + "/";
    for (const auto& [path, text] : files) {
      if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
        names.push_back(path.substr(prefix.size()));
      }
    }
    return names;
  }
  bool copy(const std::string& from, const std::string& to) override {
    const auto it = files.find(from);
    if (it == files.end()) return false;
    files[to] = it->second;
    return true;
  }

 private:
  std::map<int, std::string> open_;
  int next_ = 1;
};

// Aborting is what makes the fuzzer count the input as a failure and keep it. The length is passed
// along because the input has no terminating zero.
[[noreturn]] void broken(const std::string& what, std::string_view input) {
  std::fprintf(stderr, "loader invariant broken: %s\ninput: %.*s\n", what.c_str(),
               static_cast<int>(input.size()), input.data());
  std::abort();
}

// The fields of `a` that differ from `b`, by name.
std::string differences(const v2::GameState& a, const v2::GameState& b) {
  // Comparing the JSON forms covers every field that stateToJson() writes without listing them
  // here. Both sides come from the same function, so at() finds each key.
  const auto ja = v2::stateToJson(a);
  const auto jb = v2::stateToJson(b);
  std::string out;
  for (const auto& [key, value] : ja.items()) {
    if (value != jb.at(key)) out += key + " ";
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // A new folder for each input keeps one run from affecting the next.
  MemoryFolder folder;
  v2::FileStore store("/saves", folder);
  const std::string path = store.pathOf(v2::SaveLoad::NAME);
  folder.files[path] = std::string(input);

  v2::GameState first;
  try {
    // The result is ignored on purpose: arbitrary bytes may be refused, but the record left behind
    // must pass the same checks either way.
    v2::SaveLoad::load(first, store);
  } catch (const std::exception& e) {
    broken(std::string("load threw: ") + e.what(), input);
  } catch (...) {
    broken("load threw", input);
  }
  // Two separate checks share a name: the one in `checks` returns a text, the game's own returns a
  // list whose first entry is reported.
  if (const std::string f = v2::checks::recordFaults(first); !f.empty()) broken(f, input);
  if (const auto faults = v2::recordFaults(first); !faults.empty()) {
    broken("out of range after loading: " + faults.front(), input);
  }

  // What the game saves next must load back as the same record.
  v2::SaveLoad::save(first, store);
  // The raw text is checked before it is loaded again, since loading could mend a bad value and
  // hide it.
  if (const std::string f = v2::checks::storedFaults(folder.files[path]); !f.empty()) {
    broken(f, input);
  }
  v2::GameState second;
  // Here a refusal is a fault, because the game wrote this file itself.
  if (!v2::SaveLoad::load(second, store)) broken("the saved record does not load", input);
  if (const std::string d = differences(first, second); !d.empty()) {
    broken("saved and loaded again, these changed: " + d, input);
  }
  return 0;
}
