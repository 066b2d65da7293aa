// Pointer input: targets, bubbling, press/release/click/leave/touch-begin, the
// primary finger, listeners, the pressed look, drag, hit tests and bounds.
// Listeners log "<clip>.<event>", with "(<target>)" when the event bubbled up.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "timeline_fixture.hpp"

namespace v2::test {
namespace {

using PK = Stage::PointerKind;

// Turns an event kind into the word used in the log. The switch has no default, so a compiler can
// warn when a new kind is not handled; a value outside the list falls through to "?".
const char* kindName(EventKind k) {
  switch (k) {
    case EventKind::Press:
      return "press";
    case EventKind::Release:
      return "release";
    case EventKind::Click:
      return "click";
    case EventKind::PointerLeave:
      return "leave";
    case EventKind::TouchBegin:
      return "touch";
    case EventKind::EnterFrame:
      return "frame";
  }
  return "?";
}

// Stage points used below.
constexpr Point kA{105, 105};    // on a
constexpr Point kA2{110, 110};   // also on a
constexpr Point kB{165, 105};    // on b
// Panel's a ends at x 150, and both b and floor begin at x 160, so 155 misses them all. It still
// lies between two children of panel, which makes it a test of whether a parent without a hit
// shape catches anything.
constexpr Point kGap{155, 105};  // between a and b, over nothing
// Inside a, which spans x 100 to 150, and inside top, which spans x 120 to 140. Top is placed
// later and therefore wins.
constexpr Point kTop{125, 105};  // on top, which covers part of a
constexpr Point kOff{450, 300};  // over nothing

// root
//   floor (160,100) hit 50x20, under b
//   panel (100,100), no hit shape
//     a (0,0)  hit 50x20  -> stage [100,150) x [100,120)
//     b (60,0) hit 50x20  -> stage [160,210) x [100,120)
//   top (120,100) hit 20x20, above a
//   low (200,200) hit 50x50, with the invisible ghost above it
//   under (300,200) hit 50x50, with bare above it (art extent, no hit shape)
//   hidden (400,0) invisible, holding the visible inner (hit 50x50)
//   big (0,250) scaled 2, hit 10x10 -> stage [0,20) x [250,270)
class Input : public Timeline {
 protected:
  // Builds the tree drawn above. Placement order matters: a clip placed later lies above the
  // earlier ones, which is why floor comes before panel, and ghost and bare come after the clips
  // they cover.
  void SetUp() override {
    // A clip with a hit shape and no art, so it can be a pointer target without drawing anything.
    auto box = [](double w, double h) { return ClipBuilder("box").hit({0, 0, w, h}).build(); };
    auto panel = ClipBuilder("panel")
                     .place("a", box(50, 20), 1, 1)
                     .place("b", box(50, 20), 1, 1, 60, 0)
                     .build();
    auto hidden = ClipBuilder("hidden").place("inner", box(50, 50), 1, 1).build();
    // The reverse of box: art but no hit shape. It covers under completely, yet pointer events
    // must pass through it.
    auto bare = ClipBuilder("bare").shape({0, 0, 50, 50}).build();
    start(ClipBuilder("root")
              .place("floor", box(50, 20), 1, 1, 160, 100)
              .place("panel", panel, 1, 1, 100, 100)
              .place("top", box(20, 20), 1, 1, 120, 100)
              .place("low", box(50, 50), 1, 1, 200, 200)
              .place("ghost", box(50, 50), 1, 1, 200, 200, false)
              .place("under", box(50, 50), 1, 1, 300, 200)
              .place("bare", bare, 1, 1, 300, 200)
              .place("hidden", hidden, 1, 1, 400, 0, false)
              .place("big", box(10, 10), 1, 1, 0, 250)
              .build());
    // The scale is set on the live clip, so it has to come after start(). It doubles the 10x10 hit
    // shape on stage while the clip's own coordinates stay 10 wide.
    clip("big").scaleX = 2;
    clip("big").scaleY = 2;
  }

