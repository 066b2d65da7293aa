#include "platform/memory_store.hpp"

namespace v2 {

StoreData MemoryStore::read(const std::string& name) {
  const auto it = stores.find(name);
  return it == stores.end() ? StoreData{} : it->second;
}

bool MemoryStore::write(const std::string& name, const StoreData& data) {
  ++writes;
  if (failWrites) return false;
  stores[name] = data;
  return true;
}

void MemoryStore::setAside(const std::string& name) {
  ++setAsides;
  setAsideCopies[name] = read(name);
}

bool MemoryStore::backUp(const std::string& name) {
  backups[name] = read(name);
  return true;
}

}  // namespace v2
