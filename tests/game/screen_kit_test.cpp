/*
 * Exercises the helpers that screens are built with: wiring controls to the clip that owns them,
 * searching for clips by name, timers, text fields, number formatting and views laid over frames.
 * The first fixture holds a small tree of clips in which a screen sits inside another screen, and
 * its handlers write to a log which the tests then compare. Events are delivered straight to a
 * clip and time passes by running stage ticks. The views have a fixture of their own, which builds
 * a definition and checks it both as data and while it plays.
 */
#include "game/screen_kit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/game_root.hpp"
#include "game/web_addresses.hpp"
#include "platform/headless/headless_system.hpp"
#include "platform/stage.hpp"

namespace v2 {
namespace {

// Gives each parameterized case its readable name in the test list. It works for any case struct
// with a `name` member, which must be unique within its suite and made of letters, digits or
// underscores.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

ClipDefPtr button(const std::string& symbol) {
  return ClipBuilder(symbol).hit({0, 0, 20, 10}).build();
}

// A game root holding a shop screen (instance:symbol):
//   shop:shop > buy_btn:button
//             > panel:frame > ok_btn:button
//                           > inner:shop > btn:button   (a screen within the screen)
//             > price_txt:field
// Handlers log the name of the clip they were given.
class ScreenKit : public ::testing::Test {
 protected:
  // The headless system is the one service supplied, so an opened address ends up in
  // `system.urls`. It is declared before `stage`, and therefore exists before the stage gets its
  // address and outlives it.
  ScreenKit() : stage(Services{nullptr, nullptr, &system, nullptr}) {
    // The inner clip has the same symbol, "shop", as the outer screen but another instance name.
    // That lets the tests tell the nearest owner from the outermost one.
    ClipDefPtr inner = ClipBuilder("shop").place("btn", button("button"), 1, 1).build();
    ClipDefPtr panel = ClipBuilder("frame")
                           .place("ok_btn", button("button"), 1, 1, 0, 20)
                           .place("inner", inner, 1, 1, 0, 40)
                           .build();
    ClipDefPtr shop = ClipBuilder("shop")
                          .place("buy_btn", button("button"), 1, 1)
                          .place("panel", panel, 1, 1, 0, 40)
                          .place("price_txt", ClipBuilder("field").build(), 1, 1)
                          .build();
    root =
        std::make_shared<GameRoot>(ClipBuilder("root").place("shop", shop, 1, 1).build(), &stage);
    stage.setRoot(root);
  }

  // Throws on a wrong path, so that a mistyped name fails the test with the path in the message
  // instead of dereferencing null.
  Clip& at(const std::string& path) {
    Clip* c = root->path(path);
    if (!c) throw std::runtime_error("no clip " + path);
    return *c;
  }
  // The handler captures the fixture and writes the instance name, not the symbol: for the nested
  // screen the log reads "inner", although its symbol is "shop".
  kit::ClipAction logs() {
    return [this](Clip& c) { log.push_back(c.name()); };
  }
  // Addresses the clip directly, without pointer coordinates, so overlapping clips cannot take the
  // press.
  void press(const std::string& path) { stage.deliver(at(path), EventKind::Press); }

