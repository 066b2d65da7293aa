#include "state/save_load.hpp"

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "state/save_ranges.hpp"

namespace v2 {

namespace {

using Member = std::variant<bool GameState::*, double GameState::*, std::string GameState::*>;

struct SavedField {
  const char* key;
  Member member;
};

#define V2_SAVED(f)   \
  SavedField {        \
#f, &GameState::f \
  }

// The saved fields, in the order the store lists them after the marker.
const SavedField kSavedFields[] = {
    V2_SAVED(cutscene1played),
    V2_SAVED(cutscene2played),
    V2_SAVED(ratingasklater),
    V2_SAVED(yesVote),
    V2_SAVED(noVote),
    V2_SAVED(alreadyAsked),
    V2_SAVED(centralLocked),
    V2_SAVED(collectableEarnings),
    V2_SAVED(club_snake_own),
    V2_SAVED(money),
    V2_SAVED(moneybetting),
    V2_SAVED(company1),
    V2_SAVED(company2),
    V2_SAVED(company3),
    V2_SAVED(company4),
    V2_SAVED(company5),
    V2_SAVED(company1sharesown),
    V2_SAVED(company2sharesown),
    V2_SAVED(company3sharesown),
    V2_SAVED(company4sharesown),
    V2_SAVED(company5sharesown),
    V2_SAVED(upgrade1),
    V2_SAVED(upgrade2),
    V2_SAVED(upgrade3),
    V2_SAVED(equippedGunID),
    V2_SAVED(gun1equipped),
    V2_SAVED(gun2equipped),
    V2_SAVED(gun3equipped),
    V2_SAVED(gun4equipped),
    V2_SAVED(gun5equipped),
    V2_SAVED(gun6equipped),
    V2_SAVED(gun7equipped),
    V2_SAVED(gun8equipped),
    V2_SAVED(gun9equipped),
    V2_SAVED(gun10equipped),
    V2_SAVED(gun1own),
    V2_SAVED(gun2own),
    V2_SAVED(gun3own),
    V2_SAVED(gun4own),
    V2_SAVED(gun5own),
    V2_SAVED(gun6own),
    V2_SAVED(gun7own),
    V2_SAVED(gun8own),
    V2_SAVED(gun9own),
    V2_SAVED(gun10own),
    V2_SAVED(missionsPlayed),
    V2_SAVED(missionsPlayedStored),
    V2_SAVED(missionsPlayedForClubSnake),
    V2_SAVED(missionsPlayedStoredForClubSnake),
    V2_SAVED(missionsPlayedMAILNUMBER),
    V2_SAVED(totalshotsfired),
    V2_SAVED(totalshotshit),
    V2_SAVED(totalmissionfails),
    V2_SAVED(totalmissioncompleted),
    V2_SAVED(totalkills),
    V2_SAVED(totalcivilianskilled),
    V2_SAVED(totalscore),
    V2_SAVED(achievement_safetyfirst),
    V2_SAVED(achievement_firstkill),
    V2_SAVED(achievement_vip),
    V2_SAVED(achievement_gunnut),
    V2_SAVED(achievement_topgun),
    V2_SAVED(achievement_silentkiller),
    V2_SAVED(achievement_stayfocused),
    V2_SAVED(achievement_moneymaker),
    V2_SAVED(achievement_luckycharm),
    V2_SAVED(achievement_elitehitman),
    V2_SAVED(achievement_kingofthemedals),
    V2_SAVED(readspam),
};

#undef V2_SAVED

static_assert(std::size(kSavedFields) == 69);

constexpr const char* kMarker = "saved";

bool hasMarker(const StoreData& data) {
  const StoreValue* v = data.find(kMarker);
  const bool* b = v ? std::get_if<bool>(v) : nullptr;
  return b && *b;
}

// Reads the store and tells whether it holds a save. A store with contents
// but no valid marker is not ours to overwrite unseen: it is set aside.
bool readSave(KeyValueStore& store, StoreData& data) {
  data = store.read(SaveLoad::NAME);
  if (hasMarker(data)) return true;
  if (!data.empty()) store.setAside(SaveLoad::NAME);
  return false;
}

// Copies `value` into the field when it has the field's type, brought into
// the field's range. Returns false when the value could not be taken as it
// was: of another type, or outside the range.
template <class T>
bool assignIfType(GameState& s, T GameState::*field, const StoreValue& value) {
  const T* v = std::get_if<T>(&value);
  if (!v) return false;
  if constexpr (std::is_same_v<T, double>) {
    if (const NumberRange* r = rangeOf(field)) {
      double x = *v;
      if (withinRange(x, *r)) {
        s.*field = x;
        return true;
      }
      if (bringIntoRange(x, *r)) s.*field = x;
      return false;
    }
  }
  s.*field = *v;
  return true;
}

// Makes the loadout valid; returns false when anything had to change.
bool enforceEquippedGun(GameState& s) {
  bool sound = true;
  const int n = gunSlotNumber(s.equippedGunID);
  if (n == 0 || !gunOwn(s, n)) {
    s.equippedGunID = "gun1";
    s.gun1own = true;
    sound = false;
  }
  const int equipped = gunSlotNumber(s.equippedGunID);
  for (int i = 1; i <= 10; ++i) {
    if (gunEquipped(s, i) != (i == equipped)) sound = false;
    gunEquipped(s, i) = i == equipped;
  }
  return sound;
}

}  // namespace

bool SaveLoad::save(const GameState& s, KeyValueStore& store) {
  StoreData data;
  data.set(kMarker, true);
  for (const SavedField& f : kSavedFields) {
    std::visit([&](auto member) { data.set(f.key, s.*member); }, f.member);
  }
  // A failed write is ignored: the store keeps the previous save.
  return store.write(NAME, data);
}

bool SaveLoad::load(GameState& s, KeyValueStore& store) {
  StoreData data;
  if (!readSave(store, data)) return false;
  return loadFrom(s, data, store);
}

bool SaveLoad::isSave(const StoreData& data) {
  return hasMarker(data);
}

bool SaveLoad::loadFrom(GameState& s, const StoreData& data, KeyValueStore& store) {
  if (!hasMarker(data)) return false;
  bool asSaved = true;
  for (const SavedField& f : kSavedFields) {
    const StoreValue* value = data.find(f.key);
    if (!value) {
      asSaved = false;
      continue;
    }
    std::visit([&](auto member) { asSaved = assignIfType(s, member, *value) && asSaved; },
               f.member);
  }
  asSaved = enforceEquippedGun(s) && asSaved;
  // The next save writes the repaired record: the file as it was is kept.
  if (!asSaved) static_cast<void>(store.backUp(NAME));
  return true;
}

bool SaveLoad::hasSave(KeyValueStore& store) {
  StoreData data;
  return readSave(store, data);
}

}  // namespace v2
