/*
 * Runs a key-value store for browser storage against an in-memory map, so no browser is needed.
 * The fixture gives `store` its own `slots`; a test sets up a state by filling the map or turning
 * on a failure switch, calls the store, then looks at the same map for the result. Covered are the
 * stored text, refused writes, and the copies made of broken saves and for backups. A separate
 * table at the end checks which addresses count as web links.
 */
#include "platform/web/web_store.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "platform/file_store.hpp"
#include "platform/web/web_link.hpp"
#include "state/game_state.hpp"
#include "state/save_load.hpp"

namespace v2 {
namespace {

// The browser's local storage in memory: slots can be broken, made
// unreadable, or made to refuse writes (a full or switched-off storage).
class MemorySlots : public TextSlots {
 public:
  // The unreadable check comes before the lookup, so a key can hold text and still fail to read.
  // Clearing `text` first means a caller never sees stale content after `missing` or `failed`.
  Got get(const std::string& key, std::string& text) override {
    text.clear();
    if (unreadable.count(key)) return Got::failed;
    const auto it = slots.find(key);
    if (it == slots.end()) return Got::missing;
    text = it->second;
    return Got::ok;
  }
  // Refused attempts are counted too, and a refusal leaves the old value in place.
  bool set(const std::string& key, const std::string& value) override {
    ++sets;
    if (full) return false;
    slots[key] = value;
    return true;
  }

  // Tests also write here directly, which goes past `full` and does not raise `sets`.
  std::map<std::string, std::string> slots;
  std::set<std::string> unreadable;
  bool full = false;
  int sets = 0;
};

// The keys are spelled out in full, so a change in how the store builds them fails these tests.
const std::string kSave = "varnley2/Varnley2.json";
const std::string kCorrupt = "varnley2/Varnley2.json.corrupt";
const std::string kBackup = "varnley2/Varnley2.json.bak";

struct WebStoreTest : ::testing::Test {
  // Declared before `store`, which is constructed from it.
  MemorySlots slots;
  WebStore store{slots};

  // One boolean, one fractional number and one text, so a round trip covers three kinds of value.
  StoreData someData() {
    StoreData d;
    d.set("saved", true);
    d.set("money", 1250.5);
    d.set("name", std::string("Varnley"));
    return d;
  }
};

TEST_F(WebStoreTest, AWriteIsOneSlotHoldingTheDesktopsSaveText) {
  const StoreData d = someData();
  ASSERT_TRUE(store.write(SaveLoad::NAME, d));
  // A single `set` call: the save does not pass through a temporary slot.
  EXPECT_EQ(slots.sets, 1);
  ASSERT_EQ(slots.slots.size(), 1u);
  // The same text as the desktop's file, so a save can move between them.
  EXPECT_EQ(slots.slots.at(kSave), FileStore::encode(d));

  StoreData back;
  EXPECT_EQ(store.inspect(SaveLoad::NAME, back), KeyValueStore::Found::ok);
  EXPECT_EQ(back.entries(), d.entries());
}

TEST_F(WebStoreTest, AGameSavedReadsBackThroughTheSaveLoader) {
  GameState saved;
  saved.money = 4321;
  saved.missionsPlayed = 7;
  ASSERT_TRUE(SaveLoad::save(saved, store));
  GameState loaded;
  ASSERT_TRUE(SaveLoad::load(loaded, store));
  EXPECT_EQ(loaded.money, 4321);
  EXPECT_EQ(loaded.missionsPlayed, 7);
}

TEST_F(WebStoreTest, ARefusedWriteKeepsThePreviousSave) {
  ASSERT_TRUE(store.write(SaveLoad::NAME, someData()));
  const std::string before = slots.slots.at(kSave);
  slots.full = true;
  StoreData other;
  // The money differs from `someData()`, so an overwrite would show in the comparison below.
  other.set("saved", true);
  other.set("money", 1.0);
  EXPECT_FALSE(store.write(SaveLoad::NAME, other));
  EXPECT_EQ(slots.slots.at(kSave), before);
}

// What reading finds in the slot, and whether it is copied aside first.
struct ReadCase {
  const char* what;
  bool present;
  std::string text;
  bool unreadable;
  KeyValueStore::Found found;
  // True only for text that was read but rejected; a missing or unreadable slot leaves nothing to
  // copy.
  bool copiedAside;
};

class WebStoreReads : public WebStoreTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(WebStoreReads, FindsWhatTheSlotHoldsAndSetsBrokenOnesAside) {
  const ReadCase& c = GetParam();
  if (c.present) slots.slots[kSave] = c.text;
  if (c.unreadable) slots.unreadable.insert(kSave);

