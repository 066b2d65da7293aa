#pragma once

#include "platform/key_value_store.hpp"
#include "state/game_state.hpp"

namespace v2 {

// The one saved game: a fixed list of record fields under their own names,
// plus the marker `saved`, in the local store NAME.
class SaveLoad {
 public:
  static constexpr const char* NAME = "Varnley2";

  SaveLoad() = delete;

  // Writes the marker and the saved fields as one write. A write that fails
  // is ignored; the store keeps its previous contents.
  // Returns whether the write succeeded.
  static bool save(const GameState& s, KeyValueStore& store);

  // Loads the saved fields over `s` and returns true when the store holds a
  // save; otherwise returns false and leaves `s` unchanged. An entry that is
  // missing or of the wrong type keeps the field's current value; a number
  // outside its field's range (save_ranges.hpp) is brought to the nearest
  // valid one. Afterwards
  // the equipped gun is made valid: an unknown or unowned equippedGunID falls
  // back to gun 1 (which becomes owned), and exactly the equipped gun's flag
  // is set. When any entry was missing, of the wrong type or repaired, the
  // store is backed up as it was, before a save can overwrite it. A store
  // that has contents but no valid marker is set aside first.
  static bool load(GameState& s, KeyValueStore& store);

  // Like load, over entries already read from `store`; sets nothing aside.
  static bool loadFrom(GameState& s, const StoreData& data, KeyValueStore& store);

  // Whether the entries hold the marker of a save.
  static bool isSave(const StoreData& data);

  // Whether the store holds a save. Sets aside a store with contents but no
  // valid marker, like load, so that a new game cannot overwrite it unseen.
  static bool hasSave(KeyValueStore& store);
};

}  // namespace v2
