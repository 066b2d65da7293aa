/*
 * Turns the text of a story script into a Stretch of panels, then fits those panels to a given
 * number of frames. parseStretch reads the text line by line and places captions, speech and cues
 * on each panel's natural timeline, checking names against the Vocabulary as it goes. layOut then
 * gives each panel its first frame and length and scales that timeline to match. It leaves the
 * natural times as they were, so a stretch can be laid out again. Drawing code afterwards asks
 * Camera and Actor where things stand at a moment of a panel. A bad script ends in a
 * std::runtime_error that names the source and line.
 */
#include "flow/story/story_script.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "content/motion.hpp"

namespace v2::story {

namespace {

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  // Empty or blank text has no first character to find; returning here also means the search from
  // the end must succeed.
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

bool contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// Counts characters, not bytes: a UTF-8 sequence is one character.
int characters(const std::string& s) {
  int n = 0;
  for (const char ch : s) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xc0 leaves 0x80 for them
    // and they are skipped. A two-byte letter such as 0xC3 0xA9 counts once, by its first byte.
    if ((static_cast<unsigned char>(ch) & 0xc0) != 0x80) ++n;
  }
  return n;
}

const std::map<std::string, Pose>& poseNames() {
  static const std::map<std::string, Pose> names = {
      {"idle", Pose::Idle},     {"walk", Pose::Walk},     {"run", Pose::Run},
      {"talk", Pose::Talk},     {"flinch", Pose::Flinch}, {"flee", Pose::Flee},
      {"duck", Pose::Duck},     {"panic", Pose::Panic},   {"death", Pose::Death},
      {"throw", Pose::Throw},   {"shoot", Pose::Shoot},   {"sit", Pose::Sit},
      {"crouch", Pose::Crouch}, {"work", Pose::Work},     {"wave", Pose::Wave},
      {"climb", Pose::Climb}};
  return names;
}

// "none" differs from giving no item at all: it sets Item::None on the actor and so overrides the
// item of the cast look, while an actor without the option keeps that look's item.
const std::map<std::string, Item>& itemNames() {
  static const std::map<std::string, Item> names = {
      {"none", Item::None},         {"rifle", Item::Rifle},   {"pistol", Item::Pistol},
      {"squeegee", Item::Squeegee}, {"bucket", Item::Bucket}, {"roller", Item::PaintRoller},
      {"shovel", Item::Shovel},     {"glass", Item::Glass},   {"phone", Item::Phone}};
  return names;
}

// The error text in startPanel spells these names out, so a new one has to be added there too; the
// same goes for easeNames and the message in camera.
const std::map<std::string, scene::TimeOfDay>& timeNames() {
  static const std::map<std::string, scene::TimeOfDay> names = {{"day", scene::TimeOfDay::Day},
                                                                {"dusk", scene::TimeOfDay::Dusk},
                                                                {"night", scene::TimeOfDay::Night}};
  return names;
}

const std::map<std::string, Ease>& easeNames() {
  static const std::map<std::string, Ease> names = {
      {"linear", Ease::Linear}, {"in", Ease::In}, {"out", Ease::Out}, {"inout", Ease::InOut}};
  return names;
}

// Reads one script, line by line, into a Stretch.
class Parser {
 public:
  Parser(const std::string& source, const Vocabulary& vocab) : source_(source), vocab_(vocab) {}

