// Frame model rules: script order, gotos, placement, wrap, removal, per-frame callbacks.
// Each case is a timeline, a number of ticks and the expected log: "<instance>:<frame>"
// for each frame script that runs, "#<n>" at the start of tick n.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "timeline_fixture.hpp"

namespace v2::test {
namespace {

// The builder runs inside the test body on that test's own fixture, so the clips it makes write to
// the log the case is compared with. The expected log also holds what start() causes, which comes
// before "#1".
struct FrameCase {
  std::string name;
  std::function<ClipDefPtr(Timeline&)> build;
  int ticks;
  Log expected;
};

// gtest finds this by argument-dependent lookup when it prints a parameter, so it must stay in the
// namespace of FrameCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << c.name;
}

class FrameRules : public Timeline, public ::testing::WithParamInterface<FrameCase> {};

// start() enters frame 1 of the root and runs the scripts due there, before any tick. A case with
// one tick therefore covers two rounds of scripts: "root:1" comes from start() and "root:2" from
// tick 1.
TEST_P(FrameRules, Log) {
  start(GetParam().build(*this));
  run(GetParam().ticks);
  EXPECT_EQ(log, GetParam().expected);
}

// The list is built while gtest registers the tests, when no fixture exists yet. That is why a
// case holds a function that builds its clips later, not the clips themselves.
std::vector<FrameCase> frameCases() {
  return {
      // Script order within one pass.
      {"ParentBeforeChildrenInDepthOrder",
       [](Timeline& t) {
         // Nesting "g" inside "z" tells depth-first order from level order: the log has g:1 before
         // a:1, so the whole subtree of "z" runs before its sibling "a".
         auto g = t.loud("g", 2).build();
         auto z = t.loud("z", 2).place("g", g, 1, 2).build();
         auto a = t.loud("a", 2).build();
         // "z" is placed first, so it is below "a" and runs before it.
         return t.loud("root", 2).place("z", z, 1, 2).place("a", a, 1, 2).build();
       },
       1,
       {"root:1", "z:1", "g:1", "a:1", "#1", "root:2", "z:2", "g:2", "a:2"}},
      {"FreshTimelineChildRunsFrame1AfterParentAndWaitsATickToAdvance",
       [](Timeline& t) {
         auto c = t.loud("c", 3).build();
         // Tick 1 moves the root to frame 2, which places "c" and runs c:1 in that same tick. "c"
         // reaches frame 2 in tick 2, one tick after it was placed.
         return t.loud("root", 3).place("c", c, 2, 3).build();
       },
       2,
       {"root:1", "#1", "root:2", "c:1", "#2", "root:3", "c:2"}},
      {"ChildAddedByScriptRunsFrame1InSamePass",
       [](Timeline& t) {
         auto n = t.loud("n", 3).build();
         // The script adds "n" while the walk is still at the root, so the walk meets the new
         // child afterwards and logs n:1 before "#2".
         return t.loud("root", 3).script(2, addChild("n", n)).build();
       },
       2,
       {"root:1", "#1", "root:2", "n:1", "#2", "root:3", "n:2"}},
      {"CodeChildrenStayAboveTimelineChildren",
       [](Timeline& t) {
         auto over = t.loud("over", 2).build();
         auto under = t.loud("under", 2).build();
         // "over" is added at frame 1 and "under" is placed a tick later, yet under:1 is logged
         // before over:2. Scripts run from the bottom up, so the order of the log shows that
         // "under" went in below.
         return t.loud("root", 2)
             .script(1, addChild("over", over))
             .place("under", under, 2, 2)
             .build();
       },
       1,
       {"root:1", "over:1", "#1", "root:2", "under:1", "over:2"}},

      // A goto from a clip's own script.
      {"OwnGotoWaitsForScriptToReturnAndStopsAtOnce",
       [](Timeline& t) {
         // The report shows the two halves of a goto from a clip's own script: the stop takes
         // effect at once, while the frame number stays 1 until the script returns. Then root:3
         // runs, still ahead of "#1".
         return t.loud("root", 4).script(1, seq({gotoStop(3), t.report("after goto")})).build();
       },
       1,
       {"root:1", "after goto root:1 stopped", "root:3", "#1"}},
      {"OwnGotoPlaysAtOnce",
       [](Timeline& t) {
         // stopHere() comes first to show that the later gotoPlay() overrides it: the report
         // already says playing, and tick 1 moves on from 3 to 4.
         return t.loud("root", 5)
             .script(1, seq({stopHere(), gotoPlay(3), t.report("after goto")}))
             .build();
       },
       1,
       {"root:1", "after goto root:1 playing", "root:3", "#1", "root:4"}},
      {"OwnLaterGotoReplacesEarlier",
       [](Timeline& t) {
         // A clip holds one waiting goto, and a second call overwrites it. Frame 3 is never
         // entered, so root:3 is absent from the log.
         return t.loud("root", 5).script(1, seq({gotoStop(3), gotoStop(4)})).build();
       },
       1,
       {"root:1", "root:4", "#1"}},
      {"OwnGotoRunsTargetThenTheChildrenItPlaced",
       [](Timeline& t) {
         auto c = t.loud("c", 2).build();
         // The child is placed before the target script runs, so script 3 can find it, but its own
         // script comes after: root:3, "sees c", c:1. Stopping the root does not stop "c", which
         // reaches frame 2 in tick 1.
         return t.loud("root", 3)
             .script(1, gotoStop(3))
             .script(3, [&t](Clip& r) { t.note(r.child("c") ? "sees c" : "no c"); })
             .place("c", c, 3, 3)
             .build();
       },
       1,
       {"root:1", "root:3", "sees c", "c:1", "#1", "c:2"}},
      {"GotoToOwnFrameFromOwnScriptOnlyStops",
       [](Timeline& t) { return t.loud("root", 3).script(2, gotoStop(2)).build(); },
       3,
       {"root:1", "#1", "root:2", "#2", "#3"}},

      // A goto issued on another clip runs that clip's target script at once; the
      // walk then finds it off frame 1 and does not run its frame-1 script.
      {"GotoOnAnotherClipRunsItsTargetAtOnce",
       [](Timeline& t) {
         // The list names the frames that log. Frame 1 is in it so that a wrongly run frame-1
         // script would show up as an extra "continue_btn:1".
         auto btn = t.symbol("continue_btn", 12, {1, 10, 11}).build();
         // "menu done" is logged after continue_btn:10, which proves that the target script ran
         // inside the goto call and not later in the walk.
         return t.symbol("root", 3, {1})
             .place("continue_btn", btn, 2, 3)
             .script(2, t.logs(seq({onChild("continue_btn", gotoPlay(10)), t.says("menu done")})))
             .build();
       },
       2,
       {"root:1", "#1", "root:2", "continue_btn:10", "menu done", "#2", "continue_btn:11"}},
      {"GotoDropsThePendingScriptOfTheFrameLeft",
       [](Timeline& t) {
         // In tick 1 "c" would have run c:2 after its parent's script. The goto sends it to frame
         // 4 first, so the log has c:4 and no c:2.
         auto c = t.loud("c", 5).build();
         return t.symbol("root", 2)
             .place("c", c, 1, 2)
             .script(2, t.logs(onChild("c", gotoStop(4))))
             .build();
       },
       1,
       {"c:1", "#1", "root:2", "c:4"}},

      // Jumps.
      {"ForwardJumpRunsNoScriptInBetween",
       [](Timeline& t) { return t.loud("root", 6).script(2, gotoStop(5)).build(); },
       2,
       {"root:1", "#1", "root:2", "root:5", "#2"}},
      {"BackwardJump",
       [](Timeline& t) { return t.loud("root", 5).script(4, gotoPlay(2)).build(); },
       4,
       {"root:1", "#1", "root:2", "#2", "root:3", "#3", "root:4", "root:2", "#4", "root:3"}},

      // Wrap and one-frame clips.
      {"WrapReentersFrame1AndDropsLastFrameChildren",
       [](Timeline& t) {
         // "last" is placed on frame 3 alone. In tick 3 the root wraps from 3 to 1, and the child
         // must be gone before script 1 looks for it, hence "last gone" on the second visit too.
         auto last = t.loud("last", 1).build();
         return t.symbol("root", 3, {1, 3})
             .script(1, [&t](Clip& r) { t.note(r.child("last") ? "last present" : "last gone"); })
             .place("last", last, 3, 3)
             .build();
       },
       3,
       {"root:1", "last gone", "#1", "#2", "root:3", "last:1", "#3", "root:1", "last gone"}},
      {"OneFrameClipStaysAndDoesNotRerun",
       [](Timeline& t) {
         // Going from the last frame to the first is no move when both are frame 1, so nothing is
         // entered anew and the scripts of root and child stay at one run each.
         auto one = t.loud("one", 1).build();
         return t.loud("root", 1).place("one", one, 1, 1).build();
       },
       3,
       {"root:1", "one:1", "#1", "#2", "#3"}},

      // Removal during the walk.
      {"RemoveSelfInOwnScriptThenCallsDoNothing",
       [](Timeline& t) {
         // "kid" would log kid:1 after its parent's script. Its absence shows that removing "c"
         // also takes its children out of the running pass.
         auto kid = t.loud("kid", 1).build();
         // The goto after the removal must change nothing: the report still gives frame 1 and
         // playing, and although frame 3 is set to log, no c:3 follows.
         auto c = t.symbol("c", 3, {1, 3})
                      .script(1, seq({removeSelf(), gotoStop(3), t.report("removed")}))
                      .place("kid", kid, 1, 3)
                      .build();
         return t.loud("root", 1).place("c", c, 1, 1).build();
       },
       1,
       {"root:1", "c:1", "removed c:1 playing", "#1"}},
      {"RemovedLaterSiblingAndItsChildrenDoNotRun",
       [](Timeline& t) {
         // "a" is placed first and so runs first. At that moment b:1 and bk:1 are both still due,
         // and the removal must cancel the two of them.
         auto a = t.symbol("a", 1).script(1, t.logs(removeSibling("b"))).build();
         auto b = t.loud("b", 1).place("bk", t.loud("bk", 1).build(), 1, 1).build();
         return t.symbol("root", 2, {2}).place("a", a, 2, 2).place("b", b, 2, 2).build();
       },
       1,
       {"#1", "root:2", "a:1"}},
      // A child removed by code is not placed again while the parent moves on inside
      // the same placement: only entering the placement anew places it again.
      {"RemovedTimelineChildStaysRemovedWithinItsPlacement",
       [](Timeline& t) {
         auto c = t.loud("c", 1).build();
         // The root's script removes "c" before the walk reaches it, so c:1 is missing from the
         // start. Frames 2 and 3 lie in the same placement 1-3 and must not bring it back.
         return t.loud("root", 3).place("c", c, 1, 3).script(1, onChild("c", removeSelf())).build();
       },
       2,
       {"root:1", "#1", "root:2", "#2", "root:3"}},
      {"RemovedTimelineChildIsPlacedAgainOnReentry",
       [](Timeline& t) {
         auto c = t.loud("c", 1).build();
         // The counter sits behind a shared pointer so that copies of the callable share it. Only
         // the first visit to frame 1 removes "c"; on the visit after the wrap in tick 2 the new
         // "c" is left alone and logs c:1.
         auto once = [n = std::make_shared<int>(0)](Clip& r) {
           if ((*n)++ == 0) r.child("c")->remove();
         };
         return t.loud("root", 2).place("c", c, 1, 1).script(1, once).build();
       },
       2,
       {"root:1", "#1", "root:2", "#2", "root:1", "c:1"}},

      // Per-frame callbacks run after the frame scripts, once per tick, however often
      // the same handler is attached.
      {"EnterFrameAfterScriptsOncePerTick",
       [](Timeline& t) {
         // Script 1 runs at the start and again after the wrap in tick 2, so the handler is
         // attached four times under the key "each", yet it logs once per tick. Attaching it again
         // in tick 2 does not delay it either: "each root:1" still appears there.
         auto attach = [&t](Clip& r) {
           for (int i = 0; i < 2; ++i) {
             r.on(EventKind::EnterFrame, "each",
                  [&t](const Event& e) { t.note("each " + at(*e.current)); });
           }
         };
         auto c = t.loud("c", 2).build();
         return t.loud("root", 2).script(1, attach).place("c", c, 1, 2).build();
       },
       2,
       {"root:1", "c:1", "#1", "root:2", "c:2", "each root:2", "#2", "root:1", "c:1",
        "each root:1"}},
      // A per-frame listener attached during a tick first runs on the next one.
      {"EnterFrameListenerAttachedInATickStartsOnTheNext",
       [](Timeline& t) {
         auto attach = [&t](Clip& r) {
           r.on(EventKind::EnterFrame, "each",
                [&t](const Event& e) { t.note("each " + at(*e.current)); });
         };
         // Script 2 runs in tick 1. A listener that took effect at once would log "each root:2"
         // before "#2".
         return t.loud("root", 3).script(2, attach).build();
       },
       2,
       {"root:1", "#1", "root:2", "#2", "root:3", "each root:3"}},
  };
}

// The last argument makes the test name suffixes. gtest needs them to be unique within the suite
// and free of spaces and punctuation, so choose new case names accordingly.
INSTANTIATE_TEST_SUITE_P(Engine, FrameRules, ::testing::ValuesIn(frameCases()),
                         caseName<FrameCase>);

// ---- clips placed by code ----

enum class AddedFrom { FrameScript, Timer, PressHandler, EnterFrame, BetweenTicks };

struct CodePlaced {
  std::string name;
  AddedFrom from;
};

void PrintTo(const CodePlaced& c, std::ostream* os) {
  *os << c.name;
}

class CodePlacedClip : public Timeline, public ::testing::WithParamInterface<CodePlaced> {};

// Wherever code places a clip, it starts at frame 1 and runs that frame's script
// once before it first moves on.
TEST_P(CodePlacedClip, RunsFrame1BeforeItFirstAdvances) {
  auto n = loud("n", 3).build();
  auto btn = ClipBuilder("btn").hit({0, 0, 10, 10}).build();
  // The check for an existing "n" matters because this can be called more than once: the per-frame
  // callback runs in all three ticks, and the two-frame root enters frame 2 in ticks 1 and 3.
  auto place = [this, n] {
    if (!root().child("n")) root().addChild("n", n);
  };
  ClipBuilder b = symbol("root", 2).place("btn", btn, 1, 2);
  // A frame script belongs to the definition and must be added before build(). The other sources
  // need a running root or stage, so they are set up after start().
  if (GetParam().from == AddedFrom::FrameScript) b.script(2, [place](Clip&) { place(); });
  start(b.build());
  switch (GetParam().from) {
    case AddedFrom::FrameScript:
      break;
    case AddedFrom::Timer:
      stage.setTimeout(0, place);
      break;
    case AddedFrom::PressHandler:
      root().child("btn")->on(EventKind::Press, "place", [place](const Event&) { place(); });
      // The point 5,5 lies inside the button's hit area. The press is not handled here but at the
      // start of the next tick, inside run().
      stage.pointer(Stage::PointerKind::Down, 0, 5, 5);
      break;
    case AddedFrom::EnterFrame:
      root().on(EventKind::EnterFrame, "place", [place](const Event&) { place(); });
      break;
    case AddedFrom::BetweenTicks:
      place();
      break;
  }
  // Three ticks are few enough that "n" cannot wrap: if it runs frame 1 in tick 1, it is at frame
  // 3 in tick 3. A second "n:1" would therefore be a rerun of the script, not a new lap.
  run(3);
  // entries() leaves out the "#n" marks, and neither the root nor the button logs here, so what
  // remains comes from "n" alone.
  const Log got = entries();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.front(), "n:1") << ::testing::PrintToString(log);
  EXPECT_EQ(std::count(got.begin(), got.end(), "n:1"), 1) << ::testing::PrintToString(log);
}

