#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/drawing_probe.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"

namespace v2 {
namespace {

// A colour the art never uses: any other pixel was drawn.
constexpr uint32_t kBackdrop = 0xff00ff;

// A picture of the stage at `pxPerUnit` pixels per stage unit.
struct Picture {
  CairoFrame frame;
  SurfaceCache cache;

  Picture(int pxPerUnit, const std::function<void(Canvas&)>& draw)
      : frame(480 * pxPerUnit, 320 * pxPerUnit) {
    frame.clear(Color::hex(kBackdrop));
    CairoCanvas c(frame.context(), cache);
    draw(c);
  }
  bool drawn(int x, int y) const { return frame.pixel(x, y) != kBackdrop; }
};

// A person drawn `scale` times life size with its feet at stage (ox, oy); maps
// pixels back to the person's own coordinates.
struct PersonShot {
  static constexpr int kPx = 2;
  double ox, oy, scale;
  Picture pic;

  PersonShot(const PersonLook& look, Pose pose, double t, double facing, double ox_ = 240,
             double oy_ = 250, double scale_ = 3)
      : ox(ox_), oy(oy_), scale(scale_), pic(kPx, [&](Canvas& c) {
          c.translate(ox_, oy_);
          c.scale(scale_, scale_);
          drawPerson(c, look, pose, t, facing);
        }) {}