  // Works as a small state machine: `panel` is null between panels and points at the open one from
  // 'panel' to 'end'. A Parser is meant for one run, since the line count is not reset here.
  Stretch run(const std::string& script) {
    Stretch stretch;
    stretch.source = source_;
    std::istringstream in(script);
    std::string raw;
    std::string pendingBed;
    Panel* panel = nullptr;
    while (std::getline(in, raw)) {
      ++lineNo_;
      // getline cuts at the newline only, so a script with Windows line ends would otherwise keep
      // a carriage return at the end of its text.
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      const std::string line = trim(raw);
      // Only a '#' that starts the line makes a comment; further along it is part of the text.
      if (line.empty() || line[0] == '#') continue;
      const auto w = words(line);
      const std::string& cmd = w[0];
      if (cmd == "stretch") {
        need(w.size() == 2, "'stretch' takes the stretch's name");
        need(stretch.id.empty(), "a second 'stretch' line");
        stretch.id = w[1];
        continue;
      }
      need(!stretch.id.empty(), "the script must begin with 'stretch NAME'");
      if (cmd == "panel") {
        need(panel == nullptr, "'panel' inside a panel (missing 'end')");
        // Growing the vector may move the panels already in it. The pointer stays valid because no
        // panel is added while another is open.
        stretch.panels.emplace_back();
        panel = &stretch.panels.back();
        startPanel(*panel, w);
        // A 'bed' written before the first panel is held until that panel exists. A 'bed' line
        // inside the panel comes later and replaces it.
        if (!pendingBed.empty()) panel->bed = pendingBed;
        pendingBed.clear();
        continue;
      }
      if (cmd == "bed" && panel == nullptr) {
        need(stretch.panels.empty(), "a 'bed' between panels belongs inside the next panel");
        pendingBed = bedName(w);
        continue;
      }
      need(panel != nullptr, "'" + cmd + "' outside a panel");
      if (cmd == "end") {
        need(w.size() == 1, "'end' takes nothing");
        finishPanel(*panel);
        panel = nullptr;
      } else if (cmd == "param") {
        // The text is cut from the whole line, past the command's 5 letters, rather than joined
        // from the words, so the spacing inside it is kept. The number must match the length of
        // the command, as in the branches below.
        const auto [key, value] = split(line.substr(5), "param KEY | TEXT");
        need(contains(setInfo(*panel).params, key),
             "set '" + panel->set + "' has no parameter '" + key + "'");
        panel->params[key] = value;
      } else if (cmd == "camera") {
        camera(*panel, w);
      } else if (cmd == "actor") {
        actor(*panel, w);
      } else if (cmd == "bed") {
        panel->bed = bedName(w);
      } else if (cmd == "place") {
        const auto [none, text] = split(line.substr(5), "place | TEXT");
        need(none.empty(), "'place' takes '| TEXT'");
        panel->place = text;
      } else if (cmd == "caption") {
        const auto [none, text] = split(line.substr(7), "caption | TEXT");
        need(none.empty(), "'caption' takes '| TEXT'");
        addLine(*panel, LineKind::Caption, "", text);
      } else if (cmd == "say") {
        const auto [speaker, text] = split(line.substr(3), "say SPEAKER | TEXT");
        need(!speaker.empty(), "'say' needs the speaker before '|'");
        addLine(*panel, LineKind::Say, speaker, text);
      } else if (cmd == "pause") {
        need(w.size() == 2, "'pause' takes seconds");
        // A pause leaves nothing in the panel; it only moves the cursor, so the next line starts
        // later or the panel ends later.
        cursor_ += secondsToFrames(number(w[1]));
      } else if (cmd == "sfx" || cmd == "flash") {
        cue(*panel, w);
      } else {
        fail("unknown command '" + cmd + "'");
      }
    }
    need(!stretch.id.empty(), "empty script");
    need(panel == nullptr, "the last panel has no 'end'");
    need(!stretch.panels.empty(), "a stretch needs at least one panel");
    return stretch;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error(source_ + ":" + std::to_string(lineNo_) + ": " + what);
  }
  void need(bool ok, const std::string& what) const {
    if (!ok) fail(what);
  }

  double number(const std::string& s) const {
    std::size_t used = 0;
    double v = 0;
    try {
      v = std::stod(s, &used);
    } catch (const std::exception&) {
      fail("'" + s + "' is not a number");
    }
    // stod stops at the first character it can't use, so "1.5x" would pass as 1.5 without the
    // length check. It also reads "inf" and "nan", which the finite check refuses.
    need(used == s.size() && std::isfinite(v), "'" + s + "' is not a number");
    return v;
  }

  // "a,b" as two numbers.
  std::pair<double, double> pair(const std::string& s) const {
    const auto comma = s.find(',');
    need(comma != std::string::npos, "'" + s + "' should be two numbers 'A,B'");
    return {number(s.substr(0, comma)), number(s.substr(comma + 1))};
  }

  std::pair<double, double> share(const std::string& s) const {
    const auto [a, b] = pair(s);
    // Both ends may be equal; Camera::at and Actor::position treat such an empty window as a jump.
    need(a >= 0 && b <= 1 && a <= b,
         "'" + s + "' should be shares of the panel with 0 <= A <= B <= 1");
    return {a, b};
  }

  int secondsToFrames(double s) const {
    need(s >= 0, "a time cannot be negative");
    // Rounds up, so a time is not cut short: at 30 frames a second, 0.51 s is 15.3 and becomes 16
    // frames. The small subtraction keeps a product that lands a hair above a whole number from
    // costing an extra frame.
    return static_cast<int>(std::ceil(s * kFps - 1e-9));
  }