INSTANTIATE_TEST_SUITE_P(Engine, CodePlacedClip,
                         ::testing::ValuesIn(std::vector<CodePlaced>{
                             {"FromAFrameScript", AddedFrom::FrameScript},
                             {"FromATimer", AddedFrom::Timer},
                             {"FromAPressHandler", AddedFrom::PressHandler},
                             {"FromAPerFrameCallback", AddedFrom::EnterFrame},
                             {"BetweenTicks", AddedFrom::BetweenTicks},
                         }),
                         caseName<CodePlaced>);

// ---- gotos from outside any script ----

enum class From { Timer, PressHandler, BetweenTicks };

// The same goto to frame 4 is issued from three places, with and without play, so that differences
// in the logs come from when it is issued.
struct OutsideGoto {
  std::string name;
  From from;
  bool play;
  Log expected;  // from the goto on, after frame 1 was entered
};

void PrintTo(const OutsideGoto& c, std::ostream* os) {
  *os << c.name;
}

class OutsideGotoRules : public Timeline, public ::testing::WithParamInterface<OutsideGoto> {};

// The target frame's script and its new children's frame-1 scripts run inside the
// goto; a clip created by the goto does not advance in the tick that created it,
// and a clip sent playing still advances in the same tick.
TEST_P(OutsideGotoRules, RunsTargetAtOnce) {
  const auto& p = GetParam();
  auto kid = loud("kid", 3).build();
  auto btn = ClipBuilder("btn").hit({0, 0, 10, 10}).build();
  start(loud("root", 6).place("btn", btn, 1, 6).place("kid", kid, 4, 6).build());
  // Drops root:1 from the start, so the expected logs can begin at the goto.
  take();
  // For a timer or a press this runs later, inside run(); between ticks it is called directly,
  // before "#1".
  auto go = [this, play = p.play] {
    if (play) {
      root().gotoAndPlay(4);
    } else {
      root().gotoAndStop(4);
    }
  };
  switch (p.from) {
    case From::Timer:
      stage.setTimeout(0, go);
      break;
    case From::PressHandler:
      root().child("btn")->on(EventKind::Press, "go", [go](const Event&) { go(); });
      stage.pointer(Stage::PointerKind::Down, 0, 5, 5);
      break;
    case From::BetweenTicks:
      go();
      break;
  }
  run(2);
  EXPECT_EQ(log, p.expected);
}

