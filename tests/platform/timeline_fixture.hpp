#pragma once

// A small harness for engine rule tests: frame scripts append "<instance>:<frame>"
// to a log, and run(n) marks each tick with "#<tick>", so a test states a
// timeline, a number of ticks and the expected log.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/clip.hpp"
#include "platform/clip_def.hpp"
#include "platform/stage.hpp"

namespace v2::test {

using Log = std::vector<std::string>;
// What a script does after it has logged.
using Action = std::function<void(Clip&)>;

// "<instance>:<frame>" of the clip's playhead.
inline std::string at(const Clip& c) {
  return c.name() + ":" + std::to_string(c.currentFrame());
}

// Runs the actions one after the other.
inline Action seq(std::vector<Action> acts) {
  return [acts = std::move(acts)](Clip& c) {
    for (const auto& a : acts) a(c);
  };
}
inline Action gotoStop(int frame) {
  return [frame](Clip& c) { c.gotoAndStop(frame); };
}
inline Action gotoPlay(int frame) {
  return [frame](Clip& c) { c.gotoAndPlay(frame); };
}
inline Action stopHere() {
  return [](Clip& c) { c.stop(); };
}
inline Action removeSelf() {
  return [](Clip& c) { c.remove(); };
}
// Removes the sibling of that name, if there is one.
inline Action removeSibling(std::string name) {
  return [name = std::move(name)](Clip& c) {
    if (c.parent()) {
      if (Clip* s = c.parent()->child(name)) s->remove();
    }
  };
}
// Places a child by code.
inline Action addChild(std::string name, ClipDefPtr def) {
  return [name = std::move(name), def = std::move(def)](Clip& c) { c.addChild(name, def); };
}
// Runs `act` on the named child (dotted path); the child must exist.
inline Action onChild(std::string path, Action act) {
  return [path = std::move(path), act = std::move(act)](Clip& c) {
    Clip* k = c.path(path);
    ASSERT_NE(k, nullptr) << "no child " << path << " under " << c.name();
    act(*k);
  };
}

class Timeline : public ::testing::Test {
 public:
  // Declared before the stage: the clips' scripts write to it until the stage is gone.
  Log log;
  Stage stage;

  void note(std::string s) { log.push_back(std::move(s)); }
  // Appends `text` to the log when run.
  Action says(std::string text) {
    return [this, text = std::move(text)](Clip&) { note(text); };
  }
  // Logs "<text> <instance>:<frame> playing|stopped" when run.
  Action report(std::string text) {
    return [this, text = std::move(text)](Clip& c) {
      note(text + " " + at(c) + (c.isPlaying() ? " playing" : " stopped"));
    };
  }
  // A frame script that logs "<instance>:<frame>" and then runs `act`.
  FrameScript logs(Action act = {}) {
    return [this, act = std::move(act)](Clip& c) {
      note(at(c));
      if (act) act(c);
    };
  }
  // A symbol of `frames` frames whose listed frames carry a logging script.
  ClipBuilder symbol(const std::string& name, int frames, std::initializer_list<int> logged = {}) {
    ClipBuilder b(name);
    b.frames(frames);
    for (int f : logged) b.script(f, logs());
    return b;
  }
  // A symbol that logs on every frame.
  ClipBuilder loud(const std::string& name, int frames) {
    ClipBuilder b(name);
    b.frames(frames);
    for (int f = 1; f <= frames; ++f) b.script(f, logs());
    return b;
  }

  Clip& start(ClipDefPtr def) { return stage.setRoot(std::move(def)); }
  Clip& root() { return *stage.root(); }
  // Ticks n times, logging "#<tick>" before each.
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      note("#" + std::to_string(stage.ticks() + 1));
      stage.tick();
    }
  }
  // Returns the log so far and empties it.
  Log take() { return std::exchange(log, {}); }
  // The log without the tick marks.
  Log entries() const {
    Log out;
    for (const auto& s : log) {
      if (s.empty() || s[0] != '#') out.push_back(s);
    }
    return out;
  }
};

// Named cases print their name in gtest messages and test names.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

}  // namespace v2::test