  Point toPerson(int x, int y) const {
    return {((x + 0.5) / kPx - ox) / scale, ((y + 0.5) / kPx - oy) / scale};
  }
  // Counts the pixels matching `is`, and of those the ones inside `zone`.
  void count(const std::function<bool(uint32_t)>& is, const Rect& zone, int& all,
             int& inside) const {
    all = inside = 0;
    for (int y = 0; y < pic.frame.height(); ++y) {
      for (int x = 0; x < pic.frame.width(); ++x) {
        if (!is(pic.frame.pixel(x, y))) continue;
        ++all;
        if (zone.contains(toPerson(x, y))) ++inside;
      }
    }
  }
};

int red(uint32_t p) {
  return static_cast<int>((p >> 16) & 0xff);
}
int green(uint32_t p) {
  return static_cast<int>((p >> 8) & 0xff);
}
int blue(uint32_t p) {
  return static_cast<int>(p & 0xff);
}

// A look whose shirt (the torso) and hair (the head) have colours of their own.
PersonLook markedLook() {
  PersonLook l;
  l.topType = TopType::Shirt;
  l.top = Color::hex(0x00ff00);
  l.hair = Color::hex(0x0000ff);
  l.hairStyle = HairStyle::Short;
  l.skin = Color::hex(0xffc0a0);
  l.trousers = Color::hex(0x806040);
  return l;
}
bool isShirt(uint32_t p) {
  return green(p) > 150 && red(p) < 90 && blue(p) < 110;
}
bool isHair(uint32_t p) {
  return blue(p) > 150 && red(p) < 90 && green(p) < 90;
}

struct PoseCase {
  Pose pose;
  double t;
};

const std::vector<PoseCase> kZoneCases{
    {Pose::Idle, 0},  {Pose::Walk, 7},    {Pose::Run, 5},    {Pose::Talk, 30},  {Pose::Flinch, 12},
    {Pose::Flee, 7},  {Pose::Flee, 30},   {Pose::Duck, 20},  {Pose::Panic, 10}, {Pose::Death, 0},
    {Pose::Death, 8}, {Pose::Death, 18},  {Pose::Death, 60}, {Pose::Throw, 11}, {Pose::Shoot, 20},
    {Pose::Sit, 10},  {Pose::Crouch, 10}, {Pose::Work, 20},  {Pose::Wave, 20},  {Pose::Climb, 10},
};

TEST(PersonHitZone, CoversTheDrawnHeadAndTorsoInEveryPose) {
  const PersonLook look = markedLook();
  for (const PoseCase& pc : kZoneCases) {
    for (double facing : {1.0, -1.0}) {
      SCOPED_TRACE("pose " + std::to_string(static_cast<int>(pc.pose)) + " t " +
                   std::to_string(pc.t) + " facing " + std::to_string(facing));
      const Rect zone = personHitZone(look, pc.pose, pc.t, facing);
      const PersonShot shot(look, pc.pose, pc.t, facing);
      int all = 0;
      int inside = 0;
      shot.count(isShirt, zone, all, inside);
      ASSERT_GT(all, 200);
      EXPECT_GE(inside, all * 0.88) << "shirt pixels outside the zone";
      shot.count(isHair, zone, all, inside);
      ASSERT_GT(all, 100);
      EXPECT_GE(inside, all * 0.95) << "hair pixels outside the zone";
      // Tight: most of the box is body, not air around it.
      shot.count([](uint32_t p) { return p != kBackdrop; }, zone, all, inside);
      const double area = zone.width * zone.height * std::pow(shot.scale * PersonShot::kPx, 2);
      EXPECT_GE(inside, area * 0.5) << "the zone is loose";
    }
  }
}

TEST(PersonHitZone, FollowsTheBodyDownWhenDuckingAndDying) {
  const PersonLook look;
  const Rect standing = personHitZone(look, Pose::Idle, 0);
  EXPECT_NEAR(standing.y, -kPersonHeight, 2);

  const Rect ducked = personHitZone(look, Pose::Duck, 30);
  EXPECT_GT(ducked.y, standing.y + 20);
  EXPECT_GT(ducked.bottom(), standing.bottom() + 10);

  // At the moment of the hit the body still stands; late in Death it lies.
  const Rect hit = personHitZone(look, Pose::Death, 0);
  EXPECT_NEAR(hit.y, standing.y, 1.5);
  for (double t : {40.0, 90.0, 300.0}) {
    const Rect dead = personHitZone(look, Pose::Death, t);
    EXPECT_NEAR(dead.bottom(), 0, 1);
    EXPECT_LT(dead.height, 16);
    EXPECT_GT(dead.width, dead.height * 2);
  }
  const Rect seated = personHitZone(look, Pose::Sit, 10);
  EXPECT_NEAR(seated.bottom(), -kSeatHeight, 1.5);
}

TEST(PersonHitZone, MirrorsWithFacing) {
  const PersonLook look = casualLook(7);
  for (const PoseCase& pc : kZoneCases) {
    const Rect right = personHitZone(look, pc.pose, pc.t, 1);
    const Rect left = personHitZone(look, pc.pose, pc.t, -1);
    EXPECT_NEAR(left.x, -right.right(), 1e-9);
    EXPECT_NEAR(left.width, right.width, 1e-9);
    EXPECT_EQ(left.y, right.y);
  }
}

// Looks that exercise every garment, headwear and held item.
std::vector<PersonLook> dressedLooks() {
  std::vector<PersonLook> looks;
  const std::vector<Item> items{Item::None,        Item::Rifle,  Item::Pistol, Item::Squeegee,
                                Item::PaintRoller, Item::Shovel, Item::Glass,  Item::Phone};
  for (size_t i = 0; i < items.size(); ++i) {
    PersonLook l = casualLook(static_cast<uint32_t>(i));
    l.item = items[i];
    l.topType = static_cast<TopType>(i % 7);
    l.hairStyle = static_cast<HairStyle>(i % 7);
    l.build = static_cast<Build>(i % 3);
    l.height = i % 2 ? 1.15 : 0.85;
    l.backpack = i % 3 == 0;
    l.vest = i % 4 == 1;
    l.tie = true;
    l.beard = i % 2 == 0;
    l.sunglasses = i % 3 == 1;
    l.backItem = i % 2 ? Item::Bucket : Item::None;
    looks.push_back(l);
  }
  return looks;
}

TEST(DrawPerson, EveryPoseStaysInsideItsBounds) {
  const Rect bounds = personBounds();
  const std::vector<double> times{0, 12, 33, 90};
  const std::vector<PersonLook> looks = dressedLooks();
  for (size_t i = 0; i < looks.size(); ++i) {
    const PersonLook& look = looks[i];
    const double facing = i % 2 ? -1 : 1;
    for (int p = 0; p < kPoseCount; ++p) {
      const Pose pose = static_cast<Pose>(p);
      for (double t : times) {
        {
          // One pixel per unit, feet at (200, 200).
          const Picture pic(1, [&](Canvas& c) {
            c.translate(200, 200);
            drawPerson(c, look, pose, t, facing);
          });
          int outside = 0;
          int drawn = 0;
          for (int y = 0; y < 320; ++y) {
            for (int x = 0; x < 480; ++x) {
              if (!pic.drawn(x, y)) continue;
              ++drawn;
              if (!bounds.contains({x + 0.5 - 200, y + 0.5 - 200})) ++outside;
            }
          }
          EXPECT_GT(drawn, 150) << "pose " << p << " t " << t;
          EXPECT_EQ(outside, 0) << "pose " << p << " t " << t << " facing " << facing;
          const Rect zone = personHitZone(look, pose, t, facing);
          EXPECT_FALSE(zone.empty());
          EXPECT_TRUE(std::isfinite(zone.x) && std::isfinite(zone.y));
          EXPECT_GE(zone.x, bounds.x);
          EXPECT_LE(zone.right(), bounds.right());
        }
      }
    }
  }
}

// Pixels of two pictures that differ by more than anti-aliasing noise.
int differing(const Picture& a, const Picture& b) {
  int n = 0;
  for (int y = 0; y < a.frame.height(); ++y) {
    for (int x = 0; x < a.frame.width(); ++x) {
      const uint32_t p = a.frame.pixel(x, y);
      const uint32_t q = b.frame.pixel(x, y);
      if (std::abs(red(p) - red(q)) > 6 || std::abs(green(p) - green(q)) > 6 ||
          std::abs(blue(p) - blue(q)) > 6) {
        ++n;
      }
    }
  }
  return n;
}

std::function<void(Canvas&)> personAt(const PersonLook& look, Pose pose, double t) {
  return [=](Canvas& c) {
    c.translate(240, 250);
    c.scale(3, 3);
    drawPerson(c, look, pose, t, 1);
  };
}

TEST(DrawPerson, LoopingPosesJoinUpAfterOneLoop) {
  PersonLook look = markedLook();
  for (int p = 0; p < kPoseCount; ++p) {
    const Pose pose = static_cast<Pose>(p);
    if (!poseLoops(pose)) continue;
    for (double t : {3.0, 17.0}) {
      const Picture a(1, personAt(look, pose, t));
      const Picture b(1, personAt(look, pose, t + poseLength(pose)));
      EXPECT_EQ(differing(a, b), 0) << "pose " << p << " t " << t;
    }
  }
}

TEST(DrawPerson, OneShotPosesComeToRest) {
  const PersonLook look = casualLook(3);
  for (Pose pose : {Pose::Death, Pose::Throw, Pose::Shoot}) {
    const double end = poseLength(pose);
    if (pose == Pose::Death) {
      // The body lies still while the pool under it keeps growing a while.
      const Rect a = personHitZone(look, pose, end);
      const Rect b = personHitZone(look, pose, end + 200);
      EXPECT_NEAR(a.x, b.x, 0.2);
      EXPECT_NEAR(a.y, b.y, 0.2);
      continue;
    }
    const Rect a = personHitZone(look, pose, end);
    const Rect idle = personHitZone(look, Pose::Idle, 0);
    EXPECT_NEAR(a.y, idle.y, 1.5) << static_cast<int>(pose);
  }
  // The body moves while the motion plays.
  const Rect before = personHitZone(look, Pose::Death, 2);
  const Rect falling = personHitZone(look, Pose::Death, 23);
  EXPECT_GT(std::fabs(before.y - falling.y), 10);
}

TEST(DrawPerson, SameInputSamePixels) {
  const PersonLook look = dressedLooks()[1];
  for (const PoseCase& pc : kZoneCases) {
    const Picture a(1, personAt(look, pc.pose, pc.t));
    const Picture b(1, personAt(look, pc.pose, pc.t));
    int same = 0;
    for (int y = 0; y < 320; ++y) {
      for (int x = 0; x < 480; ++x) same += a.frame.pixel(x, y) == b.frame.pixel(x, y);
    }
    EXPECT_EQ(same, 480 * 320);
  }
  // A different time of a moving pose draws something else.
  const Picture w0(1, personAt(look, Pose::Walk, 0));
  const Picture w7(1, personAt(look, Pose::Walk, 7));
  EXPECT_GT(differing(w0, w7), 20);
}

// Draws every cached layer straight onto the frame, as if nothing were cached.
class LiveCanvas : public CairoCanvas {
 public:
  using CairoCanvas::CairoCanvas;
  void cached(const std::string&, const Rect&, const std::function<void(Canvas&)>& draw) override {
    save();
    draw(*this);
    restore();
  }
  void cachedPart(const std::string& key, const Rect& area,
                  const std::function<void(Canvas&)>& draw) override {
    cached(key, area, draw);
  }
};

// Pixels of a 4x stage frame where some channel differs by more than
// `tolerance`.
int pixelsApart(const std::function<void(Canvas&)>& draw, SurfaceCache& cache, int tolerance = 24) {
  CairoFrame cachedFrame(1920, 1280);
  CairoFrame liveFrame(1920, 1280);
  {
    CairoCanvas c(cachedFrame.context(), cache);
    draw(c);
  }
  {
    SurfaceCache unused;
    LiveCanvas c(liveFrame.context(), unused);
    draw(c);
  }
  int apart = 0;
  for (int y = 0; y < 1280; ++y) {
    for (int x = 0; x < 1920; ++x) {
      const uint32_t a = cachedFrame.pixel(x, y);
      const uint32_t b = liveFrame.pixel(x, y);
      for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((a >> shift) & 0xff) -
                     static_cast<int>((b >> shift) & 0xff)) > tolerance) {
          ++apart;
          break;
        }
      }
    }
  }
  return apart;
}