// Compare the play cases. From a timer, tick 1 goes to 4 and then advances the root to 5, while
// the new "kid" stays at 1 until tick 2. Between ticks, "kid" exists before tick 1 begins, so it
// advances to 2 in that tick along with the root's step to 5.
INSTANTIATE_TEST_SUITE_P(
    Engine, OutsideGotoRules,
    ::testing::ValuesIn(std::vector<OutsideGoto>{
        {"TimerStop", From::Timer, false, {"#1", "root:4", "kid:1", "#2", "kid:2"}},
        {"TimerPlay",
         From::Timer,
         true,
         {"#1", "root:4", "kid:1", "root:5", "#2", "root:6", "kid:2"}},
        {"PressStop", From::PressHandler, false, {"#1", "root:4", "kid:1", "#2", "kid:2"}},
        {"PressPlay",
         From::PressHandler,
         true,
         {"#1", "root:4", "kid:1", "root:5", "#2", "root:6", "kid:2"}},
        {"BetweenTicksStop",
         From::BetweenTicks,
         false,
         {"root:4", "kid:1", "#1", "kid:2", "#2", "kid:3"}},
        {"BetweenTicksPlay",
         From::BetweenTicks,
         true,
         {"root:4", "kid:1", "#1", "root:5", "kid:2", "#2", "root:6", "kid:3"}},
    }),
    caseName<OutsideGoto>);

