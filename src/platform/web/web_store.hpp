#pragma once

#include <string>

#include "platform/key_value_store.hpp"

namespace v2 {

// Named texts kept by the browser (its local storage), each read and written
// whole.
class TextSlots {
 public:
  enum class Got { ok, missing, failed };
  virtual ~TextSlots() = default;
  virtual Got get(const std::string& key, std::string& text) = 0;
  // False when the text could not be kept (storage full or switched off);
  // the slot then holds what it held before.
  virtual bool set(const std::string& key, const std::string& text) = 0;
};

// The local store in the browser: store `name` is the slot "varnley2/NAME.json",
// written whole in one call, so a save is either all there or not changed.
// Its text is the same JSON as the desktop's save file. A slot that cannot
// be understood (or larger than FileStore::kMostBytes) is copied to
// "varnley2/NAME.json.corrupt" before it reads as empty.
class WebStore : public KeyValueStore {
 public:
  explicit WebStore(TextSlots& slots) : slots_(slots) {}

  static std::string slotOf(const std::string& name) { return "varnley2/" + name + ".json"; }

  Found inspect(const std::string& name, StoreData& data) override;
  std::string location(const std::string& name) const override;
  StoreData read(const std::string& name) override;
  bool write(const std::string& name, const StoreData& data) override;
  bool setAside(const std::string& name) override;
  // Copies the slot to "varnley2/NAME.json.bak".
  bool backUp(const std::string& name) override;

 private:
  // Copies the slot of `name` to the same slot with `suffix`; true when
  // copied or there was nothing to copy.
  bool copySlot(const std::string& name, const std::string& suffix);

  TextSlots& slots_;
};

}  // namespace v2
