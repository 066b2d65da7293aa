/*
 * Builds the frame scripts of clip events as closures that keep their own copies of the arguments.
 * Scripts that take a path look the clip up afresh on each run, starting from the mission clip
 * above the clip that runs them, and do nothing if the path finds none. The path is also noted
 * when the script is made, not when it runs, so a log open at that moment learns it without
 * playing the mission.
 */
#include "missions/mission_events.hpp"

#include "game/game_root.hpp"

namespace v2::ev {

// The walk starts at `c` itself, so the holder maps to itself. `top` follows the last clip visited
// and ends as the root when no holder is found.
Clip* missionOf(Clip& c) {
  Clip* top = &c;
  for (Clip* p = &c; p; p = p->parent()) {
    if (p->name() == "mission_holder") return p;
    top = p;
  }
  return top;
}

namespace {

// The log open on this thread, or null when none is; the vector belongs to whoever opened the log.
thread_local std::vector<NamedClip>* names = nullptr;

void note(const std::string& path, const std::string& label = {}, int frame = 0) {
  if (names) names->push_back({path, label, frame});
}

Clip* at(Clip& c, const std::string& path) {
  Clip* m = missionOf(c);
  return m ? m->path(path) : nullptr;
}
}  // namespace

// Logs nest: each keeps the one before it and puts it back when destroyed, so they must end in
// reverse order, and `into` must outlive its log.
NameLog::NameLog(std::vector<NamedClip>& into) : previous_(names) {
  names = &into;
}

NameLog::~NameLog() {
  names = previous_;
}

FrameScript setFlag(bool GameState::*field, bool value) {
  return [field, value](Clip& c) { GameRoot::of(c).state.*field = value; };
}

FrameScript fail(FailReason why) {
  return [why](Clip& c) { GameRoot::of(c).failAttempt(why); };
}

FrameScript play(std::string path, std::string label) {
  note(path, label);
  return [path, label](Clip& c) {
    if (Clip* t = at(c, path)) t->gotoAndPlay(label);
  };
}

FrameScript hold(std::string path, std::string label) {
  note(path, label);
  return [path, label](Clip& c) {
    if (Clip* t = at(c, path)) t->gotoAndStop(label);
  };
}

FrameScript playFrom(std::string path, int frame) {
  note(path, {}, frame);
  return [path, frame](Clip& c) {
    if (Clip* t = at(c, path)) t->gotoAndPlay(frame);
  };
}

FrameScript holdAt(std::string path, int frame) {
  note(path, {}, frame);
  return [path, frame](Clip& c) {
    if (Clip* t = at(c, path)) t->gotoAndStop(frame);
  };
}

FrameScript show(std::string path) {
  note(path);
  return [path](Clip& c) {
    if (Clip* t = at(c, path)) t->visible = true;
  };
}

FrameScript hide(std::string path) {
  note(path);
  return [path](Clip& c) {
    if (Clip* t = at(c, path)) t->visible = false;
  };
}

FrameScript stopClip(std::string path) {
  note(path);
  return [path](Clip& c) {
    if (Clip* t = at(c, path)) t->stop();
  };
}

FrameScript checker(int frame) {
  note("m_checker", {}, frame);
  return [frame](Clip& c) {
    Clip* k = at(c, "m_checker");
    if (!k) return;
    if (frame > 0) {
      k->gotoAndPlay(frame);
    } else {
      k->play();
    }
  };
}

FrameScript stopSelf() {
  return [](Clip& c) { c.stop(); };
}

FrameScript selfPlay(std::string label) {
  return [label](Clip& c) { c.gotoAndPlay(label); };
}

FrameScript resetCounter(std::string key) {
  return [key](Clip& c) { c.vars[key] = 0; };
}

// With `passes` 2 and a counter at 0, the first two runs jump back and the third runs `branch`.
// The counter then stays at 2, so later runs branch too until resetCounter clears it on the same
// clip.
FrameScript loop(std::string key, int passes, std::string loopLabel, FrameScript branch) {
  return [key, passes, loopLabel, branch](Clip& c) {
    if (c.var(key) >= passes) {
      branch(c);
      return;
    }
    c.vars[key] = c.var(key) + 1;
    c.gotoAndPlay(loopLabel);
  };
}

FrameScript all(std::vector<FrameScript> scripts) {
  return [scripts](Clip& c) {
    for (const auto& s : scripts) s(c);
  };
}

}  // namespace v2::ev