TEST_F(Timeline, GotoToTheCurrentFrameOnlyChangesPlayOrStop) {
  auto c = loud("c", 3).build();
  // This child is placed on frame 3 alone, so entering that frame anew is the case most likely to
  // replace it.
  auto only3 = loud("only3", 1).build();
  start(loud("root", 5).place("c", c, 1, 5).place("only3", only3, 3, 3).build());
  root().gotoAndStop(3);
  // Weak pointers identify the instances without keeping them alive. If a child were replaced and
  // released, lock() would give null and the comparison below would fail.
  std::weak_ptr<Clip> c0 = root().child("c")->weak_from_this();
  std::weak_ptr<Clip> only0 = root().child("only3")->weak_from_this();
  root().child("c")->vars["hp"] = 7;
  take();

  root().gotoAndPlay(3);
  EXPECT_TRUE(root().isPlaying());
  root().gotoAndStop(3);
  EXPECT_FALSE(root().isPlaying());

  // The clips log every frame they run, so an empty log shows that neither goto ran a script of
  // the root or its children.
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(root().currentFrame(), 3);
  EXPECT_EQ(root().child("c"), c0.lock().get());
  EXPECT_EQ(root().child("only3"), only0.lock().get());
  EXPECT_EQ(root().child("c")->var("hp"), 7);
}

