// The monkey: plays the whole game headless with random presses, moves,
// releases, touches and taps, mostly on the clips the stage shows and a finger
// can really hit, and checks the record and the save after every tick. Each
// seed starts from its own place (a new game, a save at some step, a contract
// entered directly) on a save folder of its own under the temporary folder.
//
//   varnley2_monkey [--seed N] [--seeds N] [--ticks N] [--quiet]
//   varnley2_monkey --write-saves DIR   (the saves it starts from, as files)
//
// Exits 0 when every tick passed its checks, 1 with the seed, the tick, the
// screen and the last actions when one did not.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "app/game.hpp"
#include "city/city_map.hpp"
#include "fuzz/record_checks.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "hub/apartment_clip.hpp"
#include "missions/missions_scene.hpp"
#include "monkey/progress_saves.hpp"
#include "platform/file_ops.hpp"
#include "platform/file_store.hpp"
#include "platform/headless/headless_system.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/memory_store.hpp"
#include "platform/random.hpp"
#include "platform/stage.hpp"
#include "state/save_load.hpp"
#include "state/save_ranges.hpp"

namespace fs = std::filesystem;

namespace v2::monkey {

namespace {

constexpr int kPrimary = 0;
constexpr int kOther = 1;
// The steps of the saves a seed may start from.
constexpr int kSaveSteps[] = {0, 3, 8, 13, 17};
// Steps written as the loader's seed saves.
constexpr int kCorpusSteps[] = {0, 3, 8, 13, 17, 25};

// The real file operations, noting when the save file has been replaced.
// Nothing is flushed to the disk: a run's saves are read back at once and
// thrown away, and flushing would cost more than the play.
class WatchedFiles : public PosixFileOps {
 public:
  bool fsync(int) override { return true; }
  bool fsyncDir(const std::string&) override { return true; }
  bool rename(const std::string& from, const std::string& to) override {
    const bool ok = PosixFileOps::rename(from, to);
    if (ok) ++renames;
    return ok;
  }
  long long renames = 0;
};

// The file the store writes for a save of `s`.
std::string saveText(const GameState& s) {
  MemoryStore store;
  SaveLoad::save(s, store);
  return FileStore::encode(store.stores[SaveLoad::NAME]);
}

// Ticks spent on each contract of a tour before the next is entered.
constexpr long long kTourTicks = 2500;
// The tour's stop after contract 24: the final sequence.
constexpr int kTourFinale = 25;

// Where a seed starts: a new game, a save, or a tour of the contracts, each
// entered directly in turn from the one named, then the final sequence.
struct Start {
  enum Kind { NewGame, Save, Tour } kind = NewGame;
  int step = 0;  // the save's step, or the tour's first contract
  std::string describe() const {
    if (kind == NewGame) return "new game";
    if (kind == Save) return "save at step " + std::to_string(step);
    return "tour of the contracts from " + std::to_string(step);
  }
};

Start startFor(uint64_t seed) {
  const uint64_t kinds = 1 + std::size(kSaveSteps) + 1;
  const uint64_t k = seed % kinds;
  if (k == 0) return {Start::NewGame, 0};
  if (k <= std::size(kSaveSteps)) return {Start::Save, kSaveSteps[k - 1]};
  return {Start::Tour, static_cast<int>((seed / kinds * 7) % (kTourFinale + 1))};
}

std::string labelOf(const Clip& c, const char* unlabelled) {
  const std::string label = c.currentLabel();
  return label.empty() ? unlabelled : label;
}

// The screen being played: the scene, and inside the apartment its view,
// the city map's district and the district's place, by their labels.
std::string screenOf(const GameRoot& root) {
  const std::string scene = root.currentScene();
  const int frame = root.currentFrame();
  if (scene == scenes::kMissions && frame >= scenes::kMissionFrameFirst &&
      frame <= scenes::kMissionFrameLast) {
    const int n = frame - scenes::kMissionFrameFirst;
    return std::string("contract ") + (n < 10 ? "0" : "") + std::to_string(n);
  }
  if (scene.empty()) return "boot";
  if (scene != scenes::kAppartment) {
    const std::string label = root.currentLabel();
    return label.empty() ? scene : scene + " / " + label;
  }
  std::string out = scene;
  const Clip* apartment = root.findDeep(kApartmentSymbol, true);
  if (!apartment || !apartment->shownOnStage()) return out;
  out += " / " + labelOf(*apartment, "arrival");
  const Clip* map = apartment->findDeep(kMapSymbol, true);
  if (!map || !map->shownOnStage()) return out;
  out += " / " + labelOf(*map, "overview");
  for (const char* district : {kShoreSymbol, kCentralSymbol}) {
    for (const auto& c : map->children()) {
      if (c->def().symbol == district && c->shownOnStage()) out += " / " + labelOf(*c, "streets");
    }
  }
  return out;
}

// A visible clip that listens to the finger, with a point on the stage
// where a touch lands on it (or on one of its children).
struct Target {
  Clip* clip;
  Point at;
};

bool listensToFinger(const Clip& c) {
  return c.listens(EventKind::Press) || c.listens(EventKind::Click) ||
         c.listens(EventKind::Release) || c.listens(EventKind::TouchBegin);
}

void collectShown(Clip& c, std::vector<Clip*>& listening, std::set<std::string>& symbols) {
  if (!c.visible || !c.attached()) return;
  symbols.insert(c.def().symbol);
  if (!c.name().empty() && listensToFinger(c)) listening.push_back(&c);
  for (const auto& child : c.children()) collectShown(*child, listening, symbols);
}

bool lands(const Stage& stage, const Clip& c, Point p) {
  for (const Clip* h = stage.hitTarget(p); h; h = h->parent()) {
    if (h == &c) return true;
  }
  return false;
}

class Run {
 public:
  Run(uint64_t seed) : seed_(seed), rng_(seed * 7919 + 17) {
    dir_ = fs::temp_directory_path() /
           ("varnley2-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    store_ = std::make_unique<FileStore>(dir_.string(), files_);
    start_ = startFor(seed);
    if (start_.kind == Start::Save) {
      std::ofstream(store_->pathOf(SaveLoad::NAME)) << saveText(progressRecord(start_.step));
    }
    readSavedFile();
    launch();
    if (start_.kind == Start::Tour) enterContract(start_.step);
  }
  ~Run() {
    stage_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Plays `ticks` ticks; false when a check failed (already reported).
  bool play(long long ticks) {
    while (ticked_ < ticks) {
      if (!act()) return false;
    }
    return true;
  }

  const std::map<std::string, long long>& screens() const { return screens_; }
  const std::map<std::string, long long>& symbols() const { return symbols_; }
  long long launches() const { return launches_; }
  long long saves() const { return savesSeen_; }

 private:
  void launch() {
    stage_.reset();
    system_ = std::make_unique<HeadlessSystem>();
    random_ = std::make_unique<SeededRandom>(seed_ + 1000003 * static_cast<uint64_t>(launches_));
    stage_ = std::make_unique<Stage>(Services{&audio_, store_.get(), system_.get(), random_.get()});
    root_ = &buildGame(*stage_);
    ++launches_;
    note("launch");
  }

  // Enters contract `n` directly with a gun of its own (the tour's stop
  // kTourFinale is the final sequence). The record starts afresh, so the
  // next save may hold fewer contracts than the last.
  void enterContract(int n) {
    contract_ = n;
    tourTicks_ = 0;
    savedPlayed_ = -1;
    startMissionDirectly(*root_, std::min(n, 24), 1 + n % 10);
    if (n == kTourFinale) root_->gotoAndPlay(scenes::kFinal1First);
    note("enter contract " + std::to_string(n));
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
  Point anywhere() { return {uniform(0, Stage::kWidth), uniform(0, Stage::kHeight)}; }

  void note(std::string what) {
    recent_.push_back("tick " + std::to_string(ticked_) + " " + screenOf(*root_) + ": " + what);
    if (recent_.size() > 24) recent_.pop_front();
  }

  // A clip a finger can hit now, favouring the ones touched least so far.
  std::optional<Target> target() {
    std::vector<Clip*> listening;
    std::set<std::string> shown;
    collectShown(*stage_->root(), listening, shown);
    for (const auto& s : shown) ++symbols_[s];
    std::vector<Target> hits;
    std::vector<double> weights;
    const Rect stageRect{0, 0, Stage::kWidth, Stage::kHeight};
    for (Clip* c : listening) {
      const auto b = c->stageBounds();
      if (!b || !b->intersects(stageRect)) continue;
      const double x0 = std::max(b->x, 0.0), x1 = std::min(b->right(), Stage::kWidth);
      const double y0 = std::max(b->y, 0.0), y1 = std::min(b->bottom(), Stage::kHeight);
      std::optional<Point> at;
      const Point centre{(x0 + x1) / 2, (y0 + y1) / 2};
      if (lands(*stage_, *c, centre)) at = centre;
      for (int i = 0; !at && i < 3; ++i) {
        const Point p{uniform(x0, x1), uniform(y0, y1)};
        if (lands(*stage_, *c, p)) at = p;
      }
      if (!at) continue;
      hits.push_back({c, *at});
      weights.push_back(1.0 / (1.0 + static_cast<double>(touched_[c->name()])));
    }
    if (hits.empty()) return std::nullopt;
    std::discrete_distribution<size_t> choose(weights.begin(), weights.end());
    Target t = hits[choose(rng_)];
    ++touched_[t.clip->name()];
    return t;
  }

  // Whether a primary finger going down at `p` confirms a new game.
  bool confirmsNewGame(Point p) const {
    for (const Clip* h = stage_->hitTarget(p); h; h = h->parent()) {
      if (h->name() == "yes_btn" && h->ancestor("newGame_confirm")) return true;
    }
    return false;
  }

  void down(Point p) {
    if (confirmsNewGame(p)) newGameConfirmed_ = true;
    stage_->pointer(Stage::PointerKind::Down, kPrimary, p.x, p.y);
    held_ = true;
  }
  void up(Point p) {
    stage_->pointer(Stage::PointerKind::Up, kPrimary, p.x, p.y);
    held_ = false;
  }

  static std::string where(Point p) {
    std::ostringstream out;
    out << static_cast<int>(p.x) << "," << static_cast<int>(p.y);
    return out.str();
  }

  // One action and the ticks after it, each checked.
  bool act() {
    const int roll = pick(100);
    int wait = 0;
    if (roll < 50) {
      // A tap (or a press, or another finger) on a clip that is shown.
      if (auto t = target()) {
        const std::string name = t->clip->name() + " at " + where(t->at);
        const int how = pick(10);
        if (held_) up(stage_->primaryPosition());
        if (how < 7) {
          down(t->at);
          up(t->at);
          note("tap " + name);
        } else if (how < 9) {
          down(t->at);
          note("press " + name);
        } else {
          stage_->secondaryTouch(kOther, t->at.x, t->at.y);
          note("touch " + name);
        }
      }
      wait = pick(3) == 0 ? pick(40) : pick(6);
    } else if (roll < 62) {
      const Point p = anywhere();
      if (held_) up(stage_->primaryPosition());
      down(p);
      up(p);
      note("tap " + where(p));
      wait = pick(8);
    } else if (roll < 72) {
      const Point p = anywhere();
      if (!held_) {
        down(p);
        note("press " + where(p));
      } else {
        stage_->pointer(Stage::PointerKind::Move, kPrimary, p.x, p.y);
        note("move " + where(p));
      }
      wait = pick(4);
    } else if (roll < 80) {
      // A drag in small steps, as a finger aims.
      Point p = held_ ? stage_->primaryPosition() : anywhere();
      if (!held_) down(p);
      const int steps = 2 + pick(12);
      const double dx = uniform(-30, 30), dy = uniform(-30, 30);
      note("drag from " + where(p));
      for (int i = 0; i < steps; ++i) {
        p = {std::clamp(p.x + dx, 0.0, Stage::kWidth), std::clamp(p.y + dy, 0.0, Stage::kHeight)};
        stage_->pointer(Stage::PointerKind::Move, kPrimary, p.x, p.y);
        if (!tick()) return false;
      }
      if (pick(2) == 0) up(p);
    } else if (roll < 86) {
      if (held_) {
        up(stage_->primaryPosition());
        note("release");
      } else {
        const Point p = anywhere();
        stage_->pointer(Stage::PointerKind::Up, kPrimary, p.x, p.y);
        note("release " + where(p) + " with no finger down");
      }
    } else if (roll < 90) {
      const Point p = anywhere();
      stage_->secondaryTouch(kOther, p.x, p.y);
      note("touch " + where(p));
    } else if (roll < 98) {
      wait = 10 + pick(120);
      note("wait " + std::to_string(wait));
    } else if (pick(40) == 0) {
      // The player leaves the game and comes back to what was saved.
      if (!tick()) return false;
      note("relaunch");
      launch();
    }
    if (!tick()) return false;
    for (int i = 0; i < wait; ++i) {
      if (!tick()) return false;
    }
    return true;
  }

  bool tick() {
    stage_->tick();
    ++ticked_;
    if (ticked_ % 16 == 0) ++screens_[screenOf(*root_)];
    if (start_.kind == Start::Tour && ++tourTicks_ >= kTourTicks) {
      enterContract((contract_ + 1) % (kTourFinale + 1));
    }
    if (const std::string f = checks::recordFaults(root_->state); !f.empty()) {
      return fail("the record: " + f);
    }
    if (const auto faults = v2::recordFaults(root_->state); !faults.empty()) {
      return fail("the record is out of range: " + faults.front());
    }
    if (files_.renames != renamesSeen_) {
      renamesSeen_ = files_.renames;
      if (!checkSave()) return false;
    }
    if (system_->quitRequested()) {
      note("the game quit");
      launch();
    }
    return true;
  }

  // Reads the save file as it lies on disk; false when there is none.
  bool readSavedFile() {
    std::ifstream in(store_->pathOf(SaveLoad::NAME), std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    savedText_ = text.str();
    return true;
  }

  bool checkSave() {
    if (!readSavedFile()) return true;  // another file of the store was replaced
    ++savesSeen_;
    if (const std::string f = checks::storedFaults(savedText_); !f.empty()) {
      return fail("the save: " + f);
    }
    const auto json = nlohmann::json::parse(savedText_);
    const auto it = json.find("missionsPlayed");
    if (it == json.end() || !it->is_number()) return fail("the save has no missionsPlayed");
    const double played = it->get<double>();
    if (played < savedPlayed_) {
      if (!newGameConfirmed_ || played != 0) {
        std::ostringstream out;
        out << "the saved missionsPlayed dropped from " << savedPlayed_ << " to " << played;
        return fail(out.str());
      }
    }
    if (played == 0) newGameConfirmed_ = false;
    savedPlayed_ = played;
    return true;
  }

  bool fail(const std::string& what) {
    std::cerr << "monkey: seed " << seed_ << " (" << start_.describe() << "), tick " << ticked_
              << ", " << screenOf(*root_) << ": " << what << "\nlast actions:\n";
    for (const auto& r : recent_) std::cerr << "  " << r << "\n";
    std::cerr << "save file:\n" << savedText_ << "\n";
    return false;
  }

  uint64_t seed_;
  std::mt19937_64 rng_;
  fs::path dir_;
  WatchedFiles files_;
  std::unique_ptr<FileStore> store_;
  RecordingAudio audio_;
  std::unique_ptr<HeadlessSystem> system_;
  std::unique_ptr<SeededRandom> random_;
  std::unique_ptr<Stage> stage_;
  GameRoot* root_ = nullptr;
  Start start_;

  long long ticked_ = 0;
  int contract_ = 0;
  long long tourTicks_ = 0;
  long long launches_ = 0;
  long long renamesSeen_ = 0;
  long long savesSeen_ = 0;
  bool held_ = false;
  bool newGameConfirmed_ = false;
  double savedPlayed_ = -1;
  std::string savedText_;
  std::deque<std::string> recent_;
  std::map<std::string, long long> touched_;
  std::map<std::string, long long> screens_;
  std::map<std::string, long long> symbols_;
};

int writeSaves(const std::string& dir) {
  fs::create_directories(dir);
  for (int step : kCorpusSteps) {
    const std::string name = std::string("step") + (step < 10 ? "0" : "") + std::to_string(step);
    std::ofstream out(fs::path(dir) / (name + ".json"));
    out << saveText(progressRecord(step));
    if (!out) {
      std::cerr << "monkey: cannot write " << dir << "\n";
      return 1;
    }
  }
  return 0;
}

bool readCount(const char* text, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text, &end, 10);
  return end && *end == '\0' && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  long long first = 1, seeds = 1, ticks = 100000;
  bool quiet = false, showSymbols = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--write-saves" && more) return writeSaves(argv[++i]);
    if (a == "--quiet") {
      quiet = true;
    } else if (a == "--symbols") {
      showSymbols = true;
    } else if (a == "--seed" && more && readCount(argv[++i], first)) {
    } else if (a == "--seeds" && more && readCount(argv[++i], seeds)) {
    } else if (a == "--ticks" && more && readCount(argv[++i], ticks)) {
    } else {
      std::cerr << "usage: varnley2_monkey [--seed N] [--seeds N] [--ticks N] [--quiet] "
                   "[--symbols] | --write-saves DIR\n";
      return 2;
    }
  }

  std::map<std::string, long long> screens, symbols;
  long long launches = 0, saves = 0;
  for (long long s = first; s < first + seeds; ++s) {
    Run run(static_cast<uint64_t>(s));
    if (!run.play(ticks)) return 1;
    for (const auto& [k, v] : run.screens()) screens[k] += v;
    for (const auto& [k, v] : run.symbols()) symbols[k] += v;
    launches += run.launches();
    saves += run.saves();
    if (!quiet) {
      std::cout << "seed " << s << " (" << startFor(static_cast<uint64_t>(s)).describe()
                << "): " << ticks << " ticks passed\n";
    }
  }
  std::cout << "monkey: seeds " << first << " to " << first + seeds - 1 << ", " << ticks
            << " ticks each, " << seeds * ticks << " in all: every check passed (" << launches
            << " launches, " << saves << " saves read back)\n";
  std::cout << "screens reached (ticks sampled every 16):\n";
  for (const auto& [k, v] : screens) std::cout << "  " << k << "  " << v << "\n";
  if (showSymbols) {
    std::cout << "symbols shown when acting:\n";
    for (const auto& [k, v] : symbols) std::cout << "  " << k << "  " << v << "\n";
  }
  return 0;
}

}  // namespace v2::monkey

int main(int argc, char** argv) {
  return v2::monkey::main(argc, argv);
}