  // Looks the clip up again on each call, so the path must name a clip that is still in the tree
  // when it is used. The check is EXPECT because ASSERT can't be used in a function that returns a
  // value.
  Clip& clip(const std::string& path) {
    Clip* c = root().path(path);
    EXPECT_NE(c, nullptr) << path;
    return *c;
  }
  // Registers one logging handler per kind, under the shared name "log". Since listeners are keyed
  // by kind and name, a test can add its own handlers beside these as long as it picks another
  // name.
  void listen(const std::string& path, std::vector<EventKind> kinds) {
    for (EventKind k : kinds) {
      // The kind is captured by value because the loop variable is gone by the time the handler
      // runs.
      clip(path).on(k, "log", [this, k](const Event& e) {
        std::string s = e.current->name() + "." + kindName(k);
        // The target is where the event started and current is the clip whose listener is running.
        // A press on a logs "a.press" there and "panel.press(a)" on the parent; a click aimed at
        // panel itself logs plain "panel.click".
        if (e.target != e.current) s += "(" + (e.target ? e.target->name() : "none") + ")";
        note(s);
      });
    }
  }
  // The clips don't listen to the same kinds, and expected logs depend on that. Panel and top have
  // no release listener, so a tap on top logs a click without a release; low and under log a press
  // without a touch. Adding a kind here changes the expected logs of the tests that call this.
  void listenAll() {
    const std::vector<EventKind> all = {EventKind::Press, EventKind::Release, EventKind::Click,
                                        EventKind::PointerLeave, EventKind::TouchBegin};
    listen("panel.a", all);
    listen("panel.b", all);
    listen("panel",
           {EventKind::Press, EventKind::Click, EventKind::PointerLeave, EventKind::TouchBegin});
    listen("top", {EventKind::Press, EventKind::Click, EventKind::TouchBegin});
    listen("floor", {EventKind::Press, EventKind::TouchBegin});
    for (const char* name : {"low", "ghost", "under", "bare", "hidden.inner", "big"}) {
      listen(name, {EventKind::Press});
    }
  }
  // Queues the event; its listeners run during the next run(), so several calls before one run()
  // land in the same tick.
  void pointer(PK kind, int finger, Point p) { stage.pointer(kind, finger, p.x, p.y); }
};

// ---- targets ----

struct TargetCase {
  std::string name;
  Point p;
  std::string target;  // path from the root, "" for none
};

void PrintTo(const TargetCase& c, std::ostream* os) {
  *os << c.name;
}

class HitTarget : public Input, public ::testing::WithParamInterface<TargetCase> {};

// Asks for the target directly, with no event queued and no tick run, so the result depends on the
// tree alone. Clips are compared by address, which tells apart clips built from the same kind of
// box.
TEST_P(HitTarget, TopmostVisibleClipWithAHitShape) {
  const auto& p = GetParam();
  Clip* expected = p.target.empty() ? nullptr : &clip(p.target);
  EXPECT_EQ(stage.hitTarget(p.p), expected);
}

// Boundary cases follow the half-open ranges: a covers x 100 up to but not including 150. For big,
// stage point (19.5, 269.5) is 19.5 from the origin on both axes, or 9.75 after dividing by the
// scale of 2, which is inside 10; x 20 maps to exactly 10 and is outside.
INSTANTIATE_TEST_SUITE_P(Engine, HitTarget,
                         ::testing::ValuesIn(std::vector<TargetCase>{
                             {"Child", kA, "panel.a"},
                             {"Sibling", kB, "panel.b"},
                             {"TopmostOfTwo", kTop, "top"},
                             {"ParentWithoutHitShapeIsTransparent", kGap, ""},
                             {"LeftTopCornerIsInside", {100, 100}, "panel.a"},
                             {"RightEdgeIsOutside", {150, 105}, ""},
                             {"BottomEdgeIsOutside", {105, 120}, ""},
                             {"JustInsideTheRightEdge", {149.99, 119.99}, "panel.a"},
                             {"InvisibleClipIsTransparent", {210, 210}, "low"},
                             {"ClipWithoutHitShapeIsTransparent", {310, 210}, "under"},
                             {"ChildOfInvisibleParentIsHidden", {410, 10}, ""},
                             {"ScaledHitShape", {19.5, 269.5}, "big"},
                             {"ScaledHitShapeRightEdge", {20, 260}, ""},
                             {"Nothing", kOff, ""},
                         }),
                         caseName<TargetCase>);

// ---- event sequences ----

struct Step {
  PK kind;
  int finger;
  Point p;
};

struct InputCase {
  std::string name;
  std::vector<Step> steps;  // one tick after each
  // The whole log, including a "#n" marker that opens tick n, so it fixes the tick of each event
  // as well as the order.
  Log expected;
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const InputCase& c, std::ostream* os) {
  *os << c.name;
}

class InputEvents : public Input, public ::testing::WithParamInterface<InputCase> {};

// Running a tick after each step keeps the steps apart: the effects of step n appear between
// markers "#n" and "#n+1". The log is compared in full, so an unexpected extra event fails the
// case just as a missing one does.
TEST_P(InputEvents, Deliver) {
  listenAll();
  for (const Step& s : GetParam().steps) {
    pointer(s.kind, s.finger, s.p);
    run(1);
  }
  EXPECT_EQ(log, GetParam().expected);
}

// What a fresh finger going down on a logs within its tick. The press bubbles all the way up
// before touch-begin starts at the target.
const Log kPressA = {"a.press", "panel.press(a)", "a.touch", "panel.touch(a)"};

// Joins log pieces in order, so that cases can reuse kPressA between their own tick markers.
Log concat(std::vector<Log> parts) {
  Log out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A click goes to the nearest clip holding both the press and the release: pressed on a and
// released on b, that is panel, logged without a target suffix. Leave follows the same idea: going
// from a to b leaves a but not panel, while going to the gap leaves both. Leaving doesn't cancel
// the press, so coming back still clicks. A finger that goes down twice keeps its first press,
// which is why the second down on b gives a touch but no press, and the lift there clicks panel.
INSTANTIATE_TEST_SUITE_P(
    Engine, InputEvents,
    ::testing::ValuesIn(std::vector<InputCase>{
        {"TapGoesToTargetThenListeningAncestors",
         {{PK::Down, 0, kA}, {PK::Up, 0, kA}},
         concat({{"#1"}, kPressA, {"#2", "a.release", "a.click", "panel.click(a)"}})},
        {"ReleaseOverASiblingClicksTheCommonAncestor",
         {{PK::Down, 0, kA}, {PK::Move, 0, kB}, {PK::Up, 0, kB}},
         concat({{"#1"}, kPressA, {"#2", "a.leave", "#3", "b.release", "panel.click"}})},
        {"ReleaseOverNothingGivesNoReleaseNoClick",
         {{PK::Down, 0, kA}, {PK::Move, 0, kOff}, {PK::Up, 0, kOff}},
         concat({{"#1"}, kPressA, {"#2", "a.leave", "panel.leave(a)", "#3"}})},
        {"LeavingAndComingBackStillClicks",
         {{PK::Down, 0, kA}, {PK::Move, 0, kGap}, {PK::Move, 0, kA}, {PK::Up, 0, kA}},
         concat({{"#1"},
                 kPressA,
                 {"#2", "a.leave", "panel.leave(a)", "#3", "#4", "a.release", "a.click",
                  "panel.click(a)"}})},
        {"MovingWithinTheControlLeavesNothing",
         {{PK::Down, 0, kA}, {PK::Move, 0, kA2}, {PK::Up, 0, kA2}},
         concat({{"#1"}, kPressA, {"#2", "#3", "a.release", "a.click", "panel.click(a)"}})},
        {"ReleaseWithoutPressGivesNoClick",
         {{PK::Down, 0, kOff}, {PK::Move, 0, kB}, {PK::Up, 0, kB}},
         {"#1", "#2", "#3", "b.release"}},
        {"SecondFingerIsAPointerOfItsOwn",
         {{PK::Down, 0, kA},
          {PK::Down, 1, kB},
          {PK::Move, 1, kGap},
          {PK::Up, 1, kGap},
          {PK::Up, 0, kA}},
         concat({{"#1"},
                 kPressA,
                 {"#2", "b.press", "panel.press(b)", "b.touch", "panel.touch(b)", "#3", "b.leave",
                  "panel.leave(b)", "#4", "#5", "a.release", "a.click", "panel.click(a)"}})},
        {"FingersLiftInAnyOrderEachClickingItsOwn",
         {{PK::Down, 0, kA}, {PK::Down, 1, kB}, {PK::Up, 0, kA}, {PK::Up, 1, kB}},
         concat({{"#1"},
                 kPressA,
                 {"#2", "b.press", "panel.press(b)", "b.touch", "panel.touch(b)", "#3", "a.release",
                  "a.click", "panel.click(a)", "#4", "b.release", "b.click", "panel.click(b)"}})},
        {"OneFingerMovingLeavesTheOtherAlone",
         {{PK::Down, 0, kA}, {PK::Down, 1, kB}, {PK::Move, 0, kOff}, {PK::Up, 1, kB}},
         concat({{"#1"},
                 kPressA,
                 {"#2", "b.press", "panel.press(b)", "b.touch", "panel.touch(b)", "#3", "a.leave",
                  "panel.leave(a)", "#4", "b.release", "b.click", "panel.click(b)"}})},
        {"TheSameFingerDownAgainOnlyTouches",
         {{PK::Down, 2, kA}, {PK::Down, 2, kB}, {PK::Up, 2, kB}},
         concat({{"#1"},
                 kPressA,
                 {"#2", "b.touch", "panel.touch(b)", "#3", "b.release", "panel.click"}})},
        {"TopmostTargetOnly",
         {{PK::Down, 0, kTop}, {PK::Up, 0, kTop}},
         {"#1", "top.press", "top.touch", "#2", "top.click"}},
        {"ThroughAnInvisibleClip", {{PK::Down, 0, {210, 210}}}, {"#1", "low.press"}},
        {"ThroughAClipWithoutHitShape", {{PK::Down, 0, {310, 210}}}, {"#1", "under.press"}},
        {"NothingUnderThePointer", {{PK::Down, 0, kOff}, {PK::Up, 0, kOff}}, {"#1", "#2"}},
    }),
    caseName<InputCase>);

// Both fingers' targets are chosen before either event is delivered.
// Each queued event finds its target when its turn comes: what an earlier
// event of the same tick changed is what the later one touches.
TEST_F(Input, EachEventFindsItsTargetWhenItsTurnComes) {
  listenAll();
  // Moving top to x 160 makes it span 160 to 180, over kB at 165. Both downs are already queued
  // when this runs, so the second one reaches top instead of b only because its target is looked
  // up after this handler.
  clip("panel.a").on(EventKind::Press, "cover b", [this](const Event&) { clip("top").x = 160; });
  pointer(PK::Down, 0, kA);
  pointer(PK::Down, 1, kB);
  run(1);
  EXPECT_EQ(log, concat({{"#1"}, kPressA, {"top.press", "top.touch"}}));
}

TEST_F(Input, AClipRemovedByAnEarlierEventIsNoLongerATarget) {
  listenAll();
  // Floor has the same stage area as b and lies under it, so once b is gone the second press falls
  // through to floor. Floor is a child of root, not of panel, hence no panel entry follows.
  clip("panel.a").on(EventKind::Press, "drop b",
                     [this](const Event&) { clip("panel.b").remove(); });
  pointer(PK::Down, 0, kA);
  pointer(PK::Down, 1, kB);
  run(1);
  EXPECT_EQ(log, concat({{"#1"}, kPressA, {"floor.press", "floor.touch"}}));
}

// A listener that removes its own clip does not stop the event bubbling on.
TEST_F(Input, TargetRemovingItselfStillBubbles) {
  listen("panel", {EventKind::Press});
  clip("panel.a").on(EventKind::Press, "bye", [this](const Event& e) {
    note("a.press");
    // The panel listener runs after this and still reads the target's name for "panel.press(a)",
    // so the removed clip has to stay alive until the event has finished bubbling.
    e.current->remove();
  });
  pointer(PK::Down, 0, kA);
  run(1);
  EXPECT_EQ(log, (Log{"#1", "a.press", "panel.press(a)"}));
}

// A touch reported as secondary gives only touch-begin, even with no primary
// finger down, and leaves the primary finger's press and click working.
TEST_F(Input, SecondaryTouchOnlyTouchBegins) {
  listenAll();
  // First round: no finger is down, and the secondary touch must not become the primary finger or
  // record a pressed clip.
  stage.secondaryTouch(3, kB.x, kB.y);
  run(1);
  EXPECT_FALSE(stage.primaryDown());
  EXPECT_EQ(stage.pressedClip(), nullptr);
  pointer(PK::Down, 0, kA);
  // Second round: the same touch arrives in one tick with a real press. It is queued second, so
  // its touch-begin entries come after those of a, and the later lift still clicks a.
  stage.secondaryTouch(3, kB.x, kB.y);
  run(1);
  pointer(PK::Up, 0, kA);
  run(1);
  EXPECT_EQ(
      log, concat({{"#1", "b.touch", "panel.touch(b)", "#2"},
                   kPressA,
                   {"b.touch", "panel.touch(b)", "#3", "a.release", "a.click", "panel.click(a)"}}));
}

// ---- listeners ----

TEST_F(Input, ListenersAreKeyedByHandlerName) {
  Clip& a = clip("panel.a");
  a.on(EventKind::Click, "h", [this](const Event&) { note("h"); });
  // A second handler under the same kind and name is ignored and the first one stays; the log
  // shows "h", not "h again". Under another kind the name is free, so the press handler below is a
  // separate entry.
  a.on(EventKind::Click, "h", [this](const Event&) { note("h again"); });
  a.on(EventKind::Press, "h", [this](const Event&) { note("h on press"); });
  a.on(EventKind::Click, "g", [this](const Event&) { note("g"); });
  clip("panel").on(EventKind::Click, "up", [this](const Event&) { note("panel"); });
  clip("panel").on(EventKind::Click, "up", [this](const Event&) { note("panel again"); });
  // Sends the click straight to the clip without a pointer or a tick, which is why no tick markers
  // appear. It still bubbles to panel.
  stage.deliver(a, EventKind::Click);
  EXPECT_EQ(take(), (Log{"h", "g", "panel"}));

  a.off(EventKind::Click, "h");
  // Removing a name that was not registered has no effect.
  a.off(EventKind::Click, "unknown");
  EXPECT_FALSE(a.hasListener(EventKind::Click, "h"));
  EXPECT_TRUE(a.hasListener(EventKind::Press, "h"));
  stage.deliver(a, EventKind::Click);
  EXPECT_EQ(take(), (Log{"g", "panel"}));

  // Once removed, the name can be used again, but the new handler joins at the end: "g" now runs
  // before "h back".
  a.on(EventKind::Click, "h", [this](const Event&) { note("h back"); });
  stage.deliver(a, EventKind::Click);
  EXPECT_EQ(take(), (Log{"g", "h back", "panel"}));
}

TEST_F(Input, ListenerRemovedByAnEarlierListenerDoesNotRun) {
  Clip& a = clip("panel.a");
  a.on(EventKind::Press, "first", [&](const Event&) {
    note("first");
    // This runs while the press is being delivered to the same clip. The delivery must therefore
    // check that a listener is still registered just before calling it, rather than run through a
    // list fixed at the start.
    a.off(EventKind::Press, "second");
  });
  a.on(EventKind::Press, "second", [this](const Event&) { note("second"); });
  pointer(PK::Down, 0, kA);
  run(1);
  // Unlike the full log, entries() has no tick marker in it, so the one tick that was run doesn't
  // show here.
  EXPECT_EQ(entries(), Log{"first"});
}

// ---- pressed look ----

TEST_F(Input, PressedWhileAFingerIsDownAndOver) {
  struct Expect {
    Step step;
    bool a, panel, b;
  };
  // At step 5 finger 0, pressed on a, moves to b: a is no longer under it, b was not where it went
  // down, but panel holds both and stays pressed. In the last two steps the finger goes down over
  // nothing, so sliding onto a presses nothing.
  const std::vector<Expect> steps = {
      {{PK::Down, 0, kA}, true, true, false},   {{PK::Move, 0, kGap}, false, false, false},
      {{PK::Move, 0, kA}, true, true, false},   {{PK::Down, 1, kB}, true, true, true},
      {{PK::Up, 1, kB}, true, true, false},     {{PK::Move, 0, kB}, false, true, false},
      {{PK::Up, 0, kB}, false, false, false},   {{PK::Down, 0, kOff}, false, false, false},
      {{PK::Move, 0, kA}, false, false, false},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    // Adds the step index to failure messages, since the expectations in the loop share the same
    // source lines.
    SCOPED_TRACE("step " + std::to_string(i));
    pointer(steps[i].step.kind, steps[i].step.finger, steps[i].step.p);
    run(1);
    EXPECT_EQ(clip("panel.a").pressed(), steps[i].a);
    EXPECT_EQ(clip("panel").pressed(), steps[i].panel);
    EXPECT_EQ(clip("panel.b").pressed(), steps[i].b);
  }
}

// Two fingers hold two buttons at once; each lift lets go of its own only.
TEST_F(Input, TwoFingersHoldTwoButtons) {
  listenAll();
  // Finger ids need not start at 0 or be consecutive. Finger 3 goes down first and is the primary
  // one, so pressedClip() still gives a after finger 7 lifts.
  pointer(PK::Down, 3, kA);
  pointer(PK::Down, 7, kB);
  run(1);
  EXPECT_TRUE(clip("panel.a").pressed());
  EXPECT_TRUE(clip("panel.b").pressed());
  EXPECT_TRUE(stage.fingerDown(3));
  EXPECT_TRUE(stage.fingerDown(7));
  pointer(PK::Up, 7, kB);
  run(1);
  EXPECT_TRUE(clip("panel.a").pressed());
  EXPECT_FALSE(clip("panel.b").pressed());
  EXPECT_FALSE(stage.fingerDown(7));
  EXPECT_EQ(stage.pressedClip(), &clip("panel.a"));
  pointer(PK::Up, 3, kA);
  run(1);
  EXPECT_FALSE(clip("panel.a").pressed());
  EXPECT_FALSE(stage.primaryDown());
}

// Handlers learn which finger the event came from.
TEST_F(Input, TheEventCarriesItsFinger) {
  std::vector<int> fingers;
  clip("panel.a").on(EventKind::Release, "f", [&](const Event& e) { fingers.push_back(e.finger); });
  clip("panel.b").on(EventKind::Press, "f", [&](const Event& e) { fingers.push_back(e.finger); });
  pointer(PK::Down, 4, kA);
  pointer(PK::Down, 5, kB);
  pointer(PK::Up, 4, kA);
  run(1);
  // The queue holds down 4, down 5, up 4, all handled in one tick. The first finds no press
  // listener on a, then b's press records 5 and a's release records 4.
  EXPECT_EQ(fingers, (std::vector<int>{5, 4}));
}

// ---- drag ----

struct DragStep {
  // Stop calls stopDrag() on the knob directly instead of sending a pointer event, so finger and p
  // are ignored for it.
  enum Op { Down, Move, Up, Stop } op;
  int finger;
  Point p;
  Point knob;  // the knob's position afterwards, in its parent's coordinates
};

struct DragCase {
  std::string name;
  double scale;  // of the knob's parent
  Point knobAt;
  // Limits for the knob's origin in its parent's coordinates, given as x, y, width, height. Both
  // ends can be reached: with a width of 100 the knob may stop at x 100, even though its hit shape
  // then extends past it.
  Rect bounds;
  std::vector<DragStep> steps;
};

void PrintTo(const DragCase& c, std::ostream* os) {
  *os << c.name;
}

class Drag : public Timeline, public ::testing::WithParamInterface<DragCase> {};

// The knob's press starts the drag; each step is followed by a tick.
TEST_P(Drag, KnobFollows) {
  const auto& p = GetParam();
  // The hit shape is centred on the origin, so a press a few units off the knob's position, such
  // as (45, 48) for a knob at (50, 50), still grabs it.
  auto knob = ClipBuilder("knob").hit({-10, -10, 20, 20}).build();
  auto holder = ClipBuilder("holder").place("knob", knob, 1, 1, p.knobAt.x, p.knobAt.y).build();
  start(ClipBuilder("root").place("holder", holder, 1, 1).build());
  Clip& h = *root().child("holder");
  // Scaling the holder makes stage and parent coordinates differ: at scale 2 a knob at (25, 25) is
  // pressed at stage point (50, 50).
  h.scaleX = h.scaleY = p.scale;
  Clip& k = *h.child("knob");
  // The drag begins inside the press handler, which ties it to the finger that pressed. Later
  // downs that miss the knob don't run this again.
  k.on(EventKind::Press, "grab", [&k, b = p.bounds](const Event&) { k.startDrag(b); });
  for (size_t i = 0; i < p.steps.size(); ++i) {
    const DragStep& s = p.steps[i];
    SCOPED_TRACE("step " + std::to_string(i));
    switch (s.op) {
      case DragStep::Down:
        stage.pointer(PK::Down, s.finger, s.p.x, s.p.y);
        break;
      case DragStep::Move:
        stage.pointer(PK::Move, s.finger, s.p.x, s.p.y);
        break;
      case DragStep::Up:
        stage.pointer(PK::Up, s.finger, s.p.x, s.p.y);
        break;
      case DragStep::Stop:
        k.stopDrag();
        break;
    }
    // Pointer steps take effect in this tick, so the position can be checked only after it.
    run(1);
    EXPECT_DOUBLE_EQ(k.x, s.knob.x);
    EXPECT_DOUBLE_EQ(k.y, s.knob.y);
  }
}

// The knob keeps its distance from the finger: pressed at (45, 48) while at (50, 50), it goes to
// (60, 60) when the finger reaches (55, 58). The distance is taken after the first clamp, so a
// knob pulled from (50, 50) to (30, 60) and then dragged by 20 down ends at y 80. Clamping doesn't
// build up: after a move far outside, returning to (60, 60) puts the knob back under the finger.
// At scale 2 a stage move of (20, 40) is (10, 20) for the knob. When the finger lifts and goes
// down elsewhere, the knob stays put and then follows from there.
INSTANTIATE_TEST_SUITE_P(Engine, Drag,
                         ::testing::ValuesIn(std::vector<DragCase>{
                             {"FollowsTheFingersMovement",
                              1,
                              {50, 50},
                              {0, 0, 480, 320},
                              {{DragStep::Down, 0, {45, 48}, {50, 50}},
                               {DragStep::Move, 0, {55, 58}, {60, 60}},
                               {DragStep::Move, 0, {145, 28}, {150, 30}},
                               {DragStep::Up, 0, {145, 28}, {150, 30}}}},
                             {"ClampedToTheRectangle",
                              1,
                              {50, 50},
                              {0, 0, 100, 100},
                              {{DragStep::Down, 0, {50, 50}, {50, 50}},
                               {DragStep::Move, 0, {300, -40}, {100, 0}},
                               {DragStep::Move, 0, {60, 60}, {60, 60}}}},
                             {"WidthZeroDragsVerticallyOnly",
                              1,
                              {50, 50},
                              {50, 0, 0, 320},
                              {{DragStep::Down, 0, {50, 50}, {50, 50}},
                               {DragStep::Move, 0, {90, 120}, {50, 120}},
                               {DragStep::Move, 0, {10, 400}, {50, 320}}}},
                             {"StartingClampsTheOrigin",
                              1,
                              {50, 50},
                              {30, 60, 0, 100},
                              {{DragStep::Down, 0, {50, 50}, {30, 60}},
                               {DragStep::Move, 0, {60, 70}, {30, 80}}}},
                             {"LastsAfterTheFingerLiftsUntilStopped",
                              1,
                              {50, 50},
                              {0, 0, 480, 320},
                              {{DragStep::Down, 0, {50, 50}, {50, 50}},
                               {DragStep::Move, 0, {60, 60}, {60, 60}},
                               {DragStep::Up, 0, {200, 200}, {200, 200}},
                               {DragStep::Down, 0, {300, 300}, {200, 200}},
                               {DragStep::Move, 0, {310, 290}, {210, 190}},
                               {DragStep::Stop, 0, {}, {210, 190}},
                               {DragStep::Move, 0, {400, 100}, {210, 190}}}},
                             {"InAScaledParent",
                              2,
                              {25, 25},
                              {0, 0, 240, 160},
                              {{DragStep::Down, 0, {50, 50}, {25, 25}},
                               {DragStep::Move, 0, {70, 90}, {35, 45}},
                               {DragStep::Move, 0, {1000, 1000}, {240, 160}}}},
                             {"SecondFingerDoesNotDrag",
                              1,
                              {50, 50},
                              {0, 0, 480, 320},
                              {{DragStep::Down, 0, {50, 50}, {50, 50}},
                               {DragStep::Down, 1, {300, 300}, {50, 50}},
                               {DragStep::Move, 1, {310, 310}, {50, 50}},
                               {DragStep::Move, 0, {55, 50}, {55, 50}},
                               {DragStep::Up, 1, {310, 310}, {55, 50}},
                               {DragStep::Move, 0, {65, 50}, {65, 50}}}},
                             {"FollowsTheFingerThatStartedItAndWaitsWhenItLifts",
                              1,
                              {50, 50},
                              {0, 0, 480, 320},
                              {{DragStep::Down, 0, {300, 300}, {50, 50}},
                               {DragStep::Down, 1, {50, 50}, {50, 50}},
                               {DragStep::Move, 0, {320, 320}, {50, 50}},
                               {DragStep::Move, 1, {60, 55}, {60, 55}},
                               {DragStep::Up, 1, {60, 55}, {60, 55}},
                               {DragStep::Move, 0, {330, 330}, {60, 55}},
                               {DragStep::Down, 1, {200, 200}, {60, 55}},
                               {DragStep::Move, 1, {210, 200}, {70, 55}},
                               {DragStep::Move, 0, {340, 340}, {70, 55}}}},
                         }),
                         caseName<DragCase>);

TEST_F(Timeline, RemovingTheDraggedClipEndsTheDrag) {
  start(ClipBuilder("root")
            .place("knob", ClipBuilder("knob").hit({0, 0, 10, 10}).build(), 1, 1)
            .build());
  // Started directly, outside an event and with no finger down, so dragging() is set by
  // startDrag() itself.
  root().child("knob")->startDrag({0, 0, 480, 320});
  EXPECT_EQ(stage.dragging(), root().child("knob"));
  root().child("knob")->remove();
  EXPECT_EQ(stage.dragging(), nullptr);
  // No expectation follows these events. They send a press and a move through the stage after the
  // removal, and the tick must complete without the clip that was being dragged.
  stage.pointer(PK::Down, 0, 5, 5);
  stage.pointer(PK::Move, 0, 50, 50);
  run(1);
}

// ---- geometry ----

struct ContainsCase {
  std::string name;
  Point p;
  bool inside;
};

void PrintTo(const ContainsCase& c, std::ostream* os) {
  *os << c.name;
}

class RectContains : public ::testing::TestWithParam<ContainsCase> {};

// x from 10 to 40, y from 20 to 60: left and top edges in, right and bottom out.
TEST_P(RectContains, HalfOpen) {
  // The extra parentheses are needed because the macro would otherwise split its arguments at the
  // commas inside the braces.
  EXPECT_EQ((Rect{10, 20, 30, 40}.contains(GetParam().p)), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Engine, RectContains,
                         ::testing::ValuesIn(std::vector<ContainsCase>{
                             {"TopLeftCorner", {10, 20}, true},
                             {"LeftEdge", {10, 59.9}, true},
                             {"TopEdge", {39.9, 20}, true},
                             {"RightEdge", {40, 30}, false},
                             {"BottomEdge", {20, 60}, false},
                             {"BottomRightCorner", {40, 60}, false},
                             {"LeftOfLeftEdge", {9.9, 30}, false},
                             {"AboveTopEdge", {20, 19.9}, false},
                         }),
                         caseName<ContainsCase>);

struct PairCase {
  std::string name;
  double scale;  // of the common parent
  // In the parent's coordinates, before scaling. Overlap therefore depends on the distance from
  // 10, the side of both clips, at either scale.
  Point second;  // position of the second clip; the first is at (0,0); both 10x10
  bool secondVisible;
  bool hit;
};

void PrintTo(const PairCase& c, std::ostream* os) {
  *os << c.name;
}

class HitTestPair : public Timeline, public ::testing::WithParamInterface<PairCase> {};

// Two clips hit when their stage boxes share area; touching edges do not count.
TEST_P(HitTestPair, BoundingBoxes) {
  const auto& p = GetParam();
  // Given as art extent rather than a hit shape, so these pairs test bounding boxes and have
  // nothing to do with pointer targets.
  const Rect sq{0, 0, 10, 10};
  auto one = ClipBuilder("sq").shape(sq).build();
  auto two = ClipBuilder("sq").shape(sq).build();
  auto parent = ClipBuilder("parent")
                    .place("one", one, 1, 1)
                    .place("two", two, 1, 1, p.second.x, p.second.y, p.secondVisible)
                    .build();
  start(ClipBuilder("root").place("parent", parent, 1, 1, 30, 40).build());
  Clip& par = *root().child("parent");
  par.scaleX = par.scaleY = p.scale;
  EXPECT_EQ(Stage::hitTest(*par.child("one"), *par.child("two")), p.hit);
  // Asked both ways round, since the answer must not depend on which clip comes first.
  EXPECT_EQ(Stage::hitTest(*par.child("two"), *par.child("one")), p.hit);
}

// At scale 2 a second clip at x 10 starts 20 stage units along, just where the first ends, so
// there is no hit; at 9.75 the boxes share a strip half a stage unit wide. Visibility plays no
// part when a clip is passed in directly, so the invisible one still hits.
INSTANTIATE_TEST_SUITE_P(Engine, HitTestPair,
                         ::testing::ValuesIn(std::vector<PairCase>{
                             {"SharedVerticalEdge", 1, {10, 0}, true, false},
                             {"SharedHorizontalEdge", 1, {0, 10}, true, false},
                             {"SharedCorner", 1, {10, 10}, true, false},
                             {"OverlapByHalf", 1, {9.5, 0}, true, true},
                             {"OverlapByHalfVertically", 1, {3, -9.5}, true, true},
                             {"Inside", 1, {2, 2}, true, true},
                             {"Apart", 1, {30, 0}, true, false},
                             {"ScaledSharedEdge", 2, {10, 0}, true, false},
                             {"ScaledOverlapByHalf", 2, {9.75, 0}, true, true},
                             {"InvisibleClipAskedDirectly", 1, {5, 5}, false, true},
                         }),
                         caseName<PairCase>);

TEST(RectIntersects, TouchingEdgesDoNotCount) {
  const Rect a{0, 0, 10, 10};
  EXPECT_FALSE(a.intersects({-10, 0, 10, 10}));
  EXPECT_FALSE(a.intersects({10, 0, 10, 10}));
  EXPECT_FALSE(a.intersects({0, -10, 10, 10}));
  EXPECT_FALSE(a.intersects({0, 10, 10, 10}));
  // This box runs from -5 to 0.5 on both axes, so it shares a corner of 0.5 by 0.5 with a. The
  // next one lies wholly inside a.
  EXPECT_TRUE(a.intersects({-5, -5, 5.5, 5.5}));
  EXPECT_TRUE(a.intersects({2, 2, 1, 1}));
}

// Returns void because ASSERT needs that. A missing rectangle ends this helper before it is
// dereferenced, but the calling test goes on.
void expectRect(const std::optional<Rect>& r, Rect want) {
  ASSERT_TRUE(r.has_value());
  EXPECT_DOUBLE_EQ(r->x, want.x);
  EXPECT_DOUBLE_EQ(r->y, want.y);
  EXPECT_DOUBLE_EQ(r->width, want.width);
  EXPECT_DOUBLE_EQ(r->height, want.height);
}

// A clip's bounds: its own extent (the hit shape when it has no other) and its
// visible children; an invisible clip asked directly still has its own.
TEST_F(Timeline, BoundsSkipInvisibleChildrenButNotTheClipAsked) {
  // One definition placed several times; each placement is a clip of its own with its own position
  // and visibility.
  auto sq = ClipBuilder("sq").shape({0, 0, 10, 10}).build();
  auto hitOnly = ClipBuilder("hitOnly").hit({0, 0, 4, 4}).build();
  auto group = ClipBuilder("group")
                   .place("seen", sq, 1, 1, 0, 0)
                   .place("unseen", sq, 1, 1, 100, 100, false)
                   .place("button", hitOnly, 1, 1, 20, 0)
                   .build();
  auto lonely = ClipBuilder("lonely").place("unseen", sq, 1, 1, 0, 0, false).build();
  start(ClipBuilder("root")
            .place("group", group, 1, 1, 50, 60)
            .place("scan", sq, 1, 1, 55, 65, false)
            .place("lonely", lonely, 1, 1, 300, 0)
            .build());
  Clip& g = *root().child("group");
  // Group has no shape of its own. Seen covers x 0 to 10 and button x 20 to 24, giving 24 by 10 at
  // the group's position; counting unseen would stretch it to 110 by 110.
  expectRect(g.stageBounds(), {50, 60, 24, 10});
  // Positions add up through the parents: 50 + 100 and 60 + 100.
  expectRect(g.child("unseen")->stageBounds(), {150, 160, 10, 10});
  expectRect(root().child("scan")->stageBounds(), {55, 65, 10, 10});
  // Scan starts at (55, 65) and seen ends at (60, 70), so they share 5 by 5 even though scan is
  // invisible.
  EXPECT_TRUE(Stage::hitTest(*root().child("scan"), *g.child("seen")));
  // With no extent of its own and just an invisible child, lonely has no bounds at all, rather
  // than an empty rectangle at its position. The hit test below must treat that as no hit.
  EXPECT_FALSE(root().child("lonely")->stageBounds().has_value());
  EXPECT_FALSE(Stage::hitTest(*root().child("lonely"), *root().child("group")));
}

}  // namespace
}  // namespace v2::test