// ---- labels and scenes ----

struct LabelCase {
  std::string name;
  std::function<void(Clip&)> go;
  int frame;
  // Empty when no label stands at or before the frame, as on frame 1.
  std::string label;
  std::string scene;
  bool playing;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << c.name;
}

class LabelTimeline : public Timeline {
 protected:
  // Scenes "Intro" (frames 1-3) and "Menu" (4-8); labels "start" at 2 and "end" at 6.
  void SetUp() override {
    // The labels deliberately do not line up with the scenes: "start" at 2 still holds on frames 4
    // and 5, which belong to "Menu".
    start(loud("root", 8)
              .scene("Intro", 1)
              .scene("Menu", 4)
              .label("start", 2)
              .label("end", 6)
              .build());
    take();
  }
};

class LabelRules : public LabelTimeline, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelRules, GotoLandsOnFrame) {
  const auto& p = GetParam();
  p.go(root());
  EXPECT_EQ(root().currentFrame(), p.frame);
  EXPECT_EQ(root().currentLabel(), p.label);
  EXPECT_EQ(root().currentScene(), p.scene);
  EXPECT_EQ(root().isPlaying(), p.playing);
  // The root already stands on frame 1 after SetUp, so a goto there runs no script. Any other
  // target logs its frame exactly once.
  const Log expected = p.frame == 1 ? Log{} : Log{"root:" + std::to_string(p.frame)};
  EXPECT_EQ(log, expected);
}

// Scene-relative numbers count from 1 at the scene's first frame: frame 3 of "Menu" is 4 + 3 - 1 =
// 6. A scene name used as a label moves to its first frame but does not change the current label,
// which stays "start" on frame 4.
INSTANTIATE_TEST_SUITE_P(
    Engine, LabelRules,
    ::testing::ValuesIn(std::vector<LabelCase>{
        {"StaysOnFrame1", [](Clip& r) { r.gotoAndStop(1); }, 1, "", "Intro", false},
        {"Label", [](Clip& r) { r.gotoAndStop("start"); }, 2, "start", "Intro", false},
        {"LabelPlay", [](Clip& r) { r.gotoAndPlay("end"); }, 6, "end", "Menu", true},
        {"LabelHoldsUntilTheNext", [](Clip& r) { r.gotoAndStop(5); }, 5, "start", "Menu", false},
        {"LastFrame", [](Clip& r) { r.gotoAndStop(8); }, 8, "end", "Menu", false},
        {"SceneNameIsItsFirstFrame", [](Clip& r) { r.gotoAndStop("Menu"); }, 4, "start", "Menu",
         false},
        {"SceneRelative", [](Clip& r) { r.gotoAndStop(3, "Menu"); }, 6, "end", "Menu", false},
        {"SceneRelativeFirst", [](Clip& r) { r.gotoAndPlay(1, "Menu"); }, 4, "start", "Menu", true},
        {"SceneRelativeIntro", [](Clip& r) { r.gotoAndStop(3, "Intro"); }, 3, "start", "Intro",
         false},
    }),
    caseName<LabelCase>);

