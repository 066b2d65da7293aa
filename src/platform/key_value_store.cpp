/*
 * Stores each key once, rewriting a known key in place and appending a new one.
 */
#include "platform/key_value_store.hpp"

namespace v2 {

void StoreData::set(const std::string& key, StoreValue value) {
  const auto [it, added] = index_.try_emplace(key, entries_.size());
  if (!added) {
    entries_[it->second].second = std::move(value);
    return;
  }
  entries_.emplace_back(key, std::move(value));
}

const StoreValue* StoreData::find(const std::string& key) const {
  const auto it = index_.find(key);
  // The pointer dangles once a later set appends and the vector reallocates.
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

}  // namespace v2
