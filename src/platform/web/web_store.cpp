/*
 * Keeps each store as one JSON text in a slot, with FileStore converting in both directions.
 * inspect only reports what it finds, while read builds on it and also copies an unusable slot
 * aside. Since read returns empty data for missing and damaged slots alike, a caller that must
 * tell them apart needs inspect.
 */
#include "platform/web/web_store.hpp"

#include "platform/file_store.hpp"

namespace v2 {

KeyValueStore::Found WebStore::inspect(const std::string& name, StoreData& data) {
  data.clear();
  std::string text;
  switch (slots_.get(slotOf(name), text)) {
    case TextSlots::Got::missing:
      return Found::missing;
    case TextSlots::Got::failed:
      return Found::unreadable;
    case TextSlots::Got::ok:
      break;
  }
  // The size is tested first, so an oversized text is never decoded.
  if (text.size() > FileStore::kMostBytes || !FileStore::decode(text, data)) {
    // Drops anything decode may have stored before it failed.
    data.clear();
    return Found::notParsed;
  }
  return Found::ok;
}

std::string WebStore::location(const std::string& name) const {
  return "the browser's local storage, " + slotOf(name);
}

StoreData WebStore::read(const std::string& name) {
  StoreData data;
  const Found found = inspect(name, data);
  if (found == Found::unreadable || found == Found::notParsed) setAside(name);
  return data;
}

bool WebStore::write(const std::string& name, const StoreData& data) {
  return slots_.set(slotOf(name), FileStore::encode(data));
}

bool WebStore::copySlot(const std::string& name, const std::string& suffix) {
  const std::string slot = slotOf(name);
  std::string text;
  switch (slots_.get(slot, text)) {
    case TextSlots::Got::missing:
      return true;
    case TextSlots::Got::failed:
      return false;
    case TextSlots::Got::ok:
      break;
  }
  // The suffix is fixed per purpose, so a newer copy replaces the older one.
  return slots_.set(slot + suffix, text);
}

bool WebStore::setAside(const std::string& name) {
  return copySlot(name, ".corrupt");
}

bool WebStore::backUp(const std::string& name) {
  return copySlot(name, ".bak");
}

}  // namespace v2
