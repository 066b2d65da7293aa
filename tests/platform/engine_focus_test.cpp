// Keyboard focus: which clips the arrows reach, the spatial order they move
// in, Enter doing what a tap does, the ring hiding at a touch and following a
// control that went away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/drawing_probe.hpp"
#include "timeline_fixture.hpp"

namespace v2::test {
namespace {

using K = Stage::Key;
using PK = Stage::PointerKind;

// root (480x320), buttons 40x20 at their top-left corners:
//   b1 (40,40)      b2 (200,40)       b3 (360,40)
//   b4 (40,160)     b5 (200,160)      grey (360,160), greyed
//   covered (40,260) under cover      hidden (200,260)   mute (360,260), no listener
//   panel (0,300) listening, around its own button inner (100,300)
//   field (300,300) a drag target the arrows pass over
class Focus : public Timeline {
 protected:
  void SetUp() override {
    auto box = [](double w, double h) { return ClipBuilder("box").hit({0, 0, w, h}).build(); };
    auto panel = ClipBuilder("panel").hit({0, 0, 60, 20}).place("inner", box(40, 20), 1, 1, 100, 0);
    start(ClipBuilder("root")
              .place("b1", box(40, 20), 1, 1, 40, 40)
              .place("b2", box(40, 20), 1, 1, 200, 40)
              .place("b3", box(40, 20), 1, 1, 360, 40)
              .place("b4", box(40, 20), 1, 1, 40, 160)
              .place("b5", box(40, 20), 1, 1, 200, 160)
              .place("grey", box(40, 20), 1, 1, 360, 160)
              .place("covered", box(40, 20), 1, 1, 40, 260)
              .place("cover", box(60, 40), 1, 1, 30, 250)
              .place("hidden", box(40, 20), 1, 1, 200, 260, false)
              .place("mute", box(40, 20), 1, 1, 360, 260)
              .place("panel", panel.build(), 1, 1, 0, 300)
              .place("field", ClipBuilder("field").hit({0, 0, 40, 20}).noKeyFocus().build(), 1, 1,
                     300, 300)
              .build());
    for (const char* name : {"b1", "b2", "b3", "b4", "b5", "grey", "covered", "hidden", "panel",
                             "panel.inner", "field"}) {
      for (EventKind k :
           {EventKind::Press, EventKind::Release, EventKind::Click, EventKind::TouchBegin}) {
        clip(name).on(k, "log", [this, k, name](const Event& e) {
          static const char* kNames[] = {"press", "release", "click", "leave", "touch", "frame"};
          note(std::string(name) + "." + kNames[static_cast<int>(k)] + "@" +
               std::to_string(e.finger));
        });
      }
    }
    clip("grey").enabled = false;
  }
  Clip& clip(const std::string& path) {
    Clip* c = root().path(path);
    EXPECT_NE(c, nullptr) << path;
    return *c;
  }
  void key(K k) {
    stage.keyDown(k);
    stage.keyUp(k);
    run(1);
  }
  std::string focused() { return stage.focused() ? stage.focused()->name() : ""; }
};

TEST_F(Focus, OnlyShownEnabledUncoveredListeningButtonsAreReachedInReadingOrder) {
  std::vector<std::string> names;
  for (Clip* c : stage.focusables()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"b1", "b2", "b3", "b4", "b5", "inner"}));
}

