/*
 * Reads the store on entry to the menu and keeps the outcome, so that later loads use those same
 * entries and later saves obey the hold decided then. Until readAtMenuEntry has found a save, load
 * returns false. Each path through it sets found_ and held_ together.
 */
#include "state/saved_game.hpp"

#include "state/save_load.hpp"

namespace v2 {

SavedGame::Found SavedGame::readAtMenuEntry(KeyValueStore& store) {
  location_ = store.location(SaveLoad::NAME);
  using Store = KeyValueStore::Found;
  const Store got = store.inspect(SaveLoad::NAME, data_);
  bool unusable = false;
  switch (got) {
    case Store::missing:
      found_ = Found::none;
      held_ = false;
      return found_;
    case Store::unreadable:
      // Nothing of it is known: it stays as it lies and nothing is saved.
      data_.clear();
      found_ = Found::unreadable;
      held_ = true;
      return found_;
    case Store::notParsed:
      unusable = true;
      break;
    case Store::ok:
      if (SaveLoad::isSave(data_)) {
        found_ = Found::save;
        held_ = false;
        return found_;
      }
      unusable = !data_.empty();
      break;
  }
  data_.clear();
  // An empty store has nothing to preserve and skips the copy. Otherwise saving is allowed only
  // once the copy has succeeded.
  if (unusable && !store.setAside(SaveLoad::NAME)) {
    found_ = Found::unreadable;
    held_ = true;
    return found_;
  }
  found_ = Found::none;
  held_ = false;
  return found_;
}

bool SavedGame::load(GameState& s, KeyValueStore& store) const {
  return found_ == Found::save && SaveLoad::loadFrom(s, data_, store);
}

bool SavedGame::save(const GameState& s, KeyValueStore& store) const {
  if (held_) return false;
  return SaveLoad::save(s, store);
}

}  // namespace v2
