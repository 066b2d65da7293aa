/*
 * Stages a briefcase deal on a ferry quay at dusk between two men who act on their own timelines.
 * Each frame goes through buyerAt or sellerAt, and the drawing, the hit zone and the hanging case
 * all come from the stance they return, so they move together. The clips steer each other by
 * events: the seller idles for a counted number of passes, then shoots the buyer and takes his
 * case, while the buyer has a run for taking the seller's. A case changes hands when its owner's
 * case clip is hidden on the frame where the taker starts drawing a copy.
 */
#include "missions/catalogue/m22_briefcases/scene.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/photos.hpp"
#include "missions/kit/props.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/kit/timeline_person.hpp"
#include "missions/mission_definition.hpp"
#include "missions/mission_events.hpp"
#include "platform/clip.hpp"

namespace v2::scene22 {

namespace {

using scene::TimeOfDay;

constexpr TimeOfDay kTime = TimeOfDay::Dusk;
// Adjusts a raw colour for dusk. Lit things such as the ferry's windows take Color::hex directly
// instead, so they stand out against the tinted walls.
const scene::Tint tinted{kTime};

// The picture is stacked from these: sky down to 168, water from there to 232, then the quay to
// the bottom at 320, with the men's feet at 292.
constexpr double kWaterTop = 168;
constexpr double kQuayEdge = 232;
constexpr double kFeetY = 292;
constexpr double kBuyerX = 204;   // T1
constexpr double kSellerX = 262;  // T2

// The buyer's sequences on his own timeline.
constexpr int kBuyerReact = 65;
// The shot run has no stop, so after its 23 frames (117 to 139) the playhead goes on into the
// death at 140.
constexpr int kBuyerShot = 117;
constexpr int kBuyerDeath = 140;
constexpr int kBuyerDeathLast = 264;
constexpr int kBuyerTake = 265;
constexpr int kBuyerTakeLast = 378;
// The seller's.
constexpr int kSellerShootLast = 159;
constexpr int kSellerReact = 160;
constexpr int kSellerReactLast = 215;
constexpr int kSellerDeath = 216;
constexpr int kSellerDeathLast = 269;

// Shared by the owner's case clip, the copy the taker carries and the photo, so a case keeps its
// colour when it changes hands.
const Color kBlackCase = Color::hex(0x1e1e22);
const Color kBrownCase = Color::hex(0x7a4a22);

// How a man stands on a frame of his timeline: the rig's pose and time, how
// far he has walked from his place, and which way he faces.
struct Stance {
  Pose pose = Pose::Idle;
  // The idle and talk stances pass the timeline frame through, the shooting one is lined up on its
  // firing frame, and the others count from the start of their pose.
  double t = 0;
  // Relative to where placeScene puts the clip; positive is to the right.
  double dx = 0;
  double facing = 1;
};

Stance buyerAt(int f) {
  if (f <= kBuyerIdleLast) return {Pose::Idle, static_cast<double>(f), 0, 1};
  if (f < kBuyerShot) return {Pose::Duck, static_cast<double>(f - kBuyerReact), 0, 1};
  if (f < kBuyerDeath) return {Pose::Flinch, static_cast<double>(f - kBuyerShot), 0, 1};
  if (f <= kBuyerDeathLast) return {Pose::Death, static_cast<double>(f - kBuyerDeath), 0, 1};
  // He walks over to the fallen man, crouches for the brown case, and leaves.
  if (f < 300) return {Pose::Walk, static_cast<double>(f - kBuyerTake), (f - kBuyerTake) * 1.3, 1};
  // 35 frames at 1.3 make 45.5, so the crouch starts where the walk ends. That is x 249.5 in the
  // scene, beside the seller's fallen case, which lies from 235 to 248.
  if (f < 335) return {Pose::Crouch, static_cast<double>(f - 300), 45.5, 1};
  // He turns round and the pose time restarts; by frame 378 he has gone 43 * 1.6 = 68.8 to the
  // left, to -23.3.
  return {Pose::Walk, static_cast<double>(f - 335), 45.5 - (f - 335) * 1.6, -1};
}

Stance sellerAt(int f) {
  if (f < kSellerShoot) return {Pose::Talk, static_cast<double>(f), 0, -1};
  if (f <= kSellerShootLast) {
    // The shot goes off on the rig's firing frame at kSellerFires; then he
    // walks to the buyer's case, picks it up and makes off with both.
    if (f < 90)
      return {Pose::Shoot, static_cast<double>(f - kSellerFires + kShootFireFrame), 0, -1};
    // At 1.4 a frame the walk meets the crouch at -37.8 without a jump when kSellerTakes is 27
    // frames on, at 117. Moving that constant means working out the 37.8 again in both lines
    // below.
    if (f < kSellerTakes) return {Pose::Walk, static_cast<double>(f - 90), -(f - 90) * 1.4, -1};
    if (f < 125) return {Pose::Crouch, static_cast<double>(f - kSellerTakes), -37.8, -1};
    // Picks up from the crouch's place and heads right, reaching 16.6 at frame 159.
    return {Pose::Walk, static_cast<double>(f - 125), -37.8 + (f - 125) * 1.6, 1};
  }
  if (f <= kSellerReactLast) return {Pose::Duck, static_cast<double>(f - kSellerReact), 0, -1};
  return {Pose::Death, static_cast<double>(f - kSellerDeath), 0, -1};
}

PersonLook buyerLook() {
  PersonLook l;
  l.skin = Color::hex(0xe0b090);
  l.hairStyle = HairStyle::Hat;
  l.hat = Color::hex(0x3a3a40);
  l.topType = TopType::Coat;
  l.top = Color::hex(0x5a6070);
  l.shirt = Color::hex(0xe8e4da);
  l.tie = true;
  l.tieColor = Color::hex(0x2a2a30);
  l.trousers = Color::hex(0x2a2a34);
  l.build = Build::Slim;
  return scene::tintLook(l, kTime);
}

// The flag changes nothing but the item, so the pistol can come and go between frames on the same
// man.
PersonLook sellerLook(bool armed) {
  PersonLook l;
  l.skin = Color::hex(0xc08a62);
  l.hair = Color::hex(0x1a1410);
  l.topType = TopType::SuitJacket;
  l.top = Color::hex(0x6a4a30);
  l.shirt = Color::hex(0x1a1a1e);
  l.trousers = Color::hex(0x3a2a20);
  l.build = Build::Heavy;
  l.sunglasses = true;
  l.item = armed ? Item::Pistol : Item::None;
  return scene::tintLook(l, kTime);
}

// A briefcase with its handle, held at the hand of a man standing at the
// origin, or lying flat on the ground beside him.
void drawCase(Canvas& c, const Color& colour, double x, double y, bool lying) {
  // Here y is the ground the case rests on; for a hanging case it is the top of the body, with the
  // handle rising 2 above it.
  if (lying) {
    c.fillRect(x, y - 4, 13, 4, colour);
    c.fillRect(x, y - 4, 13, 0.8, colour.mix(Color::hex(0xffffff), 0.25));
    return;
  }
  c.beginPath();
  c.rect(x + 4, y - 2, 5, 2.2);
  c.stroke(colour.mix(Color::hex(0x000000), 0.3), 1);
  c.roundedRect(x, y, 13, 9, 1);
  c.fill(colour);
  c.fillRect(x, y + 3, 13, 0.6, colour.mix(Color::hex(0x000000), 0.35));
  c.fillRect(x + 2, y + 1, 1.4, 1.4, Color::hex(0xd8b050));
  c.fillRect(x + 9.6, y + 1, 1.4, 1.4, Color::hex(0xd8b050));
}

// Where a man's case hangs on a stance: from his front hand by the hip.
Point caseAt(const PersonLook& look, const Stance& s) {
  const Rect z = personHitZone(look, s.pose, s.t, s.facing);
  // 6.5 is half the case's width of 13, so its middle sits 3 ahead of the zone's middle on the
  // side he faces. For a zone from -6 to 6, facing right with no walk, x is 0 + 3 - 6.5 = -3.5.
  return {s.dx + z.x + z.width / 2 + s.facing * 3 - 6.5, z.bottom() + 5};
}

void drawStance(Canvas& c, const PersonLook& look, const Stance& s) {
  c.save();
  c.translate(s.dx, 0);
  drawPerson(c, look, s.pose, s.t, s.facing);
  c.restore();
}

// Adds the same dx that drawStance translates by, so a shot is tested where the man is seen. The
// two must change together.
std::optional<Rect> stanceZone(const PersonLook& look, const Stance& s) {
  const Rect z = personHitZone(look, s.pose, s.t, s.facing);
  return Rect{z.x + s.dx, z.y, z.width, z.height};
}

// A run of a man's timeline drawn and zoned from his stance on each frame.
mission_kit::Run stanceRun(std::string label, int first, int last, bool stop, Stance (*at)(int),
                           std::function<PersonLook(int)> look,
                           std::function<void(Canvas&, int)> extra = {}) {
  mission_kit::Run run;
  run.label = std::move(label);
  run.first = first;
  run.last = last;
  run.stopAtEnd = stop;
  // t counts from 0 within the run, while the stance and look functions expect timeline frames. In
  // the buyer's react run t = 5 becomes frame 70, which buyerAt turns back into Duck at time 5.
  // The captures are copies because the lambda outlives this call.
  run.draw = [first, at, look, extra](Canvas& c, int t) {
    drawStance(c, look(first + t), at(first + t));
    // Drawn over the man and outside his translation, so extra has to add dx itself, as caseAt
    // does.
    if (extra) extra(c, first + t);
  };
  run.zone = [first, at, look](int t) { return stanceZone(look(first + t), at(first + t)); };
  return run;
}

// The man's own case, following him: in his hand, or on the ground once he
// has fallen. Hidden when the other man takes it.
ClipDefPtr caseDef(const std::string& symbol, Color colour, Stance (*at)(int),
                   std::function<PersonLook(int)> look, int fallsFrom, int fallsTo) {
  return ClipBuilder(symbol)
      .art([colour, at, look, fallsFrom, fallsTo](Canvas& c, const Clip& self) {
        // The case has no timeline of its own: it reads the man's frame each time it draws, and so
        // stays in step when an event makes him jump.
        const Clip* man = self.parent();
        if (!man) return;
        const int f = man->currentFrame();
        const Stance s = at(f);
        if (f >= fallsFrom && f <= fallsTo) {
          // It lands in front of him, at 14 to 27 when he faces right and -27 to -14 when he faces
          // left. dx is left out because both men fall on their own place, where it is 0.
          drawCase(c, colour, s.facing > 0 ? 14 : -27, 0, true);
          return;
        }
        const Point p = caseAt(look(f), s);
        drawCase(c, colour, p.x, p.y, false);
      })
      .build();
}

ClipDefPtr buyerDef() {
  auto look = [](int) { return buyerLook(); };
  // From the pick-up on he carries the brown case as well, in his other hand.
  auto brown = [](Canvas& c, int f) {
    // The run opens with the walk over, so nothing is drawn before the pick-up frame, on which the
    // event below hides the seller's own clip of this case.
    if (f < kBuyerTakes) return;
    const Stance s = buyerAt(f);
    const Point p = caseAt(buyerLook(), s);
    // Set 5 behind and 1 below his own case, so that both can be seen.
    drawCase(c, kBrownCase, p.x - s.facing * 5, p.y + 1, false);
  };
  mission_kit::TimelinePersonSpec spec;
  spec.symbol = "buyer";
  spec.runs = {stanceRun("idle", 1, kBuyerIdleLast, false, buyerAt, look),
               stanceRun("react", kBuyerReact, kBuyerShot - 1, true, buyerAt, look),
               stanceRun("shot", kBuyerShot, kBuyerDeath - 1, false, buyerAt, look),
               stanceRun("death", kBuyerDeath, kBuyerDeathLast, true, buyerAt, look),
               stanceRun("takeBriefcase", kBuyerTake, kBuyerTakeLast, true, buyerAt, look, brown)};
  // The case drops 4 frames into the shot run, at 121, and lies there until 264. A direct jump to
  // the death at 140 lands inside that range, so it is on the ground at once.
  spec.parts = {{"briefcase", caseDef("black_case", kBlackCase, buyerAt, look, kBuyerShot + 4,
                                      kBuyerDeathLast)}};
  // The idle run has no stop; the jump back to frame 1 is what loops it.
  spec.events = {{kBuyerIdleLast, ev::playFrom("T1", 1)}, {kBuyerTakes, ev::hide("T2.briefcase")}};
  return mission_kit::buildTimelinePerson(spec);
}

ClipDefPtr sellerDef() {
  auto look = [](int f) { return sellerLook(f >= kSellerShoot && f < 90); };
  // Once he has taken it, the buyer's black case is in his other hand.
  auto black = [](Canvas& c, int f) {
    if (f < kSellerTakes || f > kSellerShootLast) return;
    const Stance s = sellerAt(f);
    const Point p = caseAt(sellerLook(false), s);
    drawCase(c, kBlackCase, p.x - s.facing * 5, p.y + 1, false);
  };
  // Seven more passes over frames 3 to 47, then he draws.
  auto shoot = ev::play("T2", "shoot");
  // Going back to frame 3 skips the reset on frame 1, which would otherwise clear the count on
  // each pass, and he would never draw. If kSellerPasses were 2, the end frame would count 1, then
  // 2, and shoot on the third arrival.
  FrameScript passEnd = [shoot](Clip& c) {
    if (c.var("passes") >= kSellerPasses) {
      shoot(c);
      return;
    }
    c.vars["passes"] = c.var("passes") + 1;
    c.gotoAndPlay(3);
  };
  mission_kit::TimelinePersonSpec spec;
  spec.symbol = "seller";
  spec.runs = {stanceRun("idle", 1, kSellerPassEnd, false, sellerAt, look),
               stanceRun("shoot", kSellerShoot, kSellerShootLast, true, sellerAt, look, black),
               stanceRun("react", kSellerReact, kSellerReactLast, true, sellerAt, look),
               stanceRun("death", kSellerDeath, kSellerDeathLast, true, sellerAt, look)};
  // In his hand for frames 216 to 219 of the death and on the ground from 220, well before the
  // buyer, who sets off at the same time, arrives after 35 frames.
  spec.parts = {{"briefcase", caseDef("brown_case", kBrownCase, sellerAt, look, kSellerDeath + 4,
                                      kSellerDeathLast)}};
  spec.events = {{1, ev::resetCounter("passes")},
                 {kSellerPassEnd, passEnd},
                 {kSellerShoot, ev::setFlag(&GameState::reacting, true)},
                 {kSellerFires, ev::play("T1", "shot")},
                 {kSellerTakes, ev::all({ev::hide("T1.briefcase"),
                                         ev::fail(FailReason::TargetEscaped), ev::checker(2)})}};
  return mission_kit::buildTimelinePerson(spec);
}

// --- The backdrop -------------------------------------------------------------------

void drawFerry(Canvas& c) {
  const double x0 = 286;
  const double deck = 196;
  // Hull, two decks of windows, the funnel.
  art::polygon(c, {{x0, deck}, {480, deck}, {480, 226}, {x0 + 14, 226}}, tinted(0xf0ece4));
  c.fillRect(x0, 214, 480 - x0, 5, tinted(0x2a4a8a));
  c.fillRect(x0 + 26, 172, 480 - x0 - 26, 24, tinted(0xe8e4dc));
  c.fillRect(x0 + 50, 154, 480 - x0 - 50, 18, tinted(0xe0dcd4));
  c.beginPath();
  for (double x = x0 + 32; x < 474; x += 13) c.rect(x, 178, 8, 7);
  // The last window of this row starts at 472 and ends at 480, right on the picture's edge.
  for (double x = x0 + 56; x < 474; x += 13) c.rect(x, 159, 8, 6);
  c.fill(Color::hex(0xffd890, 0.9));
  // Its middle is x 419, where propsDef starts the smoke, so the two must move together.
  c.fillRect(410, 126, 18, 28, tinted(0xc03a2a));
  c.fillRect(410, 126, 18, 4, tinted(0x1a1a1e));
  c.text("ISLAND LINE", x0 + 90, 210, 8, Font::SansBold, tinted(0x2a4a8a), Align::Left);
  // The gangway down to the quay.
  art::polygon(c, {{x0 + 6, 206}, {x0 + 12, 206}, {x0 - 20, kQuayEdge}, {x0 - 28, kQuayEdge}},
               tinted(0x8a8a8a));
}

void drawTerminal(Canvas& c) {
  c.fillRect(0, 110, 140, kQuayEdge - 110, tinted(0xc8c0b0));
  c.fillRect(0, 104, 150, 8, tinted(0x5a6a7a));
  c.beginPath();
  c.rect(8, 150, 124, 70);
  c.fill(Gradient::linear(0, 150, 0, 220,
                          {{0, Color::hex(0xffd890, 0.8)}, {1, Color::hex(0xd88a40, 0.8)}}));
  c.beginPath();
  // Steps of 31 across the width of 124 give five bars, at 8, 39, 70, 101 and 132, around four
  // panes.
  for (double x = 8; x <= 132; x += 31) c.rect(x, 150, 1.6, 70);
  c.fill(tinted(0x4a4a4a));
  c.fillRect(14, 120, 112, 20, tinted(0x2a4a8a));
  c.text("FERRY TERMINAL", 70, 134, 10, Font::SansBold, Color::hex(0xf4f0e0), Align::Center);
}

// The order of the calls is the depth: the ferry has to come after the sea and skyline it covers,
// and the lamp post and bench after the quay they stand on.
void drawBackdrop(Canvas& c) {
  scene::drawSky(c, {0, 0, 480, kWaterTop}, kTime, 0, 22);
  scene::drawSkyline(c, {140, 120, 340, kWaterTop - 120}, kTime, 0, 221);
  scene::drawSea(c, {0, kWaterTop, 480, kQuayEdge - kWaterTop}, kTime, 0);
  drawFerry(c);
  drawTerminal(c);
  // The quay: concrete slabs, a painted edge, bollards.
  c.beginPath();
  c.rect(0, kQuayEdge, 480, 320 - kQuayEdge);
  c.fill(Gradient::linear(0, kQuayEdge, 0, 320, {{0, tinted(0x9a948a)}, {1, tinted(0xb8b0a4)}}));
  c.fillRect(0, kQuayEdge, 480, 3, Color::hex(0xe8c020));
  c.beginPath();
  for (double x = 40; x < 480; x += 64) c.rect(x, kQuayEdge + 3, 0.8, 320 - kQuayEdge);
  c.rect(0, 270, 480, 0.8);
  c.fill(Color::hex(0x000000, 0.12));
  for (double x : {160.0, 340.0, 440.0}) {
    c.fillRect(x - 5, kQuayEdge + 4, 10, 10, tinted(0x2a2a2e));
    c.ellipse(x, kQuayEdge + 4, 7, 2.4);
    c.fill(tinted(0x3a3a40));
  }
  scene::drawLampPost(c, 234, 270, 1.1, true);
  scene::drawBench(c, 60, 262, 0.9, kTime);
}

// Gulls over the water and the ferry's funnel smoke.
ClipDefPtr propsDef() {
  return ClipBuilder("quay_props")
      .frames(360)
      .art([](Canvas& c, const Clip& self) {
        const double t = self.currentFrame() - 1;
        for (int i = 0; i < 3; ++i) {
          // Wrapping at 540 and shifting by -30 makes a gull leave and return 30 outside the 480
          // wide picture, not in view.
          const double x = std::fmod(60 + i * 150 + t * (0.5 + 0.15 * i), 540.0) - 30;
          mission_kit::drawGull(c, x, 70 + i * 22 + std::sin(t * 0.05 + i) * 6, 9 - i, t + i * 7);
        }
        for (int i = 0; i < 5; ++i) {
          // Five puffs run 40 frames apart through a life of 200; k goes from 0 to 1 as each
          // drifts left, grows from 4 to 16 and fades out. After 360 frames every puff is 160
          // further on, exactly four spacings, so the set looks the same when the clip starts
          // over.
          const double k = std::fmod(t + i * 40, 200.0) / 200;
          c.circle(419 - k * 30, 122 - k * 50, 4 + k * 12);
          c.fill(Color::hex(0x6a6070, 0.35 * (1 - k)));
        }
      })
      .build();
}

}  // namespace

void placeScene(ClipBuilder& b) {
  b.place("bg", mission_kit::cachedBackdrop("mission22.bg", drawBackdrop), 1,
          mission_frames::kSuccess);
  b.place("props", propsDef(), 1, mission_frames::kPlay);
  // The two men start their meeting when the opening does, so the idle
  // passes are counted from there on every attempt.
  b.place("T1", buyerDef(), mission_frames::kTitle, mission_frames::kPlay, kBuyerX, kFeetY);
  // The names T1 and T2 are what the men's events and the mission record address, as in
  // "T2.briefcase" or "T1.h", so a new name has to be changed there too.
  b.place("T2", sellerDef(), mission_frames::kTitle, mission_frames::kPlay, kSellerX, kFeetY);
  mission_kit::placeScanArea(b, 1, {kBuyerX - 22, 170, 40, 110}, "164 m");
  mission_kit::placeScanArea(b, 2, {kSellerX - 16, 170, 40, 110}, "166 m");
}

void drawPhoto(Canvas& c) {
  // Aims at x 233, midway between the men, and 34 above their feet.
  mission_kit::drawScenePhoto(c, "mission22.photo", 1.6, {(kBuyerX + kSellerX) / 2, kFeetY - 34},
                              [](Canvas& cc) {
                                drawBackdrop(cc);
                                cc.save();
                                cc.translate(kBuyerX, kFeetY);
                                drawStance(cc, buyerLook(), buyerAt(20));
                                // caseDef needs a parent clip to read its frame from, and the
                                // photo has none, so the case is worked out directly from the same
                                // stance as the man.
                                const Point a = caseAt(buyerLook(), buyerAt(20));
                                drawCase(cc, kBlackCase, a.x, a.y, false);
                                cc.restore();
                                cc.save();
                                cc.translate(kSellerX, kFeetY);
                                drawStance(cc, sellerLook(false), sellerAt(20));
                                const Point b = caseAt(sellerLook(false), sellerAt(20));
                                drawCase(cc, kBrownCase, b.x, b.y, false);
                                cc.restore();
                              });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  // The first three regions lie partly over the water strip and come before it, so a lookup that
  // takes the first match finds them ahead of the water.
  t.regions = {rect(Surface::Metal, 226, 180, 10, 90),
               rect(Surface::Metal, 300, 180, 180, 52),
               rect(Surface::Glass, 0, 182, 135, 36),
               rect(Surface::Water, 0, kWaterTop, 480, kQuayEdge - kWaterTop),
               rect(Surface::Air, 137, 0, 343, kWaterTop),
               rect(Surface::Air, 0, 0, 137, 100)};
  return t;
}

}  // namespace v2::scene22