  StoreData data;
  // `inspect` has to run before `read`: for broken text `read` makes the copy, and the check that
  // `inspect` made none would then fail.
  EXPECT_EQ(store.inspect(SaveLoad::NAME, data), c.found) << c.what;
  EXPECT_EQ(slots.slots.count(kCorrupt), 0u) << "inspect sets nothing aside: " << c.what;

  const StoreData read = store.read(SaveLoad::NAME);
  if (c.found != KeyValueStore::Found::ok) {
    EXPECT_TRUE(read.empty()) << c.what;
  }
  EXPECT_EQ(slots.slots.count(kCorrupt), c.copiedAside ? 1u : 0u) << c.what;
  if (c.copiedAside) {
    // Kept exactly as found, and a later save does not touch the copy.
    EXPECT_EQ(slots.slots.at(kCorrupt), c.text) << c.what;
    slots.unreadable.clear();
    ASSERT_TRUE(store.write(SaveLoad::NAME, someData()));
    EXPECT_EQ(slots.slots.at(kCorrupt), c.text) << c.what;
  }
}

// Well-formed JSON, so only its size can get it rejected: the padding alone is `kMostBytes` long,
// and the 11 characters around it push the text over the limit.
const std::string kTooLarge = "{\"pad\": \"" + std::string(FileStore::kMostBytes, 'x') + "\"}";

INSTANTIATE_TEST_SUITE_P(
    Slots, WebStoreReads,
    ::testing::Values(
        ReadCase{"no slot", false, "", false, KeyValueStore::Found::missing, false},
        ReadCase{"a save", true, "{\"saved\": true, \"money\": 5}", false, KeyValueStore::Found::ok,
                 false},
        ReadCase{"cut short", true, "{\"saved\": true, \"mon", false,
                 KeyValueStore::Found::notParsed, true},
        ReadCase{"not an object", true, "[1, 2]", false, KeyValueStore::Found::notParsed, true},
        ReadCase{"empty text", true, "", false, KeyValueStore::Found::notParsed, true},
        ReadCase{"larger than any save", true, kTooLarge, false, KeyValueStore::Found::notParsed,
                 true},
        // The storage cannot be read at all: nothing to copy, nothing lost.
        ReadCase{"storage unreadable", true, "{\"saved\": true}", true,
                 KeyValueStore::Found::unreadable, false}),
    [](const auto& param) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "cut short"
      // becomes "cut_short". Two cases must not end up with the same name.
      std::string name = param.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(WebStoreTest, SettingAsideAndBackingUpSayWhetherTheCopyWasMade) {
  // Nothing to copy counts as done.
  EXPECT_TRUE(store.setAside(SaveLoad::NAME));
  EXPECT_TRUE(store.backUp(SaveLoad::NAME));
  EXPECT_TRUE(slots.slots.empty());

  slots.slots[kSave] = "{\"saved\": true}";
  EXPECT_TRUE(store.backUp(SaveLoad::NAME));
  EXPECT_EQ(slots.slots.at(kBackup), "{\"saved\": true}");

  // First the source can be read but the copy cannot be written; then writes work again but the
  // source cannot be read. Unlike a missing slot, both must be reported as false.
  slots.full = true;
  EXPECT_FALSE(store.setAside(SaveLoad::NAME));
  slots.full = false;
  slots.unreadable.insert(kSave);
  EXPECT_FALSE(store.setAside(SaveLoad::NAME));
  EXPECT_FALSE(store.backUp(SaveLoad::NAME));
}

// The scheme matches in any letter case and needs both slashes after it: "https:" and "https:/x"
// are refused, and so are addresses without a scheme.
TEST(WebLink, OnlyHttpAndHttpsAddressesOpen) {
  const struct {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://varnley.example/credits", true},
      {"http://varnley.example/", true},
      {"HTTPS://VARNLEY.EXAMPLE/", true},
      {"javascript:alert(1)", false},
      {"JavaScript://%0aalert(1)", false},
      {"data:text/html,<b>x</b>", false},
      {"file:///etc/passwd", false},
      {"https:", false},
      {"https:/x", false},
      {"//varnley.example/", false},
      {"varnley.example", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isWebLink(c.url), c.opens) << c.url;
}

}  // namespace
}  // namespace v2
