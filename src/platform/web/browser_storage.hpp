#pragma once

#include "platform/web/web_store.hpp"

namespace v2 {

// The page's window.localStorage as text slots. Storage switched off or full
// reads as failed and refuses writes; nothing throws into the game.
class LocalStorageSlots : public TextSlots {
 public:
  Got get(const std::string& key, std::string& text) override;
  bool set(const std::string& key, const std::string& text) override;
};

}  // namespace v2