  std::pair<std::string, std::string> split(const std::string& rest,
                                            const std::string& form) const {
    // Only the first bar separates, so the text may contain more: "A | b | c" gives "A" and "b |
    // c". The part before the bar may be empty, and callers decide whether that is allowed.
    const auto bar = rest.find('|');
    need(bar != std::string::npos, "expected '" + form + "'");
    const std::string text = trim(rest.substr(bar + 1));
    need(!text.empty(), "expected '" + form + "' with some text");
    return {trim(rest.substr(0, bar)), text};
  }

  // at() throws for a set that isn't there, so p.set must have been checked first, as startPanel
  // does.
  const Vocabulary::SetInfo& setInfo(const Panel& p) const { return vocab_.sets.at(p.set); }

  std::string bedName(const std::vector<std::string>& w) const {
    need(w.size() == 2, "'bed' takes a sound's name or 'none'");
    need(w[1] == "none" || contains(vocab_.sounds, w[1]), "unknown sound '" + w[1] + "'");
    return w[1];
  }

  void startPanel(Panel& p, const std::vector<std::string>& w) {
    need(w.size() >= 2, "'panel' takes the set's name");
    need(vocab_.sets.count(w[1]) > 0, "unknown set '" + w[1] + "'");
    p.set = w[1];
    p.sourceLine = lineNo_;
    cursor_ = kLeadFrames;
    const auto& info = setInfo(p);
    // Without a 'camera' line the view rests on the middle of the set at zoom 1.
    p.camera.from = p.camera.to = View{info.width / 2, info.height / 2, 1};
    for (std::size_t i = 2; i < w.size(); ++i) {
      const auto [key, value] = keyValue(w[i]);
      if (key == "time") {
        need(timeNames().count(value) > 0, "time is day, dusk or night");
        p.time = timeNames().at(value);
      } else if (key == "rain") {
        // A bare "rain" has an empty value and turns the rain on; only "rain=0" turns it off.
        p.rain = value != "0";
      } else if (key == "fade") {
        need(value == "both" || value == "in" || value == "out" || value == "none",
             "fade is both, in, out or none");
        p.fadeIn = value == "both" || value == "in";
        p.fadeOut = value == "both" || value == "out";
      } else {
        fail("unknown panel option '" + key + "'");
      }
    }
  }

  std::pair<std::string, std::string> keyValue(const std::string& word) const {
    const auto eq = word.find('=');
    if (eq == std::string::npos) return {word, ""};
    return {word.substr(0, eq), word.substr(eq + 1)};
  }

  void camera(Panel& p, const std::vector<std::string>& w) {
    need(w.size() >= 4, "'camera' takes X Y ZOOM [-> X Y ZOOM]");
    auto view = [&](std::size_t i) {
      View v{number(w[i]), number(w[i + 1]), number(w[i + 2])};
      need(v.zoom >= 1, "the zoom must be at least 1");
      checkView(p, v);
      return v;
    };
    p.camera.from = p.camera.to = view(1);
    std::size_t i = 4;
    if (i < w.size() && w[i] == "->") {
      // With the arrow at word 4, the second view reads words 5 to 7, so the line must have at
      // least 8 words.
      need(w.size() >= i + 4, "'->' takes X Y ZOOM");
      p.camera.to = view(i + 1);
      i += 4;
    }
    for (; i < w.size(); ++i) {
      const auto [key, value] = keyValue(w[i]);
      if (key == "ease") {
        need(easeNames().count(value) > 0, "ease is linear, in, out or inout");
        p.camera.ease = easeNames().at(value);
      } else if (key == "during") {
        std::tie(p.camera.t0, p.camera.t1) = share(value);
      } else {
        fail("unknown camera option '" + key + "'");
      }
    }
  }

  // The view must stay on the set.
  void checkView(const Panel& p, const View& v) const {
    const auto& info = setInfo(p);
    // At zoom 1 the view is the 480 by 320 stage; at zoom 2 it is half that, so its centre must
    // stay 120 from the left and right edges and 80 from the top and bottom. Testing the two ends
    // of a move is enough while the easing stays within 0 to 1: the half size 240 / zoom is
    // convex, so a view in between reaches no further than the blend of both ends.
    const double hw = 240 / v.zoom;
    const double hh = 160 / v.zoom;
    const double eps = 1e-6;
    need(v.x - hw >= -eps && v.x + hw <= info.width + eps && v.y - hh >= -eps &&
             v.y + hh <= info.height + eps,
         "the camera looks past the edge of set '" + p.set + "'");
  }

  Pose pose(const std::string& s) const {
    need(poseNames().count(s) > 0, "unknown pose '" + s + "'");
    return poseNames().at(s);
  }