std::function<void(Canvas&)> personAt(const PersonLook& look, Pose pose, double t, double x,
                                      double scale, double facing) {
  return [=](Canvas& c) {
    c.translate(x, 250);
    c.scale(scale, scale);
    drawPerson(c, look, pose, t, facing);
  };
}

TEST(CachedPerson, CyclesAndRestsComeFromBitmapsThatLookLikeTheLivePerson) {
  struct Case {
    Pose pose;
    double t;
    double x;  // on whole pixels: between them the bitmap lands on the nearest
    double facing;
    bool cached;  // the picture comes back soon
  };
  const std::vector<Case> cases = {
      {Pose::Walk, 7, 240.25, -1, true},   {Pose::Run, 11, 200.5, 1, true},
      {Pose::Death, 120, 240.75, 1, true},  // lying still
      {Pose::Death, 40, 240, 1, false},     // the pool still spreading
      {Pose::Idle, 0, 240, 1, false},      {Pose::Shoot, 20, 200.5, 1, false},
      {Pose::Throw, 20, 250, -1, false},   {Pose::Work, 17, 240, -1, false},
  };
  for (const PersonLook& look : dressedLooks()) {
    for (const Case& k : cases) {
      SurfaceCache cache;
      const auto person = personAt(look, k.pose, k.t, k.x, 1, k.facing);
      if (k.cached) {
        EXPECT_LE(pixelsApart(person, cache), 8) << static_cast<int>(k.pose) << " at " << k.t;
      } else {
        // The parts are resampled where they land: their edges soften by
        // part of a pixel; a part cut short or out of place differs by far
        // more, over whole areas.
        EXPECT_LE(pixelsApart(person, cache, 64), 120) << static_cast<int>(k.pose) << " at " << k.t;
      }
      // Drawn live, a person still takes its head and torso (and long hair
      // behind) from bitmaps of their own.
      const std::size_t parts =
          look.hairStyle == HairStyle::Long || look.hairStyle == HairStyle::Ponytail ? 3 : 2;
      EXPECT_EQ(cache.size(), k.cached ? 1u : parts) << static_cast<int>(k.pose) << " at " << k.t;
    }
  }
}