  HeadlessSystem system;
  Stage stage;
  std::shared_ptr<GameRoot> root;
  std::vector<std::string> log;
};

// ---- wiring ----------------------------------------------------------------

struct WireCase {
  const char* name;
  const char* from;     // the clip the wiring starts from
  const char* control;  // path below `from` ("" is `from` itself)
  const char* owner;    // for wireTo; null: wire (the screen `from` is)
  const char* pressed;  // the control, from the root
  const char* actedOn;  // the clip the handler got
};

class Wiring : public ScreenKit, public ::testing::WithParamInterface<WireCase> {};

TEST_P(Wiring, HandlerGetsTheOwningClip) {
  const WireCase& c = GetParam();
  // A null owner selects `wire`, where the symbol of the starting clip decides who owns the
  // control. Otherwise `wireTo` is given the owner's symbol outright.
  Clip* wired = c.owner ? kit::wireTo(at(c.from), c.control, EventKind::Press, "h", c.owner, logs())
                        : kit::wire(at(c.from), c.control, EventKind::Press, "h", logs());
  // Compared by address, because instance and symbol names alone would not show that the right
  // clip was wired.
  ASSERT_EQ(wired, &at(c.pressed));
  press(c.pressed);
  EXPECT_EQ(log, std::vector<std::string>{c.actedOn});
}

// The owner is the nearest clip going up with the wanted symbol. For "panel.inner.btn" wired from
// the outer shop, that is "inner", since it is a "shop" too. A control wired on itself has its own
// symbol, "button", as the wanted one and so receives itself. In the last case the owner lies
// above the clip the wiring starts from.
INSTANTIATE_TEST_SUITE_P(
    Kit, Wiring,
    ::testing::ValuesIn(std::vector<WireCase>{
        {"ChildOfTheScreen", "shop", "buy_btn", nullptr, "shop.buy_btn", "shop"},
        {"ThroughAPanel", "shop", "panel.ok_btn", nullptr, "shop.panel.ok_btn", "shop"},
        {"NestedScreenOwnsItsControls", "shop", "panel.inner.btn", nullptr, "shop.panel.inner.btn",
         "inner"},
        {"ControlWiredOnItself", "shop.buy_btn", "", nullptr, "shop.buy_btn", "buy_btn"},
        {"ToAnOwnerBetween", "shop", "panel.ok_btn", "frame", "shop.panel.ok_btn", "panel"},
        {"ToTheScreenFromAPanel", "shop.panel", "ok_btn", "shop", "shop.panel.ok_btn", "shop"},
    }),
    caseName<WireCase>);

TEST_F(ScreenKit, WiringAMissingPathDoesNothing) {
  EXPECT_EQ(kit::wire(at("shop"), "panel.no_btn", EventKind::Press, "h", logs()), nullptr);
  EXPECT_EQ(kit::wireTo(at("shop"), "nothing", EventKind::Press, "h", "shop", logs()), nullptr);
  EXPECT_EQ(kit::wireRoot(at("shop"), "gone", EventKind::Press, "fb_go", &GameRoot::fb_go),
            nullptr);
  // A failed lookup must not fall back to wiring the starting clip.
  EXPECT_FALSE(at("shop").listens(EventKind::Press));
}

// The handler's name is its identity on a clip: a second wiring under "buy" leaves one handler, so
// a screen may wire its controls again on re-entry without doubling their effect.
TEST_F(ScreenKit, WiringTwiceUnderOneNameRunsOnce) {
  kit::wire(at("shop"), "buy_btn", EventKind::Press, "buy", logs());
  kit::wire(at("shop"), "buy_btn", EventKind::Press, "buy", logs());
  press("shop.buy_btn");
  EXPECT_EQ(log, std::vector<std::string>{"shop"});
}

TEST_F(ScreenKit, WiredKindOnly) {
  kit::wire(at("shop"), "buy_btn", EventKind::Click, "buy", logs());
  press("shop.buy_btn");
  EXPECT_TRUE(log.empty());
  stage.deliver(at("shop.buy_btn"), EventKind::Click);
  EXPECT_EQ(log, std::vector<std::string>{"shop"});
}

TEST_F(ScreenKit, ControlOffItsScreenDoesNothing) {
  Clip& btn = at("shop.buy_btn");
  // The handler is made from a symbol alone and looks for its owner when the event arrives,
  // starting at the event's clip. It is called by hand here because a removed button would not be
  // pressed on the stage.
  const Handler h = kit::toScreen("shop", logs());
  btn.remove();
  h(Event{EventKind::Press, &btn, &btn, {}, 0});
  EXPECT_TRUE(log.empty());
}

TEST_F(ScreenKit, WireRootRunsTheRootsHandler) {
  kit::wireRoot(at("shop"), "panel.ok_btn", EventKind::Press, "fb_go", &GameRoot::fb_go);
  press("shop.panel.ok_btn");
  // The address recorded by the headless system proves that the root's own member function ran.
  EXPECT_EQ(system.urls, std::vector<std::string>{web::kStudioSocialPage});
}

// The nearest of that name going up: a child first, then a sibling, then a
// sibling of an ancestor; the nearer of two same-named clips wins.
TEST_F(ScreenKit, FindNearLooksAmongTheChildrenOfEachAncestor) {
  // Adds a second "price_txt" deeper in the tree, so that the searches below have a nearer and a
  // farther clip of that name to choose between.
  at("shop.panel.inner").addChild("price_txt", ClipBuilder("field").build());
  EXPECT_EQ(kit::findNear(at("shop.panel"), "ok_btn"), &at("shop.panel.ok_btn"));
  EXPECT_EQ(kit::findNear(at("shop.panel.ok_btn"), "inner"), &at("shop.panel.inner"));
  EXPECT_EQ(kit::findNear(at("shop.panel.ok_btn"), "buy_btn"), &at("shop.buy_btn"));
  EXPECT_EQ(kit::findNear(at("shop.panel.inner.btn"), "price_txt"),
            &at("shop.panel.inner.price_txt"));
  // From ok_btn the search looks among the panel's children, then the shop's. It does not descend
  // into "inner", so the field added there is passed over although it lies under the same panel.
  EXPECT_EQ(kit::findNear(at("shop.panel.ok_btn"), "price_txt"), &at("shop.price_txt"));
  EXPECT_EQ(kit::findNear(at("shop.panel.ok_btn"), "nothing"), nullptr);
}

// ---- timers ----------------------------------------------------------------

TEST_F(ScreenKit, TimerFiresOnItsClipAfterTheDelay) {
  // A tick is about 33 ms. Two ticks stay below the delay of 100 ms and four, about 133 ms, are
  // past it, so the test does not depend on how the third tick, right at the limit, is rounded.
  kit::after(at("shop.panel"), 100, logs());
  stage.runTicks(2);  // 67 ms
  EXPECT_TRUE(log.empty());
  stage.runTicks(2);
  EXPECT_EQ(log, std::vector<std::string>{"panel"});
  // Ten more ticks would show a repeating timer; it must fire once.
  stage.runTicks(10);
  EXPECT_EQ(log.size(), 1u);
}

// The timer holds its clip, not a name: once the clip is removed it does
// nothing, even when a clip of the same name has taken its place.
struct TimerCase {
  const char* name;
  bool replace;  // a new clip placed under the same name
};

class TimerDiesWithItsClip : public ScreenKit, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerDiesWithItsClip, AfterRemoval) {
  const TimerCase& c = GetParam();
  // 200 ms is about six ticks: the clip is removed after one, and the ten that follow go well past
  // the moment the timer would have fired.
  kit::after(at("shop.panel"), 200, logs());
  stage.runTicks(1);
  at("shop.panel").remove();
  if (c.replace) at("shop").addChild("panel", ClipBuilder("frame").build());
  stage.runTicks(10);
  EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(Kit, TimerDiesWithItsClip,
                         ::testing::ValuesIn(std::vector<TimerCase>{
                             {"Removed", false},
                             {"RemovedAndReplacedByName", true},
                         }),
                         caseName<TimerCase>);

// ---- text ------------------------------------------------------------------

TEST_F(ScreenKit, SetTextFillsTheFieldAtThePath) {
  // The result tells whether the path led to a clip. An empty path means the starting clip itself,
  // as it does for wiring.
  EXPECT_TRUE(kit::setText(at("shop"), "price_txt", "$40"));
  EXPECT_TRUE(kit::setText(at("shop"), "panel.inner", "inner"));
  EXPECT_TRUE(kit::setText(at("shop.buy_btn"), "", "BUY"));
  EXPECT_EQ(at("shop.price_txt").text, "$40");
  EXPECT_EQ(at("shop.panel.inner").text, "inner");
  EXPECT_EQ(at("shop.buy_btn").text, "BUY");
  // A missing field gives false, and the text must not land on its parent instead, which the last
  // check confirms.
  EXPECT_FALSE(kit::setText(at("shop"), "panel.nothing", "x"));
  EXPECT_EQ(at("shop.panel").text, "");
}

// One number with its two readings: `whole` is the plain text and `money` the same digits after a
// dollar sign, which stands before the minus.
struct NumberCase {
  const char* name;
  double value;
  const char* whole;
  const char* money;
};

class Numbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, ReadAsTheScreensShowThem) {
  EXPECT_EQ(kit::wholeText(GetParam().value), GetParam().whole);
  EXPECT_EQ(kit::moneyText(GetParam().value), GetParam().money);
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Values that are not finite read as
// 0. Larger ones are held at plus or minus 9223372036854775807, because converting a double
// outside the 64-bit range is undefined in C++. Two to the 63rd is the first double past the upper
// end, so a bound compared carelessly would let it through.
INSTANTIATE_TEST_SUITE_P(
    Kit, Numbers,
    ::testing::ValuesIn(std::vector<NumberCase>{
        {"Zero", 0, "0", "$0"},
        {"Whole", 920, "920", "$920"},
        {"NoGrouping", 1250000, "1250000", "$1250000"},
        {"JustBelowAHalf", 2.4999, "2", "$2"},
        {"HalfRoundsAway", 2.5, "3", "$3"},
        {"NegativeHalfRoundsAway", -2.5, "-3", "$-3"},
        {"Negative", -40, "-40", "$-40"},
        {"BeyondInt32", 5e9, "5000000000", "$5000000000"},
        {"NotANumber", std::numeric_limits<double>::quiet_NaN(), "0", "$0"},
        {"Infinite", std::numeric_limits<double>::infinity(), "0", "$0"},
        {"BeyondInt64", 1e300, "9223372036854775807", "$9223372036854775807"},
        {"BelowInt64", -1e300, "-9223372036854775807", "$-9223372036854775807"},
        {"TwoToThe63", 9223372036854775808.0, "9223372036854775807", "$9223372036854775807"},
    }),
    caseName<NumberCase>);

// ---- views -----------------------------------------------------------------

// A screen of four frames: a "room" view on 2 whose backdrop arrives on 1,
// and a "shelf" view on 3 whose sign stays on to 4; the views are made
// interleaved, as a screen whose pieces overlap makes them.
class Views : public ::testing::Test {
 protected:
  // Both views write into the one builder, so their calls must come before `build()`. The set-up
  // handlers capture the fixture for its log.
  Views() {
    ClipBuilder b("shop");
    b.frames(4);
    kit::View room(b, 2, "room");
    kit::View shelf(b, 3, "shelf");
    // An explicit range overrides the view's own frame: the backdrop is there from frame 1, while
    // the door, given no range, is on frame 2 alone.
    room.place("backdrop", ClipBuilder("art").build(), kit::Frames{1, 2})
        .place("door", button("button"), Rect{10, 20, 30, 40});
    shelf.place("sign", ClipBuilder("art").build(), kit::Frames{3, 4}, Point{5, 6});
    // Hidden pieces are placed like the others and merely start invisible, so a handler can find
    // them by name and show them. A second `setUp` adds to the first, and they run in the order
    // given.
    room.placeHidden("notice", ClipBuilder("art").build(), Point{7, 8})
        .setUp([this](Clip& s) { log.push_back("room " + std::to_string(s.currentFrame())); })
        .setUp([this](Clip&) { log.push_back("room again"); });
    shelf.placeHidden("tag", ClipBuilder("art").build(), kit::Frames{3, 4}, Point{1, 2});
    // Stopping here holds the playhead on 3; otherwise it would run on to 4 and wrap round into
    // the room again.
    shelf.setUp([this](Clip& s) {
      log.push_back("shelf " + std::to_string(s.currentFrame()));
      s.stop();
    });
    def = b.build();
  }