  void actor(Panel& p, const std::vector<std::string>& w) {
    need(w.size() >= 5, "'actor' takes CAST POSE X Y [options]");
    Actor a;
    need(contains(vocab_.cast, w[1]), "unknown cast member '" + w[1] + "'");
    a.cast = w[1];
    a.pose = pose(w[2]);
    // Start and end are the same until 'to' is read, so an actor without it stands still.
    a.from = a.to = {number(w[3]), number(w[4])};
    bool moves = false;
    bool switchGiven = false;
    bool duringGiven = false;
    for (std::size_t i = 5; i < w.size(); ++i) {
      const auto [key, value] = keyValue(w[i]);
      if (key == "to") {
        const auto [x, y] = pair(value);
        a.to = {x, y};
        moves = true;
      } else if (key == "during") {
        std::tie(a.m0, a.m1) = share(value);
        duringGiven = true;
      } else if (key == "then") {
        a.then = pose(value);
      } else if (key == "switch") {
        a.switchAt = number(value);
        need(a.switchAt >= 0 && a.switchAt <= 1, "switch is a share of the panel");
        switchGiven = true;
      } else if (key == "s") {
        a.scale = number(value);
        need(a.scale > 0, "the scale must be positive");
      } else if (key == "face") {
        need(value == "1" || value == "-1", "face is 1 (right) or -1 (left)");
        a.facing = value == "1" ? 1 : -1;
      } else if (key == "show") {
        std::tie(a.show0, a.show1) = share(value);
      } else if (key == "front") {
        a.front = true;
      } else if (key == "lit") {
        a.lit = true;
      } else if (key == "item") {
        need(itemNames().count(value) > 0, "unknown item '" + value + "'");
        a.item = itemNames().at(value);
      } else {
        fail("unknown actor option '" + key + "'");
      }
    }
    // Checked after the loop because the options may come in any order.
    need(moves || !duringGiven, "'during' needs 'to'");
    // Without 'switch', a moving actor changes pose on arrival: with during=0.2,0.6 that is at
    // 0.6. One that stands still changes halfway through the panel.
    if (a.then && !switchGiven) a.switchAt = moves ? a.m1 : 0.5;
    need(!switchGiven || a.then, "'switch' needs 'then'");
    p.actors.push_back(a);
  }

  void addLine(Panel& p, LineKind kind, const std::string& speaker, const std::string& text) {
    Line l;
    l.kind = kind;
    l.speaker = speaker;
    l.text = text;
    // The start and length used for drawing begin as the natural ones, and layOut replaces them.
    // The cursor then moves past the line, so lines follow one another without overlap: one
    // starting at 10 and lasting 84 frames puts the next at 94.
    l.naturalStart = l.start = cursor_;
    l.naturalLength = l.length = readingFrames(text);
    cursor_ += l.length;
    p.lines.push_back(l);
  }

  void cue(Panel& p, const std::vector<std::string>& w) {
    Cue c;
    std::size_t i = 1;
    if (w[0] == "sfx") {
      need(w.size() == 2 || w.size() == 3, "'sfx' takes a sound and an optional +SECONDS");
      need(contains(vocab_.sounds, w[1]), "unknown sound '" + w[1] + "'");
      c.sound = w[1];
      i = 2;
    } else {
      need(w.size() <= 2, "'flash' takes an optional +SECONDS");
      c.kind = Cue::Kind::Flash;
    }
    // A cue does not move the cursor. Written before a line it falls on that line's start; written
    // after it, on the line's end; a delay counts from there.
    int at = cursor_;
    if (i < w.size()) {
      need(w[i].size() > 1 && w[i][0] == '+', "a cue's delay is written +SECONDS");
      at += secondsToFrames(number(w[i].substr(1)));
    }
    c.naturalFrame = c.frame = at;
    p.cues.push_back(c);
  }

  void finishPanel(Panel& p) {
    int end = cursor_;
    // A delayed cue can fall after the last line, and the panel is then lengthened to hold it:
    // with the cursor at 150 and a cue at 200, the tail starts at 201.
    for (const auto& c : p.cues) end = std::max(end, c.naturalFrame + 1);
    p.natural = end + kTailFrames;
  }

  std::string source_;
  // Held by reference, so the vocabulary must outlive the parser; parseStretch keeps the parser
  // only for its own call.
  const Vocabulary& vocab_;
  int lineNo_ = 0;
  int cursor_ = 0;  // the natural frame where the next line begins
};

}  // namespace