TEST(CachedPerson, RepeatedPicturesShareABitmap) {
  const PersonLook look = dressedLooks()[0];
  struct Case {
    const char* name;
    Pose pose;
    int from, to;  // times drawn, one a frame
    std::size_t bitmaps;
  };
  const std::vector<Case> cases = {
      {"two walk cycles", Pose::Walk, 0, 59, 30},
      {"two run cycles", Pose::Run, 0, 35, 18},
      {"lying still after the fall", Pose::Death, 100, 260, 1},
  };
  for (const Case& k : cases) {
    CairoFrame frame(1920, 1280);
    SurfaceCache cache;
    for (int t = k.from; t <= k.to; ++t) {
      CairoCanvas c(frame.context(), cache);
      personAt(look, k.pose, t, 240, 1, 1)(c);
    }
    EXPECT_EQ(cache.size(), k.bitmaps) << k.name;
  }
  // The same picture elsewhere on the stage or the other way round.
  CairoFrame frame(1920, 1280);
  SurfaceCache cache;
  for (double x : {100.0, 240.5, 300.25}) {
    CairoCanvas c(frame.context(), cache);
    personAt(look, Pose::Walk, 5, x, 1, 1)(c);
  }
  EXPECT_EQ(cache.size(), 1u) << "moving it keeps its bitmap";
  {
    CairoCanvas c(frame.context(), cache);
    personAt(look, Pose::Walk, 5, 100, 1, -1)(c);
  }
  EXPECT_EQ(cache.size(), 2u) << "facing the other way is another picture";
}