TEST_F(LabelTimeline, UnknownLabelOrSceneThrowsAndLeavesThePlayhead) {
  // Stopping on frame 2 first gives the checks something to catch: a gotoAndPlay() that set the
  // play state before looking up the label would leave the clip playing.
  root().gotoAndStop(2);
  take();
  EXPECT_THROW(root().gotoAndStop("nope"), std::logic_error);
  EXPECT_THROW(root().gotoAndPlay("nope"), std::logic_error);
  EXPECT_THROW(root().gotoAndStop(2, "Nope"), std::logic_error);
  EXPECT_THROW(root().gotoAndPlay(1, "Nope"), std::logic_error);
  EXPECT_THROW(root().frameOf("nope"), std::logic_error);
  EXPECT_EQ(root().currentFrame(), 2);
  EXPECT_FALSE(root().isPlaying());
  EXPECT_EQ(log, Log{});
}

TEST_F(Timeline, UnknownLabelInAFrameScriptFailsTheTick) {
  // The bad goto sits on frame 2, so start() passes and the error arises in tick 1, where it must
  // travel out through run() instead of being swallowed.
  start(loud("root", 3)
            .label("here", 3)
            .script(2, [](Clip& c) { c.gotoAndStop("nowhere"); })
            .build());
  EXPECT_THROW(run(1), std::logic_error);
}

// ---- fresh instances on placement ----

struct IdentityCase {
  std::string name;
  std::vector<std::pair<int, int>> spans;  // placements of "c" on the parent's 5 frames
  int from;                                // the parent's frame before the move
  std::function<void(Timeline&)> move;
  bool sameInstance;
};

void PrintTo(const IdentityCase& c, std::ostream* os) {
  *os << c.name;
}

// The case has left the root stopped, so it must be set playing before ticks can move it. From
// frame 2, two ticks lead through 3 to 4.
void advance(Timeline& t, int ticks) {
  t.root().play();
  t.run(ticks);
  t.root().stop();
}

class PlacementIdentity : public Timeline, public ::testing::WithParamInterface<IdentityCase> {};

// A child that stays placed across a move keeps its state; one placed anew is a
// fresh instance at its frame 1, playing, with the placement's position and no vars.
TEST_P(PlacementIdentity, ChildAfterParentMoves) {
  const auto& p = GetParam();
  ClipBuilder b("root");
  b.frames(5);
  // Spans become separate placements that share the instance name "c". Whether a move stays inside
  // one of them decides if the child is kept.
  for (auto [first, last] : p.spans) b.place("c", symbol("c", 3).build(), first, last, 10, 20);
  start(b.build());
  // The starting frame must lie inside a span, or there is no child to mark.
  root().gotoAndStop(p.from);
  Clip* before = root().child("c");
  ASSERT_NE(before, nullptr);
  std::weak_ptr<Clip> old = before->weak_from_this();
  // These marks differ from a fresh child on each point checked: frame 2 and stopped against frame
  // 1 and playing, x 99 against 10, and one variable against none. The stop also keeps ticks from
  // changing the frame.
  before->gotoAndStop(2);
  before->x = 99;
  before->vars["hp"] = 7;

  p.move(*this);
  Clip* after = root().child("c");
  ASSERT_NE(after, nullptr);
  if (p.sameInstance) {
    EXPECT_EQ(after, old.lock().get());
    EXPECT_EQ(after->currentFrame(), 2);
    EXPECT_FALSE(after->isPlaying());
    EXPECT_EQ(after->x, 99);
    EXPECT_EQ(after->var("hp"), 7);
  } else {
    EXPECT_NE(after, old.lock().get());
    // The old object may still exist for a while after a goto outside a tick, so the test accepts
    // either outcome: already released, or alive but detached.
    EXPECT_FALSE(old.lock() && old.lock()->attached());
    EXPECT_EQ(after->currentFrame(), 1);
    EXPECT_TRUE(after->isPlaying());
    EXPECT_EQ(after->x, 10);
    EXPECT_EQ(after->y, 20);
    EXPECT_TRUE(after->vars.empty());
  }
}

