#pragma once

#include <string>

#include "platform/key_value_store.hpp"
#include "state/game_state.hpp"

namespace v2 {

// The saved game as the menu found it, read once per menu entry and kept, and
// whether the game may write over it. A save that exists but could not be read
// is never written over unseen: saves are held until the player has chosen a
// new game and confirmed it.
class SavedGame {
 public:
  enum class Found {
    none,        // no save: a new game may be saved
    save,        // a save, kept for loading
    unreadable,  // a save that could not be read or set aside: saves are held
  };

  // Reads the store once. A store read but not usable as a save (not parsed,
  // no marker) is copied aside first; if that copy fails it counts as
  // unreadable.
  Found readAtMenuEntry(KeyValueStore& store);

  // Loads the save read at the menu entry over `s` (SaveLoad::loadFrom);
  // false when none was read.
  bool load(GameState& s, KeyValueStore& store) const;

  // Saves `s` unless saves are held; true when it was written.
  bool save(const GameState& s, KeyValueStore& store) const;

  // The player chose a new game and confirmed it: the old save may go.
  void allowOverwrite() { held_ = false; }

  Found found() const { return found_; }
  bool held() const { return held_; }
  // Where the save lies, for the menu's notice.
  const std::string& location() const { return location_; }

 private:
  Found found_ = Found::none;
  StoreData data_;
  bool held_ = false;
  std::string location_;
};

}  // namespace v2