// Follows a drawing and checks that every cached part's ink stays inside the
// box it declares: a part cut short would lose an ear or a brim.
class PartBoxes : public DrawingProbe {
 public:
  void cachedPart(const std::string& key, const Rect& area,
                  const std::function<void(Canvas&)>& draw) override {
    DrawingProbe ink;
    draw(ink);
    const Rect b = ink.bounds();
    ++parts;
    if (b.empty()) return;
    if (b.x < area.x - 1e-6 || b.y < area.y - 1e-6 || b.right() > area.right() + 1e-6 ||
        b.bottom() > area.bottom() + 1e-6) {
      outside.push_back(key);
    }
  }
  int parts = 0;
  std::vector<std::string> outside;
};

TEST(CachedPerson, EveryPartStaysInsideItsBox) {
  for (const PersonLook& look : dressedLooks()) {
    for (int p = 0; p < kPoseCount; ++p) {
      for (double t : {0.0, 9.0, 21.0, 47.0, 100.0}) {
        PartBoxes probe;
        drawPerson(probe, look, static_cast<Pose>(p), t, t > 40 ? -1 : 1);
        for (const std::string& key : probe.outside) ADD_FAILURE() << key << " pose " << p;
      }
    }
  }
}

// Every frame of a talk, a blink and a fright through one cache looks like
// the frame drawn live: a face missing from a part's key would show a stale
// mouth or eyes. Large, so that a mouth is many pixels and an edge few.
TEST(CachedPerson, PartsFollowTheFaceFrameByFrame) {
  PersonLook look = dressedLooks()[2];
  SurfaceCache cache;
  for (const auto& [pose, from, to] :
       {std::tuple{Pose::Talk, 0, 40}, std::tuple{Pose::Idle, 60, 75},
        std::tuple{Pose::Flinch, 0, 9}}) {
    for (int t = from; t <= to; ++t) {
      std::printf("APART %d\n", pixelsApart(personAt(look, pose, t, 240, 4, 1), cache, 64));
      EXPECT_LE(pixelsApart(personAt(look, pose, t, 240, 4, 1), cache, 64), 12)
          << static_cast<int>(pose) << " at " << t;
    }
  }
}

TEST(CachedPerson, AFigureShownLargeIsDrawnLive) {
  SurfaceCache cache;
  // Six times life size at 4 pixels a unit: a bitmap of megabytes.
  EXPECT_EQ(pixelsApart(personAt(dressedLooks()[0], Pose::Walk, 9, 240, 6, 1), cache), 0);
  EXPECT_EQ(cache.size(), 0u);
}

TEST(CasualLook, IsDeterministicAndVaried) {
  std::set<uint32_t> tops;
  std::set<int> styles;
  for (uint32_t seed = 0; seed < 40; ++seed) {
    const PersonLook a = casualLook(seed);
    const PersonLook b = casualLook(seed);
    EXPECT_EQ(a.top.r, b.top.r);
    EXPECT_EQ(a.hairStyle, b.hairStyle);
    EXPECT_EQ(a.height, b.height);
    tops.insert(static_cast<uint32_t>(a.top.r * 255) << 16 |
                static_cast<uint32_t>(a.top.g * 255) << 8 | static_cast<uint32_t>(a.top.b * 255));
    styles.insert(static_cast<int>(a.hairStyle));
  }
  EXPECT_GE(tops.size(), 8u);
  EXPECT_GE(styles.size(), 4u);
}