// Wrapping from 5 to 1 keeps the child when one span covers 1-5, since both frames belong to the
// same placement. With spans 1-2 and 4-5 the same wrap leaves one placement and enters the other,
// so the child is new.
INSTANTIATE_TEST_SUITE_P(
    Engine, PlacementIdentity,
    ::testing::ValuesIn(std::vector<IdentityCase>{
        {"AdvanceWithinSpan", {{1, 5}}, 1, [](Timeline& tl) { advance(tl, 2); }, true},
        {"GotoForwardWithinSpan",
         {{1, 5}},
         1,
         [](Timeline& tl) { tl.root().gotoAndStop(4); },
         true},
        {"GotoBackWithinSpan", {{1, 5}}, 4, [](Timeline& tl) { tl.root().gotoAndStop(2); }, true},
        {"AdvanceAcrossGap", {{1, 2}, {4, 5}}, 2, [](Timeline& tl) { advance(tl, 2); }, false},
        {"GotoAcrossGap",
         {{1, 2}, {4, 5}},
         2,
         [](Timeline& tl) { tl.root().gotoAndStop(4); },
         false},
        {"GotoBackAcrossGap",
         {{1, 2}, {4, 5}},
         4,
         [](Timeline& tl) { tl.root().gotoAndStop(1); },
         false},
        {"WrapWithinASpanOverAllFrames", {{1, 5}}, 5, [](Timeline& tl) { advance(tl, 1); }, true},
        {"WrapIntoEarlierSpan", {{1, 2}, {4, 5}}, 5, [](Timeline& tl) { advance(tl, 1); }, false},
    }),
    caseName<IdentityCase>);

TEST_F(Timeline, ChildAbsentInTheGapIsGoneAndReleased) {
  start(symbol("root", 5)
            .place("c", symbol("c", 1).build(), 1, 2)
            .place("c", symbol("c", 1).build(), 4, 5)
            .build());
  run(1);
  // Taken on frame 2, the last frame of the first span. The next tick enters the gap at frame 3,
  // and the clip must be released by the time that tick ends.
  std::weak_ptr<Clip> first = root().child("c")->weak_from_this();
  run(1);
  EXPECT_EQ(root().currentFrame(), 3);
  EXPECT_EQ(root().child("c"), nullptr);
  EXPECT_TRUE(first.expired());
}

TEST_F(Timeline, OneFrameClipKeepsPlaying) {
  start(loud("root", 1).build());
  run(3);
  EXPECT_EQ(root().currentFrame(), 1);
  EXPECT_TRUE(root().isPlaying());
}

// ---- release of removed clips ----

struct RemovalCase {
  std::string name;
  // Starts a root whose child "victim" is removed during tick 1.
  std::function<void(Timeline&)> setup;
};

void PrintTo(const RemovalCase& c, std::ostream* os) {
  *os << c.name;
}

class RemovalRelease : public Timeline, public ::testing::WithParamInterface<RemovalCase> {};

// Removal detaches at once; the object lives until the end of the tick.
TEST_P(RemovalRelease, DetachedAtOnceReleasedAtEndOfTick) {
  GetParam().setup(*this);
  Clip* v = root().child("victim");
  ASSERT_NE(v, nullptr);
  std::weak_ptr<Clip> victim = v->weak_from_this();
  // Per-frame callbacks come last in a tick, so this one sees the result whether input, a timer,
  // the advance or a script did the removal. It captures locals by reference and therefore must
  // not run after this test body ends.
  root().on(EventKind::EnterFrame, "check", [&](const Event&) {
    note(root().child("victim") ? "victim placed" : "victim detached");
    note(victim.expired() ? "released" : "alive");
    // The lock is confined to this statement; a strong pointer kept longer would itself hold the
    // clip and defeat the final expired() check.
    if (auto c = victim.lock()) note(c->attached() || c->parent() ? "still attached" : "off tree");
  });
  run(1);
  EXPECT_EQ(entries(), (Log{"victim detached", "alive", "off tree"}));
  EXPECT_TRUE(victim.expired());
}

INSTANTIATE_TEST_SUITE_P(
    Engine, RemovalRelease,
    ::testing::ValuesIn(std::vector<RemovalCase>{
        {"OwnScript",
         [](Timeline& tl) {
           // The root has one frame and stays there while "victim" advances to its frame 2 in tick
           // 1, where it removes itself.
           tl.start(
               tl.symbol("root", 1)
                   .place("victim", tl.symbol("victim", 2).script(2, removeSelf()).build(), 1, 1)
                   .build());
         }},
        {"SiblingScript",
         [](Timeline& tl) {
           // "killer" is placed first, so its script on frame 2 runs before the turn of "victim"
           // in the same walk.
           auto killer = tl.symbol("killer", 2).script(2, removeSibling("victim")).build();
           tl.start(tl.symbol("root", 1)
                        .place("killer", killer, 1, 1)
                        .place("victim", tl.symbol("victim", 2).build(), 1, 1)
                        .build());
         }},
        {"Timer",
         [](Timeline& tl) {
           tl.start(
               tl.symbol("root", 1).place("victim", tl.symbol("victim", 2).build(), 1, 1).build());
           tl.stage.setTimeout(0, [&tl] { tl.root().child("victim")->remove(); });
         }},
        {"PressHandler",
         [](Timeline& tl) {
           auto v = ClipBuilder("victim").hit({0, 0, 10, 10}).build();
           tl.start(tl.symbol("root", 1).place("victim", v, 1, 1).build());
           // The clip is removed while its own handler is running, which is one reason the object
           // has to outlive the detaching.
           tl.root().child("victim")->on(EventKind::Press, "bye",
                                         [](const Event& e) { e.current->remove(); });
           tl.stage.pointer(Stage::PointerKind::Down, 0, 5, 5);
         }},
        {"ParentLeavesItsFrames",
         [](Timeline& tl) {
           // No code removes the clip here: tick 1 moves the root to frame 2, outside the
           // placement.
           tl.start(
               tl.symbol("root", 2).place("victim", tl.symbol("victim", 2).build(), 1, 1).build());
         }},
    }),
    caseName<RemovalCase>);