struct KeyCase {
  std::string name;
  std::vector<K> keys;
  std::vector<std::string> focus;  // after each key
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class FocusKeys : public Focus, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FocusKeys, MoveSpatially) {
  EXPECT_EQ(focused(), "");
  const auto& p = GetParam();
  for (size_t i = 0; i < p.keys.size(); ++i) {
    key(p.keys[i]);
    EXPECT_EQ(focused(), p.focus[i]) << "after key " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Engine, FocusKeys,
    ::testing::ValuesIn(std::vector<KeyCase>{
        {"FirstArrowShowsTheRingOnTheFirstWithoutMoving", {K::Down}, {"b1"}},
        {"AlongARow", {K::Left, K::Right, K::Right, K::Right}, {"b1", "b2", "b3", "b3"}},
        {"DownSkipsTheGreyedToTheNearestAhead",
         {K::Up, K::Right, K::Right, K::Down},
         {"b1", "b2", "b3", "b5"}},
        {"StraightAheadBeatsSideways", {K::Up, K::Down, K::Right, K::Up}, {"b1", "b4", "b5", "b2"}},
        {"PastTheCoveredAndHiddenToTheInnerButton",
         {K::Up, K::Down, K::Down, K::Right},
         {"b1", "b4", "inner", "b5"}},
        {"NothingAheadStaysPut", {K::Up, K::Up, K::Left}, {"b1", "b1", "b1"}},
    }),
    caseName<KeyCase>);

// Enter gives the focused button what a tap there gives it, from its own finger.
TEST_F(Focus, EnterDoesWhatATapDoes) {
  const Point centre = stage.hitArea(clip("b2"))->center();
  stage.pointer(PK::Down, 0, centre.x, centre.y);
  stage.pointer(PK::Up, 0, centre.x, centre.y);
  run(1);
  const Log tapped = entries();
  log.clear();
  key(K::Right);
  key(K::Right);
  ASSERT_EQ(focused(), "b2");
  log.clear();
  stage.keyDown(K::Enter);
  run(1);
  EXPECT_TRUE(clip("b2").pressed());
  stage.keyUp(K::Enter);
  run(1);
  EXPECT_FALSE(clip("b2").pressed());
  Log keyed = entries();
  for (auto& e : keyed) e.replace(e.find('@') + 1, std::string::npos, "0");
  EXPECT_EQ(keyed, tapped);
  EXPECT_EQ(entries().front(), "b2.press@" + std::to_string(Stage::kKeyFinger));
}

// A button that does not care when the finger lifts is tapped whole when
// Enter goes down, however long the key is held.
TEST_F(Focus, EnterTapsAtOnceWhatIgnoresTheLift) {
  clip("b1").off(EventKind::Release, "log");
  key(K::Right);
  ASSERT_EQ(focused(), "b1");
  const std::string f = std::to_string(Stage::kKeyFinger);
  stage.keyDown(K::Enter);
  run(1);
  EXPECT_EQ(entries(), (Log{"b1.press@" + f, "b1.touch@" + f, "b1.click@" + f}));
  EXPECT_FALSE(clip("b1").pressed());
  log.clear();
  stage.keyUp(K::Enter);
  run(1);
  EXPECT_TRUE(entries().empty());
}

TEST_F(Focus, EnterWithoutTheRingDoesNothing) {
  key(K::Enter);
  EXPECT_TRUE(entries().empty());
  key(K::Right);
  stage.pointer(PK::Down, 0, 470, 10);
  run(1);
  key(K::Enter);
  EXPECT_TRUE(entries().empty());
}

// A touch hides the ring; the next arrow shows it where it was.
TEST_F(Focus, ATouchHidesTheRingAndTheNextArrowShowsItInPlace) {
  key(K::Right);
  key(K::Right);
  ASSERT_EQ(focused(), "b2");
  stage.pointer(PK::Down, 3, 470, 10);
  stage.pointer(PK::Up, 3, 470, 10);
  run(1);
  EXPECT_FALSE(stage.focusShown());
  EXPECT_EQ(focused(), "");
  key(K::Down);
  EXPECT_EQ(focused(), "b2");
}

// A focused button that goes away hands the ring to the nearest one left.
TEST_F(Focus, TheRingFollowsToTheNearestWhenItsButtonGoes) {
  key(K::Right);
  key(K::Right);
  key(K::Right);
  ASSERT_EQ(focused(), "b3");
  clip("b3").remove();
  run(1);
  EXPECT_EQ(focused(), "b2");
  clip("b2").visible = false;
  run(1);
  EXPECT_EQ(focused(), "b5");
}

// A symbol's own test of when the arrows reach it (a button greyed, or not
// drawn yet, by a state of its own): passed by while it fails, reached once
// it holds, and a focused one that starts failing hands the ring on.
class FocusWhen : public Timeline {};

TEST_F(FocusWhen, TheSymbolsOwnTestDecidesWhatTheArrowsReach) {
  Timeline& t = *this;
  auto lit = ClipBuilder("lit")
                 .hit({0, 0, 40, 20})
                 .keyFocusWhen([](const Clip& c) { return c.var("lit") > 0; })
                 .build();
  t.start(ClipBuilder("root")
              .place("a", ClipBuilder("box").hit({0, 0, 40, 20}).build(), 1, 1, 40, 40)
              .place("b", lit, 1, 1, 200, 40)
              .build());
  for (const char* name : {"a", "b"}) {
    t.root().child(name)->on(EventKind::Press, "p", [](const Event&) {});
  }
  auto focused = [&] { return t.stage.focused() ? t.stage.focused()->name() : ""; };
  auto key = [&](K k) {
    t.stage.keyDown(k);
    t.stage.keyUp(k);
    t.run(1);
  };
  key(K::Right);
  key(K::Right);
  EXPECT_EQ(focused(), "a");
  t.root().child("b")->vars["lit"] = 1;
  key(K::Right);
  EXPECT_EQ(focused(), "b");
  t.root().child("b")->vars["lit"] = 0;
  t.run(1);
  EXPECT_EQ(focused(), "a");
}

// The ring is drawn after the whole tree, around the focused hit area.
TEST_F(Focus, TheRingIsDrawnAroundTheFocusedButton) {
  std::vector<Rect> drawn;
  stage.setFocusArt([&](Canvas&, const Rect& r) { drawn.push_back(r); });
  DrawingProbe canvas;  // draws nothing
  stage.draw(canvas);
  EXPECT_TRUE(drawn.empty());
  key(K::Down);
  key(K::Down);
  stage.draw(canvas);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_DOUBLE_EQ(drawn[0].x, 40);
  EXPECT_DOUBLE_EQ(drawn[0].y, 160);
  EXPECT_DOUBLE_EQ(drawn[0].width, 40);
  EXPECT_DOUBLE_EQ(drawn[0].height, 20);
}

}  // namespace
}  // namespace v2::test
