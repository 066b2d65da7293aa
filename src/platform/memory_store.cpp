/*
 * Serves whole stores as copies from maps; reads pass through inspect, where a planned fault can
 * replace the result, and read sets an unreadable or unparsed store aside.
 */
#include "platform/memory_store.hpp"

namespace v2 {

KeyValueStore::Found MemoryStore::inspect(const std::string& name, StoreData& data) {
  data.clear();
  ++reads;
  // The count is already raised, so failReads[1] hits the first read; data stays empty.
  if (const auto fault = failReads.find(reads); fault != failReads.end()) return fault->second;
  const auto it = stores.find(name);
  if (it == stores.end()) return Found::missing;
  data = it->second;
  return Found::ok;
}

std::string MemoryStore::location(const std::string& name) const {
  return "memory/" + name;
}

StoreData MemoryStore::read(const std::string& name) {
  StoreData data;
  const Found found = inspect(name, data);
  if (found == Found::unreadable || found == Found::notParsed) setAside(name);
  return data;
}

namespace {

// An unknown name gives an empty store, so setAside and backUp still record an entry for it.
StoreData contentsOf(const std::map<std::string, StoreData>& stores, const std::string& name) {
  const auto it = stores.find(name);
  return it == stores.end() ? StoreData{} : it->second;
}

}  // namespace

bool MemoryStore::write(const std::string& name, const StoreData& data) {
  ++writes;
  if (failWrites) return false;
  stores[name] = data;
  return true;
}

bool MemoryStore::setAside(const std::string& name) {
  // Refused calls count too; backUp is not counted.
  ++setAsides;
  if (failSetAside) return false;
  setAsideCopies[name] = contentsOf(stores, name);
  return true;
}

bool MemoryStore::backUp(const std::string& name) {
  if (failSetAside) return false;
  backups[name] = contentsOf(stores, name);
  return true;
}

}  // namespace v2