TEST_F(Timeline, RemovedClipIgnoresCalls) {
  start(symbol("root", 1).place("c", symbol("c", 4).build(), 1, 1).build());
  // The reference stays usable after remove() because the object is released at the end of a tick.
  // All uses of it must come before run(1) below.
  Clip& c = *root().child("c");
  // Stopping first makes the later check meaningful: if play() or gotoAndPlay() still worked on a
  // removed clip, isPlaying() would be true.
  c.stop();
  c.remove();
  EXPECT_FALSE(c.attached());
  EXPECT_EQ(c.parent(), nullptr);
  EXPECT_EQ(root().child("c"), nullptr);
  c.play();
  c.gotoAndPlay(3);
  c.on(EventKind::EnterFrame, "late", [this](const Event&) { note("late"); });
  EXPECT_EQ(c.addChild("k", symbol("k", 1).build()), nullptr);
  c.remove();
  EXPECT_FALSE(c.isPlaying());
  EXPECT_EQ(c.currentFrame(), 1);
  EXPECT_FALSE(c.hasListener(EventKind::EnterFrame, "late"));
  run(1);
  EXPECT_EQ(entries(), Log{});
}

// Ancestor lookup goes by symbol, not by instance name, and stops at the
// nearest match: a screen nested in a screen of the same symbol owns its own
// buttons. Tree (instance:symbol):
//   root:screen > panel:frame > inner:screen > btn:button
//               > screen:label (named like the symbol it is not)
struct AncestorCase {
  std::string name;
  std::string from;    // path from the root ("" is the root)
  std::string symbol;  // symbol looked for
  std::string found;   // path of the clip found, "-" for none
};

class AncestorLookup : public Timeline, public ::testing::WithParamInterface<AncestorCase> {};

TEST_P(AncestorLookup, FindsNearestBySymbol) {
  const AncestorCase& tc = GetParam();
  // Two definitions share the symbol "screen", this one and the root's, so a lookup from "btn" has
  // two possible matches and must stop at the nearer.
  ClipDefPtr inner = symbol("screen", 1).place("btn", symbol("button", 1).build(), 1, 1).build();
  ClipDefPtr panel = symbol("frame", 1).place("inner", inner, 1, 1).build();
  start(symbol("screen", 1)
            .place("panel", panel, 1, 1)
            .place("screen", symbol("label", 1).build(), 1, 1)
            .build());
  Clip* from = tc.from.empty() ? &root() : root().path(tc.from);
  ASSERT_NE(from, nullptr);
  // "-" and the empty string mean different things: "-" expects no match, while "" expects the
  // root itself, which is handled here without a path lookup.
  Clip* want = tc.found == "-" ? nullptr : tc.found.empty() ? &root() : root().path(tc.found);
  EXPECT_EQ(from->ancestor(tc.symbol), want);
}

// The clip named "screen" has the symbol "label", so searching from it for "screen" passes over it
// and finds the root. The search starts at the clip itself and goes up, so the root does not find
// "button" beneath it.
INSTANTIATE_TEST_SUITE_P(Engine, AncestorLookup,
                         ::testing::ValuesIn(std::vector<AncestorCase>{
                             {"NearestOfTwoNestedScreens", "panel.inner.btn", "screen",
                              "panel.inner"},
                             {"SkipsClipsBetween", "panel.inner.btn", "frame", "panel"},
                             {"ClipItselfCounts", "panel.inner", "screen", "panel.inner"},
                             {"OutsideTheInnerScreenFindsTheOuter", "panel", "screen", ""},
                             {"InstanceNameIsNotASymbol", "screen", "screen", ""},
                             {"NoneAboveReturnsNull", "panel.inner.btn", "menu", "-"},
                             {"DoesNotLookDown", "", "button", "-"},
                         }),
                         caseName<AncestorCase>);

TEST_F(Timeline, RemovedClipHasNoAncestorButItself) {
  start(symbol("screen", 1).place("btn", symbol("button", 1).build(), 1, 1).build());
  Clip& btn = *root().child("btn");
  btn.remove();
  // Removal cuts the link to the parent, so the search ends at the clip itself and no longer
  // reaches the root, whose symbol is "screen".
  EXPECT_EQ(btn.ancestor("screen"), nullptr);
  EXPECT_EQ(btn.ancestor("button"), &btn);
}

}  // namespace
}  // namespace v2::test