  ClipDefPtr def;
  std::vector<std::string> log;
};

TEST_F(Views, LabelTheirFrames) {
  EXPECT_EQ(def->frameOfLabel("room"), 2);
  EXPECT_EQ(def->frameOfLabel("shelf"), 3);
  // Just the two views' labels: a placement that spans further frames must not label them.
  EXPECT_EQ(def->labels.size(), 2u);
}

// The list keeps the order of the calls across both views, not grouped by view: "sign" of the
// shelf comes before "notice" of the room. A change that collected placements per view would break
// this.
TEST_F(Views, PlaceInCallOrderOnTheirFrames) {
  struct Want {
    const char* name;
    int first, last;
    double x, y;
    bool visible;
  };
  const Want want[] = {{"backdrop", 1, 2, 0, 0, true},
                       {"door", 2, 2, 10, 20, true},
                       {"sign", 3, 4, 5, 6, true},
                       {"notice", 2, 2, 7, 8, false},
                       {"tag", 3, 4, 1, 2, false}};
  // Must stop the test on a mismatch, since the loop indexes both lists by the same number.
  ASSERT_EQ(def->placements.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    const Placement& p = def->placements[i];
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(p.name, want[i].name);
    EXPECT_EQ(p.first, want[i].first);
    EXPECT_EQ(p.last, want[i].last);
    EXPECT_EQ(p.x, want[i].x);
    EXPECT_EQ(p.y, want[i].y);
    EXPECT_EQ(p.visible, want[i].visible);
  }
}

TEST_F(Views, SetUpRunsOnEachEntryToItsFrame) {
  Stage stage;
  Clip& shop = stage.setRoot(def);
  // One "shelf 3" after three ticks shows that standing on a frame does not run its set-up again.
  stage.runTicks(3);  // frames 2 and 3; the shelf stops
  EXPECT_EQ(log, (std::vector<std::string>{"room 2", "room again", "shelf 3"}));
  log.clear();
  // A jump by label runs the set-up within the call itself; no tick passes before the log is read.
  shop.gotoAndStop("room");
  EXPECT_EQ(log, (std::vector<std::string>{"room 2", "room again"}));
  ASSERT_NE(shop.child("notice"), nullptr);
  EXPECT_FALSE(shop.child("notice")->visible);
}

}  // namespace
}  // namespace v2