// Scene pieces that fill a given area must not paint outside it, and must
// paint the same every time.
struct AreaPiece {
  std::string name;
  std::function<void(Canvas&, const Rect&)> draw;
};

std::vector<AreaPiece> areaPieces() {
  using namespace scene;
  std::vector<AreaPiece> pieces;
  for (TimeOfDay tod : {TimeOfDay::Day, TimeOfDay::Dusk, TimeOfDay::Night}) {
    const std::string n = std::to_string(static_cast<int>(tod));
    pieces.push_back({"sky " + n, [tod](Canvas& c, const Rect& r) { drawSky(c, r, tod, 40, 3); }});
    pieces.push_back({"facade " + n, [tod](Canvas& c, const Rect& r) {
                        FacadeStyle s;
                        s.time = tod;
                        drawFacade(c, r, s);
                      }});
    pieces.push_back(
        {"tower " + n, [tod](Canvas& c, const Rect& r) { drawGlassTower(c, r, tod, 5); }});
    pieces.push_back({"sea " + n, [tod](Canvas& c, const Rect& r) { drawSea(c, r, tod, 40); }});
    pieces.push_back(
        {"street " + n, [tod](Canvas& c, const Rect& r) { drawStreet(c, r, 14, tod); }});
    pieces.push_back(
        {"grass " + n, [tod](Canvas& c, const Rect& r) { drawGrass(c, r, tod, 2, 40); }});
    pieces.push_back(
        {"skyline " + n, [tod](Canvas& c, const Rect& r) { drawSkyline(c, r, tod, 1, 4); }});
    pieces.push_back({"room " + n, [tod](Canvas& c, const Rect& r) {
                        RoomStyle s;
                        s.outside = tod;
                        drawRoom(c, r, s);
                      }});
  }
  pieces.push_back({"painted wall", [](Canvas& c, const Rect& r) {
                      drawPaintedWall(c, r, Color::hex(0x8a9aa0), Color::hex(0xd04030), 0.6, 20);
                    }});
  pieces.push_back(
      {"roof deck", [](Canvas& c, const Rect& r) { drawRoofDeck(c, r, TimeOfDay::Day); }});
  return pieces;
}

TEST(SceneKit, AreaPiecesStayInTheirAreaAndRepeat) {
  const Rect area{100, 60, 260, 180};
  for (const AreaPiece& piece : areaPieces()) {
    const Picture a(1, [&](Canvas& c) { piece.draw(c, area); });
    const Picture b(1, [&](Canvas& c) { piece.draw(c, area); });
    int outside = 0;
    int inside = 0;
    int diff = 0;
    for (int y = 0; y < 320; ++y) {
      for (int x = 0; x < 480; ++x) {
        diff += a.frame.pixel(x, y) != b.frame.pixel(x, y);
        if (!a.drawn(x, y)) continue;
        (area.contains({x + 0.5, y + 0.5}) ? inside : outside)++;
      }
    }
    EXPECT_EQ(outside, 0) << piece.name;
    EXPECT_GT(inside, 0) << piece.name;
    EXPECT_EQ(diff, 0) << piece.name;
  }
}

TEST(SceneKit, SeedsAndTimeChangeTheScene) {
  using namespace scene;
  const Rect area{0, 0, 480, 320};
  auto facade = [&](uint32_t seed) {
    return Picture(1, [&](Canvas& c) {
      FacadeStyle s;
      s.seed = seed;
      s.litShare = 0.5;
      drawFacade(c, area, s);
    });
  };
  EXPECT_GT(differing(facade(1), facade(2)), 100);
  auto sea = [&](double t) {
    return Picture(1, [&](Canvas& c) { drawSea(c, area, TimeOfDay::Day, t); });
  };
  EXPECT_GT(differing(sea(0), sea(15)), 100);
  auto sky = [&](double t) {
    return Picture(1, [&](Canvas& c) { drawSky(c, area, TimeOfDay::Day, t, 4); });
  };
  EXPECT_GT(differing(sky(0), sky(600)), 100) << "clouds drift";
}

}  // namespace
}  // namespace v2
