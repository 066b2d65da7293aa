#pragma once

#include <map>
#include <string>

#include "platform/key_value_store.hpp"

namespace v2 {

// A store in memory, for tests: the stores by name can be seeded and
// inspected directly, and writes and set-asides are counted.
class MemoryStore : public KeyValueStore {
 public:
  Found inspect(const std::string& name, StoreData& data) override;
  std::string location(const std::string& name) const override;
  StoreData read(const std::string& name) override;
  bool write(const std::string& name, const StoreData& data) override;
  bool setAside(const std::string& name) override;
  bool backUp(const std::string& name) override;

  std::map<std::string, StoreData> stores;
  // The copies made by setAside, by store name (the latest one).
  std::map<std::string, StoreData> setAsideCopies;
  int writes = 0;  // every call, including refused ones
  int setAsides = 0;
  // The copies made by backUp, by store name (the latest one).
  std::map<std::string, StoreData> backups;
  bool failWrites = false;  // when true, write refuses and changes nothing
  // Reads so far (inspect and read), and the faults to give at given reads:
  // failReads[n] is what the n-th read (from 1) finds instead of the store.
  int reads = 0;
  std::map<int, Found> failReads;
  bool failSetAside = false;  // when true, setAside and backUp copy nothing
};

}  // namespace v2