// Ten characters give 93 frames; eleven give 94.8, rounded up to 95. Empty text still gets 75.
int readingFrames(const std::string& text) {
  // 2.5 s + 0.06 s a character, in whole frames: 75 + 1.8 a character.
  return static_cast<int>(std::ceil(75.0 + 1.8 * characters(text) - 1e-9));
}

double applyEase(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return motion::easeIn(t);
    case Ease::Out:
      return motion::easeOut(t);
    case Ease::InOut:
      return motion::easeInOut(t);
  }
  return t;
}

View Camera::at(double progress) const {
  // Before the window the camera holds its first view and after it the last. With a window of 0.25
  // to 0.75, progress 0.5 gives t = 0.5. An empty window would divide by zero, so it becomes a cut
  // at t1.
  double t = t1 > t0 ? std::clamp((progress - t0) / (t1 - t0), 0.0, 1.0) : (progress >= t1 ? 1 : 0);
  t = applyEase(ease, t);
  return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
          from.zoom + (to.zoom - from.zoom) * t};
}

namespace {
double shareOf(int frame, int frames) {
  // Dividing by frames - 1 makes the last frame exactly 1, so moves finish inside the panel: frame
  // 50 of 101 is 0.5. A one-frame panel counts as finished. drawStoryPanel works out the camera's
  // progress the same way, which keeps actors and camera in step.
  return frames > 1 ? std::clamp(static_cast<double>(frame) / (frames - 1), 0.0, 1.0) : 1.0;
}
}  // namespace

Point Actor::position(int frame, int frames) const {
  const double p = shareOf(frame, frames);
  // Same window rule as the camera's, but without easing: actors move at an even speed.
  double t = m1 > m0 ? std::clamp((p - m0) / (m1 - m0), 0.0, 1.0) : (p >= m1 ? 1 : 0);
  return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

Pose Actor::poseAt(int frame, int frames, double& poseTime) const {
  const double p = shareOf(frame, frames);
  if (then && p >= switchAt) {
    const double switchFrame = switchAt * (frames - 1);
    // The second pose starts its own clock at zero on the first whole frame at or after the
    // switch. With 100 frames and a switch at 0.5 the switch falls on 49.5, so frame 50 gives 0
    // and frame 53 gives 3.
    poseTime = std::max(0.0, frame - std::ceil(switchFrame - 1e-9));
    return *then;
  }
  poseTime = frame;
  return pose;
}

bool Actor::shown(int frame, int frames) const {
  const double p = shareOf(frame, frames);
  return p >= show0 && p <= show1;
}

int Stretch::natural() const {
  int n = 0;
  for (const auto& p : panels) n += p.natural;
  return n;
}

Stretch parseStretch(const std::string& text, const std::string& source, const Vocabulary& vocab) {
  return Parser(source, vocab).run(text);
}

void layOut(Stretch& stretch, int first, int frames) {
  const int natural = stretch.natural();
  // Thrown before anything is written, so a stretch that doesn't fit is left as it was.
  if (natural > frames) {
    throw std::runtime_error(stretch.source + ": the panels need " + std::to_string(natural) +
                             " frames but the stretch has " + std::to_string(frames));
  }
  stretch.first = first;
  stretch.frames = frames;
  // Cumulative shares, so the lengths add up to `frames` exactly and each
  // panel gets at least its natural length.
  long long done = 0;
  int at = first;
  int prevEnd = 0;
  for (auto& p : stretch.panels) {
    done += p.natural;
    // For natural lengths 100 and 50 in 200 frames, the ends are 133 and 200, so the panels get
    // 133 and 67. Rounding each length by itself could lose or add a frame. The product is taken
    // in long long so that it doesn't overflow an int.
    const int end = static_cast<int>(static_cast<long long>(frames) * done / natural);
    // Panel starts count from `first`, while line and cue frames below count from the start of
    // their own panel.
    p.first = at;
    p.frames = end - prevEnd;
    at += p.frames;
    prevEnd = end;
    // Stretch the panel's timeline by frames / natural; flooring both ends
    // of a line keeps it at least its natural length.
    auto scaled = [&](int f) {
      return static_cast<int>(static_cast<long long>(f) * p.frames / p.natural);
    };
    for (auto& l : p.lines) {
      l.start = scaled(l.naturalStart);
      // The end is scaled and the start taken off, so lines that touched still touch. In a panel
      // stretched from 100 to 133 frames, a line from 10 to 94 runs from 13 to 125 and lasts 112.
      l.length = scaled(l.naturalStart + l.naturalLength) - l.start;
    }
    for (auto& c : p.cues) c.frame = scaled(c.naturalFrame);
  }
}

}  // namespace v2::story
